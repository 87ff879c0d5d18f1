#pragma once
// What the constants windows make of the texts typed into their boxes,
// whatever the process locale.
#include <optional>
#include <string_view>

namespace settings {

// A real calendar day written as day, month and year separated by ".", "/"
// or "-" (the same both times), with a 2- or 4-digit year; blanks around it
// are allowed. A 2-digit year counts from 1930 to 2029, as the operator's
// system reads it. "31.02.2024" is no date.
bool isCalendarDate(std::string_view text);

// The number a box holds as a whole: an optional sign, digits and a decimal
// part after a comma or a point ("1,5" and "1.5" are 1.5), blanks around it
// allowed. nullopt for anything else, the empty text included.
std::optional<double> boxNumber(std::string_view text);

}  // namespace settings
