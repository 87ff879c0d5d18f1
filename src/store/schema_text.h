#pragma once
// The tables that ship with the databases are kept as schema text in the
// repository and built into fresh database files; see schema/*.schema.
//
//   table NAME              starts a table
//   field NAME TYPE [SIZE]  TYPE: text (with SIZE), single, double, integer, long, byte
//   index NAME FIELD...     an index on the table, keys in order
//   row                     adds one row with every field empty
//   # ...                   comment
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"

namespace store {

// A table of the text: its fields and indexes, and the empty rows it ships
// with.
struct SchemaTable {
  db::TableDef def;
  int rows = 0;
};

// The tables in the order the text gives them; false, with the line in
// `error`, when the text is malformed.
bool parseSchemaText(std::string_view schemaText, std::vector<SchemaTable>& tables,
                     std::string* error = nullptr);

bool applySchemaText(db::Database& db, std::string_view schemaText, std::string* error = nullptr);

}  // namespace store
