#include "reports/missed_question.h"

#include <cmath>
#include <string>

#include "text/leading_number.h"

namespace reports {

bool selectMissedQuestion(std::string_view section, std::string_view booklet,
                          std::string_view questionText, store::WorkingState& state) {
  // Cut to the whole part before the range test, so that 0.5 is no question
  // 0 in the formula.
  const double whole = std::trunc(text::leadingNumber(questionText));
  if (!(whole > 0 && whole < 91)) return false;
  // Only the digits of the number reach the formula, never what was typed.
  const std::string n = std::to_string(static_cast<int>(whole));
  state.missedQuestionTitle = std::string(section) + "   " + n;

  std::string_view answers, keys;
  if (section == "Sayısal") {
    answers = "e_cevfen";
    keys = "Dfen";
  } else if (section == "Sözel") {
    answers = "e_cevsos";
    keys = "Dsos";
  }
  if (!answers.empty()) {
    state.cardSelectionFormula = "{armaster.e_kt}='" + std::string(booklet) +
                                 "' and NOT(Mid({armaster." + std::string(answers) + "}," + n +
                                 ",1)= Mid({armaster." + std::string(keys) + "}," + n + ",1))";
  }
  state.missedQuestionFlag = 1;
  return true;
}

}  // namespace reports
