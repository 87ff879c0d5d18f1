#pragma once
// Frame5: the percentage of rows done, as two large digit pictures.
#include <QFrame>
#include <QPixmap>
#include <array>

class QLabel;

namespace app {

class ProgressDisplay : public QFrame {
 public:
  explicit ProgressDisplay(QWidget* parent);

  // Both digits 0, the mode's colour, shown.
  void reset(const QColor& modeColour);
  // Moves to the percentage of `done` rows of `total`; keeps its value when
  // there is none to show (see progressPercentage).
  void advance(double done, double total);

  // The two digits the pictures show, tens first.
  QString shownDigits() const;

 private:
  void showDigit(QLabel* image, int& shown, int digit);

  // Image13(0) .. Image13(9): the picture of each digit, never shown itself.
  std::array<QPixmap, 10> digitPictures_;
  QLabel* tens_;  // Image13(11)
  QLabel* ones_;  // Image13(10)
  int tensShown_ = 0;
  int onesShown_ = 0;
};

}  // namespace app
