#pragma once
// Frame4: the multi-exam picker's two lists and four buttons. It shows the
// picker model; the main window runs the buttons.
#include <QGroupBox>

class QLabel;
class QListWidget;
class QPushButton;

namespace store {
class ExamPicker;
}

namespace app {

class ExamPickerFrame : public QGroupBox {
 public:
  explicit ExamPickerFrame(QWidget* parent);

  // The lists and the two move buttons as the model has them.
  void showModel(const store::ExamPicker& model);

  QLabel* const heading;         // Label22
  QListWidget* const available;  // List1
  QListWidget* const chosen;     // List2
  QPushButton* const add;        // Command8 "&Ekle >>"
  QPushButton* const remove;     // Command6 "<< Çıka&r"
  QPushButton* const accept;     // Command7 "&Tamam"
  QPushButton* const close;      // Command9 "&Kapat"
};

}  // namespace app
