#pragma once
// How one answer sheet is judged against its key. A key character is either
// a single letter, a letter standing for two accepted letters, 'X' (the
// question was cancelled and counts for everyone) or a blank (the question
// is not asked). Everything here is pure so it can run over batches of a
// million sheets without touching the database.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "scoring/subject_ranges.h"

namespace scoring {

// Letters accepted by key letters 'A'..'O', indexed by (key - 'A'):
// A..E accept themselves, F..O accept one pair each (F = A or B ... O = D or E).
const std::array<std::u32string_view, 15>& acceptedAnswers();

// 1 when `answer` is accepted by `key`, 2 when it is not, 0 when `key` is
// not a key letter at all (a faulty key entry). Case matters: 'b' is never
// an accepted answer.
int matchKeyAnswer(char32_t key, char32_t answer);

// Right answers less the penalty for wrong ones; divisor 0 means wrong
// answers cost nothing. Not rounded, and never below 0.
double net(int right, int wrong, int penaltyDivisor);

struct QuestionOutcome {
  // Stop: the key holds something that is no key letter, so the sheet
  // cannot be scored against it.
  enum class Count { None, Right, Wrong, Stop } count = Count::None;
  // The character this question adds to the marked answer string: accepted
  // answers keep their case and rejected ones are lowered so a reader can
  // tell them apart; nothing when the sheet has no character here or on Stop.
  std::optional<char32_t> appended;

  bool operator==(const QuestionOutcome&) const = default;
};

// `key` / `answer` are empty past the end of their strings; a missing key
// reads as a blank key and a missing answer as an unmarked one, except that
// a missing answer adds no character. `inSubject` is false for a TEVO
// position outside every subject: such a position is never counted and its
// answer is marked in lower case, whatever the key.
QuestionOutcome judgeQuestion(std::optional<char32_t> key, std::optional<char32_t> answer,
                              bool inSubject);

struct AnswerTally {
  int right = 0;
  int wrong = 0;
  bool operator==(const AnswerTally&) const = default;
};

struct SectionScore {
  // Per subject with subject ranges; without them everything lands in [0].
  std::array<AnswerTally, kSubjectCount> tally{};
  // UTF-8, one character per judged position that the sheet has.
  std::string marked;
  // Position (from 1) of the faulty key letter that ended the scoring, 0 when
  // the whole section was scored. Tallies and `marked` cover the positions
  // before it only.
  int stoppedAt = 0;

  bool stopped() const { return stoppedAt != 0; }
};

// Judges positions 1..questionCount. With `ranges` (TEVO) only positions in
// a subject are counted; without (Lumora) every position is. `out` is reset
// first and its string capacity reused, so scoring sheet after sheet into the
// same SectionScore does not allocate once it has grown.
void scoreSection(std::u32string_view key, std::u32string_view answers, int questionCount,
                  const SubjectRanges* ranges, SectionScore& out);

inline SectionScore scoreSection(std::u32string_view key, std::u32string_view answers,
                                 int questionCount, const SubjectRanges* ranges) {
  SectionScore out;
  scoreSection(key, answers, questionCount, ranges, out);
  return out;
}

}  // namespace scoring
