// The multi-exam picker's lists, buttons and record of chosen exams.
#include "store/exam_picker.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "store/exam_selection.h"
#include "store/startup_tables.h"
#include "support/temp_folder.h"

using db::Value;
using store::ExamPicker;
using store::Mode;
using testing_support::TempFolder;

namespace {

// The tests share one picker and one working state: the picker keeps the two lists, while the
// state records the count, numbers and dates of the chosen exams.
class ExamPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.shipAll();
    ASSERT_TRUE(store::openStartupTables(folder.path(), open));
  }

  // The date is a Value, not a string, so that a test can store an exam with a null date.
  void addExam(const std::string& number, const Value& date) {
    db::Table& sabit = *open.main.constants;
    ASSERT_TRUE(sabit.addNew());
    ASSERT_TRUE(sabit.set("s_no", number));
    ASSERT_TRUE(sabit.set("tarih", date));
    ASSERT_TRUE(sabit.update());
  }

  // Four exams whose date order differs from their number order.
  void addFourExams() {
    addExam("7", "12.04.2009");
    addExam("12", "01.02.2009");
    addExam("3", "20.05.2009");
    addExam("1001", "05.03.2009");
  }

  // The choices sit in entries 1 to 3, so the range starts at 1 and ends before 4. Unused entries
  // read as empty strings.
  std::vector<std::string> chosenNumbers() const {
    return {state.chosenExamNumbers.begin() + 1, state.chosenExamNumbers.begin() + 4};
  }
  std::vector<std::string> chosenDates() const {
    return {state.chosenExamDates.begin() + 1, state.chosenExamDates.begin() + 4};
  }

  TempFolder folder;
  store::OpenDatabases open;
  store::WorkingState state;
  ExamPicker picker;
};

TEST(ExamPickerEntry, RightAlignsTheNumberAndReadsBack) {
  EXPECT_EQ(ExamPicker::entryText("7", "12.04.2009"), "   7  12.04.2009");
  EXPECT_EQ(ExamPicker::entryText("1001", "05.03.2009"), "1001  05.03.2009");
  // "ğü" is two characters but four bytes in UTF-8. Padding to four by bytes would add no spaces;
  // by characters it adds two.
  EXPECT_EQ(ExamPicker::entryText("ğü", "x"), "  ğü  x") << "widths count characters";
  const std::string undated = ExamPicker::entryText("12", "");
  EXPECT_EQ(undated, "  12" + std::string(10, ' '));
  // An entry is taken apart again to find its exam, so padding must not come back as part of the
  // number or the date, even when the date is blank.
  EXPECT_EQ(ExamPicker::entryExamNumber(undated), "12");
  EXPECT_EQ(ExamPicker::entryDate(undated), "");
  EXPECT_EQ(ExamPicker::entryExamNumber("  ğü  x"), "ğü");
  EXPECT_EQ(ExamPicker::entryDate("   7  12.04.2009"), "12.04.2009");
}

TEST_F(ExamPickerTest, ListsOtherTevoExamsInDateOrder) {
  addFourExams();
  // Three exams test the edges: one with an empty number is left out, one with a null date comes
  // first, and the current exam 12 is left out.
  addExam("", "01.01.2000");
  addExam("40", Value());
  state.mainExamNumber = "12";

  ASSERT_TRUE(picker.open(Mode::Tevo, *open.main.constants, state));

  const std::vector<std::string> expected = {"  40" + std::string(10, ' '), "1001  05.03.2009",
                                             "   7  12.04.2009", "   3  20.05.2009"};
  EXPECT_EQ(picker.available(), expected);
  EXPECT_TRUE(picker.chosen().empty());
  EXPECT_TRUE(picker.addEnabled());
  EXPECT_FALSE(picker.removeEnabled());
  // The picker sorts by switching the index of the shared constants table and leaves it that way,
  // so code that seeks by number afterwards must set its own index.
  EXPECT_EQ(open.main.constants->currentIndex(), "TARIH");
}

TEST_F(ExamPickerTest, ListsAtMostTheFirstFiftyExams) {
  // Stored from 60 down to 1, so stored order cannot pass for date order. The two-digit padding
  // makes the text sort by number: "2009.09" comes before "2009.10".
  for (int i = 60; i >= 1; --i) {
    char date[16];
    std::snprintf(date, sizeof date, "2009.%02d", i);
    addExam(std::to_string(i), date);
  }
  // The current exam is skipped without using up a place: 1 to 4 and 6 to 51 make 50 entries. That
  // puts 6 at position 4 and 51 at the end.
  state.mainExamNumber = "5";
  ASSERT_TRUE(picker.open(Mode::Tevo, *open.main.constants, state));
  ASSERT_EQ(picker.available().size(), 50u);
  EXPECT_EQ(ExamPicker::entryExamNumber(picker.available().front()), "1");
  EXPECT_EQ(ExamPicker::entryExamNumber(picker.available()[4]), "6");
  EXPECT_EQ(ExamPicker::entryExamNumber(picker.available().back()), "51");
}

// Opening still succeeds in this mode. With both lists empty, index 0 is already out of range and
// must be ignored.
TEST_F(ExamPickerTest, LumoraModeListsNothingAndTheButtonsDoNothing) {
  addFourExams();
  ASSERT_TRUE(picker.open(Mode::Lumora, *open.main.constants, state));
  picker.add(0);
  picker.remove(0);
  EXPECT_TRUE(picker.available().empty());
  EXPECT_TRUE(picker.chosen().empty());
  EXPECT_EQ(state.chosenExamCount, 0);
}

TEST_F(ExamPickerTest, ThreeExamsAtMostAndRemovingTheMiddleOneKeepsTheOrder) {
  addFourExams();
  ASSERT_TRUE(picker.open(Mode::Tevo, *open.main.constants, state));
  // 12, 1001, 7, 3 in date order.
  picker.add(-1);
  EXPECT_EQ(state.chosenExamCount, 0) << "no selection";
  // Positions refer to the list as it shrinks. Taking 0 removes 12 and leaves 1001, 7, 3; taking 1
  // removes 7 and leaves 1001, 3; taking 1 again removes 3.
  picker.add(0);
  picker.add(1);
  EXPECT_TRUE(picker.addEnabled());
  picker.add(1);
  EXPECT_EQ(state.chosenExamCount, 3);
  EXPECT_FALSE(picker.addEnabled());
  EXPECT_EQ(chosenNumbers(), (std::vector<std::string>{"12", "7", "3"}));
  EXPECT_EQ(chosenDates(), (std::vector<std::string>{"01.02.2009", "12.04.2009", "20.05.2009"}));

  // The limit is kept by add() itself, not only by the disabled button: exam 1001 is still listed
  // but is not taken.
  picker.add(0);
  EXPECT_EQ(state.chosenExamCount, 3) << "the button is disabled";
  EXPECT_EQ(picker.available(), std::vector<std::string>{"1001  05.03.2009"});

  // Removing 7 moves 3 up from the third entry to the second and blanks the third, in numbers and
  // dates alike, so the used entries stay without gaps.
  picker.remove(1);
  EXPECT_EQ(state.chosenExamCount, 2);
  EXPECT_TRUE(picker.addEnabled());
  EXPECT_EQ(chosenNumbers(), (std::vector<std::string>{"12", "3", ""}));
  EXPECT_EQ(chosenDates(), (std::vector<std::string>{"01.02.2009", "20.05.2009", ""}));
  EXPECT_EQ(picker.available(), (std::vector<std::string>{"1001  05.03.2009", "   7  12.04.2009"}))
      << "moved back to the end";

  // With two exams chosen, only 0 and 1 are valid. No selection (-1) and a position past the end
  // change nothing.
  picker.remove(-1);
  picker.remove(5);
  EXPECT_EQ(state.chosenExamCount, 2);
  picker.remove(0);
  picker.remove(0);
  EXPECT_EQ(state.chosenExamCount, 0);
  EXPECT_FALSE(picker.removeEnabled());
  EXPECT_EQ(chosenNumbers(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(ExamPickerTest, ReopeningListsEveryExamAgainWithNoneChosen) {
  addFourExams();
  ASSERT_TRUE(picker.open(Mode::Tevo, *open.main.constants, state));
  // Two exams are chosen first, so the second open() has lists and state to reset.
  picker.add(0);
  picker.add(0);
  ASSERT_TRUE(picker.open(Mode::Tevo, *open.main.constants, state));
  EXPECT_EQ(picker.available().size(), 4u);
  EXPECT_TRUE(picker.chosen().empty());
  EXPECT_EQ(state.chosenExamCount, 0);
  EXPECT_EQ(chosenNumbers(), (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(picker.addEnabled());
  EXPECT_FALSE(picker.removeEnabled());
}

TEST_F(ExamPickerTest, ChoosingAnExamEmptiesTheChoice) {
  addFourExams();
  ASSERT_TRUE(picker.open(Mode::Tevo, *open.main.constants, state));
  picker.add(0);
  picker.add(0);
  // Loading an exam through the picker clears both lists as well as the recorded choice, so the
  // picker has to be opened again before it offers anything.
  EXPECT_EQ(store::acceptExamNumber("7", open, state, &picker), store::ExamChoice::Loaded);
  EXPECT_EQ(state.chosenExamCount, 0);
  EXPECT_EQ(chosenNumbers(), (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(picker.available().empty());
  EXPECT_TRUE(picker.chosen().empty());
}

// "gruplar" lacks the index the picker sorts by. The refusal must come before the state is reset,
// so the earlier choice, count 1, is still there.
TEST_F(ExamPickerTest, TableWithoutTheDateIndexIsNotOpened) {
  auto groups = open.main.db->openTable("gruplar");
  state.chosenExamCount = 1;
  state.chosenExamNumbers[1] = "5";
  EXPECT_FALSE(picker.open(Mode::Tevo, *groups, state));
  EXPECT_EQ(state.chosenExamCount, 1);
  EXPECT_TRUE(picker.available().empty());
}

}  // namespace
