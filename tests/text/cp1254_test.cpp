/*
 * Checks the conversion between UTF-8 and code page 1254 from both sides: first all 256 bytes
 * together, then chosen bytes against their characters, and last the characters that have no byte,
 * both alone and inside a text.
 */
#include "text/cp1254.h"

#include <gtest/gtest.h>

#include "text/utf8.h"

namespace text {
namespace {

TEST(Cp1254, EveryByteRoundTripsAsOneCodePoint) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));

  const std::string utf8 = decodeCp1254(all);
  // The length counts code points, not bytes. Together with the way back below, it shows that no
  // two bytes share a character.
  EXPECT_EQ(utf8Length(utf8), 256u);
  EXPECT_EQ(encodeCp1254(utf8), all);
  for (char32_t c : toU32(utf8)) {
    EXPECT_TRUE(representableInCp1254(c)) << std::hex << static_cast<unsigned>(c);
  }
}

TEST(Cp1254, BytesMapToTheWindowsTurkishTable) {
  struct Case {
    unsigned char byte;
    char32_t c;
  };
  const Case cases[] = {
      {0x00, 0x0000},
      {0x41, U'A'},
      {0x7F, 0x007F},
      {0xD0, U'Ğ'},
      {0xF0, U'ğ'},
      {0xDD, U'İ'},
      {0xFD, U'ı'},
      {0xDE, U'Ş'},
      {0xFE, U'ş'},
      {0xDC, U'Ü'},
      {0xFC, U'ü'},
      {0xD6, U'Ö'},
      {0xF6, U'ö'},
      {0xC7, U'Ç'},
      {0xE7, U'ç'},
      {0xC3, U'Ã'},
      {0xDF, U'ß'},
      {0xFF, U'ÿ'},
      {0xA0, 0x00A0},
      {0x80, U'€'},
      {0x83, U'ƒ'},
      {0x8A, U'Š'},
      {0x8C, U'Œ'},
      {0x91, U'‘'},
      {0x96, U'–'},
      {0x99, U'™'},
      {0x9A, U'š'},
      {0x9C, U'œ'},
      {0x9F, U'Ÿ'},
      // Undefined in the code page: kept as the C1 control of that value.
      {0x81, 0x0081},
      {0x8D, 0x008D},
      {0x8E, 0x008E},
      {0x8F, 0x008F},
      {0x90, 0x0090},
      {0x9D, 0x009D},
      {0x9E, 0x009E},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << int{k.byte});
    EXPECT_EQ(toU32(decodeCp1254(std::string(1, static_cast<char>(k.byte)))),
              std::u32string(1, k.c));
    // The table is read both ways, so 0xD0 must decode to Ğ and Ğ must encode to 0xD0.
    EXPECT_EQ(encodeCp1254Char(k.c), k.byte);
  }
}

// U+0080 is refused because byte 0x80 is €, while U+0081 is accepted in the table above because
// its byte is undefined.
TEST(Cp1254, UnwritableCharactersAreRefused) {
  // Ð Ý Þ ð ý þ are Latin-1 but gave their places to Turkish letters; the
  // C1 controls at defined places would read back as other characters.
  const char32_t cases[] = {U'中',  U'Ð',   U'Ý', U'Þ', U'ð', U'ý', U'þ',
                            0x0080, 0x009F, U'Ž', U'ž', U'Ω', U'Ā', 0x1F600};
  for (char32_t c : cases) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(c));
    EXPECT_FALSE(representableInCp1254(c));
    EXPECT_EQ(encodeCp1254Char(c), std::nullopt);
  }
}

TEST(Cp1254, EachUnwritableCodePointBecomesOneReplacementByte) {
  // The four bytes of the last character give one question mark, not four. The literal is split
  // because the c would otherwise be read as part of the hexadecimal escape.
  EXPECT_EQ(encodeCp1254("a中b\xF0\x9F\x98\x80"
                         "c"),
            "a?b?c");
  EXPECT_EQ(encodeCp1254("ğ中Ş", '#'), "\xF0#\xDE");
  // The explicit length of 3 keeps the NUL and the y after it; a plain literal would end at the
  // NUL.
  EXPECT_EQ(encodeCp1254(std::string_view("x\0y", 3)), std::string("x\0y", 3));
}

}  // namespace
}  // namespace text
