#pragma once
// Whether a table holds the fields the program reads and writes in it. A
// table that lacks one is not used: the missing values would read as empty,
// and what was computed from them would be stored as if it were right.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"

namespace store {

// The operator's message for the first field of `wanted` that `table` of
// `db` lacks, names matched without regard to case and those in `appended`
// (which the program appends itself) passed over:
// "lum.mdb dosyasındaki sabit tablosunda dy alanı yok." Nothing when the
// table has them all, or when there is no such table.
std::optional<std::string> missingFieldMessage(const db::Database& db, std::string_view table,
                                               const std::vector<db::FieldDef>& wanted,
                                               const std::vector<std::string_view>& appended = {});

}  // namespace store
