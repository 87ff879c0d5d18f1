/*
 * Converts between a reader line and its fields, cutting and padding by the same layout table from
 * the store. Widths count code page 1254 bytes, so decoding happens after the cut and encoding
 * before the padding.
 */
#include "sheets/sheet_line.h"

#include "text/cp1254.h"
#include "text/utf8.h"

namespace sheets {

namespace {

bool isTevo(store::Mode mode) { return mode == store::Mode::Tevo; }

}  // namespace

bool cutSheetLine(store::Mode mode, std::string_view line, std::vector<std::string>& fields) {
  if (line.empty()) return false;
  const auto& layout = store::lineFields(mode);
  fields.resize(layout.size());
  std::size_t column = 0;
  for (std::size_t f = 0; f < layout.size(); ++f) {
    // string_view::substr throws when the start lies past the end, so fields beyond a short line
    // are made empty without calling it.
    const std::string_view bytes =
        column < line.size() ? line.substr(column, layout[f].width) : std::string_view();
    fields[f] = text::decodeCp1254(bytes);
    column += layout[f].width;
  }
  std::string& booklet = fields[store::bookletField(mode)];
  if (isTevo(mode)) {
    if (line.size() < store::lineWidth(mode)) booklet = "A";
  } else if (booklet == " ") {
    booklet = "A";
  }
  return true;
}

void appendSheetLine(store::Mode mode, const std::vector<std::string>& fields, std::string& out) {
  const auto& layout = store::lineFields(mode);
  for (std::size_t f = 0; f < layout.size(); ++f) {
    std::string_view value = f < fields.size() ? std::string_view(fields[f]) : std::string_view();
    if (isTevo(mode) && f == store::bookletField(mode) &&
        (text::utf8Length(value) != 1 || value == " ")) {
      value = "A";
    }
    std::string bytes = text::encodeCp1254(value);
    // Resizing cuts as well as pads: five bytes in a field of three lose the last two, which keeps
    // later fields in their columns.
    bytes.resize(layout[f].width, ' ');
    out += bytes;
  }
  out += "\r\n";
}

}  // namespace sheets
