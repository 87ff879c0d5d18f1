// Deleting an exam: what vanishes from which database, on shipped files.
#include "store/exam_deletion.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "store/result_tables.h"
#include "store/startup_tables.h"
#include "support/scripted_console.h"
#include "support/temp_folder.h"

using db::Table;
using store::Mode;
using testing_support::ScriptedConsole;
using testing_support::TempFolder;

namespace {

// Every exam artefact of both databases, as "sinav sabit 7",
// "lum cevap 7", "sinav table arv7".
using Artefacts = std::set<std::string>;

// Four characters that quoting must survive.
const std::string kOddNumber = "a\"]'";

// Each test compares the full set of artefacts after a deletion with the earlier set minus what
// should be gone. Anything deleted in excess, in either database, therefore fails the test just as
// a leftover does.
class ExamDeletionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.shipAll();
    ASSERT_TRUE(store::openStartupTables(folder.path(), open));
    // Both databases get the same numbers, so a deletion that reaches into the wrong one shows.
    // Each number stands for a different combination of constants row, key row and results table.
    for (store::ModeTables* mode : {&open.main, &open.course}) {
      addExam(*mode, "7", true, true, true);
      addExam(*mode, "8", true, true, false);  // never evaluated
      addExam(*mode, "9", false, true, true);  // no constants row
      addExam(*mode, "12", true, true, true);
      addExam(*mode, kOddNumber, true, true, true);
    }
    addExam(open.main, "5", true, false, false);  // constants only
    // Exam 12 is stored and current, so it can be refused. The course number 3 matches no stored
    // exam and stays out of the way until a test changes it.
    state.mainExamNumber = "12";
    state.courseExamNumber = "3";
    before = artefacts();
  }

  void addExam(store::ModeTables& mode, const std::string& number, bool constants, bool keys,
               bool results) {
    for (auto [wanted, table] :
         {std::pair{constants, mode.constants.get()}, std::pair{keys, mode.keys.get()}}) {
      if (!wanted) continue;
      ASSERT_TRUE(table->addNew());
      ASSERT_TRUE(table->set("s_no", number));
      ASSERT_TRUE(table->update());
    }
    if (results) {
      const std::string name = store::resultTableName(number);
      // The mode is recognised by its address, since the two databases need differently built
      // results tables.
      ASSERT_TRUE(&mode == &open.main ? store::createMainResultTable(*mode.db, name)
                                      : store::createCourseResultTable(*mode.db, name));
    }
  }

  // Walks the shared open tables and so moves their current record; at the end both stand past
  // their last row.
  Artefacts artefacts() {
    Artefacts found;
    for (auto [label, mode] : {std::pair{"sinav", &open.main}, std::pair{"lum", &open.course}}) {
      for (auto [kind, table] :
           {std::pair{"sabit", mode->constants.get()}, std::pair{"cevap", mode->keys.get()}}) {
        for (table->moveFirst(); !table->eof(); table->moveNext()) {
          found.insert(std::string(label) + " " + kind + " " + table->get("s_no").text());
        }
      }
      for (const std::string& name : mode->db->tableNames()) {
        // "arvgenel" begins like a results table but belongs to no single exam, so it is left out.
        if (name.rfind("arv", 0) == 0 && name != "arvgenel") {
          found.insert(std::string(label) + " table " + name);
        }
      }
    }
    return found;
  }

  // Requires each name to have been there before. A misspelt entry is reported by name and not
  // just as a puzzling difference between two sets.
  Artefacts without(std::initializer_list<std::string> gone) {
    Artefacts rest = before;
    for (const std::string& g : gone) EXPECT_EQ(rest.erase(g), 1u) << g;
    return rest;
  }

  // An empty optional stands for a cancelled input box. The prompt list must hold exactly one
  // entry, so a test that calls this twice has to clear console.prompts in between.
  void run(Mode mode, std::optional<std::string> typed) {
    state.activeMode = mode;
    console.inputs.push_back(std::move(typed));
    store::deleteExam(open, state, console);
    EXPECT_EQ(console.prompts, std::vector<std::string>{"Silinecek sınav numarasını giriniz"});
  }

  TempFolder folder;
  store::OpenDatabases open;
  store::WorkingState state;
  ScriptedConsole console;
  Artefacts before;
};

TEST_F(ExamDeletionTest, TevoExamLosesItsThreePartsAndNothingElse) {
  run(Mode::Tevo, "7");
  EXPECT_EQ(artefacts(), without({"sinav sabit 7", "sinav cevap 7", "sinav table arv7"}));
  EXPECT_TRUE(console.messages.empty());
}

TEST_F(ExamDeletionTest, LumoraExamIsDeletedFromLumMdbOnly) {
  run(Mode::Lumora, "7");
  EXPECT_EQ(artefacts(), without({"lum sabit 7", "lum cevap 7", "lum table arv7"}));
}

// Exam 12 has all three parts, so only its being current can explain that nothing was deleted.
TEST_F(ExamDeletionTest, CurrentExamOfTheActiveModeIsRefusedWithAMessage) {
  run(Mode::Tevo, "12");
  EXPECT_EQ(artefacts(), before);
  EXPECT_EQ(console.messages,
            std::vector<std::string>{"Şu an aktif olan dosyayı silmeye çalıştınız.\r"
                                     "Sınav No Değiştirdikten sonra deneyiniz."});
}

TEST_F(ExamDeletionTest, CurrentExamOfTheOtherModeIsDeletedNormally) {
  // Only the number of the active mode protects an exam: 7 is current in the course database, yet
  // it may be deleted from sinav.mdb.
  state.courseExamNumber = "7";
  run(Mode::Tevo, "7");
  EXPECT_EQ(artefacts(), without({"sinav sabit 7", "sinav cevap 7", "sinav table arv7"}));
  EXPECT_TRUE(console.messages.empty());
}

TEST_F(ExamDeletionTest, MissingResultsTableOrKeyRowDoesNotStopTheRowDeletions) {
  // Exam 8 has no results table, and exam 5 has neither a key row nor a table. The constants row
  // must go in both cases.
  run(Mode::Tevo, "8");
  EXPECT_EQ(artefacts(), without({"sinav sabit 8", "sinav cevap 8"}));
  console.prompts.clear();
  // Taken anew because without() subtracts from this set, and exam 8 is already gone.
  before = artefacts();
  run(Mode::Tevo, "5");
  EXPECT_EQ(artefacts(), without({"sinav sabit 5"}));
}

TEST_F(ExamDeletionTest, NothingIsDeletedWithoutAMatchingConstantsRow) {
  // Exam 9 has a key row and a results table, but without a constants row both stay. The padded
  // forms of 7 show that the input is not trimmed, and the last two are an empty entry and a
  // cancel.
  const std::optional<std::string> typed[] = {"9", " 7", "7 ", "", std::nullopt};
  for (const auto& text : typed) {
    console.prompts.clear();
    run(Mode::Tevo, text);
    EXPECT_EQ(artefacts(), before) << '"' << text.value_or("<cancel>") << '"';
  }
  EXPECT_TRUE(console.messages.empty());
}

// The number goes into row searches and into a table name, so both kinds of quote and the closing
// bracket have to survive in both places.
TEST_F(ExamDeletionTest, ExamNumberWithQuotesAndBracketsIsDeletedExactly) {
  run(Mode::Lumora, kOddNumber);
  EXPECT_EQ(artefacts(), without({"lum sabit " + kOddNumber, "lum cevap " + kOddNumber,
                                  "lum table arv" + kOddNumber}));
}

TEST_F(ExamDeletionTest, DeletionIsStoredForOtherConnections) {
  run(Mode::Tevo, "7");
  // Looks through a second connection, so a deletion visible only to the first one would fail
  // here. Finding 8 afterwards shows that the seek works and that the miss on 7 means something.
  auto other = testing_support::openOrFail(folder / "sinav.mdb");
  EXPECT_FALSE(other->hasTable("arv7"));
  auto sabit = other->openTable("sabit");
  ASSERT_TRUE(sabit->setIndex("S_NO"));
  sabit->seek(db::Value("7"));
  EXPECT_TRUE(sabit->noMatch());
  sabit->seek(db::Value("8"));
  EXPECT_FALSE(sabit->noMatch());
}

}  // namespace
