#pragma once
// Table-definition tools for exam layouts the program does not evaluate: the
// four-subject results table, the per-subject detail fields, and appending or
// deleting one field of a table.
#include <string_view>

#include "db/database.h"
#include "store/operator_console.h"

namespace store {

db::TableDef fourSubjectResultTableDef(std::string_view name);  // 90 fields, 20 indexes
// The 107 fields addSubjectDetailFields appends, in order.
std::vector<db::FieldDef> subjectDetailFields();

// Stops at its first failing step, like the other creating operations.
bool createFourSubjectResultTable(db::Database& mainDb, std::string_view name);
// Appends each detail field the table lacks; silent about the rest. False,
// at once, when the engine could not write one (a full disk, a lock).
bool addSubjectDetailFields(db::Database& mainDb, std::string_view table);

// A table definition as handed to appendDeleteField: a table of an open
// database. Without one the operation is refused with a message.
struct TableRef {
  db::Database* db = nullptr;
  std::string table;
};
// command is "APPEND" or "DELETE", compared exactly; anything else does
// nothing. typeCode and size are used by "APPEND" only. A refused definition
// (a duplicate name, no such field) is silent; a change the engine could not
// write is reported with its reason.
void appendDeleteField(const TableRef* tableDef, std::string_view command, std::string_view name,
                       int typeCode, int size, OperatorConsole& console);

}  // namespace store
