#pragma once
// UTF-8 is the text form inside the program and the databases; reader files
// and sinav.ini are converted at their edges (see cp1254.h).
#include <string>
#include <string_view>

namespace text {

// Decodes UTF-8; a malformed byte is taken as the code point of its value so
// that no input is ever dropped.
std::u32string toU32(std::string_view utf8);
// Reads the code point at s[i] and moves i past it, by the same rule.
char32_t nextCodePoint(std::string_view s, std::size_t& i);
std::string toUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);
// Number of code points, the unit in which text widths are counted.
std::size_t utf8Length(std::string_view utf8);

}  // namespace text
