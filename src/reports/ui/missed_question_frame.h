#pragma once
// Frame12 "Belli Bir Soruyu Yapamayan Öğrenciler": the section, booklet and
// question whose misses the report card would select. Nothing in the
// program opens it; showMissedQuestionFrame is there for whoever connects it.
#include <QGroupBox>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kit {
class Host;
}  // namespace kit

namespace reports::ui {

class MissedQuestionFrame : public QGroupBox {
 public:
  // A hidden child of the main window's client area.
  explicit MissedQuestionFrame(kit::Host& host);

  QComboBox* section = nullptr;   // Combo8
  QComboBox* booklet = nullptr;   // Combo9
  QLineEdit* question = nullptr;  // Text1(10)
  QPushButton* list = nullptr;    // Command35 "Liste"
  QPushButton* close = nullptr;   // Command36 "Kapat"

 private:
  kit::Host& host_;
};

// ShowMissedQuestionFrame: in the TEVO mode only, Frame12 in place with
// "Sözel" and booklet "A" chosen. It locks nothing.
void showMissedQuestionFrame(kit::Host& host);

}  // namespace reports::ui
