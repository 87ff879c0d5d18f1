#pragma once
// A TEVO section holds 120 questions shared by six subjects in a fixed
// order; the operator only enters how many questions each subject has.
#include <array>
#include <cstdint>

namespace scoring {

inline constexpr int kSubjectCount = 6;
inline constexpr int kSectionQuestions = 120;

// Inclusive question positions, counted from 1; empty when last < first.
struct PositionRange {
  int first = 1;
  int last = 0;
  bool empty() const { return last < first; }
  bool operator==(const PositionRange&) const = default;
};

class SubjectRanges {
 public:
  // Subjects follow one another from position 1 without gaps; a subject with
  // no questions takes no positions. Negative counts are read as 0, and
  // positions past the sum of the counts (or past 120) belong to no subject.
  explicit SubjectRanges(const std::array<int, kSubjectCount>& questionCounts);

  // 0..5 for the subject asking the question at `position`, -1 for none.
  int subjectAt(int position) const {
    return position >= 1 && position <= kSectionQuestions ? subjectOf_[position] : -1;
  }
  // Clipped to the section, so it always agrees with subjectAt.
  PositionRange range(int subject) const { return ranges_[subject]; }

 private:
  // Looked up for every question of every sheet, hence a table.
  std::array<std::int8_t, kSectionQuestions + 1> subjectOf_{};
  std::array<PositionRange, kSubjectCount> ranges_{};
};

}  // namespace scoring
