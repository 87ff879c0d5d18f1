#pragma once
// Message and input boxes as the operator sees them.
#include <QPointer>

#include "store/operator_console.h"

class QWidget;

namespace kit {

// Where a box asked for by one of the program's windows stands: over that
// window, when it is the active window and `owner` or one of its windows,
// so that the box gives the activation back to it; otherwise over `owner`.
QWidget* askingWindow(QWidget* owner);

// While one lives, the boxes stand centred over `screen` and belong to its
// window: a frame of the main window such as the TEVO review, or a window of
// its own such as the Lumora review. A window that asks again right after one
// of its boxes has closed, before the activation has come back to it, would
// otherwise see its question over the main window, which would then take the
// focus. As the boxes belong to the screen's window, the activation goes back
// to it when one closes, and the focus to the control of `screen` that had it.
class BoxesOver {
 public:
  explicit BoxesOver(QWidget* screen);
  ~BoxesOver();
  BoxesOver(const BoxesOver&) = delete;
  BoxesOver& operator=(const BoxesOver&) = delete;

  // The screen of the innermost one alive, or nullptr.
  static QWidget* current();

 private:
  BoxesOver* outer_;
  QPointer<QWidget> screen_;
};

class QtModalDialogs : public store::ModalDialogs {
 public:
  explicit QtModalDialogs(QWidget* owner) : owner_(owner) {}

  store::Answer message(const std::string& text, store::Buttons buttons, store::Icon icon,
                        const std::string& title) override;
  std::optional<std::string> input(const std::string& prompt, const std::string& defaultText,
                                   const std::string& title) override;

 private:
  // The owner, or the owner's window that is active.
  QWidget* parentWindow() const;

  QWidget* owner_;
};

}  // namespace kit
