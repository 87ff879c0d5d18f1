/*
 * Converts between a pair of answer boxes and one stored text, counting in code points instead of
 * bytes. joinHalves pads both parts so that the second starts at a fixed character, and
 * splitHalves finds that boundary again by walking the UTF-8 text. Both therefore need the same
 * half width.
 */
#include "sheets/key_strings.h"

#include "text/utf8.h"

namespace sheets {

namespace {

// The byte offset of character `n` of a UTF-8 text, or its size.
std::size_t offsetOfCharacter(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < s.size(); ++k) text::nextCodePoint(s, i);
  return i;
}

}  // namespace

std::string padded(std::string_view text, std::size_t width) {
  std::string out(text);
  const std::size_t length = text::utf8Length(text);
  if (length < width) out.append(width - length, ' ');
  return out;
}

std::string joinHalves(std::string_view first, std::string_view second, std::size_t halfWidth) {
  return padded(first, halfWidth) + padded(second, halfWidth);
}

std::array<std::string, 2> splitHalves(std::string_view stored, std::size_t halfWidth) {
  const std::size_t middle = offsetOfCharacter(stored, halfWidth);
  const std::string_view rest = stored.substr(middle);
  // Counts afresh from the middle, so characters past the second half are dropped: with a half
  // width of 60, a text of 130 characters loses its last 10.
  const std::size_t end = offsetOfCharacter(rest, halfWidth);
  return {std::string(stored.substr(0, middle)), std::string(rest.substr(0, end))};
}

std::optional<BookletColumns> bookletColumns(std::string_view booklet) {
  if (booklet.size() != 1 || booklet[0] < 'A' || booklet[0] > 'E') return std::nullopt;
  const char letter = static_cast<char>(booklet[0] - 'A' + 'a');
  return BookletColumns{std::string("sozel_") + letter, std::string("sayisal_") + letter};
}

}  // namespace sheets
