// An exam's results table that lacks a field of its layout (an older or
// damaged file): the evaluation names the field and writes nothing, neither
// the sheets nor a row, instead of storing what it can and leaving the rest
// empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "evaluation_fixture.h"
#include "scoring/lumora_evaluation.h"
#include "scoring/tevo_evaluation.h"
#include "store/result_tables.h"
#include "support/real_faults.h"

namespace {

using scoring_testing::EvaluationTest;
using scoring_testing::Fields;
using scoring_testing::lumoraLine;
using scoring_testing::tevoLine;
using testing_support::storedRows;
using Texts = std::vector<std::string>;

// The layout rebuilt without `field` and the indexes over it.
db::TableDef without(db::TableDef def, const std::string& field) {
  std::erase_if(def.fields, [&](const db::FieldDef& f) { return f.name == field; });
  std::erase_if(def.indexes, [&](const db::IndexDef& i) {
    return std::find(i.fields.begin(), i.fields.end(), field) != i.fields.end();
  });
  return def;
}

class ResultsTableFieldsTest : public EvaluationTest {
 protected:
  void SetUp() override {
    EvaluationTest::SetUp();
    state.mainExamNumber = "7";
    state.courseExamNumber = "3";
    Fields constants = {{"s_no", "7"}, {"dy", 4}, {"aoobp", 90}};
    for (const char* count : {"turss", "matss", "itass", "cogss", "tkuss", "tyuss", "gelss",
                              "ogrss", "rehss", "pross", "ogyss", "olcss"}) {
      constants.emplace_back(count, 10);
    }
    add(*open.main.constants, constants);
    add(*open.main.keys, {{"s_no", "7"}, {"sayisal_a", std::string(120, 'A')}});
    add(*open.course.constants, {{"s_no", "3"}, {"dy", 4}, {"SOZ_SAP", 2}});
    add(*open.course.keys, {{"s_no", "3"}, {"sozel_a", std::string(100, 'A')}});
    writeReader("tevo", {tevoLine("ALİ", "1", "", "AAAB")});
    writeReader("lum", {lumoraLine("VELİ", "1", "9", "A", "AAB")});
  }
};

TEST_F(ResultsTableFieldsTest, ATableWithoutAFieldOfItsLayoutIsNamedAndLeftAsItWas) {
  const struct {
    bool tevo;
    const char* field;
  } cases[] = {
      {true, "E_GYD"},      // written by every first stage
      {true, "der_TEV"},    // a rank: a first stage completed without it
      {true, "E_CEVFEN"},   // the marked answers of Eğitim Bilimleri
      {false, "E_SN"},      // the net
      {false, "gder_sos"},  // the rank inside the group
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    db::Database& db = *open.mode(c.tevo).db;
    const std::string table = c.tevo ? "arv7" : "arv3";
    const db::TableDef layout =
        c.tevo ? store::mainResultTableDef(table) : store::courseResultTableDef(table);
    ASSERT_TRUE(store::createTableWithIndexes(db, without(layout, c.field)));
    add(*db.openTable(table), {{"E_Adi", "ÖNCEKİ"}});
    const auto rows = storedRows(db.file(), table);
    const auto sheets = storedRows(db.file(), "ARGECICI");

    console = {};
    console.inputs.push_back(c.tevo ? "tevo" : "lum");
    state.evaluationStage = 0;
    if (c.tevo) {
      scoring::evaluateMainExam(ctx);
    } else {
      scoring::evaluateCourseExam(ctx);
    }
    EXPECT_EQ(console.messages, Texts{db.file().filename().string() + " dosyasındaki " + table +
                                      " tablosunda " + c.field + " alanı yok."});
    EXPECT_EQ(storedRows(db.file(), table), rows);
    EXPECT_EQ(storedRows(db.file(), "ARGECICI"), sheets);
    ASSERT_TRUE(db.dropTable(table));
  }
}

}  // namespace
