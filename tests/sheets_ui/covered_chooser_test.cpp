// The exam chooser and the sheet screens of the main window: keys typed in
// the frame in front reach that frame only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <functional>

#include "review_window_fixture.h"

namespace {

using sheets_testing::ReviewWindows;
using sheets_testing::tevoLine;

struct Covered : ReviewWindows {
  Covered() { writeFile("SINIF.dat", {tevoLine("AYŞE KAYA", "11111111111", "ABCDE", 'A')}); }
  QWidget* chooser() const { return w.child<QGroupBox>("Frame13"); }
  void typeInChooser(const QString& number) {
    w.child<QAction>("sinavdegis")->trigger();
    w.child<QComboBox>("Combo12")->setEditText(number);
  }
};

// Exam 3 chosen, 7 typed into the chooser without Enter, then a screen
// opened over it: Enter in one of the screen's boxes chooses no exam.
TEST(CoveredChooser, EnterInABoxOfAScreenOpenedOverTheChooserKeepsTheExam) {
  const struct {
    const char* frame;
    const char* box;
    std::function<void(Covered&)> open;
  } screens[] = {
      {"Frame2", "txtFi_1", [](Covered& c) { c.kontrol("SINIF"); }},
      {"Frame1", "txtFields_0", [](Covered& c) { c.w.child<QAction>("cevap")->trigger(); }},
  };
  for (const auto& s : screens) {
    SCOPED_TRACE(s.frame);
    Covered c;
    c.chooseExam(false, "3");
    c.typeInChooser(QStringLiteral("7"));
    s.open(c);
    QWidget* frame = c.w.child<QWidget>(s.frame);
    ASSERT_TRUE(frame->isVisible());
    EXPECT_FALSE(c.chooser()->isVisible()) << "the screen closes the chooser under it";
    QLineEdit* box = ReviewWindows::box(frame, s.box);
    box->setFocus();
    app_testing::keyClick(box, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(c.w.ana.state().examNumber(store::Mode::Tevo), "3");
    EXPECT_EQ(c.w.ana.windowTitle(), QStringLiteral("TEVO  Sınav no: 3"));
  }
}

// Before any exam is accepted the return from the review's grid opens the
// chooser again, over the review: while it stands there the review's Alt
// letter does not store its sheet as a key.
TEST(CoveredChooser, TheReviewUnderTheChooserTakesNoKeys) {
  Covered c;
  c.kontrol("SINIF");
  QWidget* review = c.frame2();
  ASSERT_TRUE(review->isVisible());
  ASSERT_TRUE(c.w.ana.state().ilkgecis);
  c.w.ana.activatedByOurWindow();
  ASSERT_TRUE(c.chooser()->isVisible());
  c.w.ana.activateWindow();
  ASSERT_TRUE(app_testing::waitUntil([&] { return QApplication::activeWindow() == &c.w.ana; }));
  c.w.dialogs.messages.clear();
  // A button's Alt letter clicks it a moment later, as it shows the press.
  const auto answered = [&] { return !c.w.dialogs.messages.empty(); };
  app_testing::keyClick(c.w.child<QComboBox>("Combo12"), Qt::Key_C, QStringLiteral("c"),
                        Qt::AltModifier);
  EXPECT_FALSE(app_testing::waitUntil(answered, 500)) << c.lastMessage();

  c.w.child<QPushButton>("Command45")->click();
  EXPECT_TRUE(review->isEnabled());
  app_testing::keyClick(ReviewWindows::box(review, "txtFi_0"), Qt::Key_C, QStringLiteral("c"),
                        Qt::AltModifier);
  EXPECT_TRUE(app_testing::waitUntil(answered)) << "the review's own Alt letter works again";
}

}  // namespace
