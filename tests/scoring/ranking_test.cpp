// The ranks and standard scores over results tables filled directly.
#include "scoring/ranking.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "scoring/evaluation_steps.h"
#include "scoring/standard_score.h"
#include "store/result_tables.h"
#include "support/scripted_console.h"
#include "support/temp_folder.h"

namespace {

using db::Value;
using Texts = std::vector<std::string>;

class RankingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = db::Database::create(folder / "t.mdb");
    ASSERT_TRUE(db);
  }

  std::unique_ptr<db::Table> table(
      const db::TableDef& def,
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
  const std::pair<const char*, int> rowsIn[] = {
      {"01", 10}, {"1", 8}, {"01", 5}, {"1", 3}, {"2", 7}};
  std::vector<std::vector<std::pair<const char*, Value>>> rows;
  for (const auto& [group, score] : rowsIn) {
    rows.push_back({{"E_Grno", group}, {"E_SOSPUAN", score}});
  }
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
    ASSERT_EQ(scoring::computeStandardScoresAndRanks(*db, *results, c.top, 1, console),
              scoring::Step::Done);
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
  ASSERT_EQ(scoring::computeStandardScoresAndRanks(*db, *results, 84, 4, console),
            scoring::Step::Done);
  EXPECT_EQ(column("arv1", "E_TVPUAN"), (Texts{"18.69", "42.6", "66.52", "90.43"}));
  EXPECT_EQ(column("arv1", "der_TEV"), (Texts{"4", "3", "2", "1"}));
  EXPECT_EQ(column("arv1", "der_GYE"), (Texts{"", "", "", ""})) << "no index, no rank";
}

TEST_F(RankingTest, AResultsTableThatCannotBeOpenedAgainFailsTheWalk) {
  // Another copy of the program deleted the exam after this one took its
  // table: a walk that commits without its ranks would report them done.
  const struct {
    const char* name;
    db::TableDef (*layout)(std::string_view);
    std::function<scoring::Step(db::Table&)> rank;
  } cases[] = {
      {"TEVO", store::mainResultTableDef,
       [&](db::Table& t) {
         return scoring::computeStandardScoresAndRanks(*db, t, 90, 2, console);
       }},
      {"Lumora", store::courseResultTableDef,
       [&](db::Table& t) { return scoring::rankCourseResults(*db, t, 2, console); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto results = table(c.layout("arv1"), {{{"E_Adi", "A"}}, {{"E_Adi", "B"}}});
    ASSERT_TRUE(testing_support::openOrFail(folder / "t.mdb")->dropTable("arv1"));
    EXPECT_EQ(c.rank(*results), scoring::Step::NotStored);
    EXPECT_NE(db->fault(), db::Fault::None);
  }
}

// The ranks as the passes are written out: set the index, walk it from one
// end and edit every row where it stands. The ranking code gets the same
// numbers another way; both must agree on any table, ties above all.
class LiteralWalk {
 public:
  explicit LiteralWalk(db::Table& t) : t_(t) {}

  void rankFromHighest(const char* index, const char* field) {
    ASSERT_TRUE(t_.setIndex(index));
    int r = 1;
    for (t_.moveLast(); !t_.bof(); t_.movePrevious()) {
      ASSERT_TRUE(t_.edit());
      ASSERT_TRUE(t_.set(field, r++));
      ASSERT_TRUE(t_.update());
    }
  }

  void standardScores(double top) {
    scoring::RunningStats stats;
    for (t_.moveFirst(); !t_.eof(); t_.moveNext()) stats.add(t_.get("E_ASP").number());
    for (t_.moveFirst(); !t_.eof(); t_.moveNext()) {
      ASSERT_TRUE(t_.edit());
      ASSERT_TRUE(t_.set("E_TVPUAN", scoring::standardScore(t_.get("E_ASP").number(), stats.mean(),
                                                            stats.deviation(), top)));
      ASSERT_TRUE(t_.update());
    }
  }

  // gder_sos along GrupSos, starting again at 1 where the group changes:
  // codes that are numbers compare by value, others by their trimmed text.
  void rankWithinGroups() {
    ASSERT_TRUE(t_.setIndex("GrupSos"));
    const auto code = [](const db::Value& v) {
      std::string text = v.text();
      text.erase(text.find_last_not_of(' ') + 1);
      text.erase(0, std::min(text.size(), text.find_first_not_of(' ')));
      return std::make_pair(scoring::numberOf(v), text);
    };
    std::optional<std::pair<std::optional<double>, std::string>> current;
    int r = 1;
    for (t_.moveFirst(); !t_.eof(); t_.moveNext()) {
      const auto here = code(t_.get("E_Grno"));
      const bool same = current && (current->first && here.first ? *current->first == *here.first
                                                                 : current->second == here.second);
      if (!same) {
        r = 1;
        current = here;
      }
      ASSERT_TRUE(t_.edit());
      ASSERT_TRUE(t_.set("gder_sos", r++));
      ASSERT_TRUE(t_.update());
    }
  }

 private:
  db::Table& t_;
};

// Two results tables of one layout, "arv<seed>" for the ranking code and
// "arv<seed>L" for the literal walk, filled alike row by row; then the same
// rows are deleted from both, so that rows and row ids agree and the ids
// have gaps. Between 0 and 120 rows.
struct TablesAlike {
  std::string ours, literal;
  std::unique_ptr<db::Table> a, b;
};

template <class MakeRow>
TablesAlike fillAlike(db::Database& db, db::TableDef (*layout)(std::string_view), unsigned seed,
                      std::mt19937& random, MakeRow&& makeRow) {
  TablesAlike t;
  t.ours = "arv" + std::to_string(seed);
  t.literal = t.ours + "L";
  EXPECT_TRUE(store::createTableWithIndexes(db, layout(t.ours)));
  EXPECT_TRUE(store::createTableWithIndexes(db, layout(t.literal)));
  t.a = db.openTable(t.ours);
  t.b = db.openTable(t.literal);
  const int rows = std::uniform_int_distribution<int>(0, 120)(random);
  for (int i = 0; i < rows; ++i) {
    const auto row = makeRow();
    for (db::Table* table : {t.a.get(), t.b.get()}) {
      EXPECT_TRUE(table->addNew());
      for (const auto& [field, value] : row) EXPECT_TRUE(table->set(field, value)) << field;
      EXPECT_TRUE(table->update());
    }
  }
  std::bernoulli_distribution drop(0.15);
  for (t.a->moveFirst(), t.b->moveFirst(); !t.a->eof() && !t.b->eof();
       t.a->moveNext(), t.b->moveNext()) {
    if (drop(random)) {
      EXPECT_TRUE(t.a->remove());
      EXPECT_TRUE(t.b->remove());
    }
  }
  return t;
}

TEST_F(RankingTest, TevoRanksAgreeWithALiteralWalkOnRandomTablesWithTies) {
  const double scores[] = {0, 0, 0, 7.5, 12.25, 12.25, 30, 30, 30, 41.666667};
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    db::Database::Transaction unit(*db);  // one commit, not one per row
    std::uniform_int_distribution<int> pick(0, 9);
    const auto t = fillAlike(*db, store::mainResultTableDef, seed, random, [&] {
      std::vector<std::pair<const char*, Value>> row;
      for (const char* f : {"E_GYPUAN", "E_GKPUAN", "E_EBPUAN"}) {
        row.emplace_back(f, scores[pick(random)]);
      }
      row.emplace_back("E_ASP", 0.3 * row[0].second.number() + 0.3 * row[1].second.number() +
                                    0.4 * row[2].second.number());
      return row;
    });
    ASSERT_EQ(scoring::computeStandardScoresAndRanks(*db, *t.a, 60, 100, console),
              scoring::Step::Done);
    LiteralWalk walk(*t.b);
    walk.standardScores(60);
    walk.rankFromHighest("E_GYPUAN", "der_GYE");
    walk.rankFromHighest("E_GKPUAN", "der_GKU");
    walk.rankFromHighest("E_EBPUAN", "der_EBI");
    walk.rankFromHighest("E_TVPUAN", "der_TEV");
    for (const char* field : {"E_TVPUAN", "der_GYE", "der_GKU", "der_EBI", "der_TEV"}) {
      EXPECT_EQ(column(t.ours, field), column(t.literal, field)) << field;
    }
  }
}

TEST_F(RankingTest, LumoraRanksAgreeWithALiteralWalkOnRandomTablesWithTies) {
  const char* groups[] = {"001", "1", "01", "2", "002", "", "   ", "A", "A  ", "B"};
  const double scores[] = {0, 0, 5, 5, 5, 12.5, 40, 40};
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    db::Database::Transaction unit(*db);  // one commit, not one per row
    // Few groups in one table, all of them in another.
    std::uniform_int_distribution<int> group(0, seed % 2 == 0 ? 2 : 9);
    std::uniform_int_distribution<int> score(0, 7);
    const auto t = fillAlike(*db, store::courseResultTableDef, seed, random, [&] {
      return std::vector<std::pair<const char*, Value>>{{"E_Grno", groups[group(random)]},
                                                        {"E_SOSPUAN", scores[score(random)]}};
    });
    ASSERT_EQ(scoring::rankCourseResults(*db, *t.a, 100, console), scoring::Step::Done);
    LiteralWalk walk(*t.b);
    walk.rankFromHighest("E_SOSPUAN", "der_sos");
    walk.rankWithinGroups();
    for (const char* field : {"der_sos", "gder_sos"}) {
      EXPECT_EQ(column(t.ours, field), column(t.literal, field)) << field;
    }
  }
}

}  // namespace
