#pragma once
// Rows of a mode's results table with every field filled, for the layouts
// read back or drawn: names padded with blanks as the table pads them, the
// first half of the candidates in group 1, the rest in group 2.
#include <algorithm>
#include <string>
#include <vector>

#include "db/table_def.h"
#include "reports/row_set.h"

namespace reports_testing {

inline std::string candidateName(int i) {
  return "ADAY " + std::string(i < 9 ? "0" : "") + std::to_string(i + 1);
}

inline reports::RowSet filledResults(const db::TableDef& def, int count) {
  std::vector<std::string> names;
  for (const db::FieldDef& f : def.fields) names.push_back(f.name);
  reports::RowSet rows(names);
  for (int i = 0; i < count; ++i) {
    std::vector<db::Value> values;
    int n = 0;
    for (const db::FieldDef& f : def.fields) {
      ++n;
      if (f.name == "E_Adi") {
        values.emplace_back(candidateName(i) + "   ");
      } else if (f.name == "E_Grno") {
        values.emplace_back(i < count / 2 ? "1" : "2");
      } else if (f.type == db::FieldType::Text) {
        values.emplace_back(std::string(static_cast<std::size_t>(std::min(f.size, 3)), 'B'));
      } else {
        values.emplace_back((i * 7 + n * 3) % 40 +
                            (n % 4) * 0.25);  // counts and scores of a real exam's size
      }
    }
    rows.addRow(values);
  }
  return rows;
}

}  // namespace reports_testing
