/*
 * Checks how texts typed into the constants boxes are read: as dates, as decimal numbers, and
 * together as the condition for saving. Two tests walk tables of accepted and refused texts; the
 * third puts a date over a set of boxes and asks for the verdict.
 */
#include "settings/typed_values.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/exam_constants.h"

namespace {

TEST(TypedValues, CalendarDays) {
  struct Case {
    const char* text;
    bool date;
  };
  // Both separators must be the same and the year has two or four digits. "29.02.00" passes, so 00
  // is not taken as 1900, which had no 29 February.
  const Case cases[] = {
      {"12.03.2024", true},   {"1/1/24", true},      {"29-02-2024", true},  {" 5.6.2024 ", true},
      {"29.02.00", true},     {"29.02.2023", false}, {"31.02.2024", false}, {"31.04.2024", false},
      {"00.01.2024", false},  {"12.13.2024", false}, {"12.03/2024", false}, {"12.3.202", false},
      {"12.03.20245", false}, {"", false},           {"bugün", false},      {"12 03 2024", false},
      {"1.1.", false},        {".1.2024", false},
  };
  for (const Case& c : cases) EXPECT_EQ(settings::isCalendarDate(c.text), c.date) << c.text;
}

// The folder's tests run a second time under the operator's locale, which
// reads "1.5" as 1 with the C library's functions.
TEST(TypedValues, BoxNumbersTakeACommaOrAPointWhateverTheLocale) {
  struct Case {
    const char* text;
    std::optional<double> number;
  };
  const Case cases[] = {
      {"1,5", 1.5}, {"1.5", 1.5}, {"-5", -5.0}, {"+7", 7.0},   {" 12 ", 12}, {",5", 0.5},
      {"5.", 5.0},  {"0", 0.0},   {"", {}},     {"A", {}},     {"-", {}},    {"1,5,", {}},
      {"1 2", {}},  {"1e3", {}},  {"5A", {}},   {"1.5.2", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(settings::boxNumber(c.text), c.number) << c.text;
}

TEST(TypedValues, TheChangeRuleWantsCountsAndARealDate) {
  using settings::BoxTexts;
  const auto allowed = [](BoxTexts boxes, const char* date) {
    // Replaces any date the boxes bring, so the default constants are tested with this one too.
    boxes[settings::tevo_box::kDate] = date;
    return settings::mainSaveAllowed(boxes);
  };
  // 5 and -5 add up to 0, which is refused; 5 and -4 leave 1, which is enough.
  EXPECT_FALSE(allowed({{0, "5"}, {1, "-5"}}, "12.03.2024"));
  EXPECT_TRUE(allowed({{0, "5"}, {1, "-4"}}, "12.03.2024"));
  EXPECT_FALSE(allowed({{0, "5"}}, "31.02.2024"));
  // Counts read by their leading number: "3A" counts 3, "A" counts 0.
  EXPECT_TRUE(allowed({{11, "3A"}}, "1.1.2024"));
  EXPECT_FALSE(allowed({{11, "A"}}, "1.1.2024"));
  EXPECT_FALSE(allowed(settings::mainDefaultConstants(), ""));
  EXPECT_TRUE(allowed(settings::mainDefaultConstants(), "1.1.2024"));
}

}  // namespace
