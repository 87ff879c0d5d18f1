#pragma once
// Frame13 "Sınav Numarası": pick an exam number from the list or type one.
#include <QGroupBox>

class QComboBox;
class QPushButton;

namespace app {

class ExamChooserFrame : public QGroupBox {
 public:
  explicit ExamChooserFrame(QWidget* parent);

  QComboBox* const combo;     // Combo12
  QPushButton* const accept;  // Command44 "Tamam"
  QPushButton* const cancel;  // Command45 "İptal"
};

}  // namespace app
