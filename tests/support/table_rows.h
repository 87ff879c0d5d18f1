#pragma once
// Every row of a table as stored, read through a connection of the test's
// own, field name to value.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "db/table.h"
#include "support/temp_folder.h"

namespace testing_support {

using Row = std::map<std::string, db::Value>;

inline std::vector<Row> tableRows(const std::filesystem::path& file, const std::string& table) {
  auto db = openOrFail(file);
  std::vector<Row> out;
  if (!db) return out;
  auto t = db->openTable(table);
  if (!t) return out;
  for (bool on = t->moveFirst(); on; on = t->moveNext()) {
    Row row;
    for (const db::FieldDef& f : t->fields()) row[f.name] = t->get(f.name);
    out.push_back(std::move(row));
  }
  return out;
}

// Adds one row holding `values`.
inline void addRow(const std::filesystem::path& file, const std::string& table, const Row& values) {
  auto db = openOrFail(file);
  auto t = db->openTable(table);
  ASSERT_TRUE(t && t->addNew());
  for (const auto& [field, value] : values) ASSERT_TRUE(t->set(field, value)) << field;
  ASSERT_TRUE(t->update());
}

}  // namespace testing_support
