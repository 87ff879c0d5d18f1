#pragma once
// The rows a report prints, copied out of a recordset at opening so that the
// window can let its database go at once. Rows keep their bound order: the
// report never sorts. Each field is held as one column of small cells (a
// kind and eight bytes) with its texts in one buffer, so a list of many rows
// costs little more than the values it prints.
#include <cstddef>
#include <cstdint>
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

  // Every row of `table` in the order of its current index, with only
  // `fields` (matched without regard to case; a field the table lacks is
  // left out and reads as missing).
  static RowSet fromTable(db::Table& table, const std::vector<std::string>& fields);

  const std::vector<std::string>& fields() const { return fields_; }
  // Position of a field, matched without regard to case; -1 when missing.
  int fieldIndex(std::string_view field) const;

  // Missing values are Null; values past the fields are dropped.
  void addRow(const std::vector<db::Value>& values);
  std::size_t size() const { return rows_; }
  bool empty() const { return rows_ == 0; }
  // Null for a missing row or field position.
  db::Value value(std::size_t row, int field) const;

 private:
  enum class Kind : std::uint8_t { Null, Text, Number, Single };
  struct Column {
    std::vector<Kind> kinds;
    // A number's bits, or a text's place in `texts`: its offset above the
    // low 24 bits, its length in them (a field holds at most 255
    // characters).
    std::vector<std::uint64_t> cells;
    std::string texts;
  };
  // `single`: a number read from a Single field, which prints with the
  // precision such a field holds.
  static void add(Column& column, const db::Value& value, bool single);

  std::vector<std::string> fields_;
  std::vector<std::string> folded_;
  std::vector<Column> columns_;
  std::size_t rows_ = 0;
};

}  // namespace reports
