#pragma once
// What an evaluation is measured against: reading the same reader file and
// inserting one row per sheet, in one transaction, into a fresh table with
// the mode's results layout and all its indexes.
#include <filesystem>
#include <string>

#include "db/database.h"

namespace bench {

// The sheet's own fields go into their results columns (name, number or
// group and student number, booklet, answers) with the exam number; the
// number of rows inserted, or -1 when the table could not be made.
long long insertSheetsIntoFreshTable(db::Database& db, bool tevo,
                                     const std::filesystem::path& readerFile,
                                     const std::string& table);

}  // namespace bench
