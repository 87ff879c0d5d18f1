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

namespace reports_ui {

class MissedQuestionFrame : public QGroupBox {
 public:
  explicit MissedQuestionFrame(QWidget* parent);

  QComboBox* const section;   // Combo8
  QComboBox* const booklet;   // Combo9
  QLineEdit* const question;  // Text1(10)
  QPushButton* const list;    // Command35 "Liste"
  QPushButton* const close;   // Command36 "Kapat"
};

// Makes the hidden Frame12 of the main window with its two buttons.
void installMissedQuestionFrame(app::Ana& ana);

// ShowMissedQuestionFrame: in the TEVO mode only, Frame12 in place with
// "Sözel" and booklet "A" chosen. It locks nothing.
void showMissedQuestionFrame(app::Ana& ana);

}  // namespace reports_ui
