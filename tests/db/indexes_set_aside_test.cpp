// Indexes put aside during a bulk step come back with the same definitions,
// holding the rows written meanwhile; those never set aside keep their place
// in the list, and those built again follow them in their old order.
#include "db/indexes_set_aside.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/connection.h"
#include "db/table.h"
#include "support/temp_folder.h"

namespace {

using Texts = std::vector<std::string>;

// Gives each test an empty table with four indexes and keeps their schema entries in before, in
// the order of creation: 0 is name, 1 score, 2 GrupSos, 3 grp. The tests state the expected order
// through these positions.
class IndexesSetAsideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = db::Database::create(folder / "t.mdb");
    ASSERT_TRUE(db);
    db::TableDef def;
    def.name = "people";
    def.text("name", 20).text("grp", 3).single("score");
    ASSERT_TRUE(db->appendTable(def));
    for (const db::IndexDef& index : {db::IndexDef{"name", {"name"}},
                                      {"score", {"score"}},
                                      {"GrupSos", {"grp", "score"}},
                                      {"grp", {"grp"}}}) {
      ASSERT_TRUE(db->appendIndex("people", index));
    }
    before = schema();
  }

  // Every index entry of the table as the engine keeps it, in listed order.
  Texts schema() {
    Texts out;
    // The SQL is part of each entry, so an index built again with another definition shows up as
    // well as one in another place. A new entry gets a rowid after those present, which makes
    // rowid order the listed order.
    sqlite3_stmt* list = db->connection().statement(
        "SELECT name || ': ' || sql FROM sqlite_master WHERE tbl_name = 'people' AND "
        "type = 'index' ORDER BY rowid");
    while (sqlite3_step(list) == SQLITE_ROW) {
      out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    }
    sqlite3_reset(list);
    return out;
  }

  void add(db::Table& t, const std::string& name, const std::string& grp, double score) {
    ASSERT_TRUE(t.addNew() && t.set("name", name) && t.set("grp", grp) && t.set("score", score) &&
                t.update());
  }

  // Walks by the score index, so a row missing from that index would be missing here.
  Texts namesByScore() {
    auto t = db->openTable("people");
    EXPECT_TRUE(t->setIndex("score"));
    Texts out;
    for (t->moveFirst(); !t->eof(); t->moveNext()) out.push_back(t->get("name").text());
    return out;
  }

  // Declared before db so that it is destroyed after it: the file is closed before its folder
  // goes.
  testing_support::TempFolder folder;
  std::unique_ptr<db::Database> db;
  Texts before;
};

TEST_F(IndexesSetAsideTest, BuiltAgainAfterThoseKeptWithTheRowsWrittenMeanwhile) {
  db::Database::Transaction unit(*db);
  auto t = db->openTable("people");
  db::IndexesSetAside indexes(*db, "people");
  // A name that fits no index is no error. Only score and grp go, which leaves name and GrupSos.
  ASSERT_TRUE(indexes.setAside({"score", "grp", "no such index"}));
  EXPECT_EQ(db->indexes("people").size(), 2u);
  add(*t, "B", "1", 20);
  add(*t, "A", "2", 10);
  add(*t, "C", "1", 30);
  // Built in the middle of the step, it goes to the end of the list, after
  // GrupSos, and stays there.
  ASSERT_TRUE(indexes.build({"score"}));
  EXPECT_EQ(namesByScore(), (Texts{"A", "B", "C"}));
  const Texts reordered{before[0], before[2], before[1], before[3]};
  // After the build the list is name, GrupSos, score. The fourth entry, grp, is still set aside
  // and comes last with restore().
  EXPECT_EQ(schema(), Texts(reordered.begin(), reordered.begin() + 3));

  ASSERT_TRUE(indexes.restore());
  ASSERT_TRUE(unit.commit());
  EXPECT_EQ(schema(), reordered);
  EXPECT_EQ(namesByScore(), (Texts{"A", "B", "C"}));
  EXPECT_TRUE(db->integrityCheck());
}

TEST_F(IndexesSetAsideTest, BuildingOneAlsoBuildsThoseListedBeforeIt) {
  db::Database::Transaction unit(*db);
  db::IndexesSetAside indexes(*db, "people");
  ASSERT_TRUE(indexes.setAsideAll());
  EXPECT_TRUE(db->indexes("people").empty());
  // GrupSos stands third in the old order, so name and score are built ahead of it. That keeps the
  // old order when everything was set aside, and restore() has only grp left to add.
  ASSERT_TRUE(indexes.build({"GrupSos"}));
  EXPECT_EQ(schema(), Texts(before.begin(), before.begin() + 3));
  ASSERT_TRUE(indexes.restore());
  EXPECT_EQ(schema(), before);
}

TEST_F(IndexesSetAsideTest, OnlyThoseSetAsideAreBuiltAgain) {
  db::Database::Transaction unit(*db);
  db::IndexesSetAside indexes(*db, "people");
  ASSERT_TRUE(indexes.setAside({"name"}));
  ASSERT_TRUE(indexes.restore());
  // The three indexes that stayed move up, and name goes from first to last.
  EXPECT_EQ(schema(), (Texts{before[1], before[2], before[3], before[0]}));
  ASSERT_TRUE(indexes.restore());
  EXPECT_EQ(schema(), (Texts{before[1], before[2], before[3], before[0]}))
      << "a second restore finds nothing set aside";
}

TEST_F(IndexesSetAsideTest, ARollbackPutsThemBack) {
  auto t = db->openTable("people");
  add(*t, "A", "1", 10);
  {
    db::Database::Transaction unit(*db);
    db::IndexesSetAside indexes(*db, "people");
    ASSERT_TRUE(indexes.setAsideAll());
    add(*t, "B", "1", 5);
    // Undoes the dropped indexes and the row B together, so the old entries return in their old
    // places without restore().
    unit.rollback();
  }
  EXPECT_EQ(schema(), before);
  EXPECT_EQ(namesByScore(), Texts{"A"});
  EXPECT_TRUE(db->integrityCheck());
}

}  // namespace
