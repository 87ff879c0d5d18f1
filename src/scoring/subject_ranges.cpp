#include "scoring/subject_ranges.h"

#include <algorithm>

namespace scoring {

SubjectRanges::SubjectRanges(const std::array<int, kSubjectCount>& questionCounts) {
  subjectOf_.fill(-1);
  int next = 1;
  for (int s = 0; s < kSubjectCount; ++s) {
    // Clamping each count to the section size keeps the running sum far
    // from overflow whatever the settings file holds.
    const int count = std::clamp(questionCounts[s], 0, kSectionQuestions);
    const int first = next;
    const int last = std::min(next + count - 1, kSectionQuestions);
    ranges_[s] = {first, last};
    for (int p = first; p <= last; ++p) subjectOf_[p] = static_cast<std::int8_t>(s);
    next += count;
  }
}

}  // namespace scoring
