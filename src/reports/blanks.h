#pragma once
// Leading and trailing blanks removed, as the layouts' trim and the titles'
// exam number want it (blanks only: the stored texts are blank-padded).
#include <string>
#include <string_view>

namespace reports {

inline std::string trimBlanks(std::string_view s) {
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

}  // namespace reports
