// Kaydet and Sil of a record editor with its new-row mode, on a table of the
// shipped database.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "store/record_editor.h"
#include "support/real_faults.h"
#include "support/temp_folder.h"

namespace {

using store::RecordChanges;
using store::Removal;
using Numbers = std::vector<std::string>;

class RecordChangesTest : public ::testing::Test {
 protected:
  // The tests start with the rows 1, 2 and 3 and stand on the first one.
  void SetUp() override {
    folder.shipDatabase("sinav");
    open();
    for (const char* n : {"1", "2", "3"}) {
      ASSERT_TRUE(rows->addNew() && rows->set("E_Grno", n) && rows->update());
    }
    rows->moveFirst();
  }

  void open() {
    // The table goes before its database is replaced, because it was opened from that database.
    rows.reset();
    db = testing_support::openOrFail(folder / "sinav.mdb");
    rows = db->openDynaset("gruplar");
    ASSERT_TRUE(rows);
  }

  // The rows in stored order; the current row stays where it was.
  Numbers numbers() {
    // The walk below ends past the last row, so the position is noted first and restored after it.
    // When it is negative there is no row to go back to, as after the last one was removed.
    const long long at = rows->absolutePosition();
    Numbers all;
    for (rows->moveFirst(); !rows->eof(); rows->moveNext()) all.push_back(number());
    if (at >= 0) EXPECT_TRUE(rows->setAbsolutePosition(at));
    return all;
  }
  std::string number() { return rows->get("E_Grno").text(); }

  static std::function<bool(db::Table&)> setNumber(const std::string& n) {
    // The number is captured by copy, since the function is called after this one has returned.
    return [n](db::Table& t) { return t.set("E_Grno", n); };
  }

  testing_support::TempFolder folder;
  std::unique_ptr<db::Database> db;
  std::unique_ptr<db::Table> rows;
  RecordChanges changes;
};

TEST_F(RecordChangesTest, ANewRowIsStoredOnceAndTheNextKaydetChangesIt) {
  changes.startNewRow();
  ASSERT_TRUE(changes.store(rows.get(), setNumber("4")));
  EXPECT_FALSE(changes.newRowMode());
  EXPECT_EQ(number(), "4");
  // The first store ended the new-row mode, so this one rewrites row 4 as 5. Were the mode still
  // on, there would be five rows.
  ASSERT_TRUE(changes.store(rows.get(), setNumber("5")));
  EXPECT_EQ(number(), "5");
  EXPECT_EQ(numbers(), (Numbers{"1", "2", "3", "5"}));
}

TEST_F(RecordChangesTest, KaydetOutsideTheNewRowModeChangesTheCurrentRow) {
  rows->moveNext();
  ASSERT_TRUE(changes.store(rows.get(), setNumber("7")));
  EXPECT_EQ(number(), "7");
  EXPECT_EQ(numbers(), (Numbers{"1", "7", "3"}));
}

TEST_F(RecordChangesTest, ARefusedKaydetLeavesTheTableTheRowAndTheMode) {
  EXPECT_FALSE(changes.store(nullptr, setNumber("4")));
  for (const bool newRow : {true, false}) {
    SCOPED_TRACE(newRow ? "new row" : "current row");
    rows->moveFirst();
    // Standing on the second row makes an unwanted move to either end visible in the checks below.
    rows->moveNext();
    if (newRow) changes.startNewRow();
    // Three characters is all the field holds.
    EXPECT_FALSE(changes.store(rows.get(), setNumber("1234")));
    EXPECT_EQ(changes.newRowMode(), newRow);
    EXPECT_EQ(number(), "2");
    EXPECT_EQ(numbers(), (Numbers{"1", "2", "3"}));
    {
      const testing_support::ReadOnly readOnly(folder / "sinav.mdb");
      // The database is opened again once the file is read-only, so the refusal comes from the
      // engine on a connection that cannot write.
      open();
      rows->moveFirst();
      rows->moveNext();
      EXPECT_FALSE(changes.store(rows.get(), setNumber("9")));
      // A refused change must also be dropped, or a half-finished edit would stay on the row.
      EXPECT_FALSE(rows->editPending());
      EXPECT_EQ(changes.newRowMode(), newRow);
      EXPECT_EQ(number(), "2");
      EXPECT_EQ(numbers(), (Numbers{"1", "2", "3"}));
      // Both handles are closed before the file becomes writable again at the end of the block,
      // and the reopened database then shows what is really stored.
      rows.reset();
      db.reset();
    }
    open();
    EXPECT_EQ(numbers(), (Numbers{"1", "2", "3"}));
    // The refused store kept the new-row mode, so it is ended here for the next round, which
    // expects it off.
    changes.endNewRow();
  }
}

TEST_F(RecordChangesTest, SilMovesToTheRowAfterOrToTheLastRow) {
  EXPECT_EQ(RecordChanges::removeCurrent(nullptr), Removal::Refused);
  // Starting on row 2 covers each outcome in turn: removing 2 moves to 3, the row after; removing
  // 3 finds none after it and moves to the last one left, 1; removing 1 empties the table.
  rows->moveNext();
  EXPECT_EQ(RecordChanges::removeCurrent(rows.get()), Removal::Moved);
  EXPECT_EQ(number(), "3");
  EXPECT_EQ(RecordChanges::removeCurrent(rows.get()), Removal::Moved);
  EXPECT_EQ(number(), "1");
  EXPECT_EQ(RecordChanges::removeCurrent(rows.get()), Removal::Emptied);
  EXPECT_EQ(numbers(), Numbers{});
}

TEST_F(RecordChangesTest, ARefusedSilLeavesTheRows) {
  // The handles from the setup were opened while the file was writable, so they are dropped and
  // opened again under the read-only file.
  rows.reset();
  db.reset();
  const testing_support::ReadOnly readOnly(folder / "sinav.mdb");
  open();
  rows->moveNext();
  EXPECT_EQ(RecordChanges::removeCurrent(rows.get()), Removal::Refused);
  EXPECT_EQ(number(), "2");
  EXPECT_EQ(numbers(), (Numbers{"1", "2", "3"}));
}

}  // namespace
