#pragma once
// Standard scores place a candidate's weighted score against everyone who
// took the same exam: the mean maps to 70 less a share of the deviation, and
// the top weighted score of the exam sets the scale.

namespace scoring {

// Sums kept while candidates are read one by one, so the mean and deviation
// are known after a single pass over a batch.
struct RunningStats {
  long long n = 0;
  double sum = 0;
  double sumSquares = 0;

  void add(double x) {
    ++n;
    sum += x;
    sumSquares += x * x;
  }
  // 0 with no values.
  double mean() const;
  // Sample deviation; 0 for fewer than two values or when all are equal.
  double deviation() const;
};

// 70 + 30·(2(x − mean) − deviation) / (2(top − mean) − deviation), floored
// to hundredths; 0 when the divisor is 0 (e.g. the only candidate has the
// top score). Feed it the stored (single-precision) values so that the
// result matches what was computed for the other candidates.
double standardScore(double x, double mean, double deviation, double topWeightedScore);

}  // namespace scoring
