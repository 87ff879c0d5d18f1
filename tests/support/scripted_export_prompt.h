#pragma once
// An export prompt answered by script, keeping what it was asked.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "reports/export_prompt.h"

namespace testing_support {

class ScriptedExportPrompt : public reports::ExportPrompt {
 public:
  // Taken in order; when the script runs out the prompt is cancelled.
  std::deque<std::optional<reports::ExportChoice>> answers;
  std::vector<std::string> asked;

  std::optional<reports::ExportChoice> ask(const std::string& reportName) override {
    asked.push_back(reportName);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace testing_support
