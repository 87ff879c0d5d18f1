#pragma once
// Sheet lines as the review imports and writes them back, in the store's
// layouts. Lines are bytes in code page 1254; fields are UTF-8 with one code
// point per byte, so every byte the reader program wrote comes back on
// write-back.
#include <string>
#include <string_view>
#include <vector>

#include "store/reader_layout.h"
#include "store/working_state.h"

namespace sheets {

// The fields of one line, in line order. False for an empty line, which
// holds no sheet; any other line, one of blanks or NULs included, is a
// sheet. A short line gives short or empty fields; columns past the layout
// are dropped. The booklet: TEVO "A" when the line ends before column 272
// (a blank stays a blank); Lumora "A" for a blank, empty when the line ends
// before column 29.
bool cutSheetLine(store::Mode mode, std::string_view line, std::vector<std::string>& fields);

// Appends the line for a row's fields (in line order, Null read as empty)
// and CR LF: each field left-aligned and blank-padded to its width, so the
// line is always 274 (TEVO) or 131 (Lumora) bytes. The TEVO booklet is the
// field when it is one character other than a blank, otherwise "A"; the
// Lumora booklet is written as it is, an empty one as a blank.
void appendSheetLine(store::Mode mode, const std::vector<std::string>& fields, std::string& out);

}  // namespace sheets
