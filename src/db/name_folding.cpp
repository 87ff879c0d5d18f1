/*
 * Folds only the bytes A to Z, so multibyte letters stay unchanged.
 */
#include "db/name_folding.h"

namespace db {

std::string foldName(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace db
