/*
 * Converts between decimal texts and doubles with the locale-independent charconv functions,
 * accepting a text only when all of it is used.
 */
#include "text/decimal_number.h"

#include <charconv>
#include <system_error>

namespace text {

std::optional<double> decimalNumber(std::string_view text) {
  // from_chars takes a minus sign only.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Without this test "+-5" would be read as -5.
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // An empty text fails through ec, "1,5" because stop stays at the comma.
  if (ec != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string decimalText(double value, int digits) {
  char buffer[40];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  if (ec != std::errc()) return {};
  return std::string(buffer, end);
}

}  // namespace text
