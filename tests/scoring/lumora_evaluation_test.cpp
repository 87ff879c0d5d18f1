// The Lumora evaluation on real database files with a scripted operator.
#include "scoring/lumora_evaluation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "db/connection.h"
#include "evaluation_fixture.h"
#include "scoring/evaluation_steps.h"

namespace {

using db::Value;
using scoring_testing::EvaluationTest;
using scoring_testing::Fields;
using scoring_testing::lumoraLine;
using scoring_testing::missingConstantsCases;
using scoring_testing::noFileCases;
using scoring_testing::padText;
using scoring_testing::Stop;
using Texts = std::vector<std::string>;

std::string rep(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

const std::string kAgain =
    "Bu sınav daha önceden değerlendirilmiş.\rTekrar değerlendirmek için Tamam'ı vazgeçmek için "
    "İptal'i tıklatın.";

// Works on course exam 3, whose results go to arv3. A test stores constants and keys, writes a
// reader file and calls run, then reads back the tables and what the operator was shown.
class LumoraEvaluationTest : public EvaluationTest {
 protected:
  void SetUp() override {
    EvaluationTest::SetUp();
    state.activeMode = store::Mode::Lumora;
    state.courseExamNumber = "3";
  }

  // With the defaults there is no penalty and the score equals the net, so a test can count right
  // answers alone. A null coefficient is a case of its own.
  void addConstants(const Value& dy = 0, const Value& coefficient = 1) {
    add(*open.course.constants,
        {{"s_no", "3"}, {"dy", dy}, {"SOZ_SAP", coefficient}, {"Ders1", "FİZİK"}});
  }
  // Takes the fields by value because it puts the exam number in front of them; the caller names
  // only the keys of the booklets it needs.
  void addKeys(Fields keys) {
    keys.insert(keys.begin(), {"s_no", "3"});
    add(*open.course.keys, keys);
  }
  // Queues the name the operator types, without its extension; nullopt is a cancel. A run that
  // ends before asking leaves the name queued.
  void run(const std::optional<std::string>& file = "sheets") {
    console.inputs.push_back(file);
    scoring::evaluateCourseExam(ctx);
  }
  // A first evaluation, so that the next run asks before it overwrites.
  void evaluateOnce(const std::vector<std::string>& lines) {
    writeReader("old", lines);
    run("old");
    ASSERT_TRUE(console.messages.empty());
    // Drops the recorded events, prompts and leftover answers, since the tests compare whole lists
    // and count events from zero.
    console = {};
  }

  db::Database& db() { return *open.course.db; }
  // arv3 holds the scored sheets and ARGECICI the sheets as transferred, so the two together show
  // how far a run got.
  Texts results(const std::string& field) { return column(db(), "arv3", field); }
  Texts sheets(const std::string& field) { return column(db(), "ARGECICI", field); }
};

TEST_F(LumoraEvaluationTest, ScoresEverySheetAgainstTheKeyOfItsBooklet) {
  addConstants(4, 2);
  addKeys({{"sozel_a", "AB X"}});
  writeReader("sheets", {lumoraLine("ÇİĞDEM ÖZTÜRK", "001", "12345", "A", "AC D")});
  run();

  EXPECT_TRUE(console.messages.empty());
  EXPECT_EQ(console.defaultTexts, Texts{"LUM"});
  ASSERT_TRUE(db().hasTable("arv3"));
  EXPECT_EQ(db().fields("arv3").size(), 53u);
  EXPECT_EQ(db().indexes("arv3").size(), 5u);
  EXPECT_EQ(results("s_no"), Texts{"3"});
  EXPECT_EQ(results("E_Adi"), Texts{padText("ÇİĞDEM ÖZTÜRK", 20)});
  // In this mode the group goes to E_Grno and the candidate's own number to E_DERNO.
  EXPECT_EQ(results("E_Grno"), Texts{"001"});
  EXPECT_EQ(results("E_DERNO"), Texts{"12345"});
  EXPECT_EQ(results("E_KT"), Texts{"A"});
  // Key "AB X" against "AC D": A is right, C is wrong, the blank is not counted and X makes the
  // fourth right. That gives 2 - 1/4 = 1.75, and the coefficient 2 makes it 3.5.
  EXPECT_EQ(results("E_SD"), Texts{"2"});
  EXPECT_EQ(results("E_SY"), Texts{"1"});
  EXPECT_EQ(results("E_SN"), Texts{"1.75"});
  EXPECT_EQ(results("E_SOSPUAN"), Texts{"3.5"});
  EXPECT_EQ(results("E_CEVSOS"), Texts{"Ac D" + rep(' ', 96)});
  EXPECT_EQ(results("der_sos"), Texts{"1"});
  EXPECT_EQ(results("gder_sos"), Texts{"1"});
  // Columns this evaluation does not fill must stay null, not become 0.
  for (const char* untouched : {"E_FD", "E_FENPUAN", "der_fen", "gder_ea", "E_CEVFEN", "tt"}) {
    EXPECT_EQ(results(untouched), Texts{"<null>"}) << untouched;
  }
  EXPECT_EQ(sheets("E_DERNO"), Texts{"12345"});
  // The run also leaves the course name, the divisor and the file name in the working state.
  EXPECT_EQ(state.courseName, "FİZİK");
  EXPECT_EQ(state.penaltyDivisor, 4);
  EXPECT_EQ(state.readerFileName, "sheets.dat");
  EXPECT_EQ(console.statuses,
            (Texts{"", "Okunan kağıtlar transfer ediliyor...", "Değerlendiriliyor....",
                   "Sıralama yapılıyor...", "Değerlendirme işlemi tamamlandı. "}));
  EXPECT_FALSE(console.progressVisible);
  EXPECT_FALSE(console.busy);
}

TEST_F(LumoraEvaluationTest, MissingConstantsOpenTheConstantsWindow) {
  for (const auto& c : missingConstantsCases({{"s_no", "4"}})) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(open.course.constants->removeAll());
    if (c.row) add(*open.course.constants, *c.row);
    // The file name queued by the previous case was never asked for, so each case needs a new
    // console. The window counter lives in the fixture and is reset by itself.
    console = {};
    constantsWindowsOpened = 0;
    run();
    EXPECT_EQ(console.messages, Texts{c.message});
    EXPECT_EQ(constantsWindowsOpened, 1);
    // The constants are checked before the file name is asked for.
    EXPECT_TRUE(console.prompts.empty());
    EXPECT_EQ(console.statuses, Texts{""});
    EXPECT_FALSE(console.progressVisible);
  }
}

TEST_F(LumoraEvaluationTest, NoNameOrNoSuchFileEndsBeforeAnyTableIsTouched) {
  addConstants();
  // This row is the witness: it survives only if the run ends before the sheets table is emptied.
  // No keys are needed for the same reason.
  add(*open.course.sheets, {{"E_Adi", "ÖNCEKİ"}});
  for (const auto& c : noFileCases("LUM")) {
    SCOPED_TRACE(c.answer.value_or("<cancel>"));
    console = {};
    run(c.answer);
    EXPECT_EQ(console.prompts, Texts{"Transfer edilecek dosya adı"});
    EXPECT_EQ(console.messages, c.messages);
    EXPECT_EQ(sheets("E_Adi"), Texts{"ÖNCEKİ"});
    EXPECT_FALSE(db().hasTable("arv3"));
  }
}

TEST_F(LumoraEvaluationTest, AnEarlierEvaluationIsOverwrittenOnlyWhenTheOperatorAgrees) {
  addConstants();
  addKeys({{"sozel_a", rep('A', 100)}});
  evaluateOnce({lumoraLine("ALİ", "001", "1", "A", "AAA")});
  const auto before = dump(db(), "arv3");
  writeReader("sheets", {lumoraLine("VELİ", "001", "2", "A", "A"),
                         lumoraLine("AYŞE", "002", "3", "A", "AA")});

  console.answers = {store::Answer::Cancel};
  run();
  EXPECT_EQ(console.messages, Texts{kAgain});
  EXPECT_EQ(console.buttons, std::vector<store::Buttons>{store::Buttons::OkCancel});
  EXPECT_EQ(dump(db(), "arv3"), before);
  // Numbers are stored with their padding, five characters wide.
  EXPECT_EQ(sheets("E_DERNO"), Texts{"1    "}) << "ARGECICI keeps the earlier sheets";

  console = {};
  console.answers = {store::Answer::Ok};
  run();
  EXPECT_EQ(console.messages, Texts{kAgain});
  // The new sheets replace the old rows; ALİ is gone from the results.
  EXPECT_EQ(results("E_Adi"), (Texts{padText("VELİ", 20), padText("AYŞE", 20)}));
  EXPECT_EQ(results("E_SD"), (Texts{"1", "2"}));
}

TEST_F(LumoraEvaluationTest, MissingKeysLeaveThePreviousResults) {
  addConstants();
  addKeys({{"sozel_a", rep('A', 100)}});
  evaluateOnce({lumoraLine("ALİ", "001", "1", "A", "AAA")});
  const auto before = dump(db(), "arv3");
  EXPECT_TRUE(open.course.keys->removeAll());
  writeReader("sheets", {lumoraLine("VELİ", "001", "2", "A", "A")});
  // No answer is scripted for the question about overwriting, and the run goes on past it, so the
  // script agrees by default.
  run();
  EXPECT_EQ(console.messages,
            (Texts{kAgain, "Cevap anahtarlarını kontrol edin. Tekrar değerlendirin."}));
  EXPECT_EQ(dump(db(), "arv3"), before);
  // The sheets are transferred before the keys are looked up, so ARGECICI already holds the new
  // sheet while arv3 still has the old results.
  EXPECT_EQ(sheets("E_Adi"), Texts{padText("VELİ", 20)});
  EXPECT_EQ(console.lastStatus(), "Değerlendiriliyor....");
}

TEST_F(LumoraEvaluationTest, RanksOverallAndWithinEachGroup) {
  addConstants();
  addKeys({{"sozel_a", rep('A', 100)}});
  writeReader("sheets", {lumoraLine("A1", "001", "1", "A", rep('A', 10)),
                         lumoraLine("B1", "002", "2", "A", rep('A', 30)),
                         lumoraLine("A2", "001", "3", "A", rep('A', 20)),
                         lumoraLine("A3", "001", "4", "A", rep('A', 20)),
                         lumoraLine("B2", "002", "5", "A", rep('A', 5))});
  run();
  // Equal scores get ranks of their own, the sheet read later the better one.
  EXPECT_EQ(results("der_sos"), (Texts{"4", "1", "3", "2", "5"}));
  // Group 001 ranks A3, A2, A1 and group 002 ranks B1, B2, each from 1. The file mixes the groups,
  // so the ranks cannot come from neighbouring rows.
  EXPECT_EQ(results("gder_sos"), (Texts{"3", "1", "2", "1", "2"}));
}

TEST_F(LumoraEvaluationTest, WithoutACoefficientTheScoresStayEmpty) {
  addConstants(0, Value());
  addKeys({{"sozel_a", rep('A', 100)}});
  writeReader("sheets", {lumoraLine("ALİ", "001", "1", "A", "AA")});
  run();
  EXPECT_EQ(results("E_SN"), Texts{"2"});
  EXPECT_EQ(results("E_SOSPUAN"), Texts{"<null>"});
  // The rank does not depend on a stored score: the only sheet is still first.
  EXPECT_EQ(results("der_sos"), Texts{"1"});
}

TEST_F(LumoraEvaluationTest, LinesAreCutByColumnWhateverTheirLength) {
  addConstants();
  // Only booklet A's key has an X, so the right answer of the empty line's row shows that it was
  // scored with sozel_a.
  addKeys({{"sozel_a", "XA" + rep('A', 98)}, {"sozel_b", rep('B', 100)}});
  // Built from counts because a string literal would end at its first NUL.
  const std::string nulSheet = std::string(20, '\0') + "001" + std::string(5, '\0') + "A";
  // Written directly because writeReader ends every line with CR LF, while this file mixes CR LF,
  // a bare LF and a last line with no end.
  folder.writeFile("sheets.dat", lumoraLine("TAM", "001", "1", "A", "AA") + "\r\n" +
                                     "\r\n" +                                   // empty line
                                     "KISA                0022    Bc" + "\n" +  // short line
                                     nulSheet + "AAA\r\n" +                     // no sheet
                                     lumoraLine("b", "003", "4", "b", "BB") +
                                     lumoraLine("ATLA", "9", "9", "A", "A"));  // past 129: ignored
  run();
  // Five lines give four rows, as the NUL line leaves none. A line is cut into 20 + 3 + 5 + 1 +
  // 100 = 129 characters, which drops ATLA.
  EXPECT_EQ(sheets("E_Adi"),
            (Texts{padText("TAM", 20), "", padText("KISA", 20), padText("b", 20)}));
  EXPECT_EQ(sheets("E_Grno"), (Texts{"001", "", "002", "003"}));
  EXPECT_EQ(sheets("E_DERNO"), (Texts{"1    ", "", "2    ", "4    "}));
  EXPECT_EQ(sheets("E_Kt"), (Texts{"A", "", "B", "b"}));
  // A field cut short by the end of its line is not padded, so the short line's answers are just
  // "c".
  EXPECT_EQ(sheets("E_CevSos"), (Texts{"AA" + rep(' ', 98), "", "c", "BB" + rep(' ', 98)}));
  // The empty line is a candidate that only the "X" question counts for; a
  // lower-case booklet chooses no key, so every question is cancelled.
  EXPECT_EQ(results("E_SD"), (Texts{"2", "1", "0", "0"}));
  EXPECT_EQ(results("E_SY"), (Texts{"0", "0", "1", "0"}));
  EXPECT_EQ(results("E_CEVSOS"), (Texts{"AA" + rep(' ', 98), "", "c", "bb" + rep(' ', 98)}));
  EXPECT_EQ(state.transferCount, 6);
}

TEST_F(LumoraEvaluationTest, SheetsWithoutAKnownBookletAreNamedOnceAtTheEnd) {
  addConstants();
  addKeys({{"sozel_a", rep('A', 100)}});
  writeReader("sheets", {lumoraLine("AYŞE", "001", "1", "A", "AAA"),
                         lumoraLine("FATMA", "001", "2", "F", "AAA"),
                         lumoraLine("", "002", "3", "a", "AAA")});
  run();
  // A sheet is listed by its name, or by its number when the name is blank, hence "FATMA, 3". The
  // message does not stop the run, which still ranks and finishes.
  EXPECT_EQ(console.messages,
            Texts{"2 kağıdın kitapçık türü A, B, C, D veya E değil; bu kağıtlar boş cevap "
                  "anahtarıyla değerlendirildi.\rFATMA, 3\rKitapçık türlerini düzeltip tekrar "
                  "değerlendirin."});
  EXPECT_EQ(results("E_SD"), (Texts{"3", "0", "0"}));
  EXPECT_EQ(console.lastStatus(), "Değerlendirme işlemi tamamlandı. ");
}

TEST_F(LumoraEvaluationTest, AFileThatCannotBeReadChangesNothing) {
  addConstants();
  addKeys({{"sozel_a", rep('A', 100)}});
  evaluateOnce({lumoraLine("ALİ", "001", "1", "A", "AAA")});
  const auto before = dump(db(), "arv3");
  // A folder of that name passes the check that the file exists but cannot be read, which leads to
  // the other message.
  std::filesystem::create_directory(folder / "sheets.dat");
  run();
  EXPECT_EQ(console.messages, (Texts{kAgain, "sheets.dat isimli dosya okunamadı"}));
  EXPECT_EQ(dump(db(), "arv3"), before);
  // The file is read before ARGECICI is emptied, so a failed read costs nothing.
  EXPECT_EQ(sheets("E_DERNO"), Texts{"1    "});
  EXPECT_FALSE(console.busy);
}

TEST_F(LumoraEvaluationTest, AResultsTableThatCannotBeMadeEndsTheRun) {
  addConstants();
  addKeys({{"sozel_a", rep('A', 100)}});
  writeReader("sheets", {lumoraLine("ALİ", "001", "1", "A", "AAA")});
  add(*open.course.sheets, {{"E_Adi", "ÖNCEKİ"}});
  // The view occupies the name, so the table cannot be created; it is not taken for an earlier
  // evaluation either, as no question about overwriting comes first.
  ASSERT_TRUE(db().connection().exec("CREATE VIEW \"arv3\" AS SELECT 1 AS x"));
  run();
  EXPECT_EQ(console.messages,
            Texts{"Sonuç tablosu oluşturulamadı: veritabanı beklenmeyen bir hata bildirdi."});
  // The results table is made before the old sheets are cleared, so this failure leaves them in
  // place.
  EXPECT_EQ(sheets("E_Adi"), Texts{"ÖNCEKİ"});
}

// Gives GoogleTest the readable test names; they must be unique and hold only letters, digits and
// underscores.
std::string stopName(const ::testing::TestParamInfo<Stop>& info) {
  return scoring_testing::stopName(info.param);
}

class LumoraStopTest : public LumoraEvaluationTest, public ::testing::WithParamInterface<Stop> {};

TEST_P(LumoraStopTest, LeavesTheResultsTableAsItWasAndKeepsTheNewSheets) {
  addConstants();
  addKeys({{"sozel_a", rep('A', 100)}});
  evaluateOnce(
      {lumoraLine("ALİ", "001", "1", "A", "AAA"), lumoraLine("VELİ", "002", "2", "A", "A")});
  const auto before = dump(db(), "arv3");
  // Enough sheets that each walk lets the window in twice (on its first
  // row and again kRowsPerEvents rows on), so that an end asked for there
  // comes with rows already written. The third answers question 5, which a
  // faulty key spoils.
  constexpr int kSheets = scoring::RowProgress::kRowsPerEvents + 44;
  std::vector<std::string> fresh = {lumoraLine("AYŞE", "001", "3", "A", "AAAA"),
                                    lumoraLine("FATMA", "001", "4", "A", "AAAAAA"),
                                    lumoraLine("ZEYNEP", "002", "5", "A", "AAAAAAA")};
  // Numbers go on from 6, after the ones used above, and alternate between the two groups. Two
  // answers each keep these sheets clear of question 5.
  for (int n = 6; fresh.size() < static_cast<std::size_t>(kSheets); ++n) {
    fresh.push_back(lumoraLine("YENİ", n % 2 ? "001" : "002", std::to_string(n), "A", "AA"));
  }
  writeReader("sheets", fresh);
  switch (GetParam()) {
    case Stop::FaultyKey: {
      db::Table& keys = *open.course.keys;
      ASSERT_TRUE(keys.edit());
      // P is a faulty key at question 5. The first sheet leaves that question blank and gets
      // through, so the stop comes after a sheet has been scored.
      EXPECT_TRUE(keys.set("sozel_a", rep('A', 4) + "P" + rep('A', 95)));
      ASSERT_TRUE(keys.update());
      break;
    }
    case Stop::EndDuringSheets:
      console.endAfterEvents = 2;  // 256 sheets stored
      break;
    case Stop::EndDuringRanks:
      // Twice in the sheets, then the group and the overall walk of the
      // ranks and 168 rows into the walk that writes them.
      console.endAfterEvents = 2 + 4;
      break;
  }
  run();
  // Whatever the run had already scored or ranked must not show in arv3.
  EXPECT_EQ(dump(db(), "arv3"), before);
  const Texts numbers = sheets("E_DERNO");
  // An assertion, because the next line reads three elements from the front.
  ASSERT_EQ(numbers.size(), static_cast<std::size_t>(kSheets));
  EXPECT_EQ(Texts(numbers.begin(), numbers.begin() + 3), (Texts{"3    ", "4    ", "5    "}));
  const Texts faulty{kAgain,
                     "Cevap anahtarında hatalı giriş.\rLütfen cevap anahtarlarını kontrol edin. "
                     "Tekrar değerlendirin."};
  // Only the faulty key is explained to the operator; an end they asked for passes without a
  // message.
  EXPECT_EQ(console.messages, GetParam() == Stop::FaultyKey ? faulty : Texts{kAgain});
  // Every early way out must also put away the progress bar and the busy pointer.
  EXPECT_FALSE(console.progressVisible);
  EXPECT_FALSE(console.busy);
}

// A new way to stop needs a case in the switch above and a name in the fixture's stopName, whose
// array follows the order of the enum.
INSTANTIATE_TEST_SUITE_P(EveryWay, LumoraStopTest,
                         ::testing::Values(Stop::FaultyKey, Stop::EndDuringSheets,
                                           Stop::EndDuringRanks),
                         stopName);

}  // namespace
