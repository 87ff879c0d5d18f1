#pragma once
// The two line layouts of the reader file, which the evaluations read and the
// review imports and writes back: the fields of a sheet line in line order,
// each as wide in code page 1254 bytes as given and filling the ARGECICI
// field of its name. Anything past the layout is ignored.
#include <array>
#include <cstddef>
#include <span>

#include "store/working_state.h"

namespace store {

struct LineField {
  const char* name;  // field of ARGECICI
  std::size_t width;
};

// TEVO: name 1-20, TC identity number 21-31, section 1 answers 32-151,
// section 2 answers 152-271, booklet 272.
inline constexpr std::array<LineField, 5> kTevoLine = {
    {{"E_Adi", 20}, {"E_Grno", 11}, {"E_CevSos", 120}, {"E_CevFen", 120}, {"E_Kit", 1}}};
namespace tevo_field {
inline constexpr std::size_t kName = 0, kNumber = 1, kSection1 = 2, kSection2 = 3, kBooklet = 4;
}

// Lumora: name 1-20, group code 21-23, student number 24-28, booklet 29,
// answers 30-129.
inline constexpr std::array<LineField, 5> kLumoraLine = {
    {{"E_Adi", 20}, {"E_Grno", 3}, {"E_DERNO", 5}, {"E_Kt", 1}, {"E_CevSos", 100}}};
namespace lumora_field {
inline constexpr std::size_t kName = 0, kGroup = 1, kNumber = 2, kBooklet = 3, kAnswers = 4;
}

// The column, counted from 0, where field `index` begins; the layout's
// width for the index past its last field.
constexpr std::size_t fieldColumn(std::span<const LineField> layout, std::size_t index) {
  std::size_t column = 0;
  for (std::size_t f = 0; f < index; ++f) column += layout[f].width;
  return column;
}
constexpr std::size_t lineWidth(std::span<const LineField> layout) {
  return fieldColumn(layout, layout.size());
}

std::span<const LineField> lineFields(Mode mode);
std::size_t lineWidth(Mode mode);
// Position of the booklet among lineFields.
std::size_t bookletField(Mode mode);

}  // namespace store
