#include "scoring/answer_test.h"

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

void scoreSection(std::u32string_view key, std::u32string_view answers, int questionCount,
                  const SubjectRanges* ranges, SectionScore& out) {
  using Count = QuestionOutcome::Count;
  out.tally = {};
  out.marked.clear();
  out.stoppedAt = 0;
  for (int position = 1; position <= questionCount; ++position) {
    const auto i = static_cast<std::size_t>(position - 1);
    const auto k = i < key.size() ? std::optional<char32_t>(key[i]) : std::nullopt;
    const auto a = i < answers.size() ? std::optional<char32_t>(answers[i]) : std::nullopt;
    const int subject = ranges ? ranges->subjectAt(position) : 0;
    const QuestionOutcome outcome = judgeQuestion(k, a, subject >= 0);
    switch (outcome.count) {
      case Count::Right:
        ++out.tally[subject].right;
        break;
      case Count::Wrong:
        ++out.tally[subject].wrong;
        break;
      case Count::Stop:
        out.stoppedAt = position;
        return;
      case Count::None:
        break;
    }
    if (outcome.appended) text::appendUtf8(out.marked, *outcome.appended);
  }
}

}  // namespace scoring
