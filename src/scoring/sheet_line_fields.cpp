/*
 * Cuts a sheet line into UTF-8 fields, with the columns taken from the store's layouts. Each cut
 * function first tests name and number for NULs, then overwrites every field of the caller's
 * struct, so one struct can serve line after line.
 */
#include "scoring/sheet_line_fields.h"

#include <span>

#include "text/cp1254.h"

namespace scoring {

namespace {

using Layout = std::span<const store::LineField>;

std::string_view fieldBytes(std::string_view line, Layout layout, std::size_t field) {
  const std::size_t first = store::fieldColumn(layout, field);
  // substr would throw for a start past the end, so a missing field is made empty here; a width
  // running over the end is shortened by substr.
  return first < line.size() ? line.substr(first, layout[field].width) : std::string_view();
}

// Reuses the capacity of `out`: the common all-ASCII field needs no
// conversion, and only a field with a letter beyond ASCII allocates.
void decodeField(std::string_view line, Layout layout, std::size_t field, std::string& out) {
  const std::string_view bytes = fieldBytes(line, layout, field);
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      out = text::decodeCp1254(bytes);
      return;
    }
  }
  out.assign(bytes);
}

// A field the line holds whole, and nothing but NULs.
bool allNul(std::string_view line, Layout layout, std::size_t field) {
  // The next field's column serves as this field's end, so a line that stops inside the field
  // gives false even if it holds only NULs.
  if (line.size() < store::fieldColumn(layout, field + 1)) return false;
  for (char c : fieldBytes(line, layout, field)) {
    if (c != '\0') return false;
  }
  return true;
}

}  // namespace

bool cutTevoSheetLine(std::string_view line, TevoSheetLine& out) {
  using namespace store::tevo_field;
  constexpr Layout kLine = store::kTevoLine;
  if (line.empty() || (allNul(line, kLine, kName) && allNul(line, kLine, kNumber))) return false;
  decodeField(line, kLine, kName, out.name);
  decodeField(line, kLine, kNumber, out.number);
  decodeField(line, kLine, kSection1, out.section1);
  decodeField(line, kLine, kSection2, out.section2);
  decodeField(line, kLine, kBooklet, out.booklet);
  return true;
}

bool cutLumoraSheetLine(std::string_view line, LumoraSheetLine& out) {
  using namespace store::lumora_field;
  constexpr Layout kLine = store::kLumoraLine;
  // An empty line gets past this, as allNul is false for it, and is cut into five empty fields.
  if (allNul(line, kLine, kName) && allNul(line, kLine, kNumber)) return false;
  decodeField(line, kLine, kName, out.name);
  decodeField(line, kLine, kGroup, out.group);
  decodeField(line, kLine, kNumber, out.number);
  decodeField(line, kLine, kBooklet, out.booklet);
  decodeField(line, kLine, kAnswers, out.answers);
  return true;
}

}  // namespace scoring
