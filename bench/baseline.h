#pragma once
// What an evaluation is measured against: reading the same reader file and
// inserting one row per sheet, in one transaction, into a fresh table with
// the mode's results layout and all its indexes.
#include <filesystem>
#include <string>

#include "db/database.h"

namespace bench {

// The mode's results table with all its indexes; made before the clock
// starts, as the evaluation it is held against finds its table made.
bool createBaselineTable(db::Database& db, bool tevo, const std::string& table);

// The sheet's own fields go into their results columns (name, number or
// group and student number, booklet, answers) with the exam number; the
// number of rows inserted, or -1 when the table or file cannot be opened.
long long insertSheets(db::Database& db, bool tevo, const std::filesystem::path& readerFile,
                       const std::string& table);

}  // namespace bench
