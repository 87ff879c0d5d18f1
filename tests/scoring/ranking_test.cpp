// The ranks and standard scores over results tables filled directly.
#include "scoring/ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_console.h"
#include "support/temp_folder.h"
#include "store/result_tables.h"

namespace {

using db::Value;
using Texts = std::vector<std::string>;

class RankingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = db::Database::create(folder / "t.mdb");
    ASSERT_TRUE(db);
  }

  std::unique_ptr<db::Table> table(const db::TableDef& def,
                                      const std::vector<std::vector<std::pair<const char*, Value>>>& rows) {
    EXPECT_TRUE(store::createTableWithIndexes(*db, def));
    auto t = db->openTable(def.name);
    for (const auto& row : rows) {
      EXPECT_TRUE(t->addNew());
      for (const auto& [field, value] : row) EXPECT_TRUE(t->set(field, value)) << field;
      EXPECT_TRUE(t->update());
    }
    return db->openTable(def.name);
  }

  Texts column(const std::string& name, const char* field) {
    Texts out;
    auto t = db->openTable(name);
    for (t->moveFirst(); !t->eof(); t->moveNext()) out.push_back(t->get(field).text());
    return out;
  }

  testing_support::TempFolder folder;
  std::unique_ptr<db::Database> db;
  testing_support::ScriptedConsole console;
};

TEST_F(RankingTest, CodesMergedIntoOneGroupAreNumberedCodeByCode) {
  // "01" and "1" stand next to each other in GrupSos and count as one group;
  // the walk numbers all of "01" (by der_sos) before all of "1".
  const std::pair<const char*, int> rowsIn[] = {{"01", 10}, {"1", 8}, {"01", 5}, {"1", 3}, {"2", 7}};
  std::vector<std::vector<std::pair<const char*, Value>>> rows;
  for (const auto& [group, score] : rowsIn) rows.push_back({{"E_Grno", group}, {"E_SOSPUAN", score}});
  auto results = table(store::courseResultTableDef("arv1"), rows);
  ASSERT_EQ(scoring::rankCourseResults(*db, *results, 5, console), scoring::Step::Done);
  EXPECT_EQ(column("arv1", "der_sos"), (Texts{"1", "2", "4", "5", "3"}));
  EXPECT_EQ(column("arv1", "gder_sos"), (Texts{"1", "3", "2", "4", "1"}));
}

TEST_F(RankingTest, GroupCodesThatAreNumbersCompareByValueAndOthersByText) {
  // GrupSos holds them as "", "   ", "001", "1", "A", "A  ", "B".
  const char* groups[] = {"001", "1", "A", "A  ", "", "   ", "B"};
  std::vector<std::vector<std::pair<const char*, Value>>> rows;
  for (int i = 0; i < 7; ++i) rows.push_back({{"E_Grno", groups[i]}, {"E_SOSPUAN", 10 - i}});
  auto results = table(store::courseResultTableDef("arv1"), rows);
  ASSERT_EQ(scoring::rankCourseResults(*db, *results, 8, console), scoring::Step::Done);
  EXPECT_EQ(column("arv1", "der_sos"), (Texts{"1", "2", "3", "4", "5", "6", "7"}));
  // "001" and "1" are one group, so are "A" and "A  ", and "" and "   ";
  // "B" is a group of its own next to "A".
  EXPECT_EQ(column("arv1", "gder_sos"), (Texts{"1", "2", "1", "2", "1", "2", "1"}));
  EXPECT_EQ(results->currentIndex(), "GrupSos");
}

TEST_F(RankingTest, StandardScoreEdgeCases) {
  const struct {
    const char* name;
    std::vector<double> weighted;
    double top;
    Texts scores;
  } cases[] = {
      {"no rows", {}, 90, {}},
      {"one candidate below the top", {47.5}, 90, {"70"}},
      {"one candidate at the top", {90}, 90, {"0"}},
      // Not clamped: above the top beyond 100, far below it negative.
      {"one above the top", {60, 70, 80, 90}, 84, {"-182.91", "-65.03", "52.84", "170.72"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = "arv" + std::to_string(++n);
    std::vector<std::vector<std::pair<const char*, Value>>> rows;
    for (double x : c.weighted) rows.push_back({{"E_ASP", x}, {"E_GYPUAN", 1}});
    auto results = table(store::mainResultTableDef(name), rows);
    ASSERT_EQ(scoring::computeStandardScoresAndRanks(*db, *results, c.top, 1, console), scoring::Step::Done);
    EXPECT_EQ(column(name, "E_TVPUAN"), c.scores);
    if (c.weighted.size() == 1) {
      for (const char* rank : {"der_GYE", "der_GKU", "der_EBI", "der_TEV"}) {
        EXPECT_EQ(column(name, rank), Texts{"1"}) << rank;
      }
    }
    EXPECT_EQ(results->currentIndex(), "E_TVPUAN");
  }
}

TEST_F(RankingTest, ATableWithoutTheFirstRankIndexStillGetsItsScores) {
  db::TableDef def = store::mainResultTableDef("arv1");
  std::erase_if(def.indexes, [](const db::IndexDef& i) { return i.name == "E_GYPUAN"; });
  auto results = table(def, {{{"E_ASP", 50}}, {{"E_ASP", 60}}, {{"E_ASP", 70}}, {{"E_ASP", 80}}});
  ASSERT_EQ(scoring::computeStandardScoresAndRanks(*db, *results, 84, 4, console), scoring::Step::Done);
  EXPECT_EQ(column("arv1", "E_TVPUAN"), (Texts{"18.69", "42.6", "66.52", "90.43"}));
  EXPECT_EQ(column("arv1", "der_TEV"), (Texts{"4", "3", "2", "1"}));
  EXPECT_EQ(column("arv1", "der_GYE"), (Texts{"", "", "", ""})) << "no index, no rank";
}

}  // namespace
