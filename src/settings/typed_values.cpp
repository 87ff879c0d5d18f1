/*
 * Checks typed dates and numbers character by character and leaves the conversion to
 * std::from_chars, which ignores the locale. Both parsers trim spaces first and refuse a text that
 * does not fit as a whole.
 */
#include "settings/typed_values.h"

#include <charconv>
#include <string>

namespace settings {

namespace {

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool allDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int digitsValue(std::string_view s) {
  int v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

bool isCalendarDate(std::string_view text) {
  text = trimBlanks(text);
  const std::size_t first = text.find_first_of("./-");
  if (first == std::string_view::npos) return false;
  const char separator = text[first];
  // Searching for the first separator again refuses "1.2/2024". In "1.2.3.2024" the year part
  // becomes "3.2024", which fails the digit check.
  const std::size_t second = text.find(separator, first + 1);
  if (second == std::string_view::npos) return false;
  const std::string_view day = text.substr(0, first);
  const std::string_view month = text.substr(first + 1, second - first - 1);
  const std::string_view year = text.substr(second + 1);
  if (!allDigits(day) || !allDigits(month) || !allDigits(year)) return false;
  // The length limits also keep every part within an int.
  if (day.size() > 2 || month.size() > 2 || (year.size() != 2 && year.size() != 4)) return false;
  const int d = digitsValue(day);
  const int m = digitsValue(month);
  int y = digitsValue(year);
  // "29" becomes 2029 and "30" becomes 1930.
  if (year.size() == 2) y += y < 30 ? 2000 : 1900;
  if (m < 1 || m > 12 || d < 1) return false;
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // February has 29 days in 2024 and 2000, but 28 in 1900.
  const int days = kDays[m - 1] + (m == 2 && leapYear(y) ? 1 : 0);
  return d <= days;
}

std::optional<double> boxNumber(std::string_view text) {
  text = trimBlanks(text);
  std::string digits;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    // A plus sign is dropped because std::from_chars does not accept one.
    if (text[i] == '-') digits += '-';
    ++i;
  }
  bool anyDigit = false;
  bool decimalSeen = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits += c;
      anyDigit = true;
    } else if ((c == ',' || c == '.') && !decimalSeen) {
      digits += '.';
      decimalSeen = true;
    } else {
      return std::nullopt;
    }
  }
  // Refuses a sign or a separator standing alone.
  if (!anyDigit) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A number too large for a double ends here as well.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace settings
