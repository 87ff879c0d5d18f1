/*
 * Checks how the evaluation command starts, is refused, is left and ends in the two modes. In TEVO
 * the menu item shows a frame with four stages and locks the menus; the run begins only when a
 * stage is chosen and accepted, while Lumora begins at once. No exam here has constants, so each
 * run stops early, which is enough to see that frames, buttons and menu lock return to rest.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "kit/input_events.h"
#include "started_window.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;

// Indexed like the options: entry n is the text of Option1_n. Compared exactly, the double space
// in the second one included.
const char* const kCaptions[] = {
    "İlk kez Eğitim Bilimleri'ni değerlendiriyorum",
    "İlk kez Genel Yetenek ve Genel Kültür'ü  değerlendiriyorum",
    "Eğitim Bilimleri'ni değerlendirdim, şimdi Genel Yetenek ve Genel Kültür'ü değerlendiriyorum",
    "Genel Yetenek ve Genel Kültür'ü değerlendirdim, şimdi Eğitim Bilimleri'ni değerlendiriyorum",
};

QRadioButton* option(const StartedWindow& w, int n) {
  // For n = 2 the name is "Option1_2". The temporary byte array lives until the full expression
  // ends, so the pointer is valid throughout the look-up.
  return w.child<QRadioButton>(QStringLiteral("Option1_%1").arg(n).toLatin1().constData());
}

struct Tevo {
  ProgramFolder p;
  StartedWindow w{p.folder};
  Tevo() {
    w.child<QComboBox>("Combo12")->setEditText(QStringLiteral("12"));
    w.child<QPushButton>("Command44")->click();
  }
  bool visible(const char* frame) const { return w.child<QWidget>(frame)->isVisible(); }
};

TEST(EvaluationCommand, TevoAsksForTheStageWithClearedOptions) {
  Tevo t;
  auto* frame = t.w.child<QGroupBox>("Frame6");
  EXPECT_EQ(frame->title(), QStringLiteral("Değerlendirme"));
  for (int n = 0; n < 4; ++n) EXPECT_EQ(option(t.w, n)->text(), QString::fromUtf8(kCaptions[n]));
  // Checked before the command so that the loop below proves the options are cleared on opening.
  option(t.w, 2)->setChecked(true);

  t.w.child<QAction>("degerlendirme")->trigger();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->pos(), QPoint(4, 56));
  EXPECT_TRUE(t.visible("Frame5"));
  EXPECT_TRUE(t.w.ana.menusLocked());
  for (int n = 0; n < 4; ++n) EXPECT_FALSE(option(t.w, n)->isChecked());

  // Accepting without a choice must only ask for one: the frame stays open and the menus stay
  // locked.
  t.w.child<QPushButton>("Command12")->click();
  EXPECT_EQ(t.w.dialogs.messages, std::vector<std::string>{"Lütfen seçeneklerden birini seçiniz"});
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(t.w.ana.menusLocked());
}

TEST(EvaluationCommand, IptalAndEscapeLeaveWithoutEvaluating) {
  for (bool byEscape : {false, true}) {
    SCOPED_TRACE(byEscape ? "Esc" : "İptal");
    Tevo t;
    t.w.child<QAction>("degerlendirme")->trigger();
    // Escape is sent to an option, where the focus would be, so it must take effect from inside
    // the frame and must not end the program.
    option(t.w, 0)->setFocus();
    if (byEscape) {
      app_testing::keyClick(option(t.w, 0), Qt::Key_Escape, QStringLiteral("\x1b"));
    } else {
      t.w.child<QPushButton>("Command11")->click();
    }
    EXPECT_FALSE(t.visible("Frame6"));
    EXPECT_FALSE(t.visible("Frame5"));
    EXPECT_FALSE(t.w.ana.menusLocked());
    EXPECT_TRUE(t.w.dialogs.prompts.empty());
    EXPECT_EQ(t.w.ended, 0);
  }
}

TEST(EvaluationCommand, AChosenStageRunsTheEvaluationAndUnlocks) {
  Tevo t;  // exam 12 has no constants: the run stops at its first check
  t.w.child<QAction>("degerlendirme")->trigger();
  option(t.w, 1)->setChecked(true);
  t.w.child<QPushButton>("Command12")->click();
  // The option's number is the stage handed to the run.
  EXPECT_EQ(t.w.ana.state().evaluationStage, 1);
  ASSERT_EQ(t.w.dialogs.messages.size(), 1u);
  EXPECT_NE(t.w.dialogs.messages[0].find("Bu sınava ait sabit değerler girilmemiş"),
            std::string::npos);
  EXPECT_FALSE(t.visible("Frame6"));
  EXPECT_FALSE(t.visible("Frame5"));
  EXPECT_FALSE(t.w.ana.menusLocked());
  EXPECT_TRUE(t.w.child<QPushButton>("Command12")->isEnabled());
  EXPECT_TRUE(t.w.child<QPushButton>("Command11")->isEnabled());
}

TEST(EvaluationCommand, TheStageButtonsAreDisabledWhileTheRunGoesOn) {
  Tevo t;
  t.w.child<QAction>("degerlendirme")->trigger();
  option(t.w, 0)->setChecked(true);
  auto* accept = t.w.child<QPushButton>("Command12");
  auto* cancel = t.w.child<QPushButton>("Command11");
  // Without constants the run opens the constants window from inside itself.
  bool opened = false;
  // Called from within the click on accept, so the buttons are examined in mid-run; opened proves
  // that these checks were reached.
  t.w.ana.screens().mainConstants = [&] {
    EXPECT_FALSE(accept->isEnabled());
    EXPECT_FALSE(cancel->isEnabled());
    opened = true;
  };
  accept->click();
  EXPECT_TRUE(opened);
  // The run's end unlocks the menus while the constants window stays open.
  EXPECT_FALSE(t.w.ana.menusLocked());
}

TEST(EvaluationCommand, LumoraEvaluatesAtOnce) {
  ProgramFolder p;
  // Written before the window is built, so the file is there when the program starts.
  p.folder.writeFile("sinav.ini", "Arvfen=3\r\n");
  StartedWindow w(p.folder);
  w.child<QComboBox>("Combo12")->setEditText(QStringLiteral("3"));
  w.child<QPushButton>("Command44")->click();
  w.child<QAction>("degerlendirme")->trigger();
  EXPECT_FALSE(w.child<QWidget>("Frame6")->isVisible());
  EXPECT_FALSE(w.dialogs.messages.empty());  // exam 3 has no constants
  EXPECT_FALSE(w.ana.menusLocked());
  EXPECT_FALSE(w.child<QWidget>("Frame5")->isVisible());
}

}  // namespace
