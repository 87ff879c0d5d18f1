/*
 * Plays the operator from queues filled by the test and records the texts it is shown.
 */
#include "support/scripted_console.h"

#include <cmath>

namespace testing_support {

store::Answer ScriptedConsole::message(const std::string& text, store::Buttons buttons, store::Icon,
                                       const std::string&) {
  messages.push_back(text);
  // A scripted answer is returned as it is, without a check that the box offers such a button.
  if (!answers.empty()) {
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
  const bool asksYes = buttons == store::Buttons::YesNo || buttons == store::Buttons::YesNoCancel;
  return asksYes ? store::Answer::Yes : store::Answer::Ok;
}

std::optional<std::string> ScriptedConsole::input(const std::string& prompt, const std::string&,
                                                  const std::string&) {
  prompts.push_back(prompt);
  if (inputs.empty()) return std::nullopt;
  auto v = inputs.front();
  inputs.pop_front();
  return v;
}

void ScriptedConsole::showProgress(double done, double total) {
  // Written this way round, the test also turns away a NaN total.
  if (!(total > 0)) return;
  const double p = std::floor(100.0 * (done / total));
  // 199 of 200 shows 99; 200 of 200 changes nothing, so 99 stays.
  if (p >= 100) return;
  progressShown = static_cast<int>(p);
}

}  // namespace testing_support
