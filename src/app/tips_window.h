#pragma once
// frmIpucu: the operator's tips, shown modally over the main window.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace app {

class TipsWindow : public QDialog {
 public:
  explicit TipsWindow(QWidget* owner);

  QPlainTextEdit* text() const { return text_; }
  QPushButton* okButton() const { return ok_; }

 protected:
  // Neither Enter nor Esc closes the window: "&Tamam" is neither the default
  // nor the cancel button.
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* text_;
  QPushButton* ok_;
};

}  // namespace app
