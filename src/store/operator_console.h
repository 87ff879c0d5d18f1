#pragma once
// Everything a long operation or a command says to the operator or asks of
// them goes through this interface: message boxes, input boxes, the status
// line, the progress display and the hourglass. The main window implements it
// with real widgets; tests and the benchmark answer it by script.
#include <optional>
#include <string>

namespace store {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Warning, Information, Question, Critical };
enum class Answer { Ok, Cancel, Yes, No };

// The modal questions alone, for commands that show no progress.
class ModalDialogs {
 public:
  virtual ~ModalDialogs() = default;

  // An empty title means the application's title. Sentences of one message
  // are joined by a carriage return, shown as a line break.
  virtual Answer message(const std::string& text, Buttons buttons = Buttons::Ok,
                         Icon icon = Icon::None, const std::string& title = {}) = 0;
  // nullopt when the operator cancels; callers that treat Cancel like an
  // empty answer use value_or("").
  virtual std::optional<std::string> input(const std::string& prompt,
                                           const std::string& defaultText = {},
                                           const std::string& title = {}) = 0;
};

class OperatorConsole : public ModalDialogs {
 public:
  virtual void setStatus(const std::string& text) = 0;
  // The two-digit percentage of rows done.
  virtual void resetProgress() = 0;
  virtual void showProgress(double done, double total) = 0;
  virtual void hideProgress() = 0;
  virtual void setBusy(bool busy) = 0;
  // Lets the window repaint between rows of a long operation.
  virtual void processEvents() = 0;
  // True once the operator has asked the program to end (Esc or "Çıkış")
  // while an operation runs; the operation then stops between two rows.
  virtual bool endRequested() const { return false; }
};

}  // namespace store
