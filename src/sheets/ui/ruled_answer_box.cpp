/*
 * Builds a line edit and two ruler labels in one fixed-pitch font and sets the rulers so that
 * their digits stand over the characters they number. The constructor only creates the widgets
 * under the parent; place() has to follow, since it measures the sized box to find where its text
 * starts.
 */
#include "sheets/ui/ruled_answer_box.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>

#include "kit/twips.h"

namespace sheets::ui {

namespace {

// The offsets differ by 180 twips while a ruler is at least 240 high, so the two labels overlap.
constexpr int kTensAboveTwips = 480;
constexpr int kUnitsAboveTwips = 300;
constexpr int kRulerHeightTwips = 240;
// QLineEdit keeps this many pixels between its contents edge and its text.
constexpr int kLineEditTextMargin = 2;

QFont fixedPitch(double pointSize) {
  QFont font(QStringLiteral("Courier New"));
  font.setPointSizeF(pointSize);
  // If Courier New is missing, these two ask for another fixed-pitch face; in a proportional one
  // the ruler and the answers would drift apart.
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

QLabel* ruler(QWidget* parent, const QString& name, const QString& text, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  // Plain text keeps the runs of spaces that position the tens digits; rich text would collapse
  // them.
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setMargin(0);
  label->setIndent(0);
  return label;
}

// Where the box's first character starts, from its left edge.
int textOffset(const QLineEdit* box) {
  QStyleOptionFrame option;
  option.initFrom(box);
  option.rect = box->rect();
  option.lineWidth =
      box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
  return contents.left() + box->textMargins().left() + kLineEditTextMargin;
}

}  // namespace

RuledAnswerBox::RuledAnswerBox(QWidget* parent, const QString& name, int maxLength,
                               double pointSize, const QString& tensRuler,
                               const QString& unitsRuler)
    : box_(new kit::FilteredLineEdit(parent)) {
  const QFont font = fixedPitch(pointSize);
  box_->setObjectName(name);
  box_->setFont(font);
  box_->setMaxLength(maxLength);
  tens_ = ruler(parent, name + QStringLiteral("Tens"), tensRuler, font);
  units_ = ruler(parent, name + QStringLiteral("Units"), unitsRuler, font);
}

void RuledAnswerBox::place(int leftTwips, int topTwips, int widthTwips, int heightTwips) {
  box_->setGeometry(kit::px(leftTwips), kit::px(topTwips), kit::px(widthTwips),
                    kit::px(heightTwips));
  // Comes after setGeometry(), as textOffset() reads the box's current rect. For a box at top 2160
  // the tens ruler goes to 1680 and the units ruler to 1860 twips.
  const int left = box_->x() + textOffset(box_);
  const int width = box_->x() + box_->width() - left;
  const int height = std::max(kit::px(kRulerHeightTwips), QFontMetrics(tens_->font()).height());
  tens_->setGeometry(left, kit::px(topTwips - kTensAboveTwips), width, height);
  units_->setGeometry(left, kit::px(topTwips - kUnitsAboveTwips), width, height);
}

}  // namespace sheets::ui
