/*
 * Turns the first worksheet of an xlsx file into rows of cells that a test can compare. sheetRows
 * takes the sheet's XML out of the archive, walks the row and cell tags in file order, and gives
 * each cell either a number or a text. It searches strings and does not parse XML, so it relies on
 * cells whose tag opens with their reference.
 */
#pragma once
// The cells of a written spreadsheet's first sheet, row by row, as a person
// sorting it would see them: texts, and numbers kept as numbers.
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "zip_entry.h"

namespace reports_testing {

struct Cell {
  int column = 0;  // 0 is column A
  std::string text;
  std::optional<double> number;
};
using SheetRow = std::vector<Cell>;

inline std::string unescaped(std::string s) {
  // The ampersand comes last: "&amp;lt;" must end as "&lt;", and decoding it first would go on to
  // make "<".
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [from, to] : entities) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) {
      s.replace(at, std::string(from).size(), to);
    }
  }
  return s;
}

// The text between `open`'s end and `close`, from `at`; empty when missing.
inline std::string between(const std::string& xml, std::size_t at, std::size_t end,
                           const char* open, const char* close) {
  std::size_t from = xml.find(open, at);
  if (from == std::string::npos || from >= end) return {};
  // Skipping to the next ">" lets the tag carry attributes, which is why callers pass "<v" and
  // "<t" unclosed.
  from = xml.find('>', from) + 1;
  return xml.substr(from, xml.find(close, from) - from);
}

inline std::vector<SheetRow> sheetRows(const std::string& xlsx) {
  const std::string xml = zipEntry(xlsx, "xl/worksheets/sheet1.xml");
  std::vector<SheetRow> rows;
  for (std::size_t row = xml.find("<row "); row != std::string::npos;
       row = xml.find("<row ", row + 1)) {
    const std::size_t rowEnd = xml.find("</row>", row);
    SheetRow cells;
    for (std::size_t c = xml.find("<c r=\"", row); c != std::string::npos && c < rowEnd;
         c = xml.find("<c r=\"", c + 1)) {
      Cell cell;
      // Letters are digits in base 26 with A as 1: "AB7" gives 1, then 1 * 26 + 2 = 28, and the
      // decrement below makes it 27.
      for (std::size_t i = c + 6; xml[i] >= 'A' && xml[i] <= 'Z'; ++i) {
        cell.column = cell.column * 26 + (xml[i] - 'A' + 1);
      }
      --cell.column;
      const std::size_t cellEnd = std::min(xml.find("</c>", c), rowEnd);
      const std::string value = between(xml, c, cellEnd, "<v", "</v>");
      double number = 0;
      if (!value.empty() &&
          std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc()) {
        cell.number = number;
      } else {
        cell.text = unescaped(between(xml, c, cellEnd, "<t", "</t>"));
      }
      cells.push_back(cell);
    }
    rows.push_back(cells);
  }
  return rows;
}

}  // namespace reports_testing
