/*
 * Turns running sums into a mean and sample deviation, and scales one score against them.
 */
#include "scoring/standard_score.h"

#include <cmath>

namespace scoring {

double RunningStats::mean() const { return n == 0 ? 0.0 : sum / static_cast<double>(n); }

double RunningStats::deviation() const {
  if (n <= 1) return 0.0;
  const auto count = static_cast<double>(n);
  const double spread = count * sumSquares - sum * sum;
  // Equal values can leave a rounding residue just below zero.
  if (spread <= 0) return 0.0;
  // For 2 and 4 the spread is 2·20 − 36 = 4, giving √(4/2) ≈ 1.41.
  return std::sqrt(spread / (count * (count - 1)));
}

double standardScore(double x, double mean, double deviation, double topWeightedScore) {
  const double denominator = 2 * (topWeightedScore - mean) - deviation;
  if (denominator == 0) return 0.0;
  // With mean 50, deviation 10 and top 80, x = 65 gives 70 + 30·20/50 = 82.
  const double z = 70 + 30 * (2 * (x - mean) - deviation) / denominator;
  return std::floor(100 * z) / 100;
}

}  // namespace scoring
