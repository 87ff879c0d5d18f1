#pragma once
// The sort orders of the TEVO report panel and what the TEVO previews take
// from them: the results table's index and the texts that head the lists.
#include <array>
#include <string>
#include <string_view>

#include "store/working_state.h"

namespace reports {

struct TevoSortChoice {
  std::string_view text;   // as Combo2 lists it
  std::string_view index;  // the results table's index of that order
};

// In the order the combo lists them.
inline constexpr std::array<TevoSortChoice, 6> kTevoSortChoices{{
    {"Adı Soyadı", "E_Adi"},
    {"TC Kimlik No", "Numara"},
    {"G Yetenek Puanı", "der_GYE"},
    {"G Kültür Puanı", "der_GKU"},
    {"E Bilimleri Puanı", "der_EBI"},
    {"TEVO Puanı", "der_TEV"},
}};

// A list button's first step: the combo's text, compared exactly, names the
// index; a text that is none of the six leaves the index as it was. The
// caption always becomes the text.
void setMainListOrder(std::string_view comboText, store::WorkingState& state);

// The name list sorts by name or by identity number, nothing else.
std::string_view nameListIndex(std::string_view listSortIndex);

// "12.04.2009 Tarihinde yapılan 7 numaralı TEVO Deneme Sınavı": the date as
// stored, the exam number without its surrounding blanks.
std::string mainListTitle(std::string_view examDate, std::string_view examNumber);

}  // namespace reports
