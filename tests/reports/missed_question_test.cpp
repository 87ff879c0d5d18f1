/*
 * Checks how a section, a booklet and a typed question number become the selection formula, title
 * and flag in the working state. The number is read first: if it is refused, the call returns
 * false and touches none of the three. Once it is accepted, title and flag are set even when the
 * section is unknown and the formula stays.
 */
#include "reports/missed_question.h"

#include <gtest/gtest.h>

namespace {

TEST(MissedQuestion, TheFormulaForEachSection) {
  // Sayısal compares e_cevfen with Dfen, and Sözel compares e_cevsos with Dsos. The second case
  // also covers 90, the highest number accepted.
  const struct {
    const char *section, *booklet, *typed, *formula, *title;
  } cases[] = {
      {"Sayısal", "B", "12",
       "{armaster.e_kt}='B' and NOT(Mid({armaster.e_cevfen},12,1)= Mid({armaster.Dfen},12,1))",
       "Sayısal   12"},
      {"Sözel", "E", "90",
       "{armaster.e_kt}='E' and NOT(Mid({armaster.e_cevsos},90,1)= Mid({armaster.Dsos},90,1))",
       "Sözel   90"},
  };
  for (const auto& c : cases) {
    store::WorkingState state;
    EXPECT_TRUE(reports::selectMissedQuestion(c.section, c.booklet, c.typed, state));
    EXPECT_EQ(state.cardSelectionFormula, c.formula);
    EXPECT_EQ(state.missedQuestionTitle, c.title);
    EXPECT_EQ(state.missedQuestionFlag, 1);
  }
}

TEST(MissedQuestion, RefusedNumbersLeaveEverythingAsItWas) {
  // "0.5" is refused because its whole part is 0, and "x12" because it doesn't start with a
  // number; 0 and 91 lie just outside the range.
  for (const char* typed : {"", "abc", "0", "91", "-5", "999", "x12", "0.5"}) {
    store::WorkingState state;
    state.cardSelectionFormula = "earlier";
    state.missedQuestionTitle = "Sözel   3";
    EXPECT_FALSE(reports::selectMissedQuestion("Sözel", "A", typed, state)) << typed;
    EXPECT_EQ(state.cardSelectionFormula, "earlier") << typed;
    EXPECT_EQ(state.missedQuestionTitle, "Sözel   3") << typed;
    EXPECT_EQ(state.missedQuestionFlag, 0) << typed;
  }
}

TEST(MissedQuestion, OnlyTheLeadingWholeNumberReachesTheFormula) {
  // The range check sees only the whole part, so "90.9" passes as 90. A leading blank is skipped.
  const struct {
    const char* typed;
    const char* n;
  } cases[] = {{"12abc", "12"}, {"1.5", "1"}, {"90.9", "90"}, {" 7", "7"}};
  for (const auto& c : cases) {
    store::WorkingState state;
    ASSERT_TRUE(reports::selectMissedQuestion("Sayısal", "A", c.typed, state)) << c.typed;
    EXPECT_EQ(state.cardSelectionFormula, std::string("{armaster.e_kt}='A' and NOT(Mid({armaster."
                                                      "e_cevfen},") +
                                              c.n + ",1)= Mid({armaster.Dfen}," + c.n + ",1))")
        << c.typed;
  }
}

TEST(MissedQuestion, AnUnknownSectionKeepsTheFormulaButSetsTitleAndFlag) {
  store::WorkingState state;
  state.cardSelectionFormula = "earlier";
  EXPECT_TRUE(reports::selectMissedQuestion("", "C", "4", state));
  EXPECT_EQ(state.cardSelectionFormula, "earlier");
  // The title is section, three blanks and number, so an empty section leaves the blanks in front.
  EXPECT_EQ(state.missedQuestionTitle, "   4");
  EXPECT_EQ(state.missedQuestionFlag, 1);
}

}  // namespace
