// The recordset behaviours the program's operations rely on, on real files.
#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

#include "db/connection.h"
#include "db/database.h"
#include "db/table.h"
#include "support/temp_folder.h"

using db::Database;
using db::TableDef;
using db::Value;
using testing_support::TempFolder;

namespace {

// Gives each test an empty table in a file of its own. It has an index on one number, one on two
// fields and one on text, which between them cover the key forms the walks and seeks depend on.
class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = Database::create(folder / "t.mdb");
    ASSERT_TRUE(db);
    TableDef def;
    def.name = "people";
    def.text("name", 20).text("grp", 3).single("score").text("note", 5);
    ASSERT_TRUE(db->appendTable(def));
    ASSERT_TRUE(db->appendIndex("people", {"score", {"score"}}));
    ASSERT_TRUE(db->appendIndex("people", {"GrupSos", {"grp", "score"}}));
    ASSERT_TRUE(db->appendIndex("people", {"name", {"name"}}));
  }

  // Writes through a recordset of its own, so a recordset the test already holds must notice rows
  // it did not add itself. The note field is not set and stays Null.
  void add(const std::string& name, const std::string& grp, double score) {
    auto t = db->openTable("people");
    ASSERT_TRUE(t->addNew());
    ASSERT_TRUE(t->set("name", name));
    ASSERT_TRUE(t->set("grp", grp));
    ASSERT_TRUE(t->set("score", score));
    ASSERT_TRUE(t->update());
  }

  // Follows whatever index the caller has set, or stored order if none. A forward walk ends past
  // the last row at eof, a backward one before the first at bof.
  std::vector<std::string> walk(db::Table& t, bool backward) {
    std::vector<std::string> names;
    if (backward) {
      for (t.moveLast(); !t.bof(); t.movePrevious()) names.push_back(t.get("name").text());
    } else {
      for (t.moveFirst(); !t.eof(); t.moveNext()) names.push_back(t.get("name").text());
    }
    return names;
  }

  // Outlives db, which is declared after it, so the file is closed before the folder is removed.
  TempFolder folder;
  std::unique_ptr<Database> db;
};

// Inside a unit of work a walk from either end runs on one statement,
// outside it a query per move; both must meet the same rows.
class WalkTest : public TableTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The table and its indexes are made before the unit starts, so the unit holds only the test's
  // own work.
  void SetUp() override {
    TableTest::SetUp();
    if (GetParam()) unit.emplace(*db);
  }
  // Commits what the test did, so a walk that left the unit unable to commit fails here.
  void TearDown() override {
    if (unit) {
      EXPECT_TRUE(unit->commit());
    }
  }
  std::optional<Database::Transaction> unit;
};

// Runs each WalkTest twice, and the suffix in the test's name tells which way failed.
INSTANTIATE_TEST_SUITE_P(InAndOutsideAUnit, WalkTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InUnit" : "NoUnit"; });

TEST_F(TableTest, OpeningAMissingTableFailsAndNamesIgnoreCase) {
  EXPECT_EQ(db->openTable("nobody"), nullptr);
  auto t = db->openTable("PEOPLE");
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->bof() && t->eof()) << "an empty table has no current row";
  EXPECT_EQ(t->fieldIndex("NAME"), t->fieldIndex("name"));
  EXPECT_TRUE(t->setIndex("grupsos"));
  EXPECT_FALSE(t->setIndex("missing"));
  // Gives the name as it was created, not as it was asked for, and the failed setIndex leaves the
  // earlier choice in force.
  EXPECT_EQ(t->currentIndex(), "GrupSos");
}

// A recordset owns the statement it walks with; only one object may step it.
TEST(Table, CannotBeCopied) {
  EXPECT_FALSE(std::is_copy_constructible_v<db::Table>);
  EXPECT_FALSE(std::is_copy_assignable_v<db::Table>);
}

TEST_F(TableTest, SeekFindsTheFirstMatchInIndexOrderOrReportsNoMatch) {
  add("Ali", "002", 50);
  add("Veli", "001", 70);
  add("Ayşe", "001", 60);
  auto t = db->openTable("people");
  ASSERT_TRUE(t->setIndex("GrupSos"));
  // A key with fewer values than the index has fields matches on the leading ones. Group 001 holds
  // 60 and 70, so the row with 60 comes first.
  EXPECT_TRUE(t->seek(Value("001")));
  EXPECT_FALSE(t->noMatch());
  EXPECT_EQ(t->get("name").text(), "Ayşe") << "first of group 001 by score";
  EXPECT_TRUE(t->seek({Value("001"), Value(70.0)}));
  EXPECT_EQ(t->get("name").text(), "Veli");

  EXPECT_FALSE(t->seek(Value("003")));
  EXPECT_TRUE(t->noMatch());
  EXPECT_EQ(t->get("name").text(), "Veli") << "a miss keeps the current row";
  // The walk goes on from Veli at (001, 70), and the next key in GrupSos is (002, 50).
  EXPECT_TRUE(t->moveNext());
  EXPECT_EQ(t->get("name").text(), "Ali");
}

// Three rows share the score 50. Forward they come in the order they were added, and backward in
// the exact reverse, so the tie is broken by the row's place and not left open.
TEST_P(WalkTest, WalksWithEqualKeysKeepInsertionOrderAndReverseBackwards) {
  add("first", "001", 50);
  add("second", "001", 80);
  add("third", "001", 50);
  add("fourth", "001", 50);
  add("none", "001", 0);
  auto t = db->openTable("people");
  ASSERT_TRUE(t->setIndex("score"));
  EXPECT_EQ(walk(*t, false),
            (std::vector<std::string>{"none", "first", "third", "fourth", "second"}));
  EXPECT_EQ(walk(*t, true),
            (std::vector<std::string>{"second", "fourth", "third", "first", "none"}));
}

TEST_P(WalkTest, NullKeysSortFirstAndAreWalkedBothWays) {
  add("b", "001", 2);
  {
    // add() always sets a score, so the row with a Null one is written by hand.
    auto t = db->openTable("people");
    EXPECT_TRUE(t->addNew());
    EXPECT_TRUE(t->set("name", "nullscore"));
    EXPECT_TRUE(t->update());
  }
  add("a", "001", 1);
  auto t = db->openTable("people");
  ASSERT_TRUE(t->setIndex("score"));
  EXPECT_EQ(walk(*t, false), (std::vector<std::string>{"nullscore", "a", "b"}));
  EXPECT_EQ(walk(*t, true), (std::vector<std::string>{"b", "a", "nullscore"}));
}

TEST_F(TableTest, TextKeysFollowTheTurkishAlphabet) {
  for (const char* n : {"Zeki", "Çetin", "Cem", "İnci", "Irmak", "Şule", "Sevgi", "Ömer", "Oya"}) {
    add(n, "001", 0);
  }
  auto t = db->openTable("people");
  ASSERT_TRUE(t->setIndex("name"));
  EXPECT_EQ(walk(*t, false), (std::vector<std::string>{"Cem", "Çetin", "Irmak", "İnci", "Oya",
                                                       "Ömer", "Sevgi", "Şule", "Zeki"}));
}

// Scores and groups repeat and one row has Null in both, so the scan must agree with the walk on
// ties and Nulls as well as on plain keys.
TEST_F(TableTest, AScanInIndexOrderMeetsTheRowsAsAWalkDoes) {
  add("Zeki", "002", 50);
  add("Çetin", "001", 70);
  add("Cem", "001", 50);
  add("İnci", "002", 50);
  {
    auto t = db->openTable("people");
    ASSERT_TRUE(t->addNew() && t->set("name", "Irmak") && t->update());  // Null group and score
  }
  add("Ilgaz", "001", 70);
  // Marks a Null score with a dash, so it can't pass for a score whose text is empty.
  auto line = [](const Value& name, const Value& score) {
    return name.text() + (score.isNull() ? " -" : " " + score.text());
  };
  // The empty name stands for no index, which compares the two in stored order.
  for (const char* index : {"", "score", "GrupSos", "name"}) {
    auto t = db->openTable("people");
    if (*index) {
      ASSERT_TRUE(t->setIndex(index));
    }
    std::vector<std::string> scanned;
    ASSERT_TRUE(t->scanIndexOrder(
        {t->fieldIndex("name"), t->fieldIndex("score")},
        [&](const std::vector<Value>& row) { scanned.push_back(line(row[0], row[1])); }));
    std::vector<std::string> walked;
    for (t->moveFirst(); !t->eof(); t->moveNext()) {
      walked.push_back(line(t->get("name"), t->get("score")));
    }
    EXPECT_EQ(scanned, walked) << index;
    // Two empty lists would be equal too, so the count makes sure that both met all six rows.
    EXPECT_EQ(scanned.size(), 6u);
  }
}

TEST_F(TableTest, PendingEditReadsBackAssignedValueRoundedToASingle) {
  add("Ali", "001", 1);
  auto t = db->openTable("people");
  ASSERT_TRUE(t->edit());
  // 9.666666... has no exact 4-byte form. The value is rounded when it is assigned, not when it is
  // stored, so the pending edit already reads as the row will after update().
  ASSERT_TRUE(t->set("score", 10.0 - 1.0 / 3.0));
  const Value pending = t->get("score");
  EXPECT_EQ(pending.text(), "9.666667");
  EXPECT_FLOAT_EQ(static_cast<float>(pending.number()), 9.666667f);
  EXPECT_NE(pending.number(), 10.0 - 1.0 / 3.0) << "kept as a 4-byte real";
  ASSERT_TRUE(t->update());
  auto again = db->openTable("people");
  EXPECT_EQ(again->get("score"), pending);
}

TEST_F(TableTest, TooLongTextIsRefusedAndTheFieldKeepsItsValue) {
  auto t = db->openTable("people");
  ASSERT_TRUE(t->addNew());
  // These five letters take ten bytes in UTF-8, so a limit counted in bytes would refuse them.
  ASSERT_TRUE(t->set("note", "şğüöç")) << "five characters fit Text(5), whatever their bytes";
  EXPECT_FALSE(t->set("note", "abcdef"));
  EXPECT_EQ(t->get("note").text(), "şğüöç");
  EXPECT_FALSE(t->set("score", "not a number"));
  EXPECT_TRUE(t->get("score").isNull());
  // The refused values do not spoil the pending row: it is stored with the note it had accepted
  // and a Null score.
  ASSERT_TRUE(t->update());
}

// Run under the operator's Turkish locale as well, where the C library's
// conversions would read and write a decimal comma.
TEST_F(TableTest, NumbersAreReadAndWrittenWithAPointWhateverTheLocale) {
  EXPECT_EQ(Value(2.5).text(), "2.5");
  EXPECT_EQ(Value::single(10 - 1.0 / 3).text(), "9.666667");
  EXPECT_EQ(Value(-0.125).text(), "-0.125");
  // Blanks around the number, a single sign, a missing leading zero and an exponent are taken. A
  // decimal comma, hexadecimal, trailing letters, two signs and the word for infinity are refused.
  const struct {
    const char* text;
    std::optional<double> stored;
  } cases[] = {{"1.5", 1.5},           {" +2 ", 2.0},         {"-.25", -0.25},
               {"1e3", 1000.0},        {"1,5", std::nullopt}, {"0x10", std::nullopt},
               {"1.5a", std::nullopt}, {"+-1", std::nullopt}, {"inf", std::nullopt}};
  auto t = db->openTable("people");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(t->addNew());
    EXPECT_EQ(t->set("score", Value(c.text)), c.stored.has_value());
    if (c.stored) {
      // Compared exactly, which works because 1.5, 2, -0.25 and 1000 all fit a 4-byte real without
      // rounding.
      EXPECT_EQ(t->get("score").number(), *c.stored);
    }
    // Drops the pending row, whether its value was taken or not, so each case starts afresh and
    // nothing is stored.
    t->cancelUpdate();
  }
}

// A field set to "" holds a text of no characters, while a field never set holds Null. isEmpty()
// is true for Null too, so only isNull() or isText() tells them apart.
TEST_F(TableTest, NullIsNotTheEmptyText) {
  auto t = db->openTable("people");
  EXPECT_TRUE(t->addNew());
  EXPECT_TRUE(t->set("name", ""));
  EXPECT_TRUE(t->update());
  t->moveFirst();
  EXPECT_TRUE(t->get("name").isText());
  EXPECT_EQ(t->get("name").text(), "");
  EXPECT_TRUE(t->get("grp").isNull());
  EXPECT_TRUE(t->get("grp").isEmpty());
}

TEST_P(WalkTest, DeletingWhileWalkingVisitsEveryRowOnce) {
  // The scores alternate 0, 1, 0, 1, 0, so the walk meets p0, p2, p4, p1, p3 and crosses equal
  // keys as well as a change of key.
  for (int i = 0; i < 5; ++i) add("p" + std::to_string(i), "001", i % 2);
  auto t = db->openTable("people");
  ASSERT_TRUE(t->setIndex("score"));
  int deleted = 0;
  for (t->moveFirst(); !t->eof(); t->moveNext()) {
    // The row the walk stands on is gone when moveNext() runs, so the move must start from where
    // the row was. If it skipped or stopped, fewer than five would be counted.
    ASSERT_TRUE(t->remove());
    ++deleted;
  }
  EXPECT_EQ(deleted, 5);
  EXPECT_EQ(t->recordCount(), 0);
}

TEST_P(WalkTest, EditingTheWalkedKeyMovesTheRowInIndexOrder) {
  add("a", "001", 1);
  add("b", "001", 2);
  auto t = db->openTable("people");
  ASSERT_TRUE(t->setIndex("score"));
  t->moveFirst();
  ASSERT_TRUE(t->edit());
  // The score goes from 1 to 3 and passes b at 2, so a is now the last row and the next move ends
  // the walk.
  ASSERT_TRUE(t->set("score", 3.0));
  ASSERT_TRUE(t->update());
  EXPECT_EQ(t->get("name").text(), "a") << "the edited row stays current";
  EXPECT_FALSE(t->moveNext());
  EXPECT_TRUE(t->eof());
}

// After an edit of a key field of the index a walk follows, the walk goes
// on from where the edited row now stands in index order, both ways.
TEST_P(WalkTest, AWalkGoesOnFromWhereAnEditedKeyPutsTheRow) {
  // The rows are a to d with scores 1 to 4. In the first case a goes from 1 to 2.5, which gives b,
  // a, c, d: next is c, previous b. In the third b takes c's score of 3 but was added earlier, so
  // it stays between a and c. In the last a moves to group 002, behind all the others, so no row
  // follows and d comes before.
  const struct {
    const char* index;
    int from;           // position of the edited row in index order
    const char* field;  // the key field edited
    Value value;
    const char* next;      // nullptr: the walk has ended
    const char* previous;  // nullptr: before the first row
  } cases[] = {
      {"score", 0, "score", Value(2.5), "c", "b"},
      {"score", 3, "score", Value(0.5), "a", nullptr},
      // Equal keys keep the order the rows were added in.
      {"score", 1, "score", Value(3.0), "c", "a"},
      {"score", 2, "score", Value(2.0), "d", "b"},
      {"name", 0, "name", Value("cc"), "d", "c"},
      {"GrupSos", 0, "grp", Value("002"), nullptr, "d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.index) + " from " + std::to_string(c.from) + " " + c.value.text());
    auto t = db->openTable("people");
    ASSERT_TRUE(t->removeAll());
    add("a", "001", 1);
    add("b", "001", 2);
    add("c", "001", 3);
    add("d", "001", 4);
    // Each direction gets a new recordset and fresh rows, since the first move already takes the
    // walk away from the edited row.
    for (const bool forward : {true, false}) {
      auto w = db->openTable("people");
      ASSERT_TRUE(w->setIndex(c.index));
      w->moveFirst();
      for (int i = 0; i < c.from; ++i) w->moveNext();
      ASSERT_TRUE(w->edit() && w->set(c.field, c.value) && w->update());
      EXPECT_EQ(w->get(c.field), c.value) << "the edited row stays current";
      const char* expected = forward ? c.next : c.previous;
      if (forward) {
        w->moveNext();
      } else {
        w->movePrevious();
      }
      if (expected == nullptr) {
        EXPECT_FALSE(w->hasCurrentRow()) << (forward ? "next" : "previous");
      } else {
        EXPECT_EQ(w->hasCurrentRow() ? w->get("name").text() : "<none>", expected)
            << (forward ? "next" : "previous");
      }
      // Undo the edit for the other direction.
      ASSERT_TRUE(w->removeAll());
      add("a", "001", 1);
      add("b", "001", 2);
      add("c", "001", 3);
      add("d", "001", 4);
    }
  }
}

TEST_P(WalkTest, AWalkThatReadsSomeFieldsSeesEveryFieldCorrectly) {
  // Moves fetch the fields the caller read on the row before; a field read
  // for the first time, or an edit, must never show another row's value.
  for (int i = 0; i < 6; ++i) add("p" + std::to_string(i), std::to_string(100 + i), i);
  auto t = db->openTable("people");
  ASSERT_TRUE(t->setIndex("score"));
  int i = 0;
  for (t->moveFirst(); !t->eof(); t->moveNext(), ++i) {
    EXPECT_EQ(t->get("name").text(), "p" + std::to_string(i));
    // The group is read on odd rows only: first on row 1, then on every second row. The set of
    // fields the walk needs thus grows after it has begun.
    if (i % 2 == 1) {
      EXPECT_EQ(t->get("grp").text(), std::to_string(100 + i));
    }
    if (i == 3) {
      ASSERT_TRUE(t->edit());
      ASSERT_TRUE(t->set("name", "changed"));
      ASSERT_TRUE(t->update());
      EXPECT_EQ(t->get("name").text(), "changed");
      // The note is read here for the first time, just after the edit, and must come from this
      // row.
      EXPECT_TRUE(t->get("note").isNull());
    }
  }
  EXPECT_EQ(i, 6);
  // Goes back over the edited row in a new walk: three moves from the first row lead to row 3,
  // whose group is 103.
  t->moveFirst();
  t->moveNext();
  t->moveNext();
  t->moveNext();
  EXPECT_EQ(t->get("name").text(), "changed");
  EXPECT_EQ(t->get("grp").text(), "103");
}

// The walker has no index and follows stored order, so the row added during the walk lies ahead of
// it, at the end.
TEST_P(WalkTest, AWalkMeetsWhatAnotherRecordsetWroteAheadOfIt) {
  for (int i = 0; i < 4; ++i) add("p" + std::to_string(i), "001", i);
  auto walker = db->openTable("people");
  auto writer = db->openTable("people");
  std::vector<std::string> met;
  for (walker->moveFirst(); !walker->eof(); walker->moveNext()) {
    met.push_back(walker->get("name").text() + "/" + walker->get("note").text());
    // The walker stands on p1 now. Positions count from 0, so 3 is p3, two rows ahead. A walk that
    // had read its rows in advance would miss both the new note and p4.
    if (met.size() == 2) {
      ASSERT_TRUE(writer->setAbsolutePosition(3));
      ASSERT_TRUE(writer->edit() && writer->set("note", "yeni") && writer->update());
      add("p4", "001", 4);
    }
  }
  EXPECT_EQ(met, (std::vector<std::string>{"p0/", "p1/", "p2/", "p3/yeni", "p4/"}));
}

TEST_P(WalkTest, AWalkThatEditsEachRowInStoredOrderMeetsEveryRowOnce) {
  for (int i = 0; i < 5; ++i) add("p" + std::to_string(i), "001", i);
  auto t = db->openTable("people");
  std::vector<std::string> met;
  for (t->moveFirst(); !t->eof(); t->moveNext()) {
    met.push_back(t->get("name").text());
    // The note takes the digit of the row's name, so p3 gets n3. The edit leaves the row's place
    // in stored order alone, and the walk must neither repeat a row nor lose one.
    ASSERT_TRUE(t->edit() && t->set("note", "n" + met.back().substr(1)) && t->update());
  }
  EXPECT_EQ(met, (std::vector<std::string>{"p0", "p1", "p2", "p3", "p4"}));
  // The walk has run past the end, and moveLast() brings the recordset back to a row.
  t->moveLast();
  EXPECT_EQ(t->get("note").text(), "n4");
}

TEST_P(WalkTest, AWalkLeftHalfwayHoldsUpNoSchemaChange) {
  for (int i = 0; i < 3; ++i) add("p" + std::to_string(i), "001", i);
  auto t = db->openTable("people");
  ASSERT_TRUE(t->setIndex("score"));
  t->moveFirst();
  ASSERT_TRUE(db->appendIndex("people", {"note", {"note"}}));
  // SQLite refuses to drop an index while a read on the same connection is unfinished, so the walk
  // must not keep its statement open across this. Plain SQL needs the name the index is stored
  // under, which storedIndexName() gives.
  ASSERT_TRUE(db->connection().exec("DROP INDEX " +
                                    db::quoteIdentifier(db::storedIndexName("people", "note"))));
  // The walk has kept its place and goes on from p0 to p1.
  ASSERT_TRUE(t->moveNext());
  EXPECT_EQ(t->get("name").text(), "p1");
}

TEST_F(TableTest, DynasetKnowsAbsolutePositionsAndFindsByBoundValues) {
  add("Ali", "001", 1);
  add("O'Brien \"x\"", "002", 2);
  add("Ali", "003", 3);
  auto d = db->openDynaset("people");
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->setIndex("score")) << "a dynaset keeps stored order";
  // Positions count from 0, so 2 is the third row. With three rows 3 is out of range, and the
  // refusal leaves the position as it was.
  ASSERT_TRUE(d->setAbsolutePosition(2));
  EXPECT_EQ(d->get("grp").text(), "003");
  EXPECT_EQ(d->absolutePosition(), 2);
  EXPECT_FALSE(d->setAbsolutePosition(3));
  EXPECT_EQ(d->absolutePosition(), 2);

  using Op = db::Criterion::Op;
  // The value holds both kinds of quotation mark. It is matched as it is, with no quoting by the
  // caller.
  ASSERT_TRUE(d->findFirst({{"name", Op::Equal, Value("O'Brien \"x\"")}}));
  EXPECT_EQ(d->get("grp").text(), "002");
  ASSERT_TRUE(d->findFirst({{"name", Op::Equal, Value("Ali")}}));
  // Looks from the row after the current one, so it passes from the Ali in 001 to the one in 003.
  // The next search finds no more, reports noMatch and stays there.
  ASSERT_TRUE(d->findNext({{"name", Op::Equal, Value("Ali")}}));
  EXPECT_EQ(d->get("grp").text(), "003");
  EXPECT_FALSE(d->findNext({{"name", Op::Equal, Value("Ali")}}));
  EXPECT_TRUE(d->noMatch());
  EXPECT_EQ(d->get("grp").text(), "003");
  EXPECT_TRUE(d->findFirst({{"name", Op::StartsWith, Value("O'")}}));
}

TEST_F(TableTest, AFieldIsReadByRowNumberWithoutMovingTheCurrentRow) {
  add("Ali", "001", 1);
  add("Veli", "002", 2);
  auto t = db->openTable("people");
  ASSERT_TRUE(t->setIndex("score"));
  t->moveLast();
  ASSERT_TRUE(t->edit());
  ASSERT_TRUE(t->set("score", Value(5.0)));
  Value v;
  // Rows are numbered from 1 here, unlike absolute positions. The recordset stands on row 2 with
  // an edit pending, and neither may be disturbed by the read.
  ASSERT_TRUE(t->readField(1, t->fieldIndex("grp"), v));
  EXPECT_EQ(v.text(), "001");
  ASSERT_TRUE(t->readField(2, t->fieldIndex("score"), v));
  EXPECT_EQ(v.text(), "2") << "the stored value, not the pending edit's";
  // Had the reads moved the current row, the pending score would not have reached Veli.
  ASSERT_TRUE(t->update());
  EXPECT_EQ(t->get("name").text(), "Veli");
  EXPECT_EQ(t->get("score").text(), "5");

  v = Value("kept");
  // An unknown row number and a field index of -1 both fail and leave the caller's value alone.
  EXPECT_FALSE(t->readField(3, t->fieldIndex("grp"), v));
  EXPECT_EQ(t->lastError(), "no such row");
  EXPECT_FALSE(t->readField(1, -1, v));
  EXPECT_EQ(v.text(), "kept");
}

TEST_F(TableTest, RemoveAllEmptiesTheTableAndNumbersRowsAfreshFromOne) {
  for (int i = 0; i < 3; ++i) add("p" + std::to_string(i), "001", i);
  auto t = db->openTable("people");
  // Empties the table through a recordset that was already open, which must then have no current
  // row and still find the row that add() writes afterwards.
  ASSERT_TRUE(t->removeAll());
  EXPECT_EQ(t->recordCount(), 0);
  EXPECT_TRUE(t->bof() && t->eof());
  add("new", "001", 1);
  t->moveFirst();
  EXPECT_EQ(t->get("name").text(), "new");
  EXPECT_EQ(t->rowId(), 1) << "rows added after emptying are numbered from 1 again";
}

TEST_F(TableTest, TransactionsRollBackUnlessCommitted) {
  {
    // Leaves the block without a commit, so its destructor takes the row back.
    Database::Transaction tx(*db);
    add("gone", "001", 1);
  }
  EXPECT_EQ(db->openTable("people")->recordCount(), 0);
  {
    Database::Transaction tx(*db);
    add("kept", "001", 1);
    EXPECT_TRUE(tx.commit());
  }
  // A second connection sees only what has been committed, so the count doesn't rest on the state
  // of the first.
  auto other = Database::open(folder / "t.mdb");
  EXPECT_EQ(other->openTable("people")->recordCount(), 1) << "committed rows are on disk";
}

TEST_F(TableTest, AClosedDatabaseLeavesItsTablesFailingNotDangling) {
  add("a", "001", 1);
  auto t = db->openTable("people");
  // The recordset outlives the connection. Its calls must report failure or 0 rather than use what
  // close() has released.
  db->close();
  EXPECT_FALSE(t->moveNext());
  EXPECT_FALSE(t->addNew());
  EXPECT_EQ(t->recordCount(), 0);
}

TEST(DatabaseOpen, RefusesMissingFilesAndFilesThatAreNotDatabases) {
  TempFolder folder;
  std::string error;
  // SQLite itself creates a missing file on opening unless told not to, so both the null result
  // and the absence of the file are checked.
  EXPECT_EQ(Database::open(folder / "missing.mdb", &error), nullptr);
  EXPECT_FALSE(std::filesystem::exists(folder / "missing.mdb")) << "opening never creates";
  // Long enough to hold a database header but without one, so it is refused for its content and
  // not its length.
  folder.writeFile("junk.mdb", std::string(4096, 'x'));
  EXPECT_EQ(Database::open(folder / "junk.mdb", &error), nullptr);
  folder.writeFile("empty.mdb", "");
  auto empty = Database::open(folder / "empty.mdb");
  ASSERT_TRUE(empty) << "an empty file is an empty database";
  EXPECT_TRUE(empty->tableNames().empty());
}

TEST(DatabaseOpen, TheRegistryCountsConnectionsPerFile) {
  TempFolder folder;
  const auto file = folder / "r.mdb";
  auto a = Database::create(file);
  EXPECT_EQ(Database::openConnectionCount(file), 1);
  {
    // The same file by another spelling of its path counts as the same file, which makes two.
    auto b = Database::open(folder.path() / "." / "r.mdb");
    EXPECT_EQ(Database::openConnectionCount(file), 2);
  }
  EXPECT_EQ(Database::openConnectionCount(file), 1);
  // Closing lowers the count at once, just as destroying b did, although a itself still exists.
  a->close();
  EXPECT_EQ(Database::openConnectionCount(file), 0);
}

}  // namespace

TEST(CaseBlindPrefix, FindsByTurkishCaseAndTakesPatternCharactersLiterally) {
  TempFolder folder;
  auto db = Database::create(folder / "t.mdb");
  ASSERT_TRUE(db);
  TableDef def;
  def.name = "sheets";
  def.text("name", 20);
  ASSERT_TRUE(db->appendTable(def));
  // The fourth name holds characters that LIKE or GLOB would take as wildcards. The empty name and
  // the Null one added below match none of the prefixes tried.
  const std::vector<std::string> names = {"AYŞE KAYA", "IŞIK ALİ", "İNCE SU", "O'NEİL %_*?#[", ""};
  auto t = db->openDynaset("sheets");
  for (const auto& n : names) {
    ASSERT_TRUE(t->addNew());
    ASSERT_TRUE(t->set("name", n));
    ASSERT_TRUE(t->update());
  }
  ASSERT_TRUE(t->addNew());
  ASSERT_TRUE(t->update()) << "a row whose name is Null";
  using Op = db::Criterion::Op;
  // Gives the first matching name in stored order, or "-" if there is none. No name in the table
  // is "-", so the two can't be confused.
  const auto firstMatch = [&](const std::string& prefix) {
    if (!t->findFirst({{"name", Op::StartsWithAnyCase, Value(prefix)}})) return std::string("-");
    return t->get("name").text();
  };
  EXPECT_EQ(firstMatch("ay"), "AYŞE KAYA");
  EXPECT_EQ(firstMatch("ayş"), "AYŞE KAYA");
  EXPECT_EQ(firstMatch("ı"), "IŞIK ALİ") << "dotless i is the lower case of I";
  EXPECT_EQ(firstMatch("i"), "İNCE SU") << "dotted i is the lower case of İ";
  EXPECT_EQ(firstMatch("o'neil %_*?#["), "O'NEİL %_*?#[");
  EXPECT_EQ(firstMatch("O'NEİL %_*?#[x"), "-");
  EXPECT_EQ(firstMatch("A*"), "-") << "a star is a plain character";
  EXPECT_EQ(firstMatch("_"), "-");
  EXPECT_EQ(firstMatch("AYŞE KAYA "), "-") << "longer than the name";
  ASSERT_TRUE(t->findFirst({{"name", Op::StartsWithAnyCase, Value("A")}}));
  // Only AYŞE KAYA starts with A. IŞIK ALİ has one further in, which doesn't count as a prefix.
  EXPECT_FALSE(t->findNext({{"name", Op::StartsWithAnyCase, Value("A")}}));
}
