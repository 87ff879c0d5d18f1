#pragma once
// Numbers as stored texts and files write them: a decimal point, never the
// operator's decimal comma. Reading ignores the process locale, which the
// window system sets from the environment (Turkish for our operators), so
// "1.5" is one and a half whatever the locale says.
#include <optional>
#include <string>
#include <string_view>

namespace text {

// The whole text as a decimal number: an optional sign, digits with an
// optional point, an optional exponent ("-1.5", "+2", ".5", "1e3"). Nothing
// for any other character, blanks included, and for a value beyond a double.
std::optional<double> decimalNumber(std::string_view text);

// The shortest text of at most `digits` significant digits, as printf's
// "%.<digits>g" writes it in the C locale ("2.5", "9.666667", "1e+20").
std::string decimalText(double value, int digits);

}  // namespace text
