/*
 * Checks how a number is read from the start of a text and how a double is rounded to a 16-bit
 * integer. Tables of inputs and exact results cover most cases; the sign of zero and text after a
 * NUL have tests of their own, because a plain table entry cannot show them.
 */
#include "text/leading_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace text {
namespace {

TEST(LeadingNumber, ReadsTheNumberTheTextBeginsWith) {
  struct Case {
    const char* text;
    double value;
  };
  // Text that begins with no number gives 0, not an error. For &H and &O, a value up to 0xFFFF is
  // taken as 16-bit signed, so &HFFFF is 65535 - 65536 = -1; a larger one is taken as 32-bit
  // signed, so &H10000 stays 65536 and &HFFFFFFFF is -1.
  const Case cases[] = {
      {"12abc", 12},
      {"  -3.5x", -3.5},
      {"abc", 0},
      {"", 0},
      {"9999.5", 9999.5},
      {".5", 0.5},
      {"+7", 7},
      {"5.", 5},
      {"1.2.3", 1.2},
      {"1,5", 1},
      {"-", 0},
      {".", 0},
      {"-.", 0},
      {"x12", 0},
      {"--1", 0},
      {"007", 7},
      // Blanks, tabs and line feeds are ignored everywhere, not only in front.
      {" 1 2", 12},
      {"\t-\n4 . 2 5", -4.25},
      {"1 e 2", 100},
      // A carriage return is not ignored; it ends the number.
      {"1\r2", 1},
      // Exponents: E or D in either case; without digits they are not read.
      {"1D2", 100},
      {"1d-2", 0.01},
      {"2E+3", 2000},
      {"2e3x", 2000},
      {"1e", 1},
      {"1e+", 1},
      {"1E-x", 1},
      {"e5", 0},
      {"1e400", std::numeric_limits<double>::infinity()},
      {"-1e400", -std::numeric_limits<double>::infinity()},
      {"1e-400", 0},
      {"0.0001e4", 1},
      // Hexadecimal and octal integers, 16-bit signed while they fit.
      {"&H1F", 31},
      {"&h1f", 31},
      {"&O17", 15},
      {"&o17", 15},
      {"&HFFFF", -1},
      {"&H8000", -32768},
      {"&H7FFF", 32767},
      {"&O177777", -1},
      {"&H10000", 65536},
      {"&HFFFFFFFF", -1},
      {"& H 1 F", 31},
      {"&H1FZ", 31},
      {"&O18", 1},
      {"&H", 0},
      {"&", 0},
      {"&17", 0},
      {"-&H1", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(leadingNumber(k.text), k.value);
  }
}

// The table's comparison cannot tell -0.0 from 0.0, since the two are equal, so the sign bit is
// looked at directly.
TEST(LeadingNumber, ZeroIsNeverNegative) {
  EXPECT_FALSE(std::signbit(leadingNumber("-0")));
  EXPECT_FALSE(std::signbit(leadingNumber("-0.000")));
}

TEST(LeadingNumber, TextAfterANulIsNotRead) {
  // The literal is split because \05 would be a single octal escape. The view holds three
  // characters: 4, NUL and 5.
  EXPECT_EQ(leadingNumber(std::string_view("4\0"
                                           "5",
                                           3)),
            4);
}

// The range is judged after rounding: 32767.5 goes to the even 32768 and is refused, whereas
// -32768.5 goes to -32768 and still fits. NaN and the infinities have no result.
TEST(RoundToInt16, RoundsHalvesToEvenWithinSixteenBits) {
  struct Case {
    double v;
    std::optional<int> result;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0, 0},
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.5, 0},
      {-0.5, 0},
      {1.5, 2},
      {2.4999, 2},
      {2.5001, 3},
      {-2.6, -3},
      {7, 7},
      {32767, 32767},
      {32767.4, 32767},
      {32767.5, std::nullopt},
      {-32768, -32768},
      {-32768.5, -32768},
      {-32768.6, std::nullopt},
      {70000, std::nullopt},
      {nan, std::nullopt},
      {inf, std::nullopt},
      {-inf, std::nullopt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.v);
    EXPECT_EQ(roundToInt16(k.v), k.result);
  }
}

}  // namespace
}  // namespace text
