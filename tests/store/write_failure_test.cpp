// Loading and deleting an exam when their writes fail on real faults: the
// unit is rolled back, one message says what could not be written and why,
// and the databases and the working state stay as they were.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/connection.h"
#include "store/exam_deletion.h"
#include "store/exam_selection.h"
#include "store/legacy_tables.h"
#include "store/result_tables.h"
#include "store/startup_tables.h"
#include "support/real_faults.h"
#include "support/scripted_console.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::HeldLock;
using testing_support::storedRows;
using Texts = std::vector<std::string>;

// The reasons must match the program's text to the byte, since the tests compare whole messages
// made of what failed plus one of these, for instance "Sınav silinemedi: " followed by kReadOnly.
const std::string kBusy = "veritabanı başka bir program tarafından kullanılıyor.";
const std::string kReadOnly = "dosya salt okunur.";

// A fault in force while it lives, on the TEVO database of the folder.
enum class Fault { Lock, ReadOnlyFile };

class StoreWriteFailureTest : public ::testing::TestWithParam<Fault> {
 protected:
  // Two exams are set up, each with a row in constants and keys and its own empty results table,
  // and 7 is loaded. The keys differ, 120 A's against 120 B's, so state taken over from exam 12
  // can be told from that of exam 7.
  void SetUp() override {
    folder.shipAll();
    ASSERT_TRUE(store::openStartupTables(folder.path(), open));
    for (const char* number : {"7", "12"}) {
      for (db::Table* table : {open.main.constants.get(), open.main.keys.get()}) {
        ASSERT_TRUE(table->addNew());
        ASSERT_TRUE(table->set("s_no", number));
        if (table == open.main.keys.get()) {
          ASSERT_TRUE(table->set("sozel_a", std::string(120, number[0] == '7' ? 'A' : 'B')));
        }
        ASSERT_TRUE(table->update());
      }
      ASSERT_TRUE(store::createMainResultTable(*open.main.db, store::resultTableName(number)));
    }
    ASSERT_EQ(store::acceptExamNumber("7", open, state), store::ExamChoice::Loaded);
  }

  fs::path mainFile() const { return folder / store::kMainDatabaseFile; }

  // Every table of sinav.mdb with its rows, as stored.
  std::vector<std::string> everything() {
    std::vector<std::string> out;
    // Reads through connections of its own, so the snapshot shows what is in the file, not what
    // the open databases hold in an unfinished transaction.
    auto db = db::Database::open(mainFile());
    for (const std::string& table : db->tableNames()) {
      out.push_back(table);
      for (std::string& row : storedRows(mainFile(), table)) out.push_back(std::move(row));
      for (const auto& index : db->indexes(table)) out.push_back(table + " index " + index.name);
    }
    return out;
  }

  // Runs `step` under the test's fault; the databases are opened again
  // inside it, as a read-only file is only read-only to connections made
  // after it became so.
  void underFault(const std::function<void()>& step) {
    // The fault objects are declared outside the branches so that they last until the function
    // returns, after the databases are closed. Callers get the databases back closed and must open
    // them again before further use.
    std::unique_ptr<HeldLock> lock;
    std::unique_ptr<testing_support::ReadOnly> readOnly;
    store::closeDatabases(open);
    if (GetParam() == Fault::Lock) {
      lock = std::make_unique<HeldLock>(mainFile(), HeldLock::Kind::Write);
    } else {
      readOnly = std::make_unique<testing_support::ReadOnly>(mainFile());
    }
    // Opening must succeed even under the fault: reading stays possible, and only the writes made
    // in the step fail.
    ASSERT_TRUE(store::openStartupTables(folder.path(), open));
    step();
    store::closeDatabases(open);
  }

  const std::string& reason() const { return GetParam() == Fault::Lock ? kBusy : kReadOnly; }

  testing_support::TempFolder folder;
  store::OpenDatabases open;
  store::WorkingState state;
  testing_support::ScriptedConsole console;
};

TEST_P(StoreWriteFailureTest, ALoadingThatCannotWriteKeepsThePreviousExam) {
  const struct {
    const char* name;
    bool olderResultsTable;
    std::string what;
  } cases[] = {{"keys of the current exam", false, "Cevap anahtarları yazılamadı: "},
               {"index of an older results table", true, "Sonuç tablosuna yazılamadı: "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without Numara, loading 12 must first rebuild the index, so the failure comes at the results
    // table and not at the keys. This case has to stand last, as the dropped index is not put back
    // and a later case would fail at the same place.
    if (c.olderResultsTable) {
      ASSERT_TRUE(open.main.db->connection().exec(
          "DROP INDEX " + db::quoteIdentifier(db::storedIndexName("arv12", "Numara"))));
    }
    const auto before = everything();
    const store::WorkingState loaded = state;
    console = {};
    underFault([&] {
      EXPECT_EQ(store::acceptExamNumber("12", open, state, nullptr, &console),
                store::ExamChoice::NotStored);
    });
    EXPECT_EQ(console.messages, Texts{c.what + reason()});
    EXPECT_EQ(state.mainExamNumber, "7");
    EXPECT_EQ(state.mainAnswerKeys, loaded.mainAnswerKeys);
    EXPECT_EQ(everything(), before);
    ASSERT_TRUE(store::openStartupTables(folder.path(), open));
  }
}

TEST_P(StoreWriteFailureTest, ADeletionThatCannotWriteLeavesTheExamWhole) {
  const auto before = everything();
  // Exam 12 is stored but is not the loaded one; its rows and its results table must all survive.
  console.inputs.push_back("12");
  underFault([&] { store::deleteExam(open, state, console); });
  EXPECT_EQ(console.messages, Texts{"Sınav silinemedi: " + reason()});
  EXPECT_EQ(everything(), before);
}

TEST_P(StoreWriteFailureTest, ASchemaChangeThatCannotBeWrittenSaysWhy) {
  const auto before = everything();
  underFault([&] {
    // The reference is built inside the step because underFault reopens the databases, and a
    // pointer taken earlier would belong to the closed ones. The second call takes no console and
    // reports by returning false, so one message is expected.
    const store::TableRef ref{open.main.db.get(), "arv7"};
    store::appendDeleteField(&ref, "APPEND", "ekstra", db::kTypeCodeText, 7, console);
    EXPECT_FALSE(store::addSubjectDetailFields(*open.main.db, "arv7"));
  });
  EXPECT_EQ(console.messages, Texts{"Tablo tanımı değiştirilemedi: " + reason()});
  EXPECT_EQ(everything(), before);
}

// Runs the three tests under both faults, six runs in all. The generator puts the fault's name
// into the test name in place of an index.
INSTANTIATE_TEST_SUITE_P(Faults, StoreWriteFailureTest,
                         ::testing::Values(Fault::Lock, Fault::ReadOnlyFile),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                           return info.param == Fault::Lock ? "AnotherProgramsLock"
                                                            : "ReadOnlyFile";
                         });

}  // namespace
