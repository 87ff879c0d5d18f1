#pragma once
// Field names, table aliases and formula words match without regard to case;
// they are plain ASCII, so only A-Z fold.
#include <string>
#include <string_view>

namespace reports {

inline std::string asciiLower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace reports
