/*
 * Copies the records of a table into memory, so that values can later be read by row number and
 * field position without the table. The folded names stand in the same order as the given ones, so
 * a position found by name also fits each stored row.
 */
#include "reports/row_set.h"

#include "db/table.h"
#include "db/connection.h"

namespace reports {

namespace {

const db::Value kNull;

}  // namespace

RowSet::RowSet(std::vector<std::string> fields) : fields_(std::move(fields)) {
  folded_.reserve(fields_.size());
  for (const std::string& f : fields_) folded_.push_back(db::foldName(f));
}

RowSet RowSet::fromTable(db::Table& table) {
  std::vector<std::string> names;
  for (const db::FieldDef& f : table.fields()) names.push_back(f.name);
  RowSet rows(std::move(names));
  const int count = static_cast<int>(rows.fields_.size());
  // A failed move ends the copy just as the end of the table does, and the rows read so far are
  // kept.
  for (bool on = table.moveFirst(); on && !table.eof(); on = table.moveNext()) {
    std::vector<db::Value> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(table.get(i));
    rows.addRow(std::move(values));
  }
  return rows;
}

int RowSet::fieldIndex(std::string_view field) const {
  const std::string key = db::foldName(field);
  for (std::size_t i = 0; i < folded_.size(); ++i)
    if (folded_[i] == key) return static_cast<int>(i);
  return -1;
}

void RowSet::addRow(std::vector<db::Value> values) {
  // A short row is filled up with default values and a long one loses its tail, so value() can
  // check a position against the field count alone.
  values.resize(fields_.size());
  rows_.push_back(std::move(values));
}

const db::Value& RowSet::value(std::size_t row, int field) const {
  if (row >= rows_.size() || field < 0 || static_cast<std::size_t>(field) >= fields_.size()) return kNull;
  return rows_[row][static_cast<std::size_t>(field)];
}

}  // namespace reports
