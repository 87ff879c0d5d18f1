#pragma once
// The most memory the process has held so far, to show what a step grows
// with.
#include <sys/resource.h>

namespace bench {

inline double peakRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

}  // namespace bench
