// Printed numbers: fixed places, decimal comma, half away from zero.
#include <gtest/gtest.h>

#include <clocale>

#include "reports/number_format.h"

namespace {

// Checks formatNumber against exact texts, then repeats one number under a Turkish locale to show
// that the process locale has no effect.
struct Case {
  double value;
  int decimals;
  const char* printed;
};

TEST(NumberFormat, FixedPlacesWithDecimalComma) {
  // As a double, 2.675 lies just below that value, yet 2,68 is expected; -0.004 rounds to zero and
  // loses its sign.
  const Case cases[] = {
      {12.5, 3, "12,500"},   {7.25, 2, "7,25"},      {9, 0, "9"},     {2.675, 2, "2,68"},
      {0.5, 0, "1"},         {-0.5, 0, "-1"},        {-2.5, 0, "-3"}, {1234.5, 1, "1234,5"},
      {99.995, 2, "100,00"}, {-0.004, 2, "0,00"},    {0, 3, "0,000"}, {1e6, 0, "1000000"},
      {0.05, 1, "0,1"},      {19.9999, 3, "20,000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reports::formatNumber(c.value, c.decimals), c.printed) << c.value;
  }
}

TEST(NumberFormat, TurkishLocaleChangesNothing) {
  const char* before = std::setlocale(LC_ALL, nullptr);
  // A later setlocale call may overwrite the returned string, so it is copied.
  const std::string saved = before ? before : "C";
  if (!std::setlocale(LC_ALL, "tr_TR.UTF-8")) GTEST_SKIP() << "tr_TR.UTF-8 missing";
  EXPECT_EQ(reports::formatNumber(1234.5, 3), "1234,500");
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
