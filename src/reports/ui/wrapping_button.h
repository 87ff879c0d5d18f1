#pragma once
// A push button whose caption breaks over several lines when it is wider
// than the button, as the designed command buttons do; the caption, with its
// accelerator, stays the button's text.
#include <QPushButton>

namespace reports::ui {

class WrappingButton : public QPushButton {
 public:
  WrappingButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace reports::ui
