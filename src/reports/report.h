#pragma once
// A report object: one layout with its bound rows, run-time texts, record
// selection and format hooks. Before the first page it selects the rows and
// computes every aggregate in one pass (so a grand average prints the same on
// every page). Pages are laid out as far as they are asked for, keeping only
// where each page starts, so the first page shows before the last is known;
// a page's objects are resolved when the page is asked for, which is when its
// sections' format hooks run.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/formula.h"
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
// (its position in the bound rows), of which it sees the fields the bound
// rows hold. An empty selection keeps every row.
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
  // The fields of table `number` that the layout prints, groups on or
  // computes with: all a bound row set needs to hold.
  std::vector<std::string> fieldsRead(int number) const;
  // The text of a named text object; an unknown name is ignored (false).
  bool setText(std::string_view objectName, std::string text);
  void setRecordSelection(RecordSelection selection);
  // The format hook of a section, by its name; false for an unknown name.
  bool setFormatHook(std::string_view sectionName, FormatHook hook);

  // Lays out every page that is not laid out yet.
  int pageCount();
  // The number of pages once all are laid out; nullopt before.
  std::optional<int> knownPageCount();
  // Lays out the pages up to page `number`; the number of pages laid out,
  // fewer than `number` only when the report has fewer.
  int layOutTo(int number);
  // Page `number`, from 1, laid out as far as needed; runs the format hooks
  // of its sections.
  PrintedPage page(int number);

  // The report's printed rows in print order, page headers and footers
  // only once: the rows a spreadsheet export writes.
  std::vector<PrintedBand> bandsForExport();

 private:
  struct Engine;
  void prepare();

  Layout layout_;
  // Parsed once, in the layout's order; nullopt for one that failed.
  std::vector<std::optional<Formula>> formulas_;
  std::vector<std::string> formulaErrors_;
  std::vector<std::string> fieldsRead_[2];
  RowSet table1_;
  RowSet table2_;
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, FormatHook, std::less<>> hooks_;
  RecordSelection selection_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace reports
