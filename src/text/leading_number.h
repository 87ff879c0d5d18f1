#pragma once
// Typed numbers are read the way the classic BASIC Val function reads them,
// because the data files and habits of our users were formed by that rule.
#include <optional>
#include <string_view>

namespace text {

// The number the text begins with, or 0 when it does not begin with one.
// Blanks, tabs and line feeds are ignored wherever they stand (" 1 2" is 12);
// the exponent may be written E or D; "&H" and "&O" start hexadecimal and
// octal integers, where up to four hex digits are a signed 16-bit value
// ("&HFFFF" is -1) and up to eight a signed 32-bit value.
double leadingNumber(std::string_view text);

// Nearest integer, a half going to the even neighbour; nullopt when the
// result does not fit in 16 bits.
std::optional<int> roundToInt16(double v);

}  // namespace text
