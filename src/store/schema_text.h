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

#include "db/database.h"

namespace store {

bool applySchemaText(db::Database& db, std::string_view schemaText, std::string* error = nullptr);

}  // namespace store
