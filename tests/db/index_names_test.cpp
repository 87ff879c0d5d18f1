// Index names as SQLite stores them: one namespace with the tables, while a
// table's name carries an exam number exactly as typed, whatever it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/connection.h"
#include "db/database.h"
#include "db/table.h"
#include "support/temp_folder.h"

using db::Database;
using db::TableDef;
using testing_support::TempFolder;

namespace {

using Texts = std::vector<std::string>;

// A results table in miniature: the index names of the real layouts.
TableDef resultsLike(const std::string& name) {
  TableDef def;
  def.name = name;
  def.text("E_Adi", 20).text("E_Grno", 11);
  def.index("E_Adi", {"E_Adi"}).index("Numara", {"E_Grno"});
  return def;
}

bool create(Database& db, const TableDef& def) {
  if (!db.appendTable(def)) return false;
  for (const auto& index : def.indexes) {
    if (!db.appendIndex(def.name, index)) return false;
  }
  return true;
}

void addNames(Database& db, const std::string& table, const Texts& names) {
  auto t = db.openTable(table);
  for (const std::string& name : names) {
    ASSERT_TRUE(t->addNew());
    ASSERT_TRUE(t->set("E_Adi", name));
    ASSERT_TRUE(t->update());
  }
}

Texts byIndex(Database& db, const std::string& table, const std::string& index) {
  Texts out;
  auto t = db.openTable(table);
  if (!t || !t->setIndex(index)) return out;
  for (t->moveFirst(); !t->eof(); t->moveNext()) out.push_back(t->get("E_Adi").text());
  return out;
}

Texts indexNames(Database& db, const std::string& table) {
  Texts out;
  for (const auto& index : db.indexes(table)) out.push_back(index.name);
  return out;
}

TEST(IndexNames, NoExamNumberMakesATableAndAnIndexShareAName) {
  // Exam numbers that hold the separator, in the places the earlier names
  // put it, so that "arv" + number spelled another table's index name.
  const Texts numbers = {"1",
                         "1\x1F"
                         "E_Adi",
                         "1\x1F",
                         "\x1F"
                         "1",
                         "1\x1F\x1F",
                         "1\x1FNumara",
                         "1\x1F"
                         "E_Adi\x1F"
                         "1",
                         "E_Adi\x1F"
                         "1"};
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "created last to first" : "created first to last");
    TempFolder folder;
    auto db = Database::create(folder / "t.mdb");
    ASSERT_TRUE(db);
    Texts tables;
    for (const std::string& number : numbers) tables.push_back("arv" + number);
    if (reversed) std::reverse(tables.begin(), tables.end());
    for (const std::string& table : tables) {
      ASSERT_TRUE(create(*db, resultsLike(table))) << db->lastError();
      addNames(*db, table, {"Zehra", "Ali"});
    }
    for (const std::string& table : tables) {
      EXPECT_EQ(indexNames(*db, table), (Texts{"E_Adi", "Numara"}));
      EXPECT_EQ(byIndex(*db, table, "E_Adi"), (Texts{"Ali", "Zehra"}));
      EXPECT_TRUE(db->hasIndex(table, "numara"));
    }
  }
}

TEST(IndexNames, IndexesNamedTheEarlierWayAreStillFound) {
  TempFolder folder;
  auto db = Database::create(folder / "t.mdb");
  ASSERT_TRUE(db);
  TableDef def = resultsLike("arv2");
  def.indexes.clear();
  ASSERT_TRUE(db->appendTable(def));
  // As files made before hold them: the table's name, the separator, the
  // index's name.
  ASSERT_TRUE(
      db->connection().exec("CREATE INDEX \"arv2\x1F"
                            "E_Adi\" ON \"arv2\" (\"E_Adi\")"));
  addNames(*db, "arv2", {"Zehra", "Ali"});
  EXPECT_EQ(indexNames(*db, "arv2"), Texts{"E_Adi"});
  EXPECT_EQ(byIndex(*db, "arv2", "E_Adi"), (Texts{"Ali", "Zehra"}));
  EXPECT_FALSE(db->appendIndex("arv2", {"e_adi", {"E_Adi"}})) << "the index exists";
  ASSERT_TRUE(db->appendIndex("arv2", {"Numara", {"E_Grno"}}));
  EXPECT_EQ(indexNames(*db, "arv2"), (Texts{"E_Adi", "Numara"}));

  // The exam whose table is named as that index: the index takes the
  // current form of its name first, and both tables keep their indexes.
  ASSERT_TRUE(create(*db, resultsLike("arv2\x1F"
                                      "E_Adi")))
      << db->lastError();
  addNames(*db,
           "arv2\x1F"
           "E_Adi",
           {"Veli", "Can"});
  EXPECT_EQ(indexNames(*db, "arv2"), (Texts{"Numara", "E_Adi"}));
  EXPECT_EQ(byIndex(*db, "arv2", "E_Adi"), (Texts{"Ali", "Zehra"}));
  EXPECT_EQ(byIndex(*db,
                    "arv2\x1F"
                    "E_Adi",
                    "E_Adi"),
            (Texts{"Can", "Veli"}));
}

TEST(IndexNames, NamesThatWouldBreakTheFormAreRefused) {
  TempFolder folder;
  auto db = Database::create(folder / "t.mdb");
  ASSERT_TRUE(db);
  EXPECT_FALSE(
      db->appendTable(resultsLike("\x1F"
                                  "arv1")));
  EXPECT_FALSE(
      db->hasTable("\x1F"
                   "arv1"));
  ASSERT_TRUE(db->appendTable(resultsLike("arv1")));
  EXPECT_FALSE(db->appendIndex("arv1", {"E_\x1F"
                                        "Adi",
                                        {"E_Adi"}}));
  EXPECT_TRUE(indexNames(*db, "arv1").empty());
}

}  // namespace
