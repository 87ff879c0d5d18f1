// The TEVO evaluation run on real database files with a scripted operator.
#include "scoring/tevo_evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "db/connection.h"
#include "evaluation_fixture.h"
#include "scoring/evaluation_steps.h"
#include "scoring/lumora_evaluation.h"
#include "store/result_tables.h"

namespace {

using db::Value;
using scoring_testing::EvaluationTest;
using scoring_testing::Fields;
using scoring_testing::missingConstantsCases;
using scoring_testing::noFileCases;
using scoring_testing::padText;
using scoring_testing::Stop;
using scoring_testing::tevoLine;
using Texts = std::vector<std::string>;

// The twelve question counts in question order: the questions of a subject start where those of
// the one before it end. The first six make up the first section of the sheet, the last six the
// second.
constexpr const char* kCountFields[12] = {"turss", "matss", "itass", "cogss", "tkuss", "tyuss",
                                          "gelss", "ogrss", "rehss", "pross", "ogyss", "olcss"};
// Each half adds up to the 120 questions of a section: 30 + 30 + 25 + 20 + 5 + 10 and 12 + 30 + 18
// + 12 + 30 + 18.
constexpr int kUsualCounts[12] = {30, 30, 25, 20, 5, 10, 12, 30, 18, 12, 30, 18};

std::string rep(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

const std::string kFaultyKey =
    "Cevap anahtarında hatalı giriş.\rLütfen cevap anahtarlarını kontrol edin. Tekrar "
    "değerlendirin.";
const std::string kKeysMissing = "Cevap anahtarlarını kontrol edin. Tekrar değerlendirin.";

// Drives evaluateMainExam for exam 7: s_no picks its rows of constants and keys, and the results
// land in arv7. The four stages work in two pairs: 0 scores the second section and 2 completes its
// rows with the first; 1 scores the first section and 3 completes its rows with the second. A test
// adds constants and keys and writes the reader files before it calls run.
class TevoEvaluationTest : public EvaluationTest {
 protected:
  void SetUp() override {
    EvaluationTest::SetUp();
    state.mainExamNumber = "7";
  }

  // dy 0, aoobp 90 and the usual question counts, unless changed.
  void addConstants(const Fields& changes = {}) {
    Fields fields = {{"s_no", "7"}, {"dy", 0}, {"aoobp", 90}};
    for (int s = 0; s < 12; ++s) fields.emplace_back(kCountFields[s], kUsualCounts[s]);
    // Each change replaces the value of a field listed above, so it can name only s_no, dy, aoobp
    // or one of the twelve counts.
    for (const auto& change : changes) {
      auto it = std::find_if(fields.begin(), fields.end(),
                             [&](const auto& f) { return f.first == change.first; });
      it->second = change.second;
    }
    add(*open.main.constants, fields);
  }
  // Key columns begin with sozel_ for the first section and sayisal_ for the second, followed by
  // the booklet letter. The exam number goes in front here, so callers list only the keys they
  // need.
  void addKeys(Fields keys) {
    keys.insert(keys.begin(), {"s_no", "7"});
    add(*open.main.keys, keys);
  }
  // Queues the file name as the operator's next answer, nullopt standing for cancel. The console
  // is not reset here, so messages, prompts and statuses of several runs add up unless a test
  // assigns console = {} in between.
  void run(int stage, const std::optional<std::string>& file = "sheets") {
    state.evaluationStage = stage;
    console.inputs.push_back(file);
    scoring::evaluateMainExam(ctx);
  }

  db::Database& db() { return *open.main.db; }
  // One text per row of the table; a null field reads as <null>, which tells it from a stored 0 or
  // blank.
  Texts results(const std::string& field) { return column(db(), "arv7", field); }
  Texts sheets(const std::string& field) { return column(db(), "ARGECICI", field); }
};

// The constants are checked before a file is asked for, so each case ends with one message, the
// constants window and no arv7. aoobp is the top score that the standard scores are measured
// against; 0 or an empty field stops the run just as a missing row does.
TEST_F(TevoEvaluationTest, MissingConstantsOpenTheConstantsWindow) {
  const std::string top =
      "En Yüksek ASP değerini kontrol edin!\rDeğeri girdikten sonra tekrar değerlendirin.";
  // The row passed in belongs to exam 8, while the run is for exam 7.
  auto cases = missingConstantsCases({{"s_no", "8"}, {"aoobp", 90}});
  cases.push_back({"aoobp 0", Fields{{"s_no", "7"}, {"aoobp", 0}}, top});
  cases.push_back({"aoobp empty", Fields{{"s_no", "7"}}, top});
  writeReader("sheets", {tevoLine("ALİ", "1", "", "A")});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(open.main.constants->removeAll());
    if (c.row) add(*open.main.constants, *c.row);
    console = {};
    constantsWindowsOpened = 0;
    run(0);
    EXPECT_EQ(console.messages, Texts{c.message});
    EXPECT_EQ(console.buttons, std::vector<store::Buttons>{store::Buttons::Ok});
    EXPECT_EQ(constantsWindowsOpened, 1);
    EXPECT_TRUE(console.prompts.empty()) << "the reader file is not asked for";
    EXPECT_EQ(console.lastStatus(), "Tamamlandı.");
    EXPECT_FALSE(console.progressVisible);
    EXPECT_FALSE(console.busy);
    EXPECT_FALSE(db().hasTable("arv7"));
  }
}

TEST_F(TevoEvaluationTest, NoNameOrNoSuchFileEndsBeforeAnyTableIsTouched) {
  addConstants();
  addKeys({{"sayisal_a", rep('A', 120)}});
  writeReader("sheets", {tevoLine("ALİ", "1", "", "A")});
  // The planted row would vanish if the transfer emptied ARGECICI before the file was found.
  add(*open.main.sheets, {{"E_Adi", "ÖNCEKİ"}});
  // A name is always given ".dat", even one that ends in it.
  auto cases = noFileCases("yok");
  cases.push_back({"sheets.dat", {"sheets.dat.dat isimli dosya bulunamadı"}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.value_or("<cancel>"));
    console = {};
    run(0, c.answer);
    EXPECT_EQ(console.prompts, Texts{"Transfer edilecek dosya adı"});
    EXPECT_EQ(console.defaultTexts, Texts{""});
    EXPECT_EQ(console.messages, c.messages);
    EXPECT_EQ(sheets("E_Adi"), Texts{"ÖNCEKİ"});
    EXPECT_FALSE(db().hasTable("arv7"));
    EXPECT_EQ(console.lastStatus(), "Tamamlandı.");
  }
}

TEST_F(TevoEvaluationTest, FirstStageCreatesTheResultsTableAndAddsARowPerSheet) {
  // With dy 4, four wrong answers take away one right one. The second sheet has 8 right and 4
  // wrong by key B: 8 − 4/4 = 7, weighted 0.4 × 7 = 2.8. The 60 right answers of the first sheet
  // fill the 12, 30 and 18 questions of the section's first three subjects.
  addConstants({{"dy", 4}});
  addKeys({{"sayisal_a", rep('A', 120)}, {"sayisal_b", rep('B', 120)}});
  // The first sheet answers its first section as well; stage 0 leaves that alone, which the zeros
  // of E_GYD and E_GYPUAN below confirm.
  writeReader("sheets",
              {tevoLine("ŞÜKRÜ ÇAĞLAYAN", "12345678901", rep('A', 120), rep('A', 60), "A"),
               tevoLine("İLKNUR GÖZ", "10987654321", "", rep('B', 8) + rep('C', 4), "B")});
  run(0);

  EXPECT_TRUE(console.messages.empty());
  ASSERT_TRUE(db().hasTable("arv7"));
  EXPECT_EQ(db().fields("arv7").size(), 62u);
  EXPECT_EQ(db().indexes("arv7").size(), 10u);
  // ARGECICI holds the sheets in file order, trailing blanks kept.
  EXPECT_EQ(sheets("E_Adi"), (Texts{padText("ŞÜKRÜ ÇAĞLAYAN", 20), padText("İLKNUR GÖZ", 20)}));
  EXPECT_EQ(sheets("E_Kit"), (Texts{"A", "B"}));

  EXPECT_EQ(results("s_no"), (Texts{"7", "7"}));
  EXPECT_EQ(results("E_Grno"), (Texts{"12345678901", "10987654321"}));
  EXPECT_EQ(results("E_EBD"), (Texts{"60", "8"}));
  EXPECT_EQ(results("E_EBY"), (Texts{"0", "4"}));
  EXPECT_EQ(results("E_EBPUAN"), (Texts{"60", "7"}));
  EXPECT_EQ(results("E_GELD"), (Texts{"12", "8"}));
  EXPECT_EQ(results("E_GELY"), (Texts{"0", "4"}));
  EXPECT_EQ(results("E_GELN"), (Texts{"12", "7"}));
  EXPECT_EQ(results("E_OGRD"), (Texts{"30", "0"}));
  EXPECT_EQ(results("E_REHD"), (Texts{"18", "0"}));
  EXPECT_EQ(results("E_PROD"), (Texts{"0", "0"}));
  EXPECT_EQ(results("E_ASP"), (Texts{"24", "2.8"}));
  // The section this stage does not score is zero and one blank.
  EXPECT_EQ(results("E_GYD"), (Texts{"0", "0"}));
  EXPECT_EQ(results("E_GYPUAN"), (Texts{"0", "0"}));
  EXPECT_EQ(results("E_TURN"), (Texts{"0", "0"}));
  EXPECT_EQ(results("E_CEVSOS"), (Texts{" ", " "}));
  EXPECT_EQ(results("E_CEVFEN"),
            (Texts{rep('A', 60) + rep(' ', 60), "BBBBBBBBcccc" + rep(' ', 108)}));
  // The booklet goes with the section it was scored with.
  EXPECT_EQ(results("E_KitFen"), (Texts{"A", "B"}));
  for (const char* untouched :
       {"E_TVPUAN", "der_TEV", "der_GYE", "E_GYN", "E_EBN", "tt", "E_Kit"}) {
    EXPECT_EQ(results(untouched), (Texts{"<null>", "<null>"})) << untouched;
  }

  EXPECT_EQ(console.statuses, (Texts{"", "Okunan kağıtlar transfer ediliyor...",
                                     "Değerlendiriliyor....", "Tamamlandı."}));
  // A walk this short lets the window in once, on its first sheet.
  EXPECT_EQ(console.eventsProcessed, 1);
  EXPECT_FALSE(console.progressVisible);
  EXPECT_FALSE(console.busy);
  EXPECT_EQ(state.readerFileName, "sheets.dat");
  // The count ends one above the number of lines read: two lines give 3.
  EXPECT_EQ(state.transferCount, 3);
  EXPECT_EQ(state.penaltyDivisor, 4);
}

TEST_F(TevoEvaluationTest, AnEmptySubjectTakesNoQuestionsAndQuestionsPastAllSubjectsStayMarked) {
  addConstants({{"matss", 0}});  // TUR 1-30, ITA 31-55 ... TYU 81-90, 91-120 in no subject
  addKeys({{"sozel_a", rep('A', 90) + rep('X', 30)}});
  // Answers 1-30 count for Genel Yetenek, as MAT is empty, and 31-90 for Genel Kültür: 25 + 20 + 5
  // + 10 = 60. The last 30 count nowhere but keep their place, so position n of E_CEVSOS is still
  // question n.
  writeReader("sheets", {tevoLine("ALİ", "1", rep('A', 120), "")});
  run(1);
  EXPECT_EQ(results("E_TURD"), Texts{"30"});
  EXPECT_EQ(results("E_MATD"), Texts{"0"});
  EXPECT_EQ(results("E_ITAD"), Texts{"25"});
  EXPECT_EQ(results("E_COGD"), Texts{"20"});
  EXPECT_EQ(results("E_TKUD"), Texts{"5"});
  EXPECT_EQ(results("E_TYUD"), Texts{"10"});
  EXPECT_EQ(results("E_GYD"), Texts{"30"});
  EXPECT_EQ(results("E_GKD"), Texts{"60"});
  // One character per question: the uncounted ones in lower case.
  EXPECT_EQ(results("E_CEVSOS"), Texts{rep('A', 90) + rep('a', 30)});
  EXPECT_EQ(results("E_CEVFEN"), Texts{" "});
}

TEST_F(TevoEvaluationTest, SectionNetComesFromTheSectionCountsNotFromTheSubjectNets) {
  addConstants({{"dy", 4}});
  addKeys({{"sozel_a", rep('A', 120)}});
  // TUR has 2 right and 12 wrong: 2 − 12/4 = −1, stored as 0. The section has 12 right and 12
  // wrong, 12 − 3 = 9, whereas adding the subject nets 0 and 10 would give 10. The weighted score
  // is 0.3 × 9 = 2.7.
  const std::string turkish = rep('A', 2) + rep('B', 12) + rep(' ', 16);
  writeReader("sheets", {tevoLine("ALİ", "1", turkish + rep('A', 10), "")});
  run(1);
  EXPECT_EQ(results("E_TURN"), Texts{"0"});
  EXPECT_EQ(results("E_MATN"), Texts{"10"});
  EXPECT_EQ(results("E_GYD"), Texts{"12"});
  EXPECT_EQ(results("E_GYY"), Texts{"12"});
  EXPECT_EQ(results("E_GYPUAN"), Texts{"9"});
  EXPECT_EQ(results("E_ASP"), Texts{"2.7"});
}

TEST_F(TevoEvaluationTest, SecondStageCompletesTheRowOfTheFirstStage) {
  addConstants();
  // Only the booklets that the two sheets carry have keys, C for the first section and B for the
  // second, so a mixed-up booklet would show in the counts.
  addKeys({{"sozel_c", rep('A', 120)}, {"sayisal_b", rep('A', 120)}});
  writeReader("first", {tevoLine("ALİ", "11111111111", "", rep('A', 50), "B")});
  // Genel Yetenek 30 of 60 right, Genel Kültür 40 of 60.
  writeReader("second", {tevoLine("ALİ VELİ", "11111111111",
                                  rep('A', 30) + rep(' ', 30) + rep('A', 40), "", "C")});
  run(0, "first");
  run(2, "second");
  EXPECT_TRUE(console.messages.empty());
  EXPECT_EQ(results("E_EBPUAN"), Texts{"50"});
  EXPECT_EQ(results("E_GYPUAN"), Texts{"30"});
  EXPECT_EQ(results("E_GKPUAN"), Texts{"40"});
  // 0.4 × 50 + 0.3 × 30 + 0.3 × 40 = 41. The 50 is the net that stage 0 stored in the row; the
  // second sheet has no answers for that section.
  EXPECT_EQ(results("E_ASP"), Texts{"41"});
  // The row is found by its number, so a different name does not matter, and the name of the later
  // sheet replaces the stored one.
  EXPECT_EQ(results("E_Adi"), Texts{padText("ALİ VELİ", 20)});
  EXPECT_EQ(results("E_CEVFEN"), Texts{rep('A', 50) + rep(' ', 70)});
  EXPECT_EQ(results("E_CEVSOS"), Texts{rep('A', 30) + rep(' ', 30) + rep('A', 40) + rep(' ', 20)});
  EXPECT_EQ(results("E_Kit"), Texts{"C"});
  EXPECT_EQ(results("E_KitFen"), Texts{"B"}) << "each section keeps its own booklet";
  // A single candidate below the top score.
  EXPECT_EQ(results("E_TVPUAN"), Texts{"70"});
  for (const char* rank : {"der_GYE", "der_GKU", "der_EBI", "der_TEV"}) {
    EXPECT_EQ(results(rank), Texts{"1"}) << rank;
  }
  EXPECT_EQ(console.statuses.back(), "Tamamlandı.");
  EXPECT_NE(std::find(console.statuses.begin(), console.statuses.end(), "Sıralama yapılıyor..."),
            console.statuses.end());
}

TEST_F(TevoEvaluationTest, StageThreeCompletesTheRowOfStageOne) {
  addConstants({{"dy", 4}});
  addKeys({{"sozel_d", rep('A', 120)}, {"sayisal_e", rep('B', 120)}});
  // Genel Yetenek 40 right and 4 wrong, Genel Kültür 20 right.
  writeReader("first", {tevoLine("AYŞE", "22222222222",
                                 rep('A', 40) + rep('B', 4) + rep(' ', 16) + rep('A', 20),
                                 rep('B', 120), "D")});
  // The first section of this sheet would give 60 and 60 right answers if stage 3 scored it; it is
  // filled in to show that the stored values stay.
  writeReader("second",
              {tevoLine("AYŞE", "22222222222", rep('A', 120), rep('B', 30) + rep('C', 8), "E")});
  run(1, "first");
  EXPECT_EQ(results("E_CEVFEN"), Texts{" "});
  EXPECT_EQ(results("E_EBD"), Texts{"0"});
  EXPECT_EQ(results("E_ASP"), Texts{"17.7"});  // 0.3 × 39 + 0.3 × 20
  run(3, "second");
  EXPECT_TRUE(console.messages.empty());
  // The first section stays as stage 1 stored it.
  EXPECT_EQ(results("E_GYD"), Texts{"40"});
  EXPECT_EQ(results("E_GYY"), Texts{"4"});
  EXPECT_EQ(results("E_GYPUAN"), Texts{"39"});
  EXPECT_EQ(results("E_GKPUAN"), Texts{"20"});
  EXPECT_EQ(results("E_CEVSOS"),
            Texts{rep('A', 40) + rep('b', 4) + rep(' ', 16) + rep('A', 20) + rep(' ', 40)});
  // The second section is this sheet's, its subjects included.
  EXPECT_EQ(results("E_EBD"), Texts{"30"});
  EXPECT_EQ(results("E_EBY"), Texts{"8"});
  EXPECT_EQ(results("E_EBPUAN"), Texts{"28"});
  EXPECT_EQ(results("E_GELD"), Texts{"12"});
  // OGR covers questions 13 to 42 of the section: 13 to 30 are right and 31 to 38 wrong, so its
  // net is 18 − 8/4 = 16.
  EXPECT_EQ(results("E_OGRD"), Texts{"18"});
  EXPECT_EQ(results("E_OGRY"), Texts{"8"});
  EXPECT_EQ(results("E_OGRN"), Texts{"16"});
  EXPECT_EQ(results("E_CEVFEN"), Texts{rep('B', 30) + rep('c', 8) + rep(' ', 82)});
  EXPECT_EQ(results("E_ASP"), Texts{"28.9"});  // 0.4 × 28 + 0.3 × 20 + 0.3 × 39
  EXPECT_EQ(results("E_Kit"), Texts{"D"});
  EXPECT_EQ(results("E_KitFen"), Texts{"E"});
  EXPECT_EQ(results("E_TVPUAN"), Texts{"70"});
  EXPECT_EQ(results("der_TEV"), Texts{"1"});
}

TEST_F(TevoEvaluationTest, AResultsTableFromBeforeTheSecondBookletGainsItsField) {
  addConstants();
  addKeys({{"sozel_a", rep('A', 120)}, {"sayisal_b", rep('A', 120)}});
  // The layout minus its last field, E_KitFen. The run has to add that field to the existing table
  // and keep the row that is already in it.
  db::TableDef older = store::mainResultTableDef("arv7");
  older.fields.pop_back();
  ASSERT_TRUE(store::createTableWithIndexes(db(), older));
  // The number is padded to 11 characters, the form in which a full line's number is stored,
  // because the second stage looks the row up by it.
  add(*db().openTable("arv7"),
      {{"s_no", "7"}, {"E_Grno", padText("1", 11)}, {"E_EBPUAN", 10}, {"E_Kit", "B"}});
  writeReader("sheets", {tevoLine("ALİ", "1", rep('A', 10), "", "A")});
  run(2);
  EXPECT_TRUE(console.messages.empty());
  ASSERT_EQ(db().fields("arv7").size(), 62u);
  EXPECT_EQ(db().fields("arv7").back().name, "E_KitFen");
  EXPECT_EQ(results("E_Kit"), Texts{"A"});
  EXPECT_EQ(results("E_KitFen"), Texts{"<null>"}) << "stage 0 ran before the field existed";
  // 0.4 × 10 from the stored E_EBPUAN plus 0.3 × 10 from the ten right answers of this sheet.
  EXPECT_EQ(results("E_ASP"), Texts{"7"});
}

TEST_F(TevoEvaluationTest, SameIdentityNumberTwiceInAStage) {
  addConstants();
  addKeys({{"sozel_a", rep('A', 120)}, {"sozel_b", rep('A', 120)}, {"sayisal_a", rep('A', 120)}});
  writeReader("first", {tevoLine("İKİZ 1", "11111111111", "", rep('A', 10)),
                        tevoLine("TEK", "22222222222", "", rep('A', 20)),
                        tevoLine("İKİZ 2", "11111111111", "", rep('A', 30))});
  // 11111111111 stands twice in each file, and both of these sheets meet the same row: its 5 right
  // answers are replaced by 7, giving 0.4 × 10 + 0.3 × 7 = 6.1.
  writeReader("second", {tevoLine("İLK", "11111111111", rep('A', 5), "", "A"),
                         tevoLine("SONRAKİ", "11111111111", rep('A', 7), "", "B"),
                         tevoLine("TEK", "22222222222", rep('A', 9), "")});
  run(0, "first");
  run(2, "second");
  EXPECT_EQ(console.prompts.size(), 2u) << "every number was found";
  // Both sheets go to the first of the two rows in Numara order, the later
  // one's values remaining; the other row keeps its stage-0 values.
  EXPECT_EQ(results("E_Adi"),
            (Texts{padText("SONRAKİ", 20), padText("TEK", 20), padText("İKİZ 2", 20)}));
  EXPECT_EQ(results("E_GYD"), (Texts{"7", "9", "0"}));
  EXPECT_EQ(results("E_Kit"), (Texts{"B", "A", "<null>"}));
  EXPECT_EQ(results("E_CEVSOS"),
            (Texts{rep('A', 7) + rep(' ', 113), rep('A', 9) + rep(' ', 111), " "}));
  // The third row got no first section, so its score stays at 0.4 × 30 = 12. It still takes part
  // in the ranking and even comes first.
  EXPECT_EQ(results("E_EBD"), (Texts{"10", "20", "30"}));
  EXPECT_EQ(results("E_ASP"), (Texts{"6.1", "10.7", "12"}));
  EXPECT_EQ(results("der_TEV"), (Texts{"3", "2", "1"}));
}

TEST_F(TevoEvaluationTest, NetsAreStoredAsFourByteReals) {
  addConstants({{"dy", 3}});
  addKeys({{"sayisal_a", rep('A', 120)}});
  // Gelişim 10 right and 1 wrong: 10 - 1/3.
  writeReader("sheets", {tevoLine("ALİ", "1", "", rep('A', 10) + "B")});
  run(0);
  EXPECT_EQ(results("E_GELN"), Texts{"9.666667"});
  EXPECT_EQ(results("E_EBPUAN"), Texts{"9.666667"});
  EXPECT_EQ(results("E_ASP"), Texts{"3.866667"});
  // What the file holds is the 4-byte real, not the double it came from.
  sqlite3_stmt* stmt = nullptr;
  // Reads through SQLite directly, as the text from results() shows only seven digits and could
  // not tell a 4-byte real from a double.
  ASSERT_EQ(sqlite3_prepare_v2(db().connection().handle(),
                               "SELECT E_GELN, E_EBPUAN, E_ASP FROM arv7", -1, &stmt, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  const auto asSingle = [](double x) { return static_cast<double>(static_cast<float>(x)); };
  EXPECT_EQ(sqlite3_column_double(stmt, 0), asSingle(10 - 1.0 / 3));
  EXPECT_EQ(sqlite3_column_double(stmt, 1), asSingle(10 - 1.0 / 3));
  EXPECT_EQ(sqlite3_column_double(stmt, 2), asSingle(0.4 * (10 - 1.0 / 3)));
  // Gives the checks above their meaning: 10 − 1/3 has no exact 4-byte form, so the stored value
  // must differ from the double.
  EXPECT_NE(sqlite3_column_double(stmt, 0), 10 - 1.0 / 3);
  sqlite3_finalize(stmt);
}

TEST_F(TevoEvaluationTest, StandardScoresAndRanksOverTheWholeExam) {
  // The standard scores are scaled against a top score of 84. With mean 65 and deviation 12.91, a
  // weighted score of 50 becomes 18.69 and one of 80 becomes 90.43.
  addConstants({{"aoobp", 84}});
  addKeys({{"sozel_a", rep('A', 120)}, {"sayisal_a", rep('A', 120)}});
  // Weighted scores 50, 60, 70 and 80 from (EB, GY + GK) = (50, 100), (60, 120),
  // (100, 100) and (110, 120); Genel Yetenek is 60 for everyone.
  const int eb[] = {50, 60, 100, 110};
  const int firstSection[] = {100, 120, 100, 120};
  std::vector<std::string> lines;
  for (int c = 0; c < 4; ++c) {
    lines.push_back(tevoLine("ADAY " + std::to_string(c + 1), std::to_string(c + 1),
                             rep('A', firstSection[c]), rep('A', eb[c])));
  }
  writeReader("sheets", lines);
  run(0);
  // Drops the statuses of the first stage, so the list compared below is that of the second stage
  // alone.
  console = {};
  run(2);
  EXPECT_EQ(results("E_ASP"), (Texts{"50", "60", "70", "80"}));
  EXPECT_EQ(results("E_TVPUAN"), (Texts{"18.69", "42.6", "66.52", "90.43"}));
  EXPECT_EQ(results("der_TEV"), (Texts{"4", "3", "2", "1"}));
  EXPECT_EQ(results("der_EBI"), (Texts{"4", "3", "2", "1"}));
  // Equal scores get ranks of their own, the row added later the better one.
  EXPECT_EQ(results("der_GYE"), (Texts{"4", "3", "2", "1"}));
  // Genel Kültür is 40, 60, 40 and 60. Of the two 60s the fourth row goes before the second, and
  // of the two 40s the third goes before the first.
  EXPECT_EQ(results("der_GKU"), (Texts{"4", "2", "3", "1"}));
  EXPECT_EQ(console.statuses,
            (Texts{"", "Okunan kağıtlar transfer ediliyor...", "Değerlendiriliyor....",
                   "Hesaplama yapılıyor...", "Sıralama yapılıyor...",
                   "Değerlendirme işlemi tamamlandı. ", "Tamamlandı."}));
}

TEST_F(TevoEvaluationTest, SecondStageAsksForANumberItCannotFind) {
  addConstants();
  addKeys({{"sozel_a", rep('A', 120)}, {"sayisal_a", rep('A', 120)}});
  writeReader("first", {tevoLine("ALİ", "11111111111", "", rep('A', 10))});
  writeReader("second", {tevoLine("ALİ", "22222222222", rep('A', 20), ""),
                         tevoLine("VELİ", "44444444444", rep('A', 30), "")});
  run(0, "first");
  console = {};
  // The answers in the order they are asked for: the file, a number that no row has, the number of
  // the stored row, and a cancel for the second sheet. run() would append the file name behind
  // them, so the evaluation is called directly.
  console.inputs = {"second", "33333333333", "11111111111", std::nullopt};
  state.evaluationStage = 2;
  scoring::evaluateMainExam(ctx);
  const std::string askAgain = "\rLütfen doğru numarayı giriniz";
  // After a failed try the prompt shows the number just typed, not the one on the sheet.
  EXPECT_EQ(console.prompts,
            (Texts{"Transfer edilecek dosya adı", padText("ALİ", 20) + " 22222222222" + askAgain,
                   padText("ALİ", 20) + " 33333333333" + askAgain,
                   padText("VELİ", 20) + " 44444444444" + askAgain}));
  // The cancelled sheet adds no row and brings no message, and the row that was found keeps its
  // own number.
  EXPECT_EQ(results("E_Grno"), Texts{"11111111111"});
  EXPECT_EQ(results("E_GYD"), Texts{"20"}) << "the typed number found the row";
  EXPECT_EQ(results("E_EBD"), Texts{"10"});
  EXPECT_TRUE(console.messages.empty());
}

// A first stage that runs through replaces the rows of arv7, but without keys the old ones stay.
// The sheets are transferred before the run stops, so ARGECICI already holds the new sheet while
// the results are still those of the old file.
TEST_F(TevoEvaluationTest, MissingKeysInAFirstStageLeaveTheResultsAsTheyWere) {
  addConstants();
  addKeys({{"sayisal_a", rep('A', 120)}});
  writeReader("old", {tevoLine("ALİ", "1", "", rep('A', 10))});
  writeReader("sheets", {tevoLine("VELİ", "2", "", rep('A', 20))});
  run(0, "old");
  const auto before = dump(db(), "arv7");
  EXPECT_TRUE(open.main.keys->removeAll());
  console = {};
  run(0);
  EXPECT_EQ(console.messages, Texts{kKeysMissing});
  EXPECT_EQ(dump(db(), "arv7"), before);
  EXPECT_EQ(sheets("E_Adi"), Texts{padText("VELİ", 20)});
  EXPECT_EQ(console.lastStatus(), "Tamamlandı.");
}

// Without keys no sheet is scored, yet stage 2 still works out standard scores and ranks from what
// stage 0 stored. Ten and twenty right answers give weighted scores of 4 and 8, hence ranks 2 and
// 1.
TEST_F(TevoEvaluationTest, MissingKeysInASecondStageRankTheStoredRows) {
  addConstants({{"aoobp", 40}});
  addKeys({{"sayisal_a", rep('A', 120)}});
  writeReader("sheets",
              {tevoLine("ALİ", "1", "", rep('A', 10)), tevoLine("VELİ", "2", "", rep('A', 20))});
  run(0);
  EXPECT_EQ(results("der_TEV"), (Texts{"<null>", "<null>"}));
  EXPECT_TRUE(open.main.keys->removeAll());
  console = {};
  run(2);
  EXPECT_EQ(console.messages, Texts{kKeysMissing});
  EXPECT_EQ(results("E_EBD"), (Texts{"10", "20"}));
  EXPECT_EQ(results("der_TEV"), (Texts{"2", "1"}));
  EXPECT_EQ(results("der_EBI"), (Texts{"2", "1"}));
  EXPECT_NE(results("E_TVPUAN")[0], "<null>");
  EXPECT_EQ(console.lastStatus(), "Tamamlandı.");
}

// The run waits for the operator while the keys message is up, and the hook deletes the table at
// exactly that point. The ranking that follows has no table to write to, so a second message
// reports it and the last status stays empty.
TEST_F(TevoEvaluationTest, AnExamDeletedWhileTheKeysMessageWaitsEndsAsNotStored) {
  addConstants();
  addKeys({{"sayisal_a", rep('A', 120)}});
  writeReader("sheets", {tevoLine("ALİ", "1", "", rep('A', 10))});
  run(0);
  EXPECT_TRUE(open.main.keys->removeAll());
  console = {};
  // Another copy of the program deletes the exam meanwhile.
  console.duringMessage = [this](const std::string& text) {
    if (text == kKeysMissing) {
      // Opens the file a second time, so the table disappears without the evaluation's own
      // connection having dropped it.
      EXPECT_TRUE(testing_support::openOrFail(db().file())->dropTable("arv7"));
    }
  };
  run(2);
  EXPECT_EQ(console.messages,
            (Texts{kKeysMissing,
                   "Sonuç tablosuna yazılamadı: veritabanı beklenmeyen bir hata bildirdi."}));
  EXPECT_EQ(console.lastStatus(), "") << "a run without its ranks never ends as complete";
}

TEST_F(TevoEvaluationTest, BookletLetterChoosesTheKey) {
  addConstants();
  addKeys({{"sayisal_a", rep('A', 120)}, {"sayisal_b", rep('B', 120)}});
  const std::string answers = rep('B', 10);
  // Keeps 271 of the 272 columns: the line ends with its answers and has no booklet letter at all,
  // unlike the next sheet, whose letter is a blank.
  const std::string noBooklet = tevoLine("BOŞ", "3", "", answers).substr(0, 271);
  writeReader("sheets",
              {tevoLine("B", "1", "", answers, "B"), tevoLine("z", "2", "", answers, "z"),
               noBooklet, tevoLine("BLANK", "4", "", answers, " "),
               tevoLine("b", "5", "", answers, "b"), tevoLine("5", "6", "", answers, "5")});
  run(0);
  EXPECT_EQ(results("E_KitFen"), (Texts{"B", "z", "", " ", "b", "5"}));
  // A blank or missing letter is booklet A; any other letter cancels every
  // question instead of reusing the key of the sheet before.
  EXPECT_EQ(results("E_EBD"), (Texts{"10", "0", "0", "0", "0", "0"}));
  // Answers of B are right by key B and wrong by key A. Under the empty key they are neither,
  // though E_CEVFEN still shows them in lower case. The case of the letter counts: b is not
  // booklet B.
  EXPECT_EQ(results("E_EBY"), (Texts{"0", "0", "10", "10", "0", "0"}));
  EXPECT_EQ(results("E_CEVFEN")[0].substr(0, 11), "BBBBBBBBBB ");
  EXPECT_EQ(results("E_CEVFEN")[1].substr(0, 11), "bbbbbbbbbb ");
  EXPECT_EQ(results("E_CEVFEN")[2].substr(0, 11), "bbbbbbbbbb ");
  EXPECT_EQ(console.messages,
            Texts{"3 kağıdın kitapçık türü A, B, C, D veya E değil; bu kağıtlar boş cevap "
                  "anahtarıyla değerlendirildi.\rz, b, 5\rKitapçık türlerini düzeltip tekrar "
                  "değerlendirin."});
}

TEST_F(TevoEvaluationTest, SheetsAreReadLineByLine) {
  addConstants();
  addKeys({{"sayisal_a", rep('A', 120)}});
  // Built by count, since a NUL written inside a plain literal would end the text there.
  const std::string nul(31, '\0');
  folder.writeFile("sheets.dat",
                   tevoLine("CRLF", "1", "", "A") + "\r\n" +   // the usual line
                       tevoLine("LF", "2", "", "AA") + "\n" +  // a lone LF
                       "\r\n" +                                // an empty line: no sheet
                       "KISA                3" + "\r\n" +      // a short line
                       nul + rep('A', 240) + "\r\n" +          // NUL name and number: no sheet
                       tevoLine("SON", "4", "", "AAAA"));      // the last line without its end
  run(0);
  // A field is cut from the line and not padded: the short line ends right after its 3, so that
  // number is stored without the trailing blanks of the others.
  EXPECT_EQ(sheets("E_Grno"), (Texts{"1          ", "2          ", "3", "4          "}));
  EXPECT_EQ(sheets("E_CevFen")[2], "");
  EXPECT_EQ(results("E_EBD"), (Texts{"1", "2", "0", "4"})) << "no sheet shifted by the short line";
  // ARGECICI keeps the missing section as an empty text, while the results table gets a single
  // blank for it.
  EXPECT_EQ(results("E_CEVFEN")[2], " ");
  // Six lines plus one; the two lines that gave no sheet are counted too.
  EXPECT_EQ(state.transferCount, 7);
}

TEST_F(TevoEvaluationTest, ALoneCrEndsALine) {
  addConstants();
  addKeys({{"sayisal_a", rep('A', 120)}});
  // Leaves a row for number 99 that must be gone after the second run, because a completed first
  // stage replaces the rows of the table.
  writeReader("old", {tevoLine("ESKİ", "99", "", "A")});
  run(0, "old");
  std::string bytes;
  // Sheet n has n right answers, so a lost or merged line would show in E_EBD at once.
  for (int n = 1; n <= 8; ++n) bytes += tevoLine("ADAY", std::to_string(n), "", rep('A', n)) + "\r";
  folder.writeFile("sheets.dat", bytes);
  run(0);
  EXPECT_EQ(results("E_EBD"), (Texts{"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(state.transferCount, 9);
}

// The closing message gives the full count but names five sheets at most: six are affected here,
// so the list ends in three dots after ADAY 6.
TEST_F(TevoEvaluationTest, SheetsWithoutAKnownBookletAreNamedOnceAtTheEnd) {
  addConstants();
  addKeys({{"sozel_a", rep('A', 120)}, {"sayisal_a", rep('A', 120)}});
  std::vector<std::string> lines;
  for (int n = 1; n <= 7; ++n) {
    // The fourth has no name, so its number stands for it.
    const std::string name = n == 4 ? "" : "ADAY " + std::to_string(n);
    // Only the third sheet has a known booklet; the lower-case a of the others does not stand for
    // A.
    lines.push_back(
        tevoLine(name, std::to_string(n), rep('A', 10), rep('A', 10), n == 3 ? "A" : "a"));
  }
  writeReader("sheets", lines);
  run(0);
  const std::string six =
      "6 kağıdın kitapçık türü A, B, C, D veya E değil; bu kağıtlar boş cevap anahtarıyla "
      "değerlendirildi.\rADAY 1, ADAY 2, 4, ADAY 5, ADAY 6, ...\rKitapçık türlerini düzeltip "
      "tekrar değerlendirin.";
  EXPECT_EQ(console.messages, Texts{six});
  EXPECT_EQ(results("E_EBD"), (Texts{"0", "0", "10", "0", "0", "0", "0"})) << "scored as before";

  // A second stage counts its own sheets; a stopped run names none.
  console = {};
  run(2);
  EXPECT_EQ(console.messages, Texts{six});
  // Spoils question 1 of key A. Only the third sheet uses that key, so two sheets with an unknown
  // booklet have already gone by when the run stops, and still the faulty key is all that is
  // reported.
  ASSERT_TRUE(open.main.keys->edit());
  ASSERT_TRUE(open.main.keys->set("sozel_a", "P" + rep('A', 119)));
  ASSERT_TRUE(open.main.keys->update());
  console = {};
  run(2);
  EXPECT_EQ(console.messages, Texts{kFaultyKey});
}

TEST_F(TevoEvaluationTest, AFileThatCannotBeReadChangesNothing) {
  addConstants();
  addKeys({{"sayisal_a", rep('A', 120)}});
  // A directory of that name is found, so the run gets past the check for a missing file and fails
  // at reading. ARGECICI must not be emptied before the read has succeeded, or the planted row
  // would be lost.
  std::filesystem::create_directory(folder / "sheets.dat");
  add(*open.main.sheets, {{"E_Adi", "ÖNCEKİ"}});
  run(0);
  EXPECT_EQ(console.messages, Texts{"sheets.dat isimli dosya okunamadı"});
  EXPECT_EQ(sheets("E_Adi"), Texts{"ÖNCEKİ"});
  EXPECT_EQ(results("E_Adi"), Texts{});
  EXPECT_EQ(console.lastStatus(), "Tamamlandı.");
  EXPECT_FALSE(console.busy);
}

TEST_F(TevoEvaluationTest, AResultsTableThatCannotBeMadeEndsTheRun) {
  addConstants();
  addKeys({{"sayisal_a", rep('A', 120)}});
  writeReader("sheets", {tevoLine("ALİ", "1", "", "A")});
  add(*open.main.sheets, {{"E_Adi", "ÖNCEKİ"}});
  // The table of another exam stands by to show that the failure touches neither it nor ARGECICI.
  ASSERT_TRUE(store::createMainResultTable(db(), "arv8"));
  add(*db().openTable("arv8"), {{"E_Adi", "BAŞKA"}});
  // A view holds the name, so the table can be neither opened nor created.
  ASSERT_TRUE(db().connection().exec("CREATE VIEW \"arv7\" AS SELECT 1 AS x"));
  run(0);
  EXPECT_EQ(console.messages,
            Texts{"Sonuç tablosu oluşturulamadı: veritabanı beklenmeyen bir hata bildirdi."});
  EXPECT_EQ(sheets("E_Adi"), Texts{"ÖNCEKİ"});
  EXPECT_EQ(column(db(), "arv8", "E_Adi"), Texts{"BAŞKA"});
  EXPECT_EQ(console.lastStatus(), "") << "a failed write never ends as complete";
}

TEST_F(TevoEvaluationTest, AnEvaluationStartedDuringARunReturnsAtOnce) {
  addConstants();
  addKeys({{"sayisal_a", rep('A', 120)}});
  writeReader("sheets", {tevoLine("ALİ", "1", "", "A"), tevoLine("VELİ", "2", "", "AA")});
  // Starts both evaluations from inside the running one, while it lets the window handle its
  // events. Both have to return before they do anything: a single prompt, no message and two
  // correctly scored sheets show that the outer run was not disturbed.
  console.duringEvents = [this] {
    scoring::evaluateMainExam(ctx);
    scoring::evaluateCourseExam(ctx);
  };
  run(0);
  EXPECT_EQ(console.prompts, Texts{"Transfer edilecek dosya adı"});
  EXPECT_TRUE(console.messages.empty());
  EXPECT_EQ(results("E_EBD"), (Texts{"1", "2"}));
}

TEST_F(TevoEvaluationTest, AnEmptyDyCostsNothing) {
  addConstants({{"dy", Value()}});
  addKeys({{"sayisal_a", rep('A', 120)}});
  writeReader("sheets", {tevoLine("ALİ", "1", "", rep('A', 10) + rep('B', 10))});
  // Stands for a divisor left by an earlier run. If it were kept, 10 right and 10 wrong answers
  // would give 10 − 10/4 = 7.5 instead of 10.
  state.penaltyDivisor = 4;
  run(0);
  EXPECT_EQ(state.penaltyDivisor, 0);
  EXPECT_EQ(results("E_EBPUAN"), Texts{"10"});
}

// A stage together with the way its run is cut short.
struct StopCase {
  int stage;
  Stop stop;
};

// Gives each case a readable name, the stage followed by the stop. GoogleTest requires these names
// to be unique within the suite and made of letters, digits or underscores.
std::string stopCaseName(const ::testing::TestParamInfo<StopCase>& info) {
  return "Stage" + std::to_string(info.param.stage) + scoring_testing::stopName(info.param.stop);
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test beside the one the fixture already has.
class TevoStopTest : public TevoEvaluationTest, public ::testing::WithParamInterface<StopCase> {};

// A stopped run must undo what it wrote to arv7 but not the transfer into ARGECICI. So the table
// is first filled by a complete pair of stages and dumped, and the dump is compared after the
// stopped run.
TEST_P(TevoStopTest, LeavesTheResultsTableAsItWasAndKeepsTheNewSheets) {
  const auto [stage, stop] = GetParam();
  addConstants();
  addKeys({{"sozel_a", rep('A', 120)}, {"sayisal_a", rep('A', 120)}});
  // Enough sheets that each walk lets the window in twice (on its first
  // row and again kRowsPerEvents rows on), so that an end asked for there
  // comes with rows already written.
  constexpr int kSheets = scoring::RowProgress::kRowsPerEvents + 44;
  std::vector<std::string> old, fresh;
  for (int n = 1; n <= kSheets; ++n) {
    old.push_back(tevoLine("ESKİ", std::to_string(n), rep('A', 10), rep('A', 10)));
  }
  // The second new sheet answers question 5, which a faulty key spoils.
  fresh = {tevoLine("ALİ", "1", rep('A', 4), rep('A', 4)),
           tevoLine("VELİ", "2", rep('A', 30), rep('A', 30)),
           tevoLine("AYŞE", "3", rep('A', 40), rep('A', 40))};
  for (int n = 4; n <= kSheets; ++n) {
    fresh.push_back(tevoLine("YENİ", std::to_string(n), rep('A', 40), rep('A', 40)));
  }
  writeReader("old", old);
  writeReader("sheets", fresh);
  // Stages 0 and 2 form one pair, 1 and 3 the other. Running a pair to its end leaves full rows
  // with ranks, so a stopped second stage has stored values it could spoil and a stopped first
  // stage has rows it could lose.
  const bool firstSectionFirst = stage == 1 || stage == 3;
  run(firstSectionFirst ? 1 : 0, "old");
  run(firstSectionFirst ? 3 : 2, "old");
  const auto before = dump(db(), "arv7");
  ASSERT_EQ(before.size(), static_cast<std::size_t>(kSheets));

  console = {};
  switch (stop) {
    case Stop::FaultyKey: {
      db::Table& keys = *open.main.keys;
      ASSERT_TRUE(keys.edit());
      // Question 5 is spoiled in both keys, so the case works for each stage whichever section it
      // scores. The first new sheet answers only 4 questions and passes; the second reaches
      // question 5, so the stop comes after a sheet was already scored.
      EXPECT_TRUE(keys.set("sozel_a", rep('A', 4) + "P" + rep('A', 115)));
      EXPECT_TRUE(keys.set("sayisal_a", rep('A', 4) + "P" + rep('A', 115)));
      ASSERT_TRUE(keys.update());
      break;
    }
    case Stop::EndDuringSheets:
      console.endAfterEvents = 2;  // 256 sheets stored
      break;
    case Stop::EndDuringRanks:
      // Twice in the sheets and in the sums, then three index walks of the
      // ranks and 124 rows into the walk that writes them.
      console.endAfterEvents = 2 + 2 + 5;
      break;
  }
  run(stage);

  EXPECT_EQ(dump(db(), "arv7"), before);
  // AYŞE is the third new sheet, behind the one that meets the faulty key, so finding her shows
  // that the transfer does not go hand in hand with the scoring.
  EXPECT_EQ(sheets("E_Adi")[2], padText("AYŞE", 20)) << "the new sheets stay in ARGECICI";
  EXPECT_EQ(sheets("E_Grno").size(), static_cast<std::size_t>(kSheets));
  // Only the faulty key is reported; an end that the operator asked for brings no message. The
  // last status is the same in both cases, unlike after a failed write, which leaves it empty.
  EXPECT_EQ(console.messages, stop == Stop::FaultyKey ? Texts{kFaultyKey} : Texts{});
  EXPECT_EQ(console.lastStatus(), "Tamamlandı.");
  EXPECT_FALSE(console.progressVisible);
  EXPECT_FALSE(console.busy);
}

// A first stage leaves the ranks alone, so the end during the ranks is tried with stages 2 and 3
// only. The faulty key is tried with all four, as each of them reads a key.
INSTANTIATE_TEST_SUITE_P(
    EveryStage, TevoStopTest,
    ::testing::Values(StopCase{0, Stop::FaultyKey}, StopCase{1, Stop::FaultyKey},
                      StopCase{2, Stop::FaultyKey}, StopCase{3, Stop::FaultyKey},
                      StopCase{0, Stop::EndDuringSheets}, StopCase{3, Stop::EndDuringSheets},
                      StopCase{2, Stop::EndDuringRanks}, StopCase{3, Stop::EndDuringRanks}),
    stopCaseName);

}  // namespace
