// The missed-question frame of the main window.
#include "reports/ui/missed_question_frame.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "kit/twips.h"
#include "tevo_report_window.h"

namespace {

using reports::ui::MissedQuestionFrame;

// Each test gets its own window, and the frame is looked up in it by the name "Frame12". Members
// are initialised in declaration order, so w has to stay above frame.
class MissedQuestionFrameTest : public ::testing::Test {
 protected:
  reports_testing::TevoReportWindow w;
  MissedQuestionFrame* frame = w.child<MissedQuestionFrame>("Frame12");

  // Works through the widgets and a click on the list button, so a test exercises the button's
  // handler and not a function called directly.
  void list(const QString& section, const QString& booklet, const QString& typed) {
    frame->section->setCurrentText(section);
    frame->booklet->setCurrentText(booklet);
    frame->question->setText(typed);
    frame->list->click();
  }
};

TEST_F(MissedQuestionFrameTest, HiddenUntilShownAndShownOnlyInTheTevoMode) {
  ASSERT_TRUE(frame);
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(frame->title(), QStringLiteral("Belli Bir Soruyu Yapamayan Öğrenciler"));
  EXPECT_EQ(frame->question->maxLength(), 3);

  // The same call is made in both modes: under Lumora it must leave the frame hidden, and after
  // switchToTevo it must show it.
  w.ana().switchToLumora();
  reports::ui::showMissedQuestionFrame(w.ana());
  EXPECT_FALSE(frame->isVisible());

  w.ana().switchToTevo();
  // Both boxes are moved off Sözel and A first, so the later checks prove that showing the frame
  // resets them.
  frame->section->setCurrentText(QStringLiteral("Sayısal"));
  frame->booklet->setCurrentText(QStringLiteral("D"));
  reports::ui::showMissedQuestionFrame(w.ana());
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->pos(), QPoint(kit::px(60), kit::px(840)));
  EXPECT_EQ(frame->section->currentText(), QStringLiteral("Sözel"));
  EXPECT_EQ(frame->booklet->currentText(), QStringLiteral("A"));
  EXPECT_FALSE(w.ana().menusLocked());
}

TEST_F(MissedQuestionFrameTest, ListeWritesTheSelectionAndRefusedNumbersKeepIt) {
  reports::ui::showMissedQuestionFrame(w.ana());
  list(QStringLiteral("Sayısal"), QStringLiteral("B"), QStringLiteral("12"));
  auto& s = w.ana().state();
  // Mid(...,12,1) takes the one character at position 12 of each field, so the formula picks
  // booklet B rows where the two characters differ.
  EXPECT_EQ(
      s.cardSelectionFormula,
      "{armaster.e_kt}='B' and NOT(Mid({armaster.e_cevfen},12,1)= Mid({armaster.Dfen},12,1))");
  EXPECT_EQ(s.missedQuestionTitle, "Sayısal   12");
  EXPECT_EQ(s.missedQuestionFlag, 1);
  const std::string kept = s.cardSelectionFormula;
  // Empty, non-numeric, zero and 91 are refused. Section and booklet are changed along with the
  // number, so a partial write would show in the formula or the title.
  for (const char* typed : {"", "abc", "0", "91"}) {
    list(QStringLiteral("Sözel"), QStringLiteral("E"), QString::fromLatin1(typed));
    EXPECT_EQ(s.cardSelectionFormula, kept) << typed;
    EXPECT_EQ(s.missedQuestionTitle, "Sayısal   12") << typed;
  }
  // The box takes three characters at most: "12abc" arrives as "12a".
  frame->question->clear();
  frame->question->insert(QStringLiteral("90abc"));
  EXPECT_EQ(frame->question->text(), QStringLiteral("90a"));
  // Leading digits are enough: "90a" counts as 90, which is accepted where 91 was not. The section
  // is still Sözel from the last round of the loop.
  frame->list->click();
  EXPECT_EQ(s.missedQuestionTitle, "Sözel   90");
}

TEST_F(MissedQuestionFrameTest, KapatUnlocksTheMenusAndLeavesTheSelection) {
  w.ana().state().cardSelectionFormula = "earlier";
  w.ana().lockMenus();
  reports::ui::showMissedQuestionFrame(w.ana());
  // A valid number is typed before closing, so the unchanged formula shows that closing does not
  // apply it.
  frame->question->setText(QStringLiteral("5"));
  frame->close->click();
  EXPECT_FALSE(w.ana().menusLocked());
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(w.ana().state().cardSelectionFormula, "earlier");
}

}  // namespace
