// Writes that the engine refuses, on real files with real faults: each one
// reports its failure and its reason, and a unit of work that met one keeps
// nothing of what it wrote.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/fault.h"
#include "db/table.h"
#include "support/real_faults.h"
#include "support/temp_folder.h"

namespace {

using db::Database;
using db::Fault;
using testing_support::HeldLock;
using testing_support::TempFolder;

// Gives each test its own folder with a database of five rows, scores 0 to 4; the tests open their
// own connections to it.
class WriteFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto created = Database::create(file());
    ASSERT_TRUE(created);
    db::TableDef def;
    def.name = "rows";
    def.text("name", 200).single("score");
    def.index("score", {"score"});
    ASSERT_TRUE(created->appendTable(def));
    ASSERT_TRUE(created->appendIndex("rows", def.indexes[0]));
    auto t = created->openTable("rows");
    for (int i = 0; i < 5; ++i) addRow(*t, i);
  }

  std::filesystem::path file() const { return folder / "w.mdb"; }

  // The 190 letters stay under the field's width of 200 and make rows large enough to use up pages
  // quickly. The && chain stops at the first refusal; one by update() comes after addNew() has
  // begun a record, which is why the full-database test calls cancelUpdate().
  static bool addRow(db::Table& t, int i) {
    return t.addNew() && t.set("name", std::string(190, 'a' + i % 26)) && t.set("score", i) &&
           t.update();
  }

  // Returns the scores, not the names, read through a connection of its own. It therefore shows
  // what the file holds, whatever the test's connection has pending; a fresh file gives five
  // entries.
  std::vector<std::string> names() {
    std::vector<std::string> out;
    auto other = Database::open(file());
    auto t = other->openTable("rows");
    for (t->moveFirst(); !t->eof(); t->moveNext()) out.push_back(t->get("score").text());
    return out;
  }

  TempFolder folder;
};

TEST_F(WriteFailureTest, AFullDatabaseEndsTheUnitAndNothingGoesOnInAutocommit) {
  auto db = Database::open(file());
  auto t = db->openTable("rows");
  const auto before = names();
  // Three spare pages let the unit begin and the emptying succeed, yet soon stop the loop below.
  testing_support::limitPages(*db, testing_support::pageCount(*db) + 3);
  Database::Transaction unit(*db);
  ASSERT_TRUE(t->removeAll());
  int added = 0;
  while (addRow(*t, added)) ++added;
  EXPECT_GT(added, 0) << "the limit is reached part way";
  EXPECT_EQ(t->fault(), Fault::DiskFull) << t->lastError();
  // The engine has dropped the whole transaction; a later write would be
  // stored on its own at once, so it is refused with the fault that ended
  // the unit, and so is the commit.
  t->cancelUpdate();
  ASSERT_TRUE(t->moveFirst());
  ASSERT_TRUE(t->edit());
  ASSERT_TRUE(t->set("score", 99));
  EXPECT_FALSE(t->update());
  EXPECT_EQ(t->fault(), Fault::DiskFull);
  EXPECT_FALSE(t->removeAll());
  EXPECT_FALSE(db->appendField("rows", {"extra", db::FieldType::Single, 0}));
  {
    Database::Transaction inner(*db);
    EXPECT_FALSE(inner.commit()) << "no new unit starts inside the lost one";
  }
  EXPECT_FALSE(unit.commit());
  EXPECT_EQ(db->fault(), Fault::DiskFull);
  EXPECT_EQ(names(), before);
  // Once the unit has gone, the connection writes again.
  testing_support::limitPages(*db, 1000000);
  // The unit object is still in scope, so it is the failed commit, not the destructor, that freed
  // the connection for this write.
  ASSERT_TRUE(t->moveFirst());
  ASSERT_TRUE(t->edit());
  ASSERT_TRUE(t->set("score", 99));
  EXPECT_TRUE(t->update()) << t->lastError();
}

TEST_F(WriteFailureTest, AnotherProgramsWriteLockIsReportedWithinSecondsAsBusy) {
  auto db = Database::open(file());
  auto t = db->openTable("rows");
  // Taken before the unit, so that the unit's first write meets the lock.
  const HeldLock lock(file(), HeldLock::Kind::Write);
  const auto start = std::chrono::steady_clock::now();
  Database::Transaction unit(*db);
  EXPECT_FALSE(t->removeAll());
  EXPECT_EQ(t->fault(), Fault::Busy);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(names().size(), 5u);
}

TEST_F(WriteFailureTest, ACommitThatFindsTheFileBusyRollsTheUnitBack) {
  auto db = Database::open(file());
  auto t = db->openTable("rows");
  const auto before = names();
  {
    Database::Transaction unit(*db);
    ASSERT_TRUE(t->removeAll());
    // The read lock comes after the emptying, so that the delete succeeds and only the commit is
    // obstructed.
    const HeldLock reader(file(), HeldLock::Kind::Read);
    EXPECT_FALSE(unit.commit());
    EXPECT_EQ(db->fault(), Fault::Busy) << db->lastError();
  }
  // Counted through the unit's own connection, which would show 0 if the deletion were still
  // pending; names() then confirms the file itself.
  EXPECT_EQ(t->recordCount(), 5) << "the emptying was undone, not left pending";
  EXPECT_EQ(names(), before);
  // The connection is usable again once the reader has gone.
  Database::Transaction unit(*db);
  ASSERT_TRUE(addRow(*t, 7));
  EXPECT_TRUE(unit.commit());
  EXPECT_EQ(names().size(), 6u);
}

TEST_F(WriteFailureTest, AReadOnlyFileOrFolderRefusesWritesAndSaysWhich) {
  const struct {
    const char* name;
    bool folderOnly;
    Fault fault;
  } cases[] = {{"read-only file", false, Fault::ReadOnlyFile},
               {"read-only folder", true, Fault::ReadOnlyFolder}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> before = names();
    {
      // Set after names() has read the rows and before open(), so that opening is shown to work
      // and the refusal falls on the first write.
      const testing_support::ReadOnly readOnly(c.folderOnly ? folder.path() : file());
      auto db = Database::open(file());
      ASSERT_TRUE(db);
      auto t = db->openTable("rows");
      Database::Transaction unit(*db);
      EXPECT_FALSE(t->removeAll());
      EXPECT_EQ(t->fault(), c.fault) << t->lastError();
    }
    EXPECT_EQ(names(), before);
  }
}

TEST_F(WriteFailureTest, AWriteToAFileMovedOrReplacedSaysSoAndNotReadOnly) {
  const struct {
    const char* name;
    void (*change)(const std::filesystem::path& file);
  } cases[] = {
      {"moved",
       [](const std::filesystem::path& f) {
         std::filesystem::rename(f, f.parent_path() / "elsewhere.mdb");
       }},
      {"replaced",
       [](const std::filesystem::path& f) {
         const auto copy = f.parent_path() / "copy.mdb";
         // The copy has the same bytes and takes over the same path, so only the file's identity
         // tells it from the one that is open.
         std::filesystem::copy_file(f, copy);
         std::filesystem::rename(copy, f);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto db = Database::open(file());
    auto t = db->openTable("rows");
    ASSERT_EQ(t->recordCount(), 5);
    c.change(file());
    EXPECT_FALSE(addRow(*t, 9));
    EXPECT_EQ(t->fault(), Fault::Moved) << t->lastError();
    db.reset();
    // remove() just returns false for a file that is absent, so both cases share this cleanup; the
    // old file must go before SetUp creates another.
    std::filesystem::remove(folder / "elsewhere.mdb");
    std::filesystem::remove(file());
    SetUp();  // a fresh file for the next case
  }
}

TEST_F(WriteFailureTest, RefusedDefinitionsReportTheEngineFault) {
  auto db = Database::open(file());
  const HeldLock lock(file(), HeldLock::Kind::Write);
  EXPECT_FALSE(db->appendField("rows", {"extra", db::FieldType::Single, 0}));
  EXPECT_EQ(db->fault(), Fault::Busy);
  // Differs from the existing "name" only in case. The write lock is still held, yet the fault is
  // Other, so the name check decides before the lock matters, and the earlier Busy does not
  // linger.
  EXPECT_FALSE(db->appendField("rows", {"NAME", db::FieldType::Single, 0}));
  EXPECT_EQ(db->fault(), Fault::Other) << "a name that exists is our refusal";
}

}  // namespace
