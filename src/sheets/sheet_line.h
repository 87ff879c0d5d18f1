#pragma once
// The reader file's line layouts and the ARGECICI fields they fill. Lines
// are bytes in code page 1254; fields are UTF-8 with one code point per
// byte, so every byte the reader program wrote comes back on write-back.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "store/working_state.h"

namespace sheets {

struct LineField {
  const char* name;  // field of ARGECICI
  std::size_t width;
};

// In line order. TEVO: E_Adi 20, E_Grno 11, E_CevSos 120, E_CevFen 120,
// E_Kit 1 (272 columns). Lumora: E_Adi 20, E_Grno 3, E_DERNO 5, E_Kt 1,
// E_CevSos 100 (129 columns).
const std::vector<LineField>& lineFields(store::Mode mode);
std::size_t lineWidth(store::Mode mode);
// Position of the booklet among lineFields.
std::size_t bookletField(store::Mode mode);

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
