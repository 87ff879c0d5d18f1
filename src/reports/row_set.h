#pragma once
// The rows a report prints, copied out of a recordset at opening so that the
// window can let its database go at once. Rows keep their bound order: the
// report never sorts.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "db/value.h"

namespace db {
class Table;
}

namespace reports {

class RowSet {
 public:
  RowSet() = default;
  explicit RowSet(std::vector<std::string> fields);

  // Every row of `table` from its first row in the order of its current
  // index, with all of the table's fields.
  static RowSet fromTable(db::Table& table);

  const std::vector<std::string>& fields() const { return fields_; }
  // Position of a field, matched without regard to case; -1 when missing.
  int fieldIndex(std::string_view field) const;

  void addRow(std::vector<db::Value> values);
  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  // Null for a missing field position.
  const db::Value& value(std::size_t row, int field) const;

 private:
  std::vector<std::string> fields_;
  std::vector<std::string> folded_;
  std::vector<std::vector<db::Value>> rows_;
};

}  // namespace reports
