#pragma once
// What a long operation of the main window says and shows: questions go to
// the window's message and input boxes, the status line, progress display,
// pointer and event processing to the main window itself.
#include "store/operator_console.h"

namespace app {

class Ana;

class WindowConsole : public store::OperatorConsole {
 public:
  WindowConsole(Ana& window, store::ModalDialogs& dialogs) : window_(window), dialogs_(dialogs) {}
  ~WindowConsole() override;

  store::Answer message(const std::string& text, store::Buttons buttons, store::Icon icon,
                        const std::string& title) override;
  std::optional<std::string> input(const std::string& prompt, const std::string& defaultText,
                                   const std::string& title) override;
  void setStatus(const std::string& text) override;
  void resetProgress() override;
  void showProgress(double done, double total) override;
  void hideProgress() override;
  void setBusy(bool busy) override;
  void processEvents() override;
  bool endRequested() const override;

 private:
  Ana& window_;
  store::ModalDialogs& dialogs_;
  bool busy_ = false;
};

}  // namespace app
