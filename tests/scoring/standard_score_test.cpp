/*
 * Checks the running sums behind mean and sample deviation and the score built on them. Values are
 * added one by one to RunningStats, whose mean and deviation then go to standardScore with a
 * candidate's weighted score and the top score. The expected numbers agree with 70 + 30 · (2(x −
 * mean) − deviation) / (2(top − mean) − deviation), floored to hundredths, and with 0 where the
 * divisor is 0.
 */
#include "scoring/standard_score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace scoring {
namespace {

// Weighted scores come back from the database as 4-byte floats.
double stored(double value) { return static_cast<float>(value); }

RunningStats statsOf(std::initializer_list<double> values) {
  RunningStats stats;
  for (double v : values) stats.add(v);
  return stats;
}

TEST(StandardScore, FourCandidates) {
  const RunningStats stats = statsOf({stored(50), stored(60), stored(70), stored(80)});
  ASSERT_EQ(stats.n, 4);
  EXPECT_DOUBLE_EQ(stats.mean(), 65.0);
  EXPECT_NEAR(stats.deviation(), 12.9099, 1e-4);

  const double top = stored(84);
  const struct {
    double x;
    float expected;
  } cases[] = {{50, 18.69f}, {60, 42.6f}, {70, 66.52f}, {80, 90.43f}};
  // For x = 50: 2(50 − 65) − 12.91 = −42.91 and 2(84 − 65) − 12.91 = 25.09, so the score is 70 −
  // 30 · 42.91 / 25.09 = 18.69.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    const double score = standardScore(stored(c.x), stats.mean(), stats.deviation(), top);
    EXPECT_FLOAT_EQ(static_cast<float>(score), c.expected);
  }
}

TEST(StandardScore, SingleCandidate) {
  const RunningStats stats = statsOf({stored(47.3)});
  EXPECT_DOUBLE_EQ(stats.deviation(), 0.0);
  EXPECT_DOUBLE_EQ(standardScore(stored(47.3), stats.mean(), stats.deviation(), stored(90)), 70.0);
  // The only candidate holds the top score: nothing to scale against.
  EXPECT_DOUBLE_EQ(standardScore(stored(47.3), stats.mean(), stats.deviation(), stored(47.3)), 0.0);
}

TEST(StandardScore, FloorsToHundredthsTowardMinusInfinity) {
  // With mean 0, deviation 0 and top 30 the score is 70 + x.
  const struct {
    double x;
    double expected;
  } cases[] = {{20.4345, 90.43}, {20.4389, 90.43}, {-73.141, -3.15}, {-70.0, 0.0}, {0.0, 70.0}};
  // −73.141 gives −3.141, which floors to −3.15; cutting off the digits would give −3.14.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_DOUBLE_EQ(standardScore(c.x, 0, 0, 30), c.expected);
  }
}

TEST(StandardScore, ZeroDivisorGivesZero) {
  EXPECT_DOUBLE_EQ(standardScore(10, 5, 0, 5), 0.0);
  EXPECT_DOUBLE_EQ(standardScore(10, 0, 2, 1), 0.0);  // 2(top - mean) equals the deviation
}

TEST(RunningStats, EmptyAndEqualValues) {
  const RunningStats empty;
  EXPECT_DOUBLE_EQ(empty.mean(), 0.0);
  EXPECT_DOUBLE_EQ(empty.deviation(), 0.0);

  // These sums leave N·Q − S² a hair below zero.
  for (const auto& [value, count] :
       {std::pair{0.7, 5}, std::pair{12.345, 3}, std::pair{33.3, 13}}) {
    SCOPED_TRACE(value);
    RunningStats stats;
    for (int i = 0; i < count; ++i) stats.add(value);
    // Makes sure the rounding error is really there: the square root of a negative number would be
    // NaN, not 0.
    ASSERT_LT(count * stats.sumSquares - stats.sum * stats.sum, 0.0);
    EXPECT_EQ(stats.deviation(), 0.0);
    EXPECT_NEAR(stats.mean(), value, 1e-12);
  }
}

TEST(RunningStats, SampleDeviation) {
  const RunningStats stats = statsOf({2, 4, 4, 4, 5, 5, 7, 9});
  // The squared distances from 5 add up to 32 and are divided by n − 1 = 7, not by 8.
  EXPECT_DOUBLE_EQ(stats.mean(), 5.0);
  EXPECT_DOUBLE_EQ(stats.deviation(), std::sqrt(32.0 / 7.0));
}

}  // namespace
}  // namespace scoring
