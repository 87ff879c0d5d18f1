#pragma once
// The generator behind the generated batches: splitmix64, with whole
// numbers in a range drawn by rejection. The standard library's
// distributions are left alone on purpose: each library draws them its own
// way, and a batch must be the same bytes on every toolchain for the same
// seed, since a test holds what is evaluated from it to recorded digests.
#include <cstdint>

namespace bench {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // A whole number from `low` to `high`, both included, each as likely:
  // draws that fall in the last, incomplete run of the span are drawn again.
  long long between(long long low, long long high) {
    const std::uint64_t span =
        static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    if (span == 0) return static_cast<long long>(next());  // the whole 64-bit range
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = next();
    while (draw >= limit) draw = next();
    return static_cast<long long>(static_cast<std::uint64_t>(low) + draw % span);
  }

 private:
  std::uint64_t state_;
};

}  // namespace bench
