#include "text/cp1254.h"

#include "text/utf8.h"

namespace text {

namespace {

// 0x80..0x9F; the undefined bytes hold their own value.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,  // 98
};

// 0xA0..0xFF is Latin-1 apart from the six places given to Turkish letters.
constexpr char32_t decodeByte(unsigned char b) {
  if (b < 0x80) return b;
  if (b < 0xA0) return kHigh[b - 0x80];
  switch (b) {
    case 0xD0:
      return 0x011E;  // Ğ
    case 0xDD:
      return 0x0130;  // İ
    case 0xDE:
      return 0x015E;  // Ş
    case 0xF0:
      return 0x011F;  // ğ
    case 0xFD:
      return 0x0131;  // ı
    case 0xFE:
      return 0x015F;  // ş
    default:
      return b;
  }
}

}  // namespace

std::string decodeCp1254(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      out.push_back(ch);
    } else {
      appendUtf8(out, decodeByte(b));
    }
  }
  return out;
}

std::optional<unsigned char> encodeCp1254Char(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  if (c < 0x100) {
    // Latin-1 code points keep their byte unless the byte means something
    // else here: the defined C1 places and the six Turkish letters.
    const auto b = static_cast<unsigned char>(c);
    return decodeByte(b) == c ? std::optional<unsigned char>(b) : std::nullopt;
  }
  switch (c) {
    case 0x011E:
      return 0xD0;
    case 0x0130:
      return 0xDD;
    case 0x015E:
      return 0xDE;
    case 0x011F:
      return 0xF0;
    case 0x0131:
      return 0xFD;
    case 0x015F:
      return 0xFE;
    default:
      break;
  }
  for (unsigned i = 0; i < 32; ++i) {
    if (kHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

std::string encodeCp1254(std::string_view utf8, char replacement) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t c : toU32(utf8)) {
    const auto b = encodeCp1254Char(c);
    out.push_back(b ? static_cast<char>(*b) : replacement);
  }
  return out;
}

bool representableInCp1254(char32_t c) { return encodeCp1254Char(c).has_value(); }

}  // namespace text
