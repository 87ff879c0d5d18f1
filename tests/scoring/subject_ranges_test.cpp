/*
 * Checks how six question counts are laid end to end as 1-based position ranges within a section.
 * Each case builds a SubjectRanges and compares it both ways: the range of each subject, and the
 * subject found at each position. The second answer is worked out from the expected ranges, so the
 * two lookups cannot drift apart unnoticed.
 */
#include "scoring/subject_ranges.h"

#include <gtest/gtest.h>

#include <string>

namespace scoring {
namespace {

struct Case {
  const char* name;
  std::array<int, kSubjectCount> counts;
  // {0, 0} stands for an empty range.
  std::array<PositionRange, kSubjectCount> expected;
};

constexpr PositionRange kEmpty{0, 0};

// An empty subject takes no positions, so the next one starts where it would have. In the case
// above 120, the third subject starts at 111 and keeps 10 of its 30 questions.
const Case kCases[] = {
    {"section 1 defaults",
     {30, 30, 25, 20, 5, 10},
     {{{1, 30}, {31, 60}, {61, 85}, {86, 105}, {106, 110}, {111, 120}}}},
    {"section 2 defaults",
     {12, 30, 18, 12, 30, 18},
     {{{1, 12}, {13, 42}, {43, 60}, {61, 72}, {73, 102}, {103, 120}}}},
    {"empty subject, sum below 120",
     {30, 0, 25, 20, 5, 10},
     {{{1, 30}, kEmpty, {31, 55}, {56, 75}, {76, 80}, {81, 90}}}},
    {"empty first and last subjects",
     {0, 10, 0, 0, 5, 0},
     {{kEmpty, {1, 10}, kEmpty, kEmpty, {11, 15}, kEmpty}}},
    {"negative count is no questions",
     {-5, 10, 10, 10, 10, 10},
     {{kEmpty, {1, 10}, {11, 20}, {21, 30}, {31, 40}, {41, 50}}}},
    {"sum above 120 is cut at the section end",
     {60, 50, 30, 20, 0, 0},
     {{{1, 60}, {61, 110}, {111, 120}, kEmpty, kEmpty, kEmpty}}},
    {"all zero", {0, 0, 0, 0, 0, 0}, {{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}}},
};

TEST(SubjectRanges, RangesAndEveryPositionAgree) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const SubjectRanges ranges(c.counts);
    for (int s = 0; s < kSubjectCount; ++s) {
      SCOPED_TRACE("subject " + std::to_string(s));
      // Only emptiness is required here; the bounds an empty range holds are left open.
      if (c.expected[s] == kEmpty) {
        EXPECT_TRUE(ranges.range(s).empty());
      } else {
        EXPECT_EQ(ranges.range(s), c.expected[s]);
      }
    }
    // Starts below position 1 and runs past the section's end, where no subject may be found.
    for (int position = -1; position <= kSectionQuestions + 2; ++position) {
      int expected = -1;
      for (int s = 0; s < kSubjectCount; ++s) {
        const PositionRange r = c.expected[s];
        // Without the kEmpty test, position 0 would fall inside {0, 0}.
        if (!(r == kEmpty) && position >= r.first && position <= r.last) expected = s;
      }
      EXPECT_EQ(ranges.subjectAt(position), expected) << "position " << position;
    }
  }
}

}  // namespace
}  // namespace scoring
