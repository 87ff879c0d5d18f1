/*
 * Maps the chosen sort text to the index and caption kept in the working state, and derives the
 * name list's index and the main title.
 */
#include "reports/tevo_list_order.h"

#include "reports/exam_title.h"

namespace reports {

void setMainListOrder(std::string_view comboText, store::WorkingState& state) {
  for (const auto& choice : kTevoSortChoices) {
    if (choice.text == comboText) {
      state.listSortIndex = choice.index;
      break;
    }
  }
  state.listSortCaption = comboText;
}

// Score orders fall back to identity number: "der_TEV" gives "Numara".
std::string_view nameListIndex(std::string_view listSortIndex) {
  return listSortIndex == "E_Adi" ? "E_Adi" : "Numara";
}

std::string mainListTitle(std::string_view examDate, std::string_view examNumber) {
  return examTitle(examDate, examNumber, "TEVO Deneme Sınavı");
}

}  // namespace reports
