/*
 * Checks when a window's activation callback runs, by showing windows and moving the real focus
 * between them while counting the calls. Focus changes are waited for, since a count read too
 * early could miss a late callback.
 */
#include "kit/return_activation.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>

#include "kit/input_events.h"

namespace {

bool focusedOn(QWidget* w) {
  return app_testing::waitUntil(
      [w] { return QGuiApplication::focusWindow() == w->windowHandle(); });
}

// On a timeout ASSERT_TRUE leaves only this helper; the calling test goes on with the failure
// recorded.
void activate(QWidget* w) {
  w->activateWindow();
  ASSERT_TRUE(focusedOn(w));
}

struct Windows {
  QMainWindow main;
  QDialog* window = new QDialog(&main);
  int activations = 0;
  Windows() {
    main.show();
    // The main window has the focus first, so the dialog's first showing starts from it.
    activate(&main);
    new kit::ReturnActivation(window, &main, [this] { ++activations; });
  }
};

TEST(ReturnActivation, RunsOnTheFirstShowingAndOnEachReturnFromTheMainWindow) {
  Windows w;
  w.window->show();
  // show() alone has already run the callback; the focus arriving afterwards must not count again.
  EXPECT_EQ(w.activations, 1);
  ASSERT_TRUE(focusedOn(w.window));
  EXPECT_EQ(w.activations, 1);

  activate(&w.main);
  activate(w.window);
  EXPECT_EQ(w.activations, 2);
  // Brought to the front again while it is the active window: no return.
  w.window->raise();
  activate(w.window);
  EXPECT_EQ(w.activations, 2);
}

TEST(ReturnActivation, AMessageBoxOfItsOwnIsNoReturn) {
  Windows w;
  w.window->show();
  ASSERT_TRUE(focusedOn(w.window));
  QDialog box(w.window);
  box.show();
  activate(&box);
  box.hide();
  activate(w.window);
  EXPECT_EQ(w.activations, 1);
}

TEST(ReturnActivation, AWindowThatWentStaleReloadsWhicheverWindowHadTheFocus) {
  QMainWindow main;
  main.show();
  activate(&main);
  auto* window = new QDialog(&main);
  auto* other = new QDialog(&main);
  bool stale = false;
  int activations = 0;
  // Both lambdas capture by reference, so setting stale later changes the answer.
  new kit::ReturnActivation(
      window, &main, [&] { ++activations; }, [&] { return stale; });
  window->show();
  other->show();
  activate(window);
  ASSERT_EQ(activations, 1);
  activate(other);
  activate(window);
  EXPECT_EQ(activations, 1) << "from another of the program's windows, while current";
  stale = true;
  activate(other);
  activate(window);
  EXPECT_EQ(activations, 2);
}

}  // namespace
