/*
 * Checks an answer box with two rows of digits above it: each digit must stand over the character
 * of its question, and the box must hold no more than its set length. The alignment test fills the
 * box, takes the position of a ruler digit from the font metrics and asks the box which character
 * lies under that point. The length test types and pastes too much text into a box of five.
 */
#include "sheets/ui/ruled_answer_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include "kit/input_events.h"

namespace {

using sheets::ui::RuledAnswerBox;

// The box column under the ruler character `n` (from 0): the character the
// ruler's glyph stands over.
int columnUnder(const RuledAnswerBox& ruled, const QLabel* ruler, int n) {
  // Measures with the ruler's own font, so a font that differs from the box's shows up as a
  // shifted column.
  const QFontMetricsF metrics(ruler->font());
  const double advance = metrics.horizontalAdvance(QLatin1Char('0'));
  // Aims a quarter of a character into column n. The box answers with the nearest gap between
  // characters, so a point past the middle would already give n + 1. Subtracting the box's x turns
  // the result into the box's own coordinates.
  const double x = ruler->x() + metrics.horizontalAdvance(QString(n, QLatin1Char('0'))) +
                   advance / 4 - ruled.box()->x();
  return ruled.box()->cursorPositionAt(QPoint(static_cast<int>(x), ruled.box()->height() / 2));
}

TEST(RuledAnswerBox, EveryRulerColumnStandsOverItsQuestion) {
  for (double size : {9.75, 8.25}) {
    QWidget frame;
    frame.resize(800, 300);
    RuledAnswerBox ruled(&frame, QStringLiteral("txtFields0"), 60, size,
                         QString::fromLatin1(sheets::ui::kTensFirst60),
                         QString::fromLatin1(sheets::ui::kUnits60));
    ruled.place(1200, 720, 7335, 360);
    frame.show();
    // The box must be full: in an empty box each point would give cursor position 0.
    ruled.box()->setText(QString(60, QLatin1Char('W')));
    for (int n : {0, 9, 29, 59}) {
      EXPECT_EQ(columnUnder(ruled, ruled.units(), n), n) << size << " column " << n;
      EXPECT_EQ(columnUnder(ruled, ruled.tens(), n), n) << size << " column " << n;
    }
    EXPECT_EQ(ruled.box()->y() - ruled.tens()->y(), 32);
    EXPECT_EQ(ruled.box()->y() - ruled.units()->y(), 20);
    // The digits themselves fit: nothing of the ruler is cut off.
    EXPECT_GE(ruled.units()->width(),
              QFontMetrics(ruled.units()->font()).horizontalAdvance(ruled.units()->text()));
  }
}

TEST(RuledAnswerBox, MaxLengthBoundsTypingAndPasting) {
  QWidget frame;
  RuledAnswerBox ruled(&frame, QStringLiteral("box"), 5, 9.75, QString(), QString());
  frame.show();
  app_testing::typeText(ruled.box(), QStringLiteral("abcdefg"));
  EXPECT_EQ(ruled.box()->text(), QStringLiteral("abcde"));
  ruled.box()->clear();
  QApplication::clipboard()->setText(QStringLiteral("ABCDEFGH"));
  ruled.box()->paste();
  // Too long a paste is cut to the first five characters and not refused as a whole.
  EXPECT_EQ(ruled.box()->text(), QStringLiteral("ABCDE"));
}

}  // namespace
