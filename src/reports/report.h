#pragma once
// A report object: one layout with its bound rows, run-time texts, record
// selection and format hooks. Before the first page it selects the rows,
// computes every aggregate in one pass (so a grand average prints the same on
// every page) and breaks the report into pages; a page's objects are resolved
// when the page is asked for, which is when its sections' format hooks run.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reports/layout.h"
#include "reports/printed_page.h"
#include "reports/row_set.h"

namespace reports {

// What a section's format hook decides for the layout's picture object at
// this printing of the section.
struct PictureFormat {
  enum class Choice { Designed, Replace, Suppress };
  Choice choice = Choice::Designed;
  PictureBytes picture;  // with Replace

  static PictureFormat designed() { return {}; }
  static PictureFormat replace(PictureBytes bytes) { return {Choice::Replace, std::move(bytes)}; }
  static PictureFormat suppress() { return {Choice::Suppress, nullptr}; }
};
using FormatHook = std::function<PictureFormat()>;

// The record selection the preview supplies: true keeps the row of table 1
// (its position in the bound rows). An empty selection keeps every row.
using RecordSelection = std::function<bool(const RowSet& rows, std::size_t row)>;

class Report {
 public:
  // Parses the layout's formulas; formulaErrors() tells what failed to parse
  // (such a formula prints empty).
  explicit Report(Layout layout);
  ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  const Layout& layout() const { return layout_; }
  const std::vector<std::string>& formulaErrors() const { return formulaErrors_; }

  // Table 1 is the report's rows; table 2 a one-row lookup joined to every
  // row (its first row only; no row gives empty fields). Binding again
  // replaces the rows and the pages.
  void bindTable(int number, RowSet rows);
  // The text of a named text object; an unknown name is ignored (false).
  bool setText(std::string_view objectName, std::string text);
  void setRecordSelection(RecordSelection selection);
  // The format hook of a section, by its name; false for an unknown name.
  bool setFormatHook(std::string_view sectionName, FormatHook hook);

  int pageCount();
  // Page `number`, from 1; runs the format hooks of its sections.
  PrintedPage page(int number);

  // The report's printed rows in print order, page headers and footers
  // only once: the rows a spreadsheet export writes.
  std::vector<PrintedBand> bandsForExport();

 private:
  struct Engine;
  void prepare();

  Layout layout_;
  std::vector<std::string> formulaErrors_;
  RowSet table1_;
  RowSet table2_;
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, FormatHook, std::less<>> hooks_;
  RecordSelection selection_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace reports
