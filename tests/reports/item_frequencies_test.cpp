// The overall and per-group analyses of both modes on real database files.
#include "reports/item_frequencies.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <random>
#include <tuple>

#include "analysis_fixture.h"
#include "db/connection.h"
#include "scoring/evaluation_steps.h"
#include "support/real_faults.h"

namespace {

using db::Value;
using reports_testing::AnalysisTest;
using reports_testing::LumoraAnalysisTest;
using reports_testing::rep;
using reports_testing::Texts;

// The section label a mode gives its first section, and n.
struct ModeCase {
  store::Mode mode;
  const char* label;
  // Rows per section: Lumora takes its count from the exam, TEVO has 120 whatever the count says.
  int questions;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.label; }
const ModeCase kModes[] = {{store::Mode::Lumora, "FİZİK", 4}, {store::Mode::Tevo, "Sözel", 120}};

class BothModes : public AnalysisTest, public ::testing::WithParamInterface<ModeCase> {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    if (GetParam().mode == store::Mode::Tevo) {
      tevoExam();
    } else {
      lumoraExam();
    }
  }
  bool tevo() const { return GetParam().mode == store::Mode::Tevo; }
  std::string label() const { return GetParam().label; }
  // A results row whose sections both carry `booklet`, answering `answers`
  // in the first section and nothing in the second.
  void addRow(const Value& group, const Value& booklet, const Value& answers) {
    // addTevo takes the second section's answers before its booklet. The answers stay Null here
    // while the booklet is given, so the second section gets rows of its own without counts.
    if (tevo()) {
      addTevo(group, booklet, answers, Value(), booklet);
    } else {
      addLumora(group, booklet, answers);
    }
  }
  void runOverall() {
    if (tevo()) {
      reports::buildItemFrequencies(actx);
    } else {
      reports::buildCourseItemFrequencies(actx);
    }
  }
  void runPerGroup() {
    // The builders are called here without the command that empties the keys, so the counts of an
    // earlier run in the same test are dropped first.
    keys.clear();
    if (tevo()) {
      reports::buildGroupItemFrequencies(actx, keys);
    } else {
      reports::buildCourseGroupItemFrequencies(actx, keys);
    }
  }
  // The first question's row of the first section, overall.
  std::string first(const std::string& booklet = "A") {
    // The blank after the 1 keeps questions such as 10 and 100 out of the match. If there is not
    // exactly one row, the number found is returned as text, so the failing comparison shows it.
    const Texts r = starting(overall(), booklet + "/" + label() + "/1 ");
    return r.size() == 1 ? r[0] : "<" + std::to_string(r.size()) + " rows>";
  }
};

// The suffix is spelled out because GoogleTest accepts ASCII letters and digits in these names,
// and the section labels hold others.
INSTANTIATE_TEST_SUITE_P(Modes, BothModes, ::testing::ValuesIn(kModes), [](const auto& info) {
  return std::string(info.param.mode == store::Mode::Tevo ? "Tevo" : "Lumora");
});

TEST_P(BothModes, TwoCandidatesOfOneBookletGiveHalves) {
  // c is 1 of 2 rows, 50. The blank on the next row has a counter of its own, bos, also 1 of 2.
  addRow("101", "A", "C");
  addRow("101", "A", " ");
  runOverall();

  EXPECT_TRUE(state.analysisSucceeded);
  EXPECT_TRUE(console.messages.empty());
  EXPECT_EQ(first(), "A/" + label() + "/1 dogru=A c=1:50 bos=1:50");
  // Only booklet A, n rows per section, the others without counts.
  const Texts all = overall();
  // Lumora 4 * 1 = 4 rows, TEVO 120 * 2 = 240.
  EXPECT_EQ(all.size(), static_cast<std::size_t>(GetParam().questions * (tevo() ? 2 : 1)));
  EXPECT_EQ(starting(all, "A/" + label() + "/2 ")[0], "A/" + label() + "/2 dogru=B");
}

TEST_P(BothModes, CountsWrongAnswersUnderTheirOptionAndDividesByTheBookletsRows) {
  // "b" is a wrong answer as the scorer stores it; the empty field counts
  // in the divisor only, so the first question's shares add up to 2/3.
  addRow("101", "A", "b*");
  // The x on question 2 matches no counter, so that question shows the one * as 1 of 3 and nothing
  // more.
  addRow("101", "A", "Bx");
  addRow("101", "A", "");
  runOverall();

  // b and B are 2 of the 3 rows. The expected share goes through Value's own text form, so no
  // rounded digits are written here.
  EXPECT_EQ(first(), "A/" + label() + "/1 dogru=A b=2:" + Value(2.0 / 3 * 100).text());
  EXPECT_EQ(starting(overall(), "A/" + label() + "/2 ")[0],
            "A/" + label() + "/2 dogru=B gecersiz=1:" + Value(1.0 / 3 * 100).text());
}

TEST_P(BothModes, LeavesOutRowsWithoutABookletOrWithABlankOne) {
  // Null and blank differ per group: the Null booklet forms no key, the blank one forms "101 ".
  addRow("101", Value(), "A");
  addRow("101", " ", "A");
  runOverall();
  EXPECT_TRUE(state.analysisSucceeded);
  EXPECT_EQ(overall(), Texts{});

  runPerGroup();
  // The blank booklet is counted under its key but gets no rows.
  EXPECT_EQ(keyTexts(), Texts{"101 "});
  EXPECT_EQ(perGroup(), Texts{});
}

TEST_P(BothModes, EveryOtherBookletValueIsABookletOfItsOwnWithoutKeyCharacters) {
  // "a" is not "A": the scorer scored it against a blank key.
  addRow("101", "A", "A");
  addRow("101", "a", "B");
  addRow("101", "a", "B");
  addRow("101", "F", "C");
  addRow("101", "", "D");
  runOverall();

  EXPECT_EQ(first("A"), "A/" + label() + "/1 dogru=A a=1:100");
  EXPECT_EQ(first("a"), "a/" + label() + "/1 dogru=  b=2:100");
  EXPECT_EQ(first("F"), "F/" + label() + "/1 dogru=  c=1:100");
  EXPECT_EQ(first(""), "/" + label() + "/1 dogru=  d=1:100");

  runPerGroup();
  // A key reads group then booklet, so the empty booklet leaves "101"; the rows read booklet,
  // group, section, question.
  EXPECT_EQ(keyTexts(), (Texts{"101A", "101a", "101F", "101"}));
  EXPECT_EQ(starting(perGroup(), "a/101/" + label() + "/1 "),
            Texts{"a/101/" + label() + "/1 dogru=  b=2:100"});
}

TEST_P(BothModes, QuestionsPastTheAnswersGetKeysAndNoCounts) {
  // Moves the Lumora section to 6 questions; TEVO keeps its 120.
  state.courseQuestionCount = "6";
  addRow("101", "E", "AB");
  runOverall();
  const int n = tevo() ? 120 : 6;
  const Texts rows = starting(overall(), "E/" + label() + "/");
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(n));
  // Rows of one booklet come in question order (the index orders numbers).
  EXPECT_EQ(rows[0], "E/" + label() + "/1 dogru=E a=1:100");
  // The answers "AB" end at question 2: from question 3 on there is a key and no counter.
  EXPECT_EQ(rows[2], "E/" + label() + "/3 dogru=B");
  EXPECT_EQ(rows[5], "E/" + label() + "/6 dogru=E");
}

TEST_P(BothModes, TheKeysAreThoseLoadedWhenTheExamWasChosen) {
  // cevap holds other keys, saved after the choice.
  auto keysTable = db().openTable("cevap");
  // Booklet A's key in the table would make the right answer to question 1 an E. The expected
  // dogru=A shows that the run used the keys already loaded.
  add(*keysTable, {{"s_no", tevo() ? "12" : "3"}, {"sozel_a", rep('E', 4)}});
  addRow("101", "A", "A");
  runOverall();
  EXPECT_EQ(first(), "A/" + label() + "/1 dogru=A a=1:100");
}

TEST_P(BothModes, TwoRunsGiveTheSameRowsAndValues) {
  addRow("101", "A", "ABCDE* ");
  addRow("102", "B", "abcde");
  addRow("102", "A", "EDCBA");
  addRow(Value(), "C", "A");
  runOverall();
  runPerGroup();
  const auto overallOnce = dump(db(), "Frekans");
  const auto perGroupOnce = dump(db(), "Frekans1");
  // Two empty dumps would also compare equal.
  ASSERT_FALSE(overallOnce.empty());
  ASSERT_FALSE(perGroupOnce.empty());
  runOverall();
  runPerGroup();
  EXPECT_EQ(dump(db(), "Frekans"), overallOnce);
  EXPECT_EQ(dump(db(), "Frekans1"), perGroupOnce);
}

TEST_P(BothModes, NoExamNumberLeavesTheTablesAndAnUnevaluatedExamEmptiesThem) {
  // Left by earlier analyses of another exam.
  for (const char* table : {"Frekans", "Frekans1"}) {
    auto frequency = db().openTable(table);
    add(*frequency, {{"Kitap", "A"}, {"sozelsayisal", "ESKİ"}, {"soruno", 1}});
  }
  const auto overallBefore = dump(db(), "Frekans");
  const auto perGroupBefore = dump(db(), "Frekans1");

  // No number stops the run before the tables are touched: the planted rows stay.
  state.examNumber(GetParam().mode).clear();
  runOverall();
  EXPECT_FALSE(state.analysisSucceeded);
  runPerGroup();
  EXPECT_FALSE(state.analysisSucceeded);
  EXPECT_EQ(console.messages, (Texts{"Sınav no girilmedi", "Sınav no girilmedi"}));
  EXPECT_EQ(dump(db(), "Frekans"), overallBefore);
  EXPECT_EQ(dump(db(), "Frekans1"), perGroupBefore);

  console.messages.clear();
  // A number without results empties both tables, although the run still ends as failed.
  state.examNumber(GetParam().mode) = "77";
  runOverall();
  EXPECT_FALSE(state.analysisSucceeded);
  runPerGroup();
  EXPECT_FALSE(state.analysisSucceeded);
  EXPECT_EQ(console.messages,
            (Texts{"Bu sınav değerlendirilmemiş", "Bu sınav değerlendirilmemiş"}));
  // Emptied for good: another connection sees it.
  auto other = testing_support::openOrFail(db().file());
  EXPECT_EQ(other->openTable("Frekans")->recordCount(), 0);
  EXPECT_EQ(other->openTable("Frekans1")->recordCount(), 0);
  // buttons was not cleared along with messages, so it holds all four, two from each half.
  EXPECT_EQ(console.buttons, std::vector<store::Buttons>(4, store::Buttons::Ok));
}

TEST_P(BothModes, AnEmptyResultsTableSucceedsWithNothingAndNoProgress) {
  addRow("101", "A", "A");
  // Leaves rows behind, so that the empty table later proves the emptying.
  runPerGroup();
  ASSERT_FALSE(perGroup().empty());
  auto results = db().openTable(tevo() ? "arv12" : "arv3");
  ASSERT_TRUE(results->removeAll());
  // A value no percentage takes; still -1 afterwards means that no progress was shown.
  console.progressShown = -1;

  runPerGroup();
  EXPECT_TRUE(state.analysisSucceeded);
  EXPECT_EQ(perGroup(), Texts{});
  EXPECT_EQ(console.progressShown, -1);
  runOverall();
  EXPECT_TRUE(state.analysisSucceeded);
  EXPECT_EQ(overall(), Texts{});
}

// The window is let in on the first row and every kRowsPerEvents rows on.
TEST_P(BothModes, ProgressAdvancesAsTheRowsAreCounted) {
  constexpr int kRows = scoring::RowProgress::kRowsPerEvents + 4;
  // With kRowsPerEvents at 256 these are 260 rows: events run on rows 1 and 257, and the last
  // progress shown is 100 * 257 / 260 = 98 in whole numbers.
  for (int i = 0; i < kRows; ++i) addRow("101", "A", "A");
  runOverall();
  EXPECT_EQ(console.eventsProcessed, 2);
  // Shown with the row it came on: the 257th.
  EXPECT_EQ(console.progressShown, 100 * (scoring::RowProgress::kRowsPerEvents + 1) / kRows);
  EXPECT_FALSE(console.progressVisible);
}

TEST_P(BothModes, EndingTheProgramMidRunKeepsThePreviousAnalysis) {
  for (int i = 0; i < scoring::RowProgress::kRowsPerEvents + 4; ++i) addRow("101", "A", "A");
  runOverall();
  runPerGroup();
  const auto overallBefore = dump(db(), "Frekans");
  const auto perGroupBefore = dump(db(), "Frekans1");
  // Would give booklet B its rows if a run finished, so unchanged tables mean that neither did.
  addRow("101", "B", "B");

  // Past the first row, on the walk's second look at the window.
  console.eventsProcessed = 0;
  console.endAfterEvents = 2;
  runOverall();
  EXPECT_FALSE(state.analysisSucceeded);
  // Back to 0, so that the second run also gets past its first row before the end comes.
  console.eventsProcessed = 0;
  runPerGroup();
  EXPECT_FALSE(state.analysisSucceeded);
  EXPECT_TRUE(console.messages.empty());
  EXPECT_EQ(dump(db(), "Frekans"), overallBefore);
  EXPECT_EQ(dump(db(), "Frekans1"), perGroupBefore);
}

TEST_P(BothModes, AGroupWithoutAValueFormsItsOwnKey) {
  addRow(Value(), "A", "A");
  addRow("", "A", "B");
  addRow("1'0", "A", "C");
  runPerGroup();
  // Null and empty groups fall together under "A", an empty group followed by the booklet, so
  // their two rows share the divisor 2. The apostrophe must come through as plain data.
  EXPECT_EQ(keyTexts(), (Texts{"A", "1'0A"}));
  const std::string section = "/" + label() + "/1 ";
  EXPECT_EQ(starting(perGroup(), "A//" + label() + "/1 "),
            Texts{"A//" + label() + "/1 dogru=A a=1:50 b=1:50"});
  EXPECT_EQ(starting(perGroup(), "A/1'0" + section), Texts{"A/1'0" + section + "dogru=A c=1:100"});
}

TEST_P(BothModes, ABookletTheTableCannotHoldFailsTheRunAndKeepsThePreviousOne) {
  addRow("101", "A", "A");
  runOverall();
  const auto before = dump(db(), "Frekans");
  // Only another program can store two letters in the booklet field.
  ASSERT_TRUE(
      db().connection().exec(std::string("UPDATE ") + (tevo() ? "arv12" : "arv3") +
                             (tevo() ? " SET E_Kit = 'AB', E_KitFen = 'AB'" : " SET E_KT = 'AB'")));
  // The two letters do not fit Kitap. The failed run must leave the rows of the first one, not a
  // half-written table.
  runOverall();
  EXPECT_FALSE(state.analysisSucceeded);
  EXPECT_EQ(console.messages,
            Texts{"Frekans tablosuna yazılamadı: \"AB\" değeri Kitap alanına sığmıyor."});
  EXPECT_EQ(dump(db(), "Frekans"), before);
}

TEST_P(BothModes, AFullDiskStopsTheRunWithItsMessageAndKeepsThePreviousOne) {
  addRow("101", "A", "A");
  runPerGroup();
  const auto before = dump(db(), "Frekans1");
  // 200 groups of 4 questions are 800 rows in Lumora, and 200 * 240 = 48000 in TEVO, more than the
  // few spare pages hold.
  for (int g = 0; g < 200; ++g) addRow(std::to_string(100 + g), "A", "ABCD");
  // Room for a few pages more than the database holds now.
  auto pages = db().connection().statement("PRAGMA page_count");
  ASSERT_EQ(sqlite3_step(pages), SQLITE_ROW);
  // Read before the reset, after which the column value is gone; the reset also ends the read that
  // the statement holds open.
  const int count = sqlite3_column_int(pages, 0);
  sqlite3_reset(pages);
  // SQLite keeps this limit per connection, so it is set on the one the run writes through.
  ASSERT_TRUE(db().connection().exec("PRAGMA max_page_count = " + std::to_string(count + 3)));

  runPerGroup();
  EXPECT_FALSE(state.analysisSucceeded);
  EXPECT_EQ(console.messages, Texts{"Frekans1 tablosuna yazılamadı: disk dolu."});
  EXPECT_EQ(dump(db(), "Frekans1"), before);
}

TEST_P(BothModes, ADatabaseLockedByAnotherProgramIsReportedOnce) {
  addRow("101", "A", "A");
  runOverall();
  const auto before = dump(db(), "Frekans");
  auto other = testing_support::openOrFail(db().file());
  // Takes the write lock while the file can still be read, so what fails is the run's writing.
  ASSERT_TRUE(other->connection().exec("BEGIN IMMEDIATE"));

  runOverall();
  EXPECT_FALSE(state.analysisSucceeded);
  EXPECT_EQ(console.messages,
            Texts{"Frekans tablosuna yazılamadı: veritabanı başka bir program tarafından "
                  "kullanılıyor."});
  ASSERT_TRUE(other->connection().exec("ROLLBACK"));
  EXPECT_EQ(dump(db(), "Frekans"), before);
}

using ReadOnlyFile = LumoraAnalysisTest;

TEST_F(ReadOnlyFile, IsReportedAndNothingIsDone) {
  addLumora("101", "A", "A");
  reports::buildCourseItemFrequencies(actx);
  const auto before = dump(db(), "Frekans");
  const auto file = open.course.db->file();
  // Closed before the file turns read-only, because a handle that is already open keeps its write
  // access. openStartupTables then opens it anew.
  store::closeDatabases(open);
  const testing_support::ReadOnly readOnly(file);
  ASSERT_TRUE(store::openStartupTables(folder.path(), open));

  reports::buildCourseItemFrequencies(actx);
  EXPECT_FALSE(state.analysisSucceeded);
  EXPECT_EQ(console.messages, Texts{"Frekans tablosuna yazılamadı: dosya salt okunur."});
  EXPECT_EQ(dump(db(), "Frekans"), before);
}

// Per group.

class LumoraPerGroup : public LumoraAnalysisTest {
 protected:
  // Unlike runPerGroup this leaves the keys alone; a test that runs it repeatedly empties them
  // itself.
  void run() { reports::buildCourseGroupItemFrequencies(actx, keys); }
};

TEST_F(LumoraPerGroup, ThreeRowsOfTwoGroups) {
  addLumora("101", "A", "AbC ");
  addLumora("101", "A", "a*  ");
  addLumora("102", "B", "B");
  run();

  EXPECT_TRUE(state.analysisSucceeded);
  EXPECT_EQ(keyTexts(), (Texts{"101A", "102B"}));
  // Question 1 has A and a, 2 of 2. Question 2 has b and *, question 3 has C and a blank, each 1
  // of 2. Question 4 has two blanks. Group 102 answered question 1 and nothing further.
  EXPECT_EQ(perGroup(), (Texts{
                            "A/101/FİZİK/1 dogru=A a=2:100",
                            "A/101/FİZİK/2 dogru=B b=1:50 gecersiz=1:50",
                            "A/101/FİZİK/3 dogru=C c=1:50 bos=1:50",
                            "A/101/FİZİK/4 dogru=D bos=2:100",
                            "B/102/FİZİK/1 dogru=B b=1:100",
                            "B/102/FİZİK/2 dogru=C",
                            "B/102/FİZİK/3 dogru=D",
                            "B/102/FİZİK/4 dogru=E",
                        }));
}

TEST_F(LumoraPerGroup, OneGroupWithTwoBookletsAndOneBookletInTwoGroupsHaveTheirOwnDivisors) {
  addLumora("101", "A", "A");
  addLumora("101", "B", "A");
  addLumora("101", "B", "B");
  addLumora("102", "A", "C");
  addLumora("102", "A", "C");
  addLumora("102", "A", "D");
  addLumora("101", " ", "A");  // raises 101's blank key only
  state.courseQuestionCount = "1";
  run();
  // The divisors are 1 for 101A, 3 for 102A and 2 for 101B. The rows come by booklet first and
  // then by group.
  EXPECT_EQ(perGroup(), (Texts{
                            "A/101/FİZİK/1 dogru=A a=1:100",
                            "A/102/FİZİK/1 dogru=A c=2:" + Value(2.0 / 3 * 100).text() +
                                " d=1:" + Value(1.0 / 3 * 100).text(),
                            "B/101/FİZİK/1 dogru=B a=1:50 b=1:50",
                        }));
}

TEST_F(LumoraPerGroup, AThousandKeysEachDividedByItsOwnCounter) {
  state.courseQuestionCount = "1";
  {
    // One transaction around the 1999 inserts, instead of one for each row.
    db::Database::Transaction unit(*open.course.db);
    for (int g = 0; g < 1000; ++g) {
      // Three digits with leading zeros, 7 as "007", so text order is number order and all[g] is
      // group g.
      char code[4] = {static_cast<char>('0' + g / 100), static_cast<char>('0' + g / 10 % 10),
                      static_cast<char>('0' + g % 10), 0};
      // Group g has g % 3 + 1 rows, one of them answering A.
      for (int r = 0; r <= g % 3; ++r) addLumora(code, "A", r == 0 ? "A" : "B");
    }
    ASSERT_TRUE(unit.commit());
  }
  run();
  ASSERT_EQ(keys.size(), 1000u);
  const Texts all = perGroup();
  ASSERT_EQ(all.size(), 1000u);
  EXPECT_EQ(all[0], "A/000/FİZİK/1 dogru=A a=1:100");
  EXPECT_EQ(all[1], "A/001/FİZİK/1 dogru=A a=1:50 b=1:50");
  // 998 % 3 = 2 gives three rows, one A and two B. 999 % 3 = 0 gives a single row.
  EXPECT_EQ(all[998], "A/998/FİZİK/1 dogru=A a=1:" + Value(1.0 / 3 * 100).text() +
                          " b=2:" + Value(2.0 / 3 * 100).text());
  EXPECT_EQ(all[999], "A/999/FİZİK/1 dogru=A a=1:100");
}

TEST_F(LumoraPerGroup, AHugeQuestionCountFailsAtTheFirstQuestionNumberTheTableCannotHold) {
  // soruno ends at 32767. The run must stop at 32768 rather than count on to the billion, and the
  // rows of the questions before it must not remain.
  state.courseQuestionCount = "1000000000";
  addLumora("101", "A", "A");
  run();
  EXPECT_FALSE(state.analysisSucceeded);
  EXPECT_EQ(console.messages,
            Texts{"Frekans1 tablosuna yazılamadı: \"32768\" değeri soruno alanına sığmıyor."});
  EXPECT_EQ(perGroup(), Texts{});
}

TEST_F(LumoraPerGroup, TheQuestionCountIsTheNumberItsTextStartsWith) {
  addLumora("101", "A", "ABC");
  // The leading whole number counts: "2,9" is 2. Text without one, or a negative number, gives no
  // rows, and the run still succeeds.
  for (const auto& [text, rows] : std::vector<std::pair<std::string, std::size_t>>{
           {"2 soru", 2}, {"2,9", 2}, {"", 0}, {"-3", 0}, {"soru", 0}}) {
    state.courseQuestionCount = text;
    keys.clear();
    run();
    EXPECT_TRUE(state.analysisSucceeded) << text;
    EXPECT_EQ(perGroup().size(), rows) << text;
  }
}

class TevoAnalysis : public AnalysisTest {};

TEST_F(TevoAnalysis, EveryCandidateIsAGroupOfTheirOwnWithBothSections) {
  tevoExam();
  addTevo("11111111111", "A", "A", "B", "A");
  addTevo("11111111111", "A", "C", "B", "A");  // the same identity number twice
  addTevo("22222222222", "B", "D", "E", "B");
  addTevo("33333333333", "C", "A", "A", "D");  // a booklet of its own per section
  reports::buildGroupItemFrequencies(actx, keys);

  EXPECT_EQ(keyTexts(), (Texts{"11111111111A", "22222222222B", "33333333333C", "33333333333D"}));
  const Texts all = perGroup();
  // The first number's two results form one group, so four results make three groups of 240 rows.
  EXPECT_EQ(all.size(), 3u * 240u);  // the third candidate: 120 rows per booklet
  // Equal lists mean that C has Sözel rows and no Sayısal ones; the next line checks D the other
  // way round.
  EXPECT_EQ(starting(all, "C/33333333333/"), starting(all, "C/33333333333/Sözel/"));
  EXPECT_EQ(starting(all, "D/33333333333/"), starting(all, "D/33333333333/Sayısal/"));
  EXPECT_EQ(starting(all, "D/33333333333/Sayısal/1 "),
            Texts{"D/33333333333/Sayısal/1 dogru=E a=1:100"});
  EXPECT_EQ(starting(all, "A/11111111111/Sözel/1 "),
            Texts{"A/11111111111/Sözel/1 dogru=A a=1:50 c=1:50"});
  EXPECT_EQ(starting(all, "A/11111111111/Sayısal/1 "),
            Texts{"A/11111111111/Sayısal/1 dogru=B b=2:100"});
  EXPECT_EQ(starting(all, "B/22222222222/Sayısal/1 "),
            Texts{"B/22222222222/Sayısal/1 dogru=C e=1:100"});
  // In index order the section labels of a candidate come "Sayısal" first.
  EXPECT_EQ(all[0], "A/11111111111/Sayısal/1 dogru=B b=2:100");
}

// Far more candidates than the run keeps counts of in memory, some of
// them twice, with booklets of every kind: every row, in stored order,
// agrees with a plain recount of the results.
TEST_F(TevoAnalysis, AManyCandidateExamAgreesRowForRowWithARecount) {
  tevoExam();
  // A fixed seed repeats the same exam on every run with the same standard library.
  std::mt19937 random(5);
  auto pick = [&](const std::string& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  auto booklet = [&]() -> Value {
    // One character of the 18 is drawn, so A comes up 5 times in 18. F has no key, the blank is
    // counted but not written, and x stands for Null.
    const char c = pick("AAAAABBBBCCDDEEF x");
    if (c == 'x') return Value();
    return Value(std::string(1, c));
  };
  auto answers = [&] {
    // Draws 0 to 120 and takes 40 characters below 10, so about one text in twelve ends early and
    // leaves questions 41 to 120 uncounted.
    std::string a(std::uniform_int_distribution<std::size_t>(0, 120)(random) < 10 ? 40 : 120, ' ');
    for (char& c : a) c = pick("ABCDEabcde  *x");
    return a;
  };
  // (booklet, group, section) -> its rows and per question the seven counters.
  struct Recount {
    long long rows = 0;
    // Stays false for the blank booklet, which raises rows and gets no output.
    bool written = false;
    std::vector<std::array<long long, 7>> cells = std::vector<std::array<long long, 7>>(120);
  };
  std::map<std::tuple<std::string, std::string, std::string>, Recount> recount;
  const char* labels[] = {"Sözel", "Sayısal"};
  {
    db::Database::Transaction unit(*open.main.db);
    for (int c = 0; c < 700; ++c) {
      // 700 results over 600 numbers: the first 100 numbers come twice. Every number has 11
      // digits, so text order is number order, and LL is needed because they pass 32 bits.
      const std::string number = std::to_string(20000000000LL + (c % 600) * 7919);
      // A braced list is evaluated left to right, so the draws come in a fixed order; call
      // arguments give no such promise.
      const Value sections[2][2] = {{booklet(), Value(answers())}, {booklet(), Value(answers())}};
      addTevo(number, sections[0][0], sections[0][1], sections[1][1], sections[1][0]);
      for (int s = 0; s < 2; ++s) {
        if (sections[s][0].isNull()) continue;
        Recount& r = recount[{sections[s][0].text(), number, labels[s]}];
        ++r.rows;
        if (sections[s][0].text() == " ") continue;
        r.written = true;
        const std::string a = sections[s][1].text();
        for (std::size_t q = 0; q < a.size(); ++q) {
          // toupper is undefined for a negative char, hence the cast.
          const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(a[q])));
          // 0 to 4 for a to e, 5 for a blank, 6 for *; -1 leaves the answer out, though its row is
          // already in the divisor.
          const int counter = u >= 'A' && u <= 'E' ? u - 'A' : u == ' ' ? 5 : u == '*' ? 6 : -1;
          if (counter >= 0) ++r.cells[q][static_cast<std::size_t>(counter)];
        }
      }
    }
    ASSERT_TRUE(unit.commit());
  }
  Texts expected;
  const char* counters[] = {"a", "b", "c", "d", "e", "bos", "gecersiz"};
  // The map's order by booklet, group and label is the order expected of the stored rows;
  // "Sayısal" precedes "Sözel" because a sorts before the bytes of ö.
  for (const auto& [key, r] : recount) {
    const auto& [book, group, label] = key;
    if (!r.written) continue;
    const bool keyed = book.size() == 1 && book[0] >= 'A' && book[0] <= 'E';
    // Keys lie in pairs per booklet: B and Sayısal give 2 * 1 + 1 = 3. A booklet without a key
    // takes index 0, but keyText is then not printed.
    const std::string& keyText =
        state.mainAnswerKeys[keyed ? 2 * (book[0] - 'A') + (label == "Sözel" ? 0 : 1) : 0];
    for (int q = 1; q <= 120; ++q) {
      std::string row = book + "/" + group + "/" + label + "/" + std::to_string(q) +
                        " dogru=" + (keyed ? keyText.substr(q - 1, 1) : " ");
      for (int k = 0; k < 7; ++k) {
        const long long n = r.cells[q - 1][k];
        if (n == 0) continue;
        // Divides before multiplying: another order could change the last bits of the share, and
        // with them its text.
        row += std::string(" ") + counters[k] + "=" + std::to_string(n) + ":" +
               Value(static_cast<double>(n) / static_cast<double>(r.rows) * 100).text();
      }
      expected.push_back(row);
    }
  }
  reports::buildGroupItemFrequencies(actx, keys);

  EXPECT_TRUE(state.analysisSucceeded);
  EXPECT_GT(keys.size(), 1000u);
  const Texts stored = rows("Frekans1", true);
  // ASSERT, because the loop below indexes expected by the size of stored.
  ASSERT_EQ(stored.size(), expected.size());
  for (std::size_t i = 0; i < stored.size(); ++i) ASSERT_EQ(stored[i], expected[i]) << "row " << i;
}

TEST_F(TevoAnalysis, EachSectionCountsUnderItsOwnBooklet) {
  tevoExam();
  addTevo("11111111111", "A", "A", "B", "B");
  addTevo("22222222222", "A", "C", "D", Value());  // second section without a booklet
  addTevo("33333333333", "C", "", "E", "A");
  reports::buildItemFrequencies(actx);

  const Texts all = overall();
  EXPECT_EQ(starting(all, "A/Sözel/1 "), Texts{"A/Sözel/1 dogru=A a=1:50 c=1:50"});
  // Booklet A's second section: one row, key sayisal_a.
  EXPECT_EQ(starting(all, "A/Sayısal/1 "), Texts{"A/Sayısal/1 dogru=B e=1:100"});
  EXPECT_EQ(starting(all, "B/Sayısal/1 "), Texts{"B/Sayısal/1 dogru=C b=1:100"});
  EXPECT_EQ(starting(all, "C/Sözel/1 "), Texts{"C/Sözel/1 dogru=C"});
  EXPECT_EQ(starting(all, "B/Sözel/").size(), 0u);
  EXPECT_EQ(starting(all, "C/Sayısal/").size(), 0u);
  // Four pairs have rows: A in both sections, B in the second and C in the first.
  EXPECT_EQ(all.size(), 4u * 120u);
}

TEST_F(TevoAnalysis, WithoutTheSecondBookletFieldBothSectionsTakeTheFirst) {
  tevoExam(false);
  addTevo("11111111111", "B", "A", "B");
  addTevo("22222222222", "B", "A", "");  // evaluated in the first stage only
  reports::buildItemFrequencies(actx);

  const Texts all = overall();
  EXPECT_EQ(starting(all, "B/Sözel/1 "), Texts{"B/Sözel/1 dogru=B a=2:100"});
  // The empty second section still counts in the divisor: b is 1 of 2.
  EXPECT_EQ(starting(all, "B/Sayısal/1 "), Texts{"B/Sayısal/1 dogru=C b=1:50"});
  EXPECT_EQ(all.size(), 240u);
}

TEST_F(TevoAnalysis, ASectionHoldsAHundredAndTwentyQuestionsWhateverTheCountSlotsSay) {
  tevoExam();
  // Values that would change the number of questions if the run read them.
  state.legacyCountSlots[8] = "30";
  state.legacyCountSlots[9] = "";
  addTevo("11111111111", "A", rep('A', 120), rep('B', 120), "A");
  reports::buildItemFrequencies(actx);
  const Texts all = overall();
  ASSERT_EQ(all.size(), 240u);
  // The list ends with question 120 of Sözel, since that label sorts after Sayısal: the full 120
  // despite the slots.
  EXPECT_EQ(all.back(), "A/Sözel/120 dogru=E a=1:100");
}

}  // namespace
