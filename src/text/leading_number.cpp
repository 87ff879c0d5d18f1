#include "text/leading_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace text {

namespace {

// Walks the text with the ignored characters already skipped.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) { skip(); }
  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  void next() {
    ++pos_;
    skip();
  }

 private:
  void skip() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n')) {
      ++pos_;
    }
  }
  std::string_view text_;
  std::size_t pos_ = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c, int base) {
  int d = -1;
  if (isDigit(c)) {
    d = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    d = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    d = c - 'A' + 10;
  }
  return d < base ? d : -1;
}

double radixInteger(Cursor& in, int base) {
  // Beyond 32 bits only the low 32 are kept, as the integer register would.
  std::uint32_t v = 0;
  bool wide = false;
  for (int d; (d = digitValue(in.peek(), base)) >= 0; in.next()) {
    const std::uint64_t next =
        std::uint64_t{v} * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    if (next > 0xFFFFu) wide = true;
    v = static_cast<std::uint32_t>(next);
  }
  if (!wide) return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
  return static_cast<std::int32_t>(v);
}

}  // namespace

double leadingNumber(std::string_view text) {
  Cursor in(text);
  if (in.peek() == '&') {
    in.next();
    const char r = in.peek();
    if (r == 'H' || r == 'h') {
      in.next();
      return radixInteger(in, 16);
    }
    if (r == 'O' || r == 'o') {
      in.next();
      return radixInteger(in, 8);
    }
    return 0.0;
  }

  // The number is copied without the ignored characters into a form that
  // from_chars reads; it is independent of the C locale, which Qt sets from
  // the environment (a Turkish locale would want a decimal comma).
  std::string buf;
  bool negative = false;
  if (in.peek() == '+' || in.peek() == '-') {
    negative = in.peek() == '-';
    in.next();
  }
  bool anyDigit = false;
  // Decimal position of the first significant digit, for telling overflow
  // from underflow when from_chars gives up.
  long magnitude = 0;
  bool significant = false;
  for (; isDigit(in.peek()); in.next()) {
    buf.push_back(in.peek());
    anyDigit = true;
    if (in.peek() != '0') significant = true;
    if (significant) ++magnitude;
  }
  if (in.peek() == '.') {
    buf.push_back('.');
    in.next();
    for (; isDigit(in.peek()); in.next()) {
      buf.push_back(in.peek());
      anyDigit = true;
      if (!significant) {
        if (in.peek() != '0') {
          significant = true;
        } else {
          --magnitude;
        }
      }
    }
  }
  if (!anyDigit || !significant) return 0.0;

  const char e = in.peek();
  if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
    in.next();
    bool expNegative = false;
    if (in.peek() == '+' || in.peek() == '-') {
      expNegative = in.peek() == '-';
      in.next();
    }
    if (isDigit(in.peek())) {
      long exponent = 0;
      for (; isDigit(in.peek()); in.next()) {
        // Far past any double's range; the cap only keeps the sum finite.
        if (exponent < 1000000) exponent = exponent * 10 + (in.peek() - '0');
      }
      if (expNegative) exponent = -exponent;
      buf.push_back('e');
      buf += std::to_string(exponent);
      magnitude += exponent;
    }
  }

  double v = 0.0;
  const auto [end, ec] = std::from_chars(buf.data(), buf.data() + buf.size(), v);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    v = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  if (v == 0.0) return 0.0;  // no negative zero
  return negative ? -v : v;
}

std::optional<int> roundToInt16(double v) {
  if (!(v > -32769.0 && v < 32768.0)) return std::nullopt;  // NaN fails too
  const double lower = std::floor(v);
  const double frac = v - lower;
  double r = lower;
  if (frac > 0.5) {
    r = lower + 1.0;
  } else if (frac == 0.5) {
    r = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
  }
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<int>(r);
}

}  // namespace text
