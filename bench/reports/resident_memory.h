#pragma once
// The memory the report benchmark holds, and the bound a preview must keep.
#include <fstream>
#include <iostream>
#include <string>

namespace bench {

// A preview open on up to this many rows stays under kPreviewLimitMb.
constexpr int kBoundedRows = 100000;
constexpr long kPreviewLimitMb = 100;

// Resident memory in kB, from the kernel's account of this process.
inline long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// A figure over its target is said beside the figures. It does not fail the
// run: a benchmark measures, and a loaded machine or a sanitizer build must
// not turn its smoke test red.
inline void sayIfOver(bool over, const char* what) {
  if (over) std::cout << "  over the target: " << what << '\n';
}

}  // namespace bench
