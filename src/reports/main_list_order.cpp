/*
 * Stores the chosen sort order and caption in the working state, and derives the name list's index
 * and the printed title from plain texts.
 */
#include "reports/main_list_order.h"

namespace reports {

void setMainListOrder(std::string_view comboText, store::WorkingState& state) {
  for (const auto& choice : kMainSortChoices) {
    if (choice.text == comboText) {
      state.listSortIndex = choice.index;
      break;
    }
  }
  state.listSortCaption = comboText;
}

std::string_view nameListIndex(std::string_view listSortIndex) {
  return listSortIndex == "E_Adi" ? "E_Adi" : "Numara";
}

std::string mainListTitle(std::string_view examDate, std::string_view examNumber) {
  // Spaces around the number are cut, so " 12 " prints as "12"; a number that is empty or all
  // spaces leaves its place in the title empty.
  const auto first = examNumber.find_first_not_of(' ');
  const auto number = first == std::string_view::npos
                          ? std::string_view()
                          : examNumber.substr(first, examNumber.find_last_not_of(' ') - first + 1);
  std::string title(examDate);
  title += " Tarihinde yapılan ";
  title += number;
  title += " numaralı TEVO Deneme Sınavı";
  return title;
}

}  // namespace reports
