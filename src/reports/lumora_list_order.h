#pragma once
// The Lumora sort choices of the report panel and what each hands the
// previews: the results table's index and whether the list is grouped.
#include <array>
#include <string>

#include "store/working_state.h"

namespace reports {

struct LumoraSortChoice {
  const char* text;
  const char* index;
  int grouped;
};

inline constexpr std::array<LumoraSortChoice, 4> kLumoraSortChoices{{
    {"Adı Soyadı", "E_Adi", 0},
    {"Öğrenci No", "E_DERNO", 0},
    {"Puan", "der_sos", 0},
    {"Grup No", "GrupSos", 1},
}};

// SetCourseListOrder: exact, case-sensitive match of the combo's text; no
// match keeps the working state's listSortIndex and leaves the list
// ungrouped; the caption is always the combo's text.
void setCourseListOrder(const std::string& comboText, store::WorkingState& state);

// The preview a list button opens once the order is set: the grouped list
// where the choice groups, with names or with student numbers only.
const char* lumoraListWindow(const store::WorkingState& state, bool numbersOnly);

}  // namespace reports
