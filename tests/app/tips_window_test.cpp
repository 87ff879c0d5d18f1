/*
 * Checks the tips text itself and then the window that shows it. The text is tested as raw bytes
 * decoded from UTF-8, with its CR LF line ends and trailing blanks, so the window tests can use it
 * as their reference. One test opens the window through the program's own action and inspects it
 * from a callback that runs while it is open. The others build it on a plain owner widget, where
 * size, font and window flags can be read without starting the program.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>

#include "app/tips_text.h"
#include "app/tips_window.h"
#include "kit/input_events.h"
#include "started_window.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;

TEST(TipsText, HasItsTwentyTwoLinesWithTheirBlanks) {
  const QString text = QString::fromUtf8(app::kTipsText);
  // 1389 characters, one byte each in code page 1254.
  EXPECT_EQ(text.size(), 1389);
  // Each of the 22 lines ends with CR LF, so the split gives 22 pieces and an empty one after the
  // last separator: 23.
  QStringList lines = text.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 23);
  EXPECT_TRUE(lines.takeLast().isEmpty());  // the last line ends with CR LF too
  EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
  // Line numbers here count from 1, hence lines[n - 1] below. A line in neither set has text and
  // ends without a blank.
  const std::set<int> endsWithBlank = {1, 3, 5, 6, 7, 10, 11, 14, 17, 18, 19};
  const std::set<int> empty = {2, 4, 9, 13, 16, 21};
  for (int n = 1; n <= 22; ++n) {
    const QString& line = lines[n - 1];
    SCOPED_TRACE(n);
    EXPECT_EQ(line.isEmpty(), empty.count(n) == 1);
    EXPECT_EQ(line.endsWith(' '), endsWithBlank.count(n) == 1);
  }
  EXPECT_EQ(lines[0], QStringLiteral("İpuçları : "));
  EXPECT_EQ(lines[21].size(), 187);
  EXPECT_TRUE(lines[21].endsWith(QStringLiteral("Örnek: sonuc.xls ya da sinif.xls gibi")));
}

TEST(TipsWindow, IsLockedHoldsTheFocusAndOnlyTamamCloses) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  bool checked = false;
  // Must be set before the action is triggered. An ASSERT that fails in here leaves only the
  // callback, so checked stays false and the test still fails after the trigger.
  app_testing::whenModalOpens([&](QWidget* modal) {
    auto* tips = dynamic_cast<app::TipsWindow*>(modal);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->parentWidget(), &w.ana);
    EXPECT_TRUE(tips->isModal());
    EXPECT_EQ(tips->windowTitle(), QStringLiteral("İpucu"));
    QPlainTextEdit* text = tips->text();
    EXPECT_EQ(tips->focusWidget(), text);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(
        text->toPlainText(),
        QString::fromUtf8(app::kTipsText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(text->font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(text->font().bold());
    EXPECT_EQ(text->verticalScrollBar()->value(), 0);

    // The text is read-only and holds the focus, so letters, Enter and Escape must neither change
    // it nor close the window.
    app_testing::typeText(text, QStringLiteral("xyz"));
    app_testing::keyClick(text, Qt::Key_Return, QStringLiteral("\r"));
    app_testing::keyClick(text, Qt::Key_Escape, QStringLiteral("\x1b"));
    app_testing::keyClick(tips, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_TRUE(tips->isVisible());
    // The widget holds one line break where the text has CR LF, so 22 characters fewer: 1367.
    EXPECT_EQ(text->toPlainText().size(), 1389 - 22);
    EXPECT_FALSE(tips->okButton()->isDefault());
    EXPECT_FALSE(tips->okButton()->autoDefault());
    EXPECT_EQ(tips->okButton()->text(), QStringLiteral("&Tamam"));

    EXPECT_EQ(tips->okButton()->shortcut(), QKeySequence(QStringLiteral("Alt+T")));
    // Tamam is no default button, but Enter on it when it has the focus
    // presses it.
    tips->okButton()->setFocus();
    app_testing::keyClick(tips->okButton(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(tips->isVisible());
    checked = true;
  });
  w.child<QAction>("ipucu")->trigger();
  EXPECT_TRUE(checked);
  EXPECT_EQ(w.ended, 0);
}

// The whole text shows at once in the designed box, so the box needs no
// scroll bar and no line is cut at its bottom.
TEST(TipsWindow, WholeTextFitsItsBoxInItsDesignedFont) {
  QWidget owner;
  app::TipsWindow tips(&owner);
  tips.show();
  QPlainTextEdit* text = tips.text();
  // fontInfo() tells the font really in use, while font() only repeats the one asked for.
  // Liberation Sans has the same character widths as Arial, so the lines break alike.
  EXPECT_TRUE(QStringList({"Arial", "Liberation Sans"}).contains(text->fontInfo().family()))
      << text->fontInfo().family().toStdString();
  EXPECT_EQ(text->size(), QSize(625, 417));
  // A maximum of 0 means there is nothing to scroll to.
  EXPECT_EQ(text->verticalScrollBar()->maximum(), 0);
  QTextCursor start(text->document());
  EXPECT_GE(text->cursorRect(start).top(), 0);
  QTextCursor end(text->document());
  end.movePosition(QTextCursor::End);
  EXPECT_LE(text->cursorRect(end).bottom(), text->viewport()->height());
}

TEST(TipsWindow, HasTheTitleBarButtonsAndAResizableBorder) {
  QWidget owner;
  app::TipsWindow tips(&owner);
  const Qt::WindowFlags flags = tips.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  // Equal minimum and maximum sizes would fix the window's size whatever its border.
  EXPECT_NE(tips.minimumSize(), tips.maximumSize());
}

}  // namespace
