#pragma once
// The tables the program creates itself: each exam's results table in the
// layout of its mode, the student table, and the upgrades that older TEVO
// tables receive. Creation stops at its first failing step; what was done
// before that step stays.
#include <optional>
#include <string>
#include <string_view>

#include "db/database.h"

namespace store {

// The results table of an exam: "arv" followed by the exam number exactly as
// the operator typed it.
std::string resultTableName(std::string_view examNumber);

// What a failed write to a results table could not store, the first half of
// its message.
inline constexpr const char* kResultsNotStored = "Sonuç tablosuna yazılamadı";

// TEVO: 62 fields, 10 indexes. E_Kit holds the booklet of the sheet that
// section 1 was scored from, E_KitFen that of section 2.
db::TableDef mainResultTableDef(std::string_view name);
db::TableDef courseResultTableDef(std::string_view name);  // Lumora: 53 fields, 5 indexes
db::TableDef studentTableDef();                            // Ogrenci

// Appends the table, then its indexes one by one; false at the first failure.
bool createTableWithIndexes(db::Database& db, const db::TableDef& def);

bool createMainResultTable(db::Database& mainDb, std::string_view name);
bool createCourseResultTable(db::Database& courseDb, std::string_view name);
// Creates Ogrenci when it is missing; changes nothing when it exists.
bool createStudentTable(db::Database& courseDb);

// Upgrades, silent by design: a missing table or one that already has the
// field or index is left as it is. False only when the upgrade was needed
// and could not be written.
bool ensureBookletField(db::Database& mainDb, std::string_view table);
// E_Kit, then E_KitFen, each appended when the results table lacks it.
bool ensureResultBookletFields(db::Database& mainDb, std::string_view table);
bool ensureNumaraIndex(db::Database& mainDb, std::string_view table);

// The message for the first field of its layout that an exam's results table
// lacks (see table_fields.h), the booklet fields that the upgrades append
// passed over; nothing when it has them all or does not exist yet. The
// report layouts read the whole layout, the evaluations most of it.
std::optional<std::string> missingMainResultField(const db::Database& mainDb,
                                                  std::string_view table);
std::optional<std::string> missingCourseResultField(const db::Database& courseDb,
                                                    std::string_view table);

}  // namespace store
