/*
 * Stores rows column by column and rebuilds a value from its kind and cell on demand. Both filling
 * paths, the table scan and addRow, go through add, which appends one kind and one cell per call,
 * so a row number indexes every column alike. The row count rises only after a row's cells are in,
 * and value checks against it before touching a column.
 */
#include "reports/row_set.h"

#include <algorithm>
#include <bit>

#include "db/name_folding.h"
#include "db/table.h"

namespace reports {

RowSet::RowSet(std::vector<std::string> fields)
    : fields_(std::move(fields)), columns_(fields_.size()) {
  folded_.reserve(fields_.size());
  for (const std::string& f : fields_) folded_.push_back(db::foldName(f));
}

RowSet RowSet::fromTable(db::Table& table, const std::vector<std::string>& fields) {
  std::vector<int> positions;
  std::vector<std::string> names;
  std::vector<bool> single;
  for (const std::string& field : fields) {
    const int position = table.fieldIndex(field);
    // A repeated field, even in different case, resolves to a position already taken and is
    // skipped, so positions, names and single stay parallel.
    if (position < 0 ||
        std::find(positions.begin(), positions.end(), position) != positions.end()) {
      continue;
    }
    const db::FieldDef& def = table.fields()[static_cast<std::size_t>(position)];
    positions.push_back(position);
    names.push_back(def.name);
    single.push_back(def.type == db::FieldType::Single);
  }
  RowSet rows(std::move(names));
  // One statement over the rows in index order, fetching just these fields.
  // A walk the engine stops part way leaves the rows read so far.
  table.scanIndexOrder(positions, [&](const std::vector<db::Value>& values) {
    // The index i ties together the scanned value, its column and its Single flag, so the three
    // lists must keep one order.
    for (std::size_t i = 0; i < values.size(); ++i) add(rows.columns_[i], values[i], single[i]);
    ++rows.rows_;
  });
  // The columns grew by doubling; they hold the rows for as long as the
  // report is open.
  for (Column& column : rows.columns_) {
    column.kinds.shrink_to_fit();
    column.cells.shrink_to_fit();
    column.texts.shrink_to_fit();
  }
  return rows;
}

int RowSet::fieldIndex(std::string_view field) const {
  const std::string key = db::foldName(field);
  for (std::size_t i = 0; i < folded_.size(); ++i) {
    if (folded_[i] == key) return static_cast<int>(i);
  }
  return -1;
}

void RowSet::add(Column& column, const db::Value& value, bool single) {
  if (const std::string* text = value.textIf()) {
    column.kinds.push_back(Kind::Text);
    // With 10 bytes already in texts, a 3-byte text gets the cell 10 << 24 | 3. The offset is
    // taken before the append below moves the end.
    column.cells.push_back(static_cast<std::uint64_t>(column.texts.size()) << 24 | text->size());
    column.texts += *text;
  } else if (value.isNumber()) {
    column.kinds.push_back(single ? Kind::Single : Kind::Number);
    column.cells.push_back(std::bit_cast<std::uint64_t>(value.number()));
  } else {
    column.kinds.push_back(Kind::Null);
    column.cells.push_back(0);
  }
}

void RowSet::addRow(const std::vector<db::Value>& values) {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    // A short row is padded with Null so that no column falls behind the others.
    add(columns_[i], i < values.size() ? values[i] : db::Value(), false);
  }
  ++rows_;
}

db::Value RowSet::value(std::size_t row, int field) const {
  // Accepts the -1 of fieldIndex, so callers can pass a missing field's position straight on and
  // get Null.
  if (row >= rows_ || field < 0 || static_cast<std::size_t>(field) >= columns_.size()) return {};
  const Column& column = columns_[static_cast<std::size_t>(field)];
  const std::uint64_t cell = column.cells[row];
  switch (column.kinds[row]) {
    case Kind::Text:
      return db::Value(std::string_view(column.texts).substr(cell >> 24, cell & 0xFFFFFF));
    case Kind::Number:
      return db::Value(std::bit_cast<double>(cell));
    case Kind::Single:
      return db::Value::single(std::bit_cast<double>(cell));
    case Kind::Null:
      break;
  }
  return {};
}

}  // namespace reports
