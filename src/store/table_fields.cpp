/*
 * Compares the field names a table has with a wanted list and words the message for the first gap,
 * in the order of that list.
 */
#include "store/table_fields.h"

#include <algorithm>

#include "db/name_folding.h"

namespace store {

std::optional<std::string> missingFieldMessage(const db::Database& db, std::string_view table,
                                               const std::vector<db::FieldDef>& wanted,
                                               const std::vector<std::string_view>& appended) {
  // No message here does not prove that the table exists; a caller that needs it must find that
  // out itself.
  if (!db.hasTable(table)) return std::nullopt;
  std::vector<std::string> present;
  for (const db::FieldDef& field : db.fields(table)) present.push_back(field.name);
  // Folds each candidate but expects `folded` to be folded already; generic because the two lists
  // hold different string types.
  const auto among = [](const auto& names, const std::string& folded) {
    return std::any_of(names.begin(), names.end(),
                       [&](const auto& name) { return db::foldName(name) == folded; });
  };
  for (const db::FieldDef& field : wanted) {
    const std::string folded = db::foldName(field.name);
    if (among(present, folded) || among(appended, folded)) continue;
    return db.file().filename().string() + " dosyasındaki " + std::string(table) + " tablosunda " +
           field.name + " alanı yok.";
  }
  return std::nullopt;
}

}  // namespace store
