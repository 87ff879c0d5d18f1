/*
 * Checks how the two halves of an answer key are joined into one fixed-width string and cut apart
 * again, and which key columns a booklet letter names. Joining pads, so an empty half becomes
 * blanks; splitting gives back the characters that are stored and adds none.
 */
#include "sheets/key_strings.h"

#include <gtest/gtest.h>

namespace {

using sheets::bookletColumns;
using sheets::joinHalves;
using sheets::splitHalves;

TEST(KeyStrings, EachHalfIsPaddedBeforeTheyAreJoined) {
  EXPECT_EQ(joinHalves("ABCDE", "E", 60),
            "ABCDE" + std::string(55, ' ') + "E" + std::string(59, ' '));
  EXPECT_EQ(joinHalves("", "", 60), std::string(120, ' '));
  EXPECT_EQ(joinHalves(std::string(37, 'A'), "", 50), std::string(37, 'A') + std::string(63, ' '));
  // Widths count characters: a Turkish letter is one question.
  EXPECT_EQ(joinHalves("ÇŞ", "", 3), "ÇŞ    ");
}

TEST(KeyStrings, SplittingGivesWhatLiesInEachRange) {
  struct Case {
    std::string stored;
    std::string first, second;
  };
  const std::string sixty(60, 'A');
  const Case cases[] = {
      {"", "", ""},
      {"ABC", "ABC", ""},
      {sixty, sixty, ""},
      {sixty + std::string(10, 'B'), sixty, std::string(10, 'B')},
      {sixty + std::string(70, 'B'), sixty, std::string(60, 'B')},
      {std::string(59, 'A') + "ĞÜ", std::string(59, 'A') + "Ğ", "Ü"},
  };
  // Of 70 letters past the first sixty, the last ten are dropped. In the last case the 60th
  // character is the two-byte Ğ, which a cut at byte 60 would split.
  for (const Case& c : cases) {
    const auto halves = splitHalves(c.stored, 60);
    EXPECT_EQ(halves[0], c.first) << c.stored;
    EXPECT_EQ(halves[1], c.second) << c.stored;
  }
}

TEST(KeyStrings, BookletLettersNameTheirColumns) {
  const auto c = bookletColumns("C");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->section1, "sozel_c");
  EXPECT_EQ(c->section2, "sayisal_c");
  EXPECT_EQ(bookletColumns("E")->section1, "sozel_e");
  for (const char* other : {"", "c", "F", "AB", " "}) EXPECT_FALSE(bookletColumns(other)) << other;
}

}  // namespace
