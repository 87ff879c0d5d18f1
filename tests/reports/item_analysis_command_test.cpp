// The commands around the analyses: the question, the menu lock, the status
// line and the pointer, in both modes.
#include "reports/item_analysis_commands.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"
#include "db/connection.h"

namespace {

using reports_testing::LumoraAnalysisTest;
using reports_testing::Texts;
using store::Answer;

class CommandTest : public LumoraAnalysisTest {
 protected:
  void SetUp() override {
    LumoraAnalysisTest::SetUp();
    // One results row, so that a run has something to count.
    addLumora("101", "A", "A");
  }
};

TEST_F(CommandTest, YesRunsTheAnalysisBetweenTheLockAndTheUnlock) {
  struct Case {
    bool perGroup;
    store::Mode mode;
    Texts statuses;
  };
  // The percentages are a separate step with a status of its own in the overall analysis alone;
  // both kinds clear the line before the final text.
  const Texts overallStatuses{"Soru Analizi yapılıyor...", "Yüzdeler hesaplanıyor...", "",
                              "Soru Analizi yapıldı."};
  const Texts perGroupStatuses{"Soru Analizi yapılıyor...", "", "Soru Analizi yapıldı."};
  tevoExam();
  addTevo("11111111111", "A", "A", "A", "A");
  for (const Case& c : {Case{false, store::Mode::Lumora, overallStatuses},
                        Case{false, store::Mode::Tevo, overallStatuses},
                        Case{true, store::Mode::Lumora, perGroupStatuses},
                        Case{true, store::Mode::Tevo, perGroupStatuses}}) {
    SCOPED_TRACE(std::string(c.perGroup ? "per group " : "overall ") +
                 (c.mode == store::Mode::Tevo ? "TEVO" : "Lumora"));
    state.activeMode = c.mode;
    // Resetting the console also drops the hook, so duringEvents is set again below. No answer is
    // scripted, and the run goes ahead as on Yes.
    console = {};
    menuCalls.clear();
    // The hook writes into the list that also receives lock and unlock, so one sequence proves the
    // order. One results row means one call, and "busy row" shows that the wait pointer was
    // already on.
    console.duringEvents = [this] { menuCalls.push_back(console.busy ? "busy row" : "row"); };
    if (c.perGroup) {
      reports::groupItemAnalysisCommand(actx, keys);
    } else {
      reports::itemAnalysisCommand(actx);
    }
    EXPECT_EQ(console.messages, Texts{"Hesaplanacak mı?"});
    EXPECT_EQ(console.buttons, std::vector<store::Buttons>{store::Buttons::YesNoCancel});
    EXPECT_EQ(menuCalls, (Texts{"lock", "busy row", "unlock"}));
    EXPECT_EQ(console.statuses, c.statuses);
    EXPECT_FALSE(console.busy);
    EXPECT_FALSE(console.progressVisible);
    EXPECT_FALSE(rows(c.perGroup ? "Frekans1" : "Frekans").empty());
  }
}

TEST_F(CommandTest, NoAndCancelComputeNothingAndThePerGroupKeysAreEmptiedAnyway) {
  for (const Answer answer : {Answer::No, Answer::Cancel}) {
    // A key is planted, and the progress bar switched on below, so that the checks for an empty
    // store and a hidden bar can fail.
    keys.place("999", "A");
    console = {};
    // Two answers, one for each command's question.
    console.answers = {answer, answer};
    console.progressVisible = true;
    reports::itemAnalysisCommand(actx);
    reports::groupItemAnalysisCommand(actx, keys);
    EXPECT_EQ(console.messages, (Texts{"Hesaplanacak mı?", "Hesaplanacak mı?"}));
    EXPECT_TRUE(console.statuses.empty());
    EXPECT_TRUE(menuCalls.empty());
    EXPECT_FALSE(console.busy);
    EXPECT_FALSE(console.progressVisible);
    EXPECT_EQ(keys.size(), 0u);
    EXPECT_EQ(overall(), Texts{});
    EXPECT_EQ(perGroup(), Texts{});
  }
}

TEST_F(CommandTest, AStoppedRunEndsWithAnEmptyStatusLine) {
  for (const bool examChosen : {false, true}) {
    state.courseExamNumber = examChosen ? "8" : "";
    console = {};
    reports::itemAnalysisCommand(actx);
    reports::groupItemAnalysisCommand(actx, keys);
    const char* guard = examChosen ? "Bu sınav değerlendirilmemiş" : "Sınav no girilmedi";
    EXPECT_EQ(console.messages, (Texts{"Hesaplanacak mı?", guard, "Hesaplanacak mı?", guard}));
    EXPECT_EQ(console.lastStatus(), "");
    // menuCalls is not emptied between the passes, so just the last entry is checked: a stopped
    // run unlocks too.
    EXPECT_EQ(menuCalls.back(), "unlock");
  }
}

TEST_F(CommandTest, AnEmptyResultsTableIsDone) {
  ASSERT_TRUE(open.course.db->openTable("arv3")->removeAll());
  reports::itemAnalysisCommand(actx);
  EXPECT_EQ(console.lastStatus(), "Soru Analizi yapıldı.");
  reports::groupItemAnalysisCommand(actx, keys);
  EXPECT_EQ(console.lastStatus(), "Soru Analizi yapıldı.");
  // The two questions and nothing else: an empty results table raises no guard message.
  EXPECT_EQ(console.messages.size(), 2u);
}

TEST_F(CommandTest, AFailedWriteIsNotReportedAsDone) {
  // Another program left a booklet the table cannot hold.
  ASSERT_TRUE(open.course.db->connection().exec("UPDATE arv3 SET E_KT = 'AB'"));
  reports::itemAnalysisCommand(actx);
  // The question and the write error. The status line then ends empty instead of saying done.
  EXPECT_EQ(console.messages.size(), 2u);
  EXPECT_EQ(console.lastStatus(), "");
  EXPECT_FALSE(state.analysisSucceeded);
}

}  // namespace
