/*
 * Cuts fixed-width lines into fields and builds such lines again from fields. Both directions walk
 * the same layout table, so field order and column offsets agree, and each applies its own default
 * for the booklet. Text is decoded from or encoded to code page 1254 one field at a time.
 */
#include "sheets/sheet_line.h"

#include "scoring/reader_file.h"
#include "text/cp1254.h"
#include "text/utf8.h"

namespace sheets {

namespace {

const std::vector<LineField> kMainFields = {
    {"E_Adi", 20}, {"E_Grno", 11}, {"E_CevSos", 120}, {"E_CevFen", 120}, {"E_Kit", 1}};
const std::vector<LineField> kCourseFields = {
    {"E_Adi", 20}, {"E_Grno", 3}, {"E_DERNO", 5}, {"E_Kt", 1}, {"E_CevSos", 100}};

bool isTevo(store::Mode mode) { return mode == store::Mode::Tevo; }

}  // namespace

const std::vector<LineField>& lineFields(store::Mode mode) {
  return isTevo(mode) ? kMainFields : kCourseFields;
}

std::size_t lineWidth(store::Mode mode) {
  return isTevo(mode) ? scoring::kMainLineWidth : scoring::kCourseLineWidth;
}

// Indexes into the two tables above; they must change together with the field order.
std::size_t bookletField(store::Mode mode) { return isTevo(mode) ? 4 : 3; }

bool cutSheetLine(store::Mode mode, std::string_view line, std::vector<std::string>& fields) {
  if (line.empty()) return false;
  const auto& layout = lineFields(mode);
  fields.resize(layout.size());
  std::size_t column = 0;
  for (std::size_t f = 0; f < layout.size(); ++f) {
    // The guard is needed because substr throws when the start lies past the end of the line.
    const std::string_view bytes =
        column < line.size() ? line.substr(column, layout[f].width) : std::string_view();
    fields[f] = text::decodeCp1254(bytes);
    column += layout[f].width;
  }
  std::string& booklet = fields[bookletField(mode)];
  if (isTevo(mode)) {
    // The booklet is the last column, so a line of 271 bytes lacks it and gets "A".
    if (line.size() < lineWidth(mode)) booklet = "A";
  } else if (booklet == " ") {
    booklet = "A";
  }
  return true;
}

void appendSheetLine(store::Mode mode, const std::vector<std::string>& fields, std::string& out) {
  const auto& layout = lineFields(mode);
  for (std::size_t f = 0; f < layout.size(); ++f) {
    std::string_view value = f < fields.size() ? std::string_view(fields[f]) : std::string_view();
    if (isTevo(mode) && f == bookletField(mode) && (text::utf8Length(value) != 1 || value == " ")) {
      value = "A";
    }
    std::string bytes = text::encodeCp1254(value);
    // Cuts as well as pads: a 25-byte name is reduced to 20, so later fields keep their columns.
    bytes.resize(layout[f].width, ' ');
    out += bytes;
  }
  out += "\r\n";
}

}  // namespace sheets
