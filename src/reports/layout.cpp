/*
 * Finds sections by linear scan, first match or null; the pointers refer into `sections`, so
 * growing that vector can invalidate them.
 */
#include "reports/layout.h"

namespace reports {

Section* Layout::section(SectionKind kind) {
  for (Section& s : sections) {
    if (s.kind == kind) return &s;
  }
  return nullptr;
}

const Section* Layout::section(SectionKind kind) const {
  for (const Section& s : sections) {
    if (s.kind == kind) return &s;
  }
  return nullptr;
}

// The name must match exactly, including case.
Section* Layout::section(const std::string& name) {
  for (Section& s : sections) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

}  // namespace reports
