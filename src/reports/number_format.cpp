/*
 * Formats numbers by rounding their decimal digits as text, and builds the matching spreadsheet
 * format code. Infinities and NaN give an empty text.
 */
#include "reports/number_format.h"

#include <charconv>
#include <cmath>

namespace reports {

std::string formatNumber(double value, int decimals) {
  if (!std::isfinite(value)) return {};
  if (decimals < 0) decimals = 0;
  // The shortest decimal text that reads back as the value, so that 2.675
  // rounds as the 2.675 it was written as, not as its binary neighbour.
  char buffer[400];
  // The sign is left off here and added at the end, which makes halves round away from zero.
  auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
  if (ec != std::errc()) return {};
  std::string text(buffer, end);
  const std::size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
  const bool roundUp = static_cast<int>(fraction.size()) > decimals &&
                       fraction[static_cast<std::size_t>(decimals)] >= '5';
  fraction.resize(static_cast<std::size_t>(decimals), '0');
  std::string digits = whole + fraction;
  // The carry runs through the digits without the point: 9.996 with two decimals is "999", turns
  // into "000", gains a leading 1 and prints as "10,00".
  if (roundUp) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }
  const std::size_t wholeDigits = digits.size() - static_cast<std::size_t>(decimals);
  std::string out;
  // A value that rounds to zero gets no minus: -0.004 with two decimals prints "0,00".
  if (value < 0 && digits.find_first_not_of('0') != std::string::npos) out.push_back('-');
  out.append(digits, 0, wholeDigits);
  if (decimals > 0) {
    out.push_back(',');
    out.append(digits, wholeDigits, std::string::npos);
  }
  return out;
}

std::string spreadsheetNumberFormat(int decimals) {
  return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
}

}  // namespace reports
