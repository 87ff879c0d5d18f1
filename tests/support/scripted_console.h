#pragma once
// An operator that answers message and input boxes from a script and keeps
// what the program showed, for tests and the benchmark.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "store/operator_console.h"

namespace testing_support {

class ScriptedConsole : public store::OperatorConsole {
 public:
  // Answers are taken in order; when the script runs out a message box is
  // answered Ok (Yes where it asks Yes or No) and an input box is cancelled.
  std::deque<store::Answer> answers;
  std::deque<std::optional<std::string>> inputs;

  std::vector<std::string> messages;
  std::vector<std::string> prompts;
  std::vector<std::string> statuses;
  bool progressVisible = false;
  int progressShown = -1;  // last percentage the display showed
  bool busy = false;
  int eventsProcessed = 0;

  store::Answer message(const std::string& text, store::Buttons buttons, store::Icon icon,
                        const std::string& title) override;
  std::optional<std::string> input(const std::string& prompt, const std::string& defaultText,
                                   const std::string& title) override;
  void setStatus(const std::string& text) override { statuses.push_back(text); }
  void resetProgress() override {
    progressVisible = true;
    progressShown = 0;
  }
  void showProgress(double done, double total) override;
  void hideProgress() override { progressVisible = false; }
  void setBusy(bool b) override { busy = b; }
  void processEvents() override { ++eventsProcessed; }

  std::string lastStatus() const { return statuses.empty() ? std::string() : statuses.back(); }
};

}  // namespace testing_support
