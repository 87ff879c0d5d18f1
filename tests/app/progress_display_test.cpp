/*
 * Feeds the main window's progress calls and reads the two digits and the colour that its display
 * then shows. The steps share one display, because a value that cannot be shown leaves the earlier
 * digits standing.
 */
#include <gtest/gtest.h>

#include "app/progress_display.h"
#include "started_window.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;

app::ProgressDisplay* display(const StartedWindow& w) {
  // Gives null if Frame5 is of another class.
  return dynamic_cast<app::ProgressDisplay*>(w.child<QWidget>("Frame5"));
}

TEST(ProgressDisplay, ShowsTheWholePercentageAndNeverAHundred) {
  struct Step {
    double done, total;
    const char* shown;
  };
  // Each step follows the one before on the same display.
  const Step steps[] = {
      {1, 3, "33"},    {2, 3, "66"},    {49, 50, "98"}, {50, 50, "98"},  {51, 50, "98"},
      {29, 100, "28"}, {57, 100, "56"}, {5, 0, "56"},   {7, 1000, "00"}, {99.99, 100, "99"},
  };
  ProgramFolder p;
  StartedWindow w(p.folder);
  w.ana.resetProgress();
  EXPECT_EQ(display(w)->shownDigits(), QStringLiteral("00"));
  for (const Step& s : steps) {
    // Fractions are cut, not rounded: 29 / 100 * 100 is just under 29 in binary, hence 28. A full
    // 100 or a total of 0 changes nothing.
    w.ana.showProgress(s.done, s.total);
    EXPECT_EQ(display(w)->shownDigits(), QString::fromLatin1(s.shown))
        << s.done << " of " << s.total;
  }
}

TEST(ProgressDisplay, TakesTheModeColourWhenReset) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  auto* frame = display(w);
  EXPECT_FALSE(frame->isVisible());
  w.ana.resetProgress();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
  w.ana.showProgress(1, 2);
  w.ana.hideProgress();
  EXPECT_FALSE(frame->isVisible());

  w.ana.switchToLumora();
  w.ana.resetProgress();
  // The colour is taken at the reset, after the mode switch.
  EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(0x00, 0xC0, 0xC0));
  EXPECT_EQ(frame->shownDigits(), QStringLiteral("00"));
}

}  // namespace
