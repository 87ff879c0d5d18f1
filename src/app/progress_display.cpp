/*
 * Draws the ten digits once as pixmaps, then shows a percentage by handing two labels the matching
 * pictures. reset() sets both digits to 0, takes the mode's colour and makes the frame visible,
 * since the constructor leaves it hidden; advance() then moves the digits. Both go through
 * showDigit(), which keeps the remembered digits in step with the pictures.
 */
#include "app/progress_display.h"

#include <QFont>
#include <QLabel>
#include <QPainter>

#include "app/progress_percentage.h"
#include "kit/twips.h"

namespace app {

namespace {

constexpr int kDigitWidth = 645;
constexpr int kDigitHeight = 975;

QPixmap drawDigit(int digit) {
  QPixmap picture(kit::px(kDigitWidth), kit::px(kDigitHeight));
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  // The one-pixel pen reaches past the rectangle's right and bottom, so it is shrunk by one to
  // keep those edges in the picture.
  painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
  QFont font(QStringLiteral("Arial"));
  font.setBold(true);
  font.setPixelSize(picture.height() - 12);
  painter.setFont(font);
  painter.setPen(QColor(0x00, 0x00, 0x80));
  painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(digit));
  return picture;
}

}  // namespace

ProgressDisplay::ProgressDisplay(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Frame5"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  resize(kit::px(1815), kit::px(1695));
  for (int d = 0; d < 10; ++d) digitPictures_[d] = drawDigit(d);

  tens_ = new QLabel(this);
  tens_->setObjectName(QStringLiteral("Image13_11"));
  tens_->setGeometry(kit::px(240), kit::px(480), kit::px(kDigitWidth), kit::px(kDigitHeight));
  ones_ = new QLabel(this);
  ones_->setObjectName(QStringLiteral("Image13_10"));
  ones_->setGeometry(kit::px(840), kit::px(480), kit::px(kDigitWidth), kit::px(kDigitHeight));
  hide();
}

void ProgressDisplay::reset(const QColor& modeColour) {
  showDigit(ones_, onesShown_, 0);
  showDigit(tens_, tensShown_, 0);
  QPalette p = palette();
  p.setColor(QPalette::Window, modeColour);
  setPalette(p);
  show();
}

void ProgressDisplay::advance(double done, double total) {
  const auto p = progressPercentage(done, total);
  if (!p) return;
  // progressPercentage gives nothing from 100 on, so the tens stay at most 9: 47 splits into 4 and
  // 7.
  const int tens = *p / 10;
  showDigit(ones_, onesShown_, *p - 10 * tens);
  showDigit(tens_, tensShown_, tens);
}

QString ProgressDisplay::shownDigits() const {
  return QString::number(tensShown_) + QString::number(onesShown_);
}

// `digit` indexes the pictures unchecked and must be 0 to 9.
void ProgressDisplay::showDigit(QLabel* image, int& shown, int digit) {
  shown = digit;
  image->setPixmap(digitPictures_[digit]);
}

}  // namespace app
