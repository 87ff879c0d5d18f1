/*
 * Builds the hook that picks the outcome for the picture: suppressed, as designed, or replaced by
 * the file's bytes.
 */
#include "reports/logo_rule.h"

#include <fstream>
#include <iterator>

namespace reports {

FormatHook logoRule(bool logoOnLists, std::filesystem::path logoFile) {
  if (!logoOnLists) return [] { return PictureFormat::suppress(); };
  return [file = std::move(logoFile)] {
    std::ifstream in(file, std::ios::binary);
    if (!in) return PictureFormat::designed();
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                             std::istreambuf_iterator<char>());
    // An empty file opens without error, so it is tested separately and keeps the designed
    // picture.
    if (in.bad() || bytes->empty()) return PictureFormat::designed();
    return PictureFormat::replace(std::move(bytes));
  };
}

}  // namespace reports
