/*
 * Checks which typed characters a line edit's key filter changes, and which keys travel on to the
 * parent window.
 */
#include "kit/filtered_line_edit.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QKeyEvent>

#include "kit/input_events.h"

namespace {

// A window that records the keys its controls leave unused.
class KeyWindow : public QDialog {
 public:
  std::vector<int> unused;

 protected:
  // QDialog's own handler is not called, so Esc is recorded and does not close the window.
  void keyPressEvent(QKeyEvent* event) override { unused.push_back(event->key()); }
};

TEST(FilteredLineEdit, TypedCharactersPassTheFilter) {
  KeyWindow window;
  auto* box = new kit::FilteredLineEdit(&window);
  box->setKeyFilter(kit::upperCaseKey);
  window.show();
  app_testing::typeText(box, QStringLiteral("fiış1-"));
  // Turkish case pairs are kept apart: i becomes İ and ı becomes I, while 1 and - stay.
  EXPECT_EQ(box->text(), QStringLiteral("FİIŞ1-"));
  // Backspace is not a character to filter.
  app_testing::keyClick(box, Qt::Key_Backspace, QStringLiteral("\b"));
  EXPECT_EQ(box->text(), QStringLiteral("FİIŞ1"));
  EXPECT_TRUE(window.unused.empty());
}

TEST(FilteredLineEdit, EscGoesToTheWindowUnlessTheFilterTakesIt) {
  KeyWindow window;
  auto* box = new kit::FilteredLineEdit(&window);
  int escapes = 0;
  box->setKeyFilter([&](char32_t c) -> char32_t {
    if (c == 27) ++escapes;
    return c;
  });
  window.show();
  app_testing::keyClick(box, Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(escapes, 1);
  EXPECT_EQ(window.unused, std::vector<int>{Qt::Key_Escape});

  box->setKeyFilter([](char32_t c) -> char32_t { return c == 27 ? 0 : c; });
  app_testing::keyClick(box, Qt::Key_Escape, QStringLiteral("\x1b"));
  // Returning 0 swallows Esc: the count stays at the 1 left by the first press.
  EXPECT_EQ(window.unused.size(), 1u);
}

}  // namespace
