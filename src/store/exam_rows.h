#pragma once
// The per-exam rows of sabit and cevap as the screens that edit them find and
// create them: by the exam number compared as text, the number bound as a
// value whatever quotes or brackets it holds.
#include <string>

#include "db/table.h"

namespace store {

// Makes the first row (in stored order) whose s_no equals the number the
// current row; false when there is none or the table has no rows.
bool findExamRow(db::Table& rows, const std::string& examNumber);

// Adds a row holding s_no alone and stores it; false when it could not be
// stored. The current row does not change.
bool addExamRow(db::Table& rows, const std::string& examNumber);

}  // namespace store
