#include "reports/ui/xlsx_export.h"

#include <locale.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "reports/number_format.h"
#include "reports/ui/zip_reading.h"
#include "store/replacement_file.h"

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
  // A text left of the first column still goes in column A.
  std::set<int> edges;
  if (widest) {
    for (const reports::PrintedText& t : widest->texts) edges.insert(t.box.left);
  }
  if (edges.empty()) edges.insert(0);
  return {edges.begin(), edges.end()};
}

// Trailing blanks print as nothing (a name padded to its field's width);
// leading ones place the text, as in the card's question ruler.
std::string trimmed(const std::string& text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

using Line = std::vector<const reports::PrintedText*>;

// The printed lines of a band, top to bottom, each left to right: texts
// whose heights overlap stand on one line, although a smaller font sits
// lower. Where a heading stands over another of the same column (the upper
// line of a two-line heading, see lowerLineOf) the writer joins it to the
// one below, so that one row of the sheet names every column.
std::vector<Line> linesOf(const reports::PrintedBand& band) {
  Line texts;
  for (const reports::PrintedText& t : band.texts) {
    if (t.number || !trimmed(t.text).empty()) texts.push_back(&t);
  }
  std::stable_sort(texts.begin(), texts.end(),
                   [](auto* a, auto* b) { return a->box.top < b->box.top; });
  std::vector<Line> lines;
  int bottom = 0;
  for (const reports::PrintedText* t : texts) {
    if (lines.empty() || t->box.top >= bottom) {
      lines.emplace_back();
      bottom = t->box.top + t->box.height;
    }
    lines.back().push_back(t);
    bottom = std::max(bottom, t->box.top + t->box.height);
  }
  for (Line& line : lines) {
    std::stable_sort(line.begin(), line.end(),
                     [](auto* a, auto* b) { return a->box.left < b->box.left; });
  }
  return lines;
}

// `upper` stands over `lower` as one heading: the same column, the boxes
// stacked close.
bool stackedHeading(const reports::PrintedText& upper, const reports::PrintedText& lower) {
  constexpr int kStackGap = 40;  // twips
  const int gap = lower.box.top - (upper.box.top + upper.box.height);
  return !upper.number && !lower.number && upper.box.left == lower.box.left &&
         upper.box.width == lower.box.width && gap >= 0 && gap < kStackGap;
}

// The text of line `l + 1` of which `t` of line `l` is the upper line, or
// nullptr. Two printed lines make one heading only in a band that heads the
// rows (a report, page or group header), where a block title stands over its
// column's heading, and only where both lines hold several headings (a
// title line stands alone). A details band prints rows: each of its lines is
// one, however close they stack (the card's key line over its answer line).
const reports::PrintedText* lowerLineOf(const reports::PrintedBand& band,
                                        const std::vector<Line>& lines, std::size_t l,
                                        const reports::PrintedText& t) {
  const bool heading = band.kind == reports::SectionKind::ReportHeader ||
                       band.kind == reports::SectionKind::PageHeader ||
                       band.kind == reports::SectionKind::GroupHeader;
  if (!heading || l + 1 >= lines.size() || lines[l].size() < 2 || lines[l + 1].size() < 2) {
    return nullptr;
  }
  const auto under = std::find_if(lines[l + 1].begin(), lines[l + 1].end(),
                                  [&](auto* u) { return stackedHeading(t, *u); });
  return under == lines[l + 1].end() ? nullptr : *under;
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

// Every part of the written archive is whole: the library tells nothing of
// a failed write to its temporary files or to the archive itself, so what
// was written is read back. Each XML part must close its root element.
bool wholeSpreadsheet(const std::string& file) {
  struct Part {
    std::string head, tail;
  };
  std::map<std::string, Part> parts;
  const bool read = readZip(file, [&](const std::string& entry, std::string_view piece) {
    Part& p = parts[entry];
    if (p.head.size() < 512) p.head.append(piece.substr(0, 512 - p.head.size()));
    p.tail.append(piece);
    if (p.tail.size() > 256) p.tail.erase(0, p.tail.size() - 256);
  });
  if (!read || parts.empty()) return false;
  for (const auto& [name, part] : parts) {
    if (!name.ends_with(".xml") && !name.ends_with(".rels")) continue;
    std::size_t at = part.head.find("?>");
    at = part.head.find('<', at == std::string::npos ? 0 : at + 2);
    if (at == std::string::npos) return false;
    const std::size_t nameEnd = part.head.find_first_of(" \t\r\n/>", at + 1);
    if (nameEnd == std::string::npos) return false;
    const std::string closing = "</" + part.head.substr(at + 1, nameEnd - at - 1) + ">";
    std::string_view tail = part.tail;
    while (!tail.empty() && std::isspace(static_cast<unsigned char>(tail.back()))) {
      tail.remove_suffix(1);
    }
    if (!tail.ends_with(closing)) return false;
  }
  return true;
}

}  // namespace

bool writeXlsx(reports::Report& report, const std::filesystem::path& file, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // The chosen file is replaced only by a whole spreadsheet.
  store::ReplacementFile out(file);
  if (out.failed()) return fail(out.error());
  const std::vector<reports::PrintedBand> bands = report.bandsForExport();
  const CNumbers numbers;
  // The library keeps the rows in temporary files until it closes: beside
  // the destination they need the destination's disk, not another one.
  std::string folder =
      (file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path()).string();
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;  // rows go out as they are written
  options.tmpdir = folder.data();
  lxw_workbook* workbook = workbook_new_opt(out.temporaryPath().c_str(), &options);
  if (!workbook) return fail("cannot create " + file.string());
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  std::map<std::pair<int, bool>, lxw_format*> formats;  // by places and boldness
  auto numberFormat = [&](int decimals, bool bold) {
    lxw_format*& f = formats[{decimals, bold}];
    if (!f) {
      f = workbook_add_format(workbook);
      if (!f) return f;
      format_set_num_format(f, reports::spreadsheetNumberFormat(decimals).c_str());
      if (bold) format_set_bold(f);
    }
    return f;
  };
  lxw_format* bold = workbook_add_format(workbook);
  if (!sheet || !bold) {
    workbook_close(workbook);
    return fail(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED));
  }
  format_set_bold(bold);
  lxw_error failure = LXW_NO_ERROR;

  const std::vector<int> edges = columnEdges(bands);
  for (std::size_t c = 0; c < edges.size(); ++c) {
    const int next = c + 1 < edges.size() ? edges[c + 1] : edges[c] + 1200;
    if (failure == LXW_NO_ERROR) {
      failure = worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                     (next - edges[c]) / 110.0, nullptr);
    }
  }

  lxw_row_t row = 0;
  for (const reports::PrintedBand& band : bands) {
    if (failure != LXW_NO_ERROR) break;
    // One sheet row per printed line of the band.
    const std::vector<Line> lines = linesOf(band);
    // The upper lines of a heading, joined, by the text they stand over.
    std::map<const reports::PrintedText*, std::string> above;
    for (std::size_t l = 0; l < lines.size(); ++l) {
      std::map<lxw_col_t, std::string> joined;  // texts that share a cell
      bool wrote = false;
      for (const reports::PrintedText* t : lines[l]) {
        if (failure != LXW_NO_ERROR) break;
        std::string text = trimmed(t->text);
        if (auto upper = above.find(t); upper != above.end()) text = upper->second + " " + text;
        if (const reports::PrintedText* under = lowerLineOf(band, lines, l, *t)) {
          above[under] = text;
          continue;
        }
        const lxw_col_t col = columnOf(edges, t->box.left);
        wrote = true;
        if (t->number && !joined.count(col)) {
          failure = worksheet_write_number(sheet, row, col, *t->number,
                                           numberFormat(t->decimals, t->font.bold));
        } else {
          std::string& cell = joined[col];
          cell += (cell.empty() ? "" : " ") + text;
          failure =
              worksheet_write_string(sheet, row, col, cell.c_str(), t->font.bold ? bold : nullptr);
        }
      }
      if (wrote) ++row;
    }
  }
  const lxw_error closed = workbook_close(workbook);
  if (failure == LXW_NO_ERROR) failure = closed;
  if (failure != LXW_NO_ERROR) return fail(lxw_strerror(failure));
  if (!wholeSpreadsheet(out.temporaryPath())) return fail("incomplete " + file.string());
  if (!out.commit()) return fail(out.error());
  return true;
}

}  // namespace reports::ui
