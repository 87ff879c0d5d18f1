#include "scoring/answer_test.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "text/turkish_text.h"
#include "text/utf8.h"

namespace scoring {

namespace {

constexpr std::array<std::u32string_view, 15> kAccepted = {
    U"A",  U"B",  U"C",  U"D",  U"E",  U"AB", U"AC", U"AD",
    U"AE", U"BC", U"BD", U"BE", U"CD", U"CE", U"DE",
};

constexpr char32_t kBlank = U' ';

}  // namespace

const std::array<std::u32string_view, 15>& acceptedAnswers() { return kAccepted; }

int matchKeyAnswer(char32_t key, char32_t answer) {
  if (key < U'A' || key > U'O') return 0;
  return kAccepted[key - U'A'].find(answer) != std::u32string_view::npos ? 1 : 2;
}

double net(int right, int wrong, int penaltyDivisor) {
  double value = right;
  if (penaltyDivisor != 0) value -= static_cast<double>(wrong) / penaltyDivisor;
  return value < 0 ? 0.0 : value;
}

QuestionOutcome judgeQuestion(std::optional<char32_t> key, std::optional<char32_t> answer,
                              bool inSubject) {
  using Count = QuestionOutcome::Count;
  const char32_t k = key.value_or(kBlank);
  const char32_t a = answer.value_or(kBlank);
  // A sheet shorter than the key must not grow in the marked string.
  const auto mark = [&answer](char32_t c) {
    return answer ? std::optional<char32_t>(c) : std::nullopt;
  };
  const auto lowered = [a] { return a == kBlank ? kBlank : text::turkishLower(a); };

  if (k == U'X' && inSubject) return {Count::Right, mark(a)};
  if (k == kBlank) return {Count::None, mark(lowered())};
  if (a == kBlank) return {Count::None, mark(kBlank)};
  // Outside every subject the key is never tested, so a stray letter there
  // cannot stop the sheet; the position still keeps its character, in lower
  // case like every answer that counts nothing, "X" keys included.
  if (!inSubject) return {Count::None, mark(lowered())};
  switch (matchKeyAnswer(k, a)) {
    case 1:
      return {Count::Right, a};
    case 2:
      return {Count::Wrong, lowered()};
    default:
      return {Count::Stop, std::nullopt};
  }
}

namespace {

// judgeQuestion for every pair of ASCII key and answer characters, in and
// outside a subject, worked out once: a sheet of 120 questions is judged
// by 120 lookups instead of 120 calls. An entry holds the count in its top
// byte, a flag for an appended character and the character itself.
class AsciiOutcomes {
 public:
  AsciiOutcomes() {
    for (char32_t k = 0; k < 128; ++k) {
      for (char32_t a = 0; a < 128; ++a) {
        for (int in = 0; in < 2; ++in) {
          const QuestionOutcome o = judgeQuestion(k, a, in != 0);
          std::uint32_t entry = static_cast<std::uint32_t>(o.count) << 24;
          if (o.appended) entry |= kAppended | static_cast<std::uint32_t>(*o.appended);
          table_[slot(k, a, in != 0)] = entry;
        }
      }
    }
  }
  static constexpr std::uint32_t kAppended = 1u << 23;
  static constexpr std::uint32_t kCharMask = kAppended - 1;
  std::uint32_t at(char32_t key, char32_t answer, bool inSubject) const {
    return table_[slot(key, answer, inSubject)];
  }

 private:
  static std::size_t slot(char32_t key, char32_t answer, bool inSubject) {
    return (static_cast<std::size_t>(key) << 8) | (static_cast<std::size_t>(answer) << 1) |
           (inSubject ? 1u : 0u);
  }
  std::array<std::uint32_t, 128 * 128 * 2> table_{};
};

const AsciiOutcomes& asciiOutcomes() {
  static const AsciiOutcomes outcomes;
  return outcomes;
}

}  // namespace

void scoreSection(std::u32string_view key, std::u32string_view answers, int questionCount,
                  const SubjectRanges* ranges, SectionScore& out) {
  using Count = QuestionOutcome::Count;
  const AsciiOutcomes& ascii = asciiOutcomes();
  out.tally = {};
  out.marked.clear();
  out.stoppedAt = 0;
  const auto tallyOne = [&out](Count count, int subject, int position) {
    switch (count) {
      case Count::Right:
        ++out.tally[subject].right;
        return true;
      case Count::Wrong:
        ++out.tally[subject].wrong;
        return true;
      case Count::Stop:
        out.stoppedAt = position;
        return false;
      case Count::None:
        return true;
    }
    return true;
  };
  // Past the end of both strings a position counts nothing and adds
  // nothing. A missing key character judges as a blank key, and a missing
  // answer as a blank one that adds no character.
  const int judged = static_cast<int>(std::min<std::size_t>(
      static_cast<std::size_t>(std::max(questionCount, 0)), std::max(key.size(), answers.size())));
  for (int position = 1; position <= judged; ++position) {
    const auto i = static_cast<std::size_t>(position - 1);
    const int subject = ranges ? ranges->subjectAt(position) : 0;
    const bool answered = i < answers.size();
    const char32_t k = i < key.size() ? key[i] : U' ';
    const char32_t a = answered ? answers[i] : U' ';
    if (k < 128 && a < 128) {
      const std::uint32_t entry = ascii.at(k, a, subject >= 0);
      if (!tallyOne(static_cast<Count>(entry >> 24), subject, position)) return;
      if (answered && (entry & AsciiOutcomes::kAppended)) {
        const char32_t c = entry & AsciiOutcomes::kCharMask;
        if (c < 0x80) {
          out.marked.push_back(static_cast<char>(c));
        } else {
          text::appendUtf8(out.marked, c);
        }
      }
      continue;
    }
    const QuestionOutcome outcome =
        judgeQuestion(i < key.size() ? std::optional<char32_t>(k) : std::nullopt,
                      answered ? std::optional<char32_t>(a) : std::nullopt, subject >= 0);
    if (!tallyOne(outcome.count, subject, position)) return;
    if (outcome.appended) text::appendUtf8(out.marked, *outcome.appended);
  }
}

}  // namespace scoring
