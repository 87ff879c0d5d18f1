/*
 * Turns a row count into a whole percentage from 0 to 99, rounded down, or into nullopt.
 */
#include "app/progress_percentage.h"

#include <cmath>

namespace app {

std::optional<int> progressPercentage(double done, double total) {
  if (total == 0 || std::isnan(total)) return std::nullopt;
  const double q = done / total;
  const double p = std::floor(100.0 * q);
  // Negated so that a NaN quotient fails the test too.
  if (!(p >= 0 && p < 100)) return std::nullopt;
  return static_cast<int>(p);
}

}  // namespace app
