#include "reports/ui/xlsx_export.h"

#include <locale.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <set>

#include "reports/number_format.h"

namespace reports::ui {

namespace {

// Cell columns: the left edges of the detail row's objects, so that every
// printed line puts its texts under the list's own columns.
std::vector<int> columnEdges(const std::vector<reports::PrintedBand>& bands) {
  const reports::PrintedBand* widest = nullptr;
  for (const reports::PrintedBand& b : bands) {
    if (b.kind == reports::SectionKind::Details) {
      widest = &b;
      break;
    }
    if (!widest || b.texts.size() > widest->texts.size()) widest = &b;
  }
  std::set<int> edges{0};
  if (widest)
    for (const reports::PrintedText& t : widest->texts) edges.insert(t.box.left);
  return {edges.begin(), edges.end()};
}

lxw_col_t columnOf(const std::vector<int>& edges, int left) {
  constexpr int kSlack = 100;  // twips: a heading and its value start a little apart
  const auto it = std::upper_bound(edges.begin(), edges.end(), left + kSlack);
  return static_cast<lxw_col_t>(it == edges.begin() ? 0 : (it - edges.begin()) - 1);
}

// The library writes numbers with printf, which follows the C locale that
// Qt sets from the operator's: under Turkish it would write 17,5 and spoil
// the file. This thread writes in the C locale while the guard lives.
class CNumbers {
 public:
  CNumbers() : c_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))) {
    if (c_) previous_ = uselocale(c_);
  }
  ~CNumbers() {
    if (!c_) return;
    uselocale(previous_);
    freelocale(c_);
  }
  CNumbers(const CNumbers&) = delete;
  CNumbers& operator=(const CNumbers&) = delete;

 private:
  locale_t c_;
  locale_t previous_ = LC_GLOBAL_LOCALE;
};

}  // namespace

bool writeXlsx(reports::Report& report, const std::filesystem::path& file, std::string* error) {
  const std::vector<reports::PrintedBand> bands = report.bandsForExport();
  const CNumbers numbers;
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;  // rows go out as they are written
  lxw_workbook* workbook = workbook_new_opt(file.string().c_str(), &options);
  if (!workbook) {
    if (error) *error = "cannot create " + file.string();
    return false;
  }
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  std::map<std::pair<int, bool>, lxw_format*> formats;  // by places and boldness
  auto numberFormat = [&](int decimals, bool bold) {
    lxw_format*& f = formats[{decimals, bold}];
    if (!f) {
      f = workbook_add_format(workbook);
      format_set_num_format(f, reports::spreadsheetNumberFormat(decimals).c_str());
      if (bold) format_set_bold(f);
    }
    return f;
  };
  lxw_format* bold = workbook_add_format(workbook);
  format_set_bold(bold);

  const std::vector<int> edges = columnEdges(bands);
  for (std::size_t c = 0; c < edges.size(); ++c) {
    const int next = c + 1 < edges.size() ? edges[c + 1] : edges[c] + 1200;
    worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), (next - edges[c]) / 110.0, nullptr);
  }

  lxw_row_t row = 0;
  lxw_error failure = LXW_NO_ERROR;
  for (const reports::PrintedBand& band : bands) {
    // One sheet row per printed line of the band.
    std::map<int, std::vector<const reports::PrintedText*>> lines;
    for (const reports::PrintedText& t : band.texts)
      if (!t.text.empty()) lines[t.box.top].push_back(&t);
    for (auto& [top, texts] : lines) {
      std::sort(texts.begin(), texts.end(), [](auto* a, auto* b) { return a->box.left < b->box.left; });
      std::map<lxw_col_t, std::string> joined;  // texts that share a cell
      for (const reports::PrintedText* t : texts) {
        const lxw_col_t col = columnOf(edges, t->box.left);
        if (t->number && !joined.count(col)) {
          failure = worksheet_write_number(sheet, row, col, *t->number, numberFormat(t->decimals, t->font.bold));
        } else {
          std::string& cell = joined[col];
          cell += (cell.empty() ? "" : " ") + t->text;
          failure = worksheet_write_string(sheet, row, col, cell.c_str(), t->font.bold ? bold : nullptr);
        }
        if (failure != LXW_NO_ERROR) break;
      }
      ++row;
    }
  }
  const lxw_error closed = workbook_close(workbook);
  if (failure == LXW_NO_ERROR) failure = closed;
  if (failure != LXW_NO_ERROR) {
    if (error) *error = lxw_strerror(failure);
    return false;
  }
  return true;
}

}  // namespace reports::ui
