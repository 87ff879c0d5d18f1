#pragma once
// One file out of a zip archive (a spreadsheet is one); empty when it is
// missing or the archive is not whole.
#include <string>

#include "reports/ui/zip_reading.h"

namespace reports_testing {

inline std::string zipEntry(const std::string& archive, const std::string& name) {
  std::string out;
  const bool whole =
      reports::ui::readZip(archive, [&](const std::string& entry, std::string_view piece) {
        if (entry == name) out.append(piece);
      });
  return whole ? out : std::string();
}

}  // namespace reports_testing
