#pragma once
// Sheet lines of the reader file as the evaluations cut them, read with the
// store's reader in the store's layouts.
#include <string>
#include <string_view>

#include "store/reader_file.h"
#include "store/reader_layout.h"

namespace scoring {

// The columns of a sheet line in each mode; anything past them is ignored.
inline constexpr std::size_t kTevoLineWidth = store::lineWidth(store::kTevoLine);
inline constexpr std::size_t kLumoraLineWidth = store::lineWidth(store::kLumoraLine);

// One TEVO sheet line cut by the columns of store::kTevoLine. Every field
// is decoded to UTF-8 as it stands, trailing blanks kept; a short line gives
// short or empty fields and columns past 272 are ignored.
struct TevoSheetLine {
  std::string name;
  std::string number;
  std::string section1;
  std::string section2;
  std::string booklet;
};

// One Lumora sheet line, cut by store::kLumoraLine; the same rules for short
// and long lines.
struct LumoraSheetLine {
  std::string name;
  std::string group;
  std::string number;
  std::string booklet;
  std::string answers;
};

// False when the line holds no sheet: an empty line, or one whose name and
// number are nothing but NUL characters (what a read past the end gave).
bool cutTevoSheetLine(std::string_view line, TevoSheetLine& out);
// False only for a line whose name is 20 and whose number is 5 NUL
// characters; an empty line is a sheet with empty fields.
bool cutLumoraSheetLine(std::string_view line, LumoraSheetLine& out);

}  // namespace scoring
