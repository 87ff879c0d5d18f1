#pragma once
// Answer strings as the boxes show them and as they are stored: a section is
// kept in two boxes of a fixed width, and a stored string is always the two
// halves, each padded on the right with blanks to its full width, so that a
// character's position is its question number. Widths count characters, as
// the database counts a text column's size.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sheets {

inline constexpr std::size_t kTevoHalfWidth = 60;    // TEVO: 60 + 60 per section
inline constexpr std::size_t kLumoraHalfWidth = 50;  // Lumora: 50 + 50

// The text with blanks added on the right up to `width` characters; a
// longer text is returned whole.
std::string padded(std::string_view text, std::size_t width);

// The stored string of two boxes.
std::string joinHalves(std::string_view first, std::string_view second, std::size_t halfWidth);

// The boxes of a stored string: characters 1..w and w+1..2w. A short string
// gives what lies in each range, possibly "".
std::array<std::string, 2> splitHalves(std::string_view stored, std::size_t halfWidth);

// The key columns of a booklet: "C" gives sozel_c and sayisal_c (the TEVO
// sections 1 and 2; Lumora uses the first alone). nullopt unless the booklet
// is one of "A" to "E".
struct BookletColumns {
  std::string section1;
  std::string section2;
};
std::optional<BookletColumns> bookletColumns(std::string_view booklet);

}  // namespace sheets
