#include "reports/ui/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace reports::ui {

namespace {

constexpr int kRoom = 2;  // pixels between the caption and the button's edge
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

// The caption's font, made smaller until its lines fit `area`.
QFont fitted(QFont font, const QString& caption, const QRect& area) {
  for (;;) {
    const QRect needed = QFontMetrics(font).boundingRect(area, kFlags, caption);
    if (needed.height() <= area.height() && needed.width() <= area.width()) return font;
    if (font.pointSizeF() > 0) {
      if (font.pointSizeF() <= 4) return font;
      font.setPointSizeF(font.pointSizeF() - 0.5);
    } else {
      if (font.pixelSize() <= 5) return font;
      font.setPixelSize(font.pixelSize() - 1);
    }
  }
}

}  // namespace

void WrappingButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  // A caption of more lines than the button holds prints smaller rather
  // than over the border.
  const QRect area = style()
                         ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
                         .adjusted(kRoom, kRoom, -kRoom, -kRoom);
  painter.setFont(fitted(font(), caption, area));
  painter.drawItemText(area, kFlags, palette(), isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace reports::ui
