#pragma once
// Code page 1254 (Windows Turkish), the encoding of sinav.ini and of the
// reader files. The table is our own because the undefined bytes must still
// survive a round trip, which iconv refuses.
#include <optional>
#include <string>
#include <string_view>

namespace text {

// Every byte becomes exactly one code point; the undefined bytes become the
// C1 control of the same value.
std::string decodeCp1254(std::string_view bytes);

// The byte that holds c, or nullopt when the code page has none.
std::optional<unsigned char> encodeCp1254Char(char32_t c);

// One byte per code point, so fixed column widths always hold: a code point
// the code page cannot hold becomes `replacement`.
std::string encodeCp1254(std::string_view utf8, char replacement = '?');

// For input boxes that refuse such characters where they are typed.
bool representableInCp1254(char32_t c);

}  // namespace text
