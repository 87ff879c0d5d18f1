#pragma once
// The operator of a benchmark run: input boxes answered from a script,
// message boxes answered Ok, nothing drawn, and the pending events processed
// where the window processes them, since that is part of the run's cost.
#include <QCoreApplication>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "store/operator_console.h"

namespace bench {

class BenchConsole : public store::OperatorConsole {
 public:
  // Taken in order; once they run out an input box is cancelled.
  std::deque<std::string> inputs;
  // Every message with only an OK button, so that a run that went wrong
  // says why; questions (a repeated run is asked whether to overwrite) are
  // answered Ok.
  std::vector<std::string> messages;

  store::Answer message(const std::string& text, store::Buttons buttons, store::Icon,
                        const std::string&) override {
    if (buttons == store::Buttons::Ok) messages.push_back(text);
    return store::Answer::Ok;
  }
  std::optional<std::string> input(const std::string&, const std::string&,
                                   const std::string&) override {
    if (inputs.empty()) return std::nullopt;
    std::string answer = std::move(inputs.front());
    inputs.pop_front();
    return answer;
  }
  void setStatus(const std::string&) override {}
  void resetProgress() override {}
  void showProgress(double, double) override {}
  void hideProgress() override {}
  void setBusy(bool) override {}
  void processEvents() override { QCoreApplication::processEvents(); }
};

}  // namespace bench
