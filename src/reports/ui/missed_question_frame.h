#pragma once
// Frame12 "Belli Bir Soruyu Yapamayan Öğrenciler": the section, booklet and
// question whose misses the report card would select. Nothing in the
// program opens it; showMissedQuestionFrame is there for whoever connects it.
#include <QGroupBox>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace app {
class Ana;
}

namespace reports::ui {

class MissedQuestionFrame : public QGroupBox {
 public:
  // A hidden child of the main window's client area.
  explicit MissedQuestionFrame(app::Ana& ana);

  QComboBox* section = nullptr;   // Combo8
  QComboBox* booklet = nullptr;   // Combo9
  QLineEdit* question = nullptr;  // Text1(10)
  QPushButton* list = nullptr;    // Command35 "Liste"
  QPushButton* close = nullptr;   // Command36 "Kapat"

 private:
  app::Ana& ana_;
};

// ShowMissedQuestionFrame: in the TEVO mode only, Frame12 in place with
// "Sözel" and booklet "A" chosen. It locks nothing.
void showMissedQuestionFrame(app::Ana& ana);

}  // namespace reports::ui
