/*
 * Turns the combo's text into the sort index and grouping flag held in the working state;
 * lumoraListWindow reads that flag, so setCourseListOrder has to run first.
 */
#include "reports/lumora_list_order.h"

namespace reports {

void setCourseListOrder(const std::string& comboText, store::WorkingState& state) {
  state.groupedList = 0;
  for (const LumoraSortChoice& choice : kLumoraSortChoices) {
    if (comboText == choice.text) {
      state.listSortIndex = choice.index;
      state.groupedList = choice.grouped;
      break;
    }
  }
  state.listSortCaption = comboText;
}

const char* lumoraListWindow(const store::WorkingState& state, bool numbersOnly) {
  const bool grouped = state.groupedList == 1;
  if (numbersOnly) return grouped ? "PreListeD1No" : "PreListeDNo";
  return grouped ? "PreListeD1" : "PreListeD";
}

}  // namespace reports
