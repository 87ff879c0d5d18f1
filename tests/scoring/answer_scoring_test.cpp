/*
 * Checks scoring from the smallest rule upwards: one key letter against one answer, one question's
 * effect on the count and the marked string, the net, then whole sections. Hand-written tables pin
 * the single rules. The last test walks random sheets through judgeQuestion and requires
 * scoreSection to give the same tallies, marked string and stop position, so the two cannot drift
 * apart unnoticed.
 */
#include "scoring/answer_test.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>

#include "text/utf8.h"

namespace scoring {

// GoogleTest finds this by argument-dependent lookup, so it belongs in the namespace of
// AnswerTally and not in the unnamed one below.
void PrintTo(const AnswerTally& t, std::ostream* os) {
  *os << t.right << " right, " << t.wrong << " wrong";
}

namespace {

using Count = QuestionOutcome::Count;

// A position past the end of the key or the sheet, which is not the same as a blank there.
constexpr std::optional<char32_t> kMissing = std::nullopt;

std::string describe(std::optional<char32_t> c) {
  return c ? "U+" + std::to_string(static_cast<unsigned>(*c)) : std::string("missing");
}

TEST(JudgeQuestion, OutcomeTable) {
  struct Case {
    std::optional<char32_t> key;
    std::optional<char32_t> answer;
    bool inSubject;
    Count count;
    std::optional<char32_t> appended;
  };
  // The rows also fix the order of the checks. X is looked at before the answer, so even a blank
  // is right; a blank is passed over before the key is judged, so P stops the scoring with A but
  // not with a blank.
  const Case cases[] = {
      // Cancelled questions count for everyone and keep the mark as read.
      {U'X', U' ', true, Count::Right, U' '},
      {U'X', U'C', true, Count::Right, U'C'},
      {U'X', kMissing, true, Count::Right, kMissing},
      // Questions not asked.
      {U' ', U'C', true, Count::None, U'c'},
      {U' ', U' ', true, Count::None, U' '},
      {U' ', U'I', true, Count::None, U'ı'},
      {kMissing, U'C', true, Count::None, U'c'},
      {kMissing, kMissing, true, Count::None, kMissing},
      // Unmarked answers.
      {U'B', U' ', true, Count::None, U' '},
      {U'B', kMissing, true, Count::None, kMissing},
      {U'P', U' ', true, Count::None, U' '},
      // Judged answers; only exact upper-case letters are accepted.
      {U'B', U'B', true, Count::Right, U'B'},
      {U'B', U'D', true, Count::Wrong, U'd'},
      {U'B', U'b', true, Count::Wrong, U'b'},
      {U'B', U'I', true, Count::Wrong, U'ı'},
      {U'K', U'D', true, Count::Right, U'D'},
      {U'K', U'A', true, Count::Wrong, U'a'},
      // Faulty key letters.
      {U'P', U'A', true, Count::Stop, kMissing},
      {U'x', U'A', true, Count::Stop, kMissing},
      {U'5', U'A', true, Count::Stop, kMissing},
      {U'a', U'A', true, Count::Stop, kMissing},
      {U'Z', U'A', true, Count::Stop, kMissing},
      // Outside every subject nothing is counted and the key is not read.
      {U'X', U'C', false, Count::None, U'c'},
      {U'X', U' ', false, Count::None, U' '},
      {U'B', U'B', false, Count::None, U'b'},
      {U'B', U'D', false, Count::None, U'd'},
      {U'P', U'A', false, Count::None, U'a'},
      {U'B', U' ', false, Count::None, U' '},
      {U'B', kMissing, false, Count::None, kMissing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("key " + describe(c.key) + ", answer " + describe(c.answer) +
                 (c.inSubject ? ", in subject" : ", outside subjects"));
    const QuestionOutcome outcome = judgeQuestion(c.key, c.answer, c.inSubject);
    EXPECT_EQ(outcome.count, c.count);
    EXPECT_EQ(outcome.appended, c.appended);
  }
}

TEST(MatchKeyAnswer, SingleAndPairedKeysAndFaultyKeys) {
  struct Case {
    char32_t key;
    char32_t answer;
    // 1 for an accepted answer, 2 for one not accepted, 0 for a key outside A to O. X gives 0 here
    // although judgeQuestion counts it as right, so it has to be handled before this call.
    int expected;
  };
  const Case cases[] = {
      {U'A', U'A', 1}, {U'A', U'B', 2}, {U'E', U'E', 1}, {U'F', U'A', 1}, {U'F', U'B', 1},
      {U'F', U'C', 2}, {U'F', U'F', 2}, {U'I', U'E', 1}, {U'J', U'A', 2}, {U'O', U'D', 1},
      {U'O', U'E', 1}, {U'O', U'A', 2}, {U'B', U'b', 2}, {U'B', U' ', 2}, {U'@', U'A', 0},
      {U'P', U'A', 0}, {U'X', U'A', 0}, {U'Z', U'A', 0}, {U'a', U'A', 0}, {U'f', U'A', 0},
      {U'0', U'A', 0}, {U'İ', U'A', 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.key) + " / " + describe(c.answer));
    EXPECT_EQ(matchKeyAnswer(c.key, c.answer), c.expected);
  }
}

TEST(AcceptedAnswers, SingleLettersThenEveryPairOnceInOrder) {
  const auto& table = acceptedAnswers();
  EXPECT_EQ(&table, &acceptedAnswers());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(table[i], std::u32string(1, U'A' + i));
  std::set<std::u32string_view> pairs;
  for (std::size_t i = 5; i < table.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(table[i].size(), 2u);
    EXPECT_LT(table[i][0], table[i][1]);
    EXPECT_GE(table[i][0], U'A');
    EXPECT_LE(table[i][1], U'E');
    // The first pair is not compared with the entry before it, the single E, which sorts after AB.
    if (i > 5) {
      EXPECT_LT(table[i - 1], table[i]);
    }
    pairs.insert(table[i]);
  }
  // Five letters make exactly ten ascending pairs, so ten different ones mean that none is left
  // out.
  EXPECT_EQ(pairs.size(), 10u);
}

TEST(Net, PenaltyAndFloor) {
  struct Case {
    int right, wrong, divisor;
    double expected;
  };
  // 30 right and 10 wrong with divisor 4 give 30 - 2.5 = 27.5. A divisor of 0 means no penalty,
  // and 2 - 12/4 = -1 is raised to 0.
  const Case cases[] = {
      {30, 10, 4, 27.5}, {10, 1, 3, 10.0 - 1.0 / 3.0},
      {12, 30, 0, 12.0}, {2, 12, 4, 0.0},
      {3, 12, 4, 0.0},   {0, 0, 4, 0.0},
      {0, 5, 0, 0.0},    {7, 0, 3, 7.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.right) + "," + std::to_string(c.wrong) + "," +
                 std::to_string(c.divisor));
    EXPECT_DOUBLE_EQ(net(c.right, c.wrong, c.divisor), c.expected);
  }
}

TEST(ScoreSection, SingleCountWithoutSubjects) {
  // Key shorter than the sheet: positions 11 and 12 read as not asked;
  // positions 13..100 are on neither string and add nothing.
  const SectionScore score = scoreSection(U"ABXKE CDAB", U"AC D AcDEBA ", 100, nullptr);
  EXPECT_FALSE(score.stopped());
  // Right are 1, 3, 4, 8 and 10: the blank at 3 has the key X, and K at 4 accepts D. Wrong are 2,
  // 7 and 9, the c at 7 because of its case.
  EXPECT_EQ(score.tally[0], (AnswerTally{5, 3}));
  for (int s = 1; s < kSubjectCount; ++s) EXPECT_EQ(score.tally[s], AnswerTally{});
  EXPECT_EQ(score.marked, "Ac D acDeBa ");
}

TEST(ScoreSection, MarkedStringIsUtf8WithTurkishLowering) {
  const SectionScore score = scoreSection(U"A ", U"İI", 2, nullptr);
  EXPECT_EQ(score.tally[0], (AnswerTally{0, 1}));
  // Two questions make three bytes, so a byte offset in the marked string is not a question
  // number.
  EXPECT_EQ(score.marked, "i\xC4\xB1");  // "iı"
}

TEST(ScoreSection, CountsEachSubjectUpToItsBoundaries) {
  const SubjectRanges ranges({30, 30, 25, 20, 5, 10});
  const std::u32string key(120, U'A');
  std::u32string answers(120, U'A');
  std::string marked(120, 'A');
  // The subjects end at 30, 60, 85, 105, 110 and 120. The wrong answers sit on both sides of the
  // first boundary, on the last question of the third subject and on both ends of the fifth, so a
  // boundary off by one moves a count.
  for (int wrongAt : {30, 31, 85, 106, 110}) {
    answers[wrongAt - 1] = U'B';
    marked[wrongAt - 1] = 'b';
  }
  const SectionScore score = scoreSection(key, answers, 120, &ranges);
  const AnswerTally expected[kSubjectCount] = {{29, 1}, {29, 1}, {24, 1}, {20, 0}, {3, 2}, {10, 0}};
  for (int s = 0; s < kSubjectCount; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(score.tally[s], expected[s]);
  }
  EXPECT_EQ(score.marked, marked);
  EXPECT_FALSE(score.stopped());
}

TEST(ScoreSection, PositionsOutsideSubjectsAreMarkedButNeverCountedOrStopped) {
  const SubjectRanges ranges({2, 0, 1, 0, 0, 0});  // positions 1-3 only
  // P at 4 and X at 5 lie past the last subject, so neither stops or counts; X at 3 is inside and
  // does count.
  const SectionScore score = scoreSection(U"ABXPX", U"ABBAC", 5, &ranges);
  EXPECT_FALSE(score.stopped());
  EXPECT_EQ(score.tally[0], (AnswerTally{2, 0}));
  EXPECT_EQ(score.tally[1], AnswerTally{});
  EXPECT_EQ(score.tally[2], (AnswerTally{1, 0}));
  EXPECT_EQ(score.marked, "ABBac");
}

TEST(ScoreSection, FaultyKeyStopsAndReusedResultStartsClean) {
  SectionScore score;
  scoreSection(U"ABPCD", U"ABCCD", 5, nullptr, score);
  EXPECT_TRUE(score.stopped());
  // The position counts from 1, and what was scored before it stays in the result.
  EXPECT_EQ(score.stoppedAt, 3);
  EXPECT_EQ(score.tally[0], (AnswerTally{2, 0}));
  EXPECT_EQ(score.marked, "AB");

  // The same object again: leftovers would show as five right and a marked string that starts with
  // the old AB.
  scoreSection(U"ABCCD", U"AB CA", 5, nullptr, score);
  EXPECT_FALSE(score.stopped());
  EXPECT_EQ(score.tally[0], (AnswerTally{3, 1}));
  EXPECT_EQ(score.marked, "AB Ca");
}

// Sheets mixing every kind of key and answer character, against a literal
// walk of the per-question rule.
TEST(ScoreSection, AgreesWithJudgingEachQuestion) {
  const std::u32string keyAlphabet = U"ABCDEFGHIJKLMNOXZ a?\u0130\u00c7";
  const std::u32string answerAlphabet = U"ABCDEabcdeI \u0130\u015e\u00c7*0";
  // The fixed seed repeats the same sheets in every run with one standard library; another
  // library's distribution may draw others.
  std::mt19937 random(7);
  const auto pick = [&](const std::u32string& alphabet) {
    return alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
  };
  // These add up to 105, so positions 106 to 120 are outside every subject.
  const SubjectRanges ranges({20, 25, 30, 15, 10, 5});
  SectionScore score;
  for (int sheet = 0; sheet < 400; ++sheet) {
    SCOPED_TRACE(sheet);
    std::u32string key, answers;
    const auto keyLength = std::uniform_int_distribution<int>(100, 120)(random);
    const auto answerLength = std::uniform_int_distribution<int>(100, 120)(random);
    // Odd sheets draw only valid key letters and are walked to the end; even ones include faulty
    // letters and often stop early.
    for (int i = 0; i < keyLength; ++i) key += sheet % 2 ? pick(U"ABCDEX ") : pick(keyAlphabet);
    for (int i = 0; i < answerLength; ++i) answers += pick(answerAlphabet);
    const SubjectRanges* subjects = sheet % 3 == 0 ? nullptr : &ranges;

    SectionScore expected;
    for (int position = 1; position <= 120; ++position) {
      const auto i = static_cast<std::size_t>(position - 1);
      const int subject = subjects ? subjects->subjectAt(position) : 0;
      const QuestionOutcome o = judgeQuestion(
          i < key.size() ? std::optional<char32_t>(key[i]) : std::nullopt,
          i < answers.size() ? std::optional<char32_t>(answers[i]) : std::nullopt, subject >= 0);
      if (o.count == QuestionOutcome::Count::Stop) {
        expected.stoppedAt = position;
        break;
      }
      // The subject can be negative here, but judgeQuestion then returns None, so it never becomes
      // an index.
      if (o.count == QuestionOutcome::Count::Right) ++expected.tally[subject].right;
      if (o.count == QuestionOutcome::Count::Wrong) ++expected.tally[subject].wrong;
      if (o.appended) text::appendUtf8(expected.marked, *o.appended);
    }
    // One result object serves all the sheets, so anything left from the previous sheet fails the
    // comparison.
    scoreSection(key, answers, 120, subjects, score);
    EXPECT_EQ(score.stoppedAt, expected.stoppedAt);
    EXPECT_EQ(score.tally, expected.tally);
    EXPECT_EQ(score.marked, expected.marked);
  }
}

}  // namespace
}  // namespace scoring
