#include "text/turkish_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace text {
namespace {

TEST(TurkishCase, LettersPairUpByTurkishRules) {
  struct Pair {
    char32_t lower;
    char32_t upper;
  };
  const Pair pairs[] = {
      {U'i', U'İ'}, {U'ı', U'I'}, {U'ş', U'Ş'}, {U'ğ', U'Ğ'}, {U'ü', U'Ü'}, {U'ö', U'Ö'},
      {U'ç', U'Ç'}, {U'a', U'A'}, {U'z', U'Z'}, {U'q', U'Q'}, {U'à', U'À'}, {U'æ', U'Æ'},
      {U'ñ', U'Ñ'}, {U'ø', U'Ø'}, {U'û', U'Û'}, {U'š', U'Š'}, {U'œ', U'Œ'}, {U'ÿ', U'Ÿ'},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(p.lower));
    EXPECT_EQ(turkishUpper(p.lower), p.upper);
    EXPECT_EQ(turkishLower(p.upper), p.lower);
    EXPECT_EQ(turkishUpper(p.upper), p.upper);
    EXPECT_EQ(turkishLower(p.lower), p.lower);
  }
}

TEST(TurkishCase, CharactersWithoutACasePairStayAsTheyAre) {
  // ð ý þ and Ð Ý Þ lost their places in the code page to ğ ı ş / Ğ İ Ş.
  const char32_t same[] = {U'1', U'-', U' ', U'ß', U'µ', U'ƒ', U'÷',  U'×', U'ª',
                           U'ð', U'ý', U'þ', U'Ð', U'Ý', U'Þ', U'中', U'ω', U'Ω'};
  for (char32_t c : same) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(c));
    EXPECT_EQ(turkishUpper(c), c);
    EXPECT_EQ(turkishLower(c), c);
  }
}

TEST(TurkishCase, WholeTexts) {
  EXPECT_EQ(turkishUpper("ışık iğne çöp şüphe 1a"), "IŞIK İĞNE ÇÖP ŞÜPHE 1A");
  EXPECT_EQ(turkishLower("İSTANBUL ILIK ÇÖĞÜŞ"), "istanbul ılık çöğüş");
  EXPECT_EQ(turkishUpper(""), "");
}

int sign(int v) { return (v > 0) - (v < 0); }

// Strictly increasing; every pair is checked both ways, so the list also
// shows the order is antisymmetric and transitive over it.
const std::vector<std::string> kAscending = {
    "",  " ", "!",    "0", "10",    "9", "Ω",    "€",     "a",    "A",   "ab", "Ab",   "abc",
    "à", "b", "c",    "C", "Cevat", "ç", "Ç",    "Çelik", "d",    "Dal", "e",  "é",    "f",
    "g", "ğ", "Ğ",    "h", "ı",     "I", "ılık", "Irmak", "ışık", "i",   "İ",  "İnci", "iz",
    "î", "j", "Jale", "o", "ò",     "ö", "Ö",    "s",     "š",    "ß",   "ş",  "Ş",    "u",
    "û", "ü", "Ü",    "v", "w",     "x", "y",    "ÿ",     "z",    "Z",
};

TEST(TurkishCompare, FollowsTheTurkishAlphabet) {
  for (std::size_t i = 0; i < kAscending.size(); ++i) {
    EXPECT_EQ(turkishCompare(kAscending[i], kAscending[i]), 0) << kAscending[i];
    for (std::size_t j = i + 1; j < kAscending.size(); ++j) {
      EXPECT_LT(turkishCompare(kAscending[i], kAscending[j]), 0)
          << '"' << kAscending[i] << "\" < \"" << kAscending[j] << '"';
      EXPECT_GT(turkishCompare(kAscending[j], kAscending[i]), 0)
          << '"' << kAscending[j] << "\" > \"" << kAscending[i] << '"';
    }
  }
}

TEST(TurkishCompare, OrderedPairs) {
  struct Case {
    std::string lesser;
    std::string greater;
  };
  const Case cases[] = {
      {"Cevat", "Çelik"},
      {"Çelik", "Dal"},
      {"Irmak", "İnci"},
      {"İnci", "Jale"},
      {"ışık", "iz"},
      {"ab", "abc"},
      {"10", "A"},
      {"ali", "Ali"},
      {"ALİ", "ALİCAN"},
      {"Ali Veli", "Alican"},
      // Case decides only when the letters are equal, at the first difference.
      {"aB", "Ab"},
      {"Ab", "abc"},
      {"sağ", "Sağ"},
      {"ĞA", "ğb"},
      // Texts that share the leading bytes of a two-byte letter.
      {"Çelık", "Çelik"},
      {"ş", "Ş"},
      {"ğ", "ı"},
      {"Ç", "Ö"},
      {"kuş", "kuşu"},
      {"Ölçü", "Ölçüm"},
      // Malformed UTF-8: a stray byte reads as the character of its value
      // (0xC3 as Ã), which sorts before à; equal characters in different
      // bytes are still unequal.
      {"\xC3\xA0", "\xC3"},
      {"\xC3", "\xC3\x83"},
      {std::string("a\0b", 3), "ab"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE('"' + k.lesser + "\" < \"" + k.greater + '"');
    EXPECT_LT(turkishCompare(k.lesser, k.greater), 0);
    EXPECT_GT(turkishCompare(k.greater, k.lesser), 0);
  }
}

TEST(TurkishCompare, ZeroOnlyForIdenticalBytes) {
  const std::string sample[] = {"ali", "Ali", "ALİ", "alı", "\xC3", "\xC3\x83",
                                "Ã",   "İ",   "i",   "I",   "ı",    std::string("\0", 1),
                                ""};
  for (const std::string& a : sample) {
    for (const std::string& b : sample) {
      SCOPED_TRACE('"' + a + "\" vs \"" + b + '"');
      const int ab = turkishCompare(a, b);
      EXPECT_EQ(ab == 0, a == b);
      EXPECT_EQ(sign(ab), -sign(turkishCompare(b, a)));
    }
  }
}

}  // namespace
}  // namespace text
