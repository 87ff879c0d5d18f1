#include "text/turkish_text.h"

#include <array>
#include <cstdint>

#include "text/utf8.h"

namespace text {

namespace {

// --- collation weights ------------------------------------------------------
//
// A non-letter weighs its code point; letters weigh above every code point,
// in the order of kLetterOrder. Each entry lists the lower and the upper form
// (0 where there is none).

constexpr std::uint32_t kLetterBase = 0x110000;

struct LetterPair {
  char32_t lower;
  char32_t upper;
};

constexpr LetterPair kLetterOrder[] = {
    {U'a', U'A'}, {U'à', U'À'}, {U'á', U'Á'}, {U'â', U'Â'}, {U'ã', U'Ã'}, {U'ä', U'Ä'},
    {U'å', U'Å'}, {U'æ', U'Æ'}, {U'b', U'B'}, {U'c', U'C'}, {U'ç', U'Ç'}, {U'd', U'D'},
    {U'e', U'E'}, {U'è', U'È'}, {U'é', U'É'}, {U'ê', U'Ê'}, {U'ë', U'Ë'}, {U'f', U'F'},
    {U'ƒ', 0},    {U'g', U'G'}, {U'ğ', U'Ğ'}, {U'h', U'H'}, {U'ı', U'I'}, {U'i', U'İ'},
    {U'ì', U'Ì'}, {U'í', U'Í'}, {U'î', U'Î'}, {U'ï', U'Ï'}, {U'j', U'J'}, {U'k', U'K'},
    {U'l', U'L'}, {U'm', U'M'}, {U'n', U'N'}, {U'ñ', U'Ñ'}, {U'o', U'O'}, {U'ò', U'Ò'},
    {U'ó', U'Ó'}, {U'ô', U'Ô'}, {U'õ', U'Õ'}, {U'ø', U'Ø'}, {U'œ', U'Œ'}, {U'ö', U'Ö'},
    {U'p', U'P'}, {U'q', U'Q'}, {U'r', U'R'}, {U's', U'S'}, {U'š', U'Š'}, {U'ß', 0},
    {U'ş', U'Ş'}, {U't', U'T'}, {U'u', U'U'}, {U'ù', U'Ù'}, {U'ú', U'Ú'}, {U'û', U'Û'},
    {U'ü', U'Ü'}, {U'v', U'V'}, {U'w', U'W'}, {U'x', U'X'}, {U'y', U'Y'}, {U'ÿ', U'Ÿ'},
    {U'z', U'Z'},
};

// Weight and case of one character; upper is 1 for an upper-case letter.
struct Key {
  std::uint32_t weight;
  std::uint32_t upper;
};

// The letters above U+00FF, few enough for a linear look-up.
struct WideLetter {
  char32_t c;
  Key key;
};

struct Tables {
  std::array<Key, 256> latin{};
  std::array<WideLetter, 16> wide{};
  std::size_t wideCount = 0;
};

constexpr Tables makeTables() {
  Tables t;
  for (std::uint32_t c = 0; c < 256; ++c) t.latin[c] = {c, 0};
  std::uint32_t rank = 0;
  for (const LetterPair& p : kLetterOrder) {
    const std::uint32_t w = kLetterBase + rank++;
    const char32_t forms[2] = {p.lower, p.upper};
    for (std::uint32_t up = 0; up < 2; ++up) {
      const char32_t c = forms[up];
      if (c == 0) continue;
      if (c < 256) {
        t.latin[c] = {w, up};
      } else {
        t.wide[t.wideCount++] = {c, {w, up}};
      }
    }
  }
  return t;
}

constexpr Tables kTables = makeTables();

inline Key keyOf(char32_t c) {
  if (c < 256) return kTables.latin[c];
  for (std::size_t i = 0; i < kTables.wideCount; ++i) {
    if (kTables.wide[i].c == c) return kTables.wide[i].key;
  }
  return {static_cast<std::uint32_t>(c), 0};
}

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

char32_t turkishUpper(char32_t c) {
  if (c < 0x80) {
    if (c == U'i') return U'İ';
    return c >= U'a' && c <= U'z' ? c - 0x20 : c;
  }
  switch (c) {
    case U'ı':
      return U'I';
    case U'ğ':
      return U'Ğ';
    case U'ş':
      return U'Ş';
    case U'š':
      return U'Š';
    case U'œ':
      return U'Œ';
    case U'ÿ':
      return U'Ÿ';
    // ð, ý and þ have no place in code page 1254, so no case pair either.
    case U'ð':
    case U'ý':
    case U'þ':
    case U'÷':
      return c;
    default:
      break;
  }
  return c >= U'à' && c <= U'þ' ? c - 0x20 : c;
}

char32_t turkishLower(char32_t c) {
  if (c < 0x80) {
    if (c == U'I') return U'ı';
    return c >= U'A' && c <= U'Z' ? c + 0x20 : c;
  }
  switch (c) {
    case U'İ':
      return U'i';
    case U'Ğ':
      return U'ğ';
    case U'Ş':
      return U'ş';
    case U'Š':
      return U'š';
    case U'Œ':
      return U'œ';
    case U'Ÿ':
      return U'ÿ';
    case U'Ð':
    case U'Ý':
    case U'Þ':
    case U'×':
      return c;
    default:
      break;
  }
  return c >= U'À' && c <= U'Þ' ? c + 0x20 : c;
}

std::string turkishUpper(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + 8);
  for (std::size_t i = 0; i < utf8.size();) appendUtf8(out, turkishUpper(nextCodePoint(utf8, i)));
  return out;
}

std::string turkishLower(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + 8);
  for (std::size_t i = 0; i < utf8.size();) appendUtf8(out, turkishLower(nextCodePoint(utf8, i)));
  return out;
}

int turkishCompare(std::string_view a, std::string_view b) {
  // Equal bytes weigh equally, so the walk starts at the character holding
  // the first differing byte. Every byte that is not a continuation byte
  // starts a character however the text before it reads, which makes
  // stepping back to one safe.
  std::size_t start = 0;
  const std::size_t common = a.size() < b.size() ? a.size() : b.size();
  while (start < common && a[start] == b[start]) ++start;
  if (start == a.size() && start == b.size()) return 0;
  while (start > 0 && (start == common || isContinuation(static_cast<unsigned char>(a[start])) ||
                       isContinuation(static_cast<unsigned char>(b[start])))) {
    --start;
  }

  int caseOrder = 0;
  std::size_t i = start;
  std::size_t j = start;
  while (i < a.size() && j < b.size()) {
    const auto ba = static_cast<unsigned char>(a[i]);
    const auto bb = static_cast<unsigned char>(b[j]);
    Key ka;
    Key kb;
    if ((ba | bb) < 0x80) {
      if (ba == bb) {
        ++i;
        ++j;
        continue;
      }
      ka = kTables.latin[ba];
      kb = kTables.latin[bb];
      ++i;
      ++j;
    } else {
      ka = keyOf(nextCodePoint(a, i));
      kb = keyOf(nextCodePoint(b, j));
    }
    if (ka.weight != kb.weight) return ka.weight < kb.weight ? -1 : 1;
    if (caseOrder == 0 && ka.upper != kb.upper) caseOrder = ka.upper < kb.upper ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  if (caseOrder != 0) return caseOrder;
  const int raw = a.compare(b);
  return raw < 0 ? -1 : (raw > 0 ? 1 : 0);
}

}  // namespace text
