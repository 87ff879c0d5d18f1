// Names are matched as the engine matches them: ASCII letters without regard
// to case, every other byte as it is, whatever the locale.
#include <gtest/gtest.h>

#include "db/name_folding.h"

namespace {

TEST(NameFolding, FoldsAsciiLettersOnly) {
  EXPECT_EQ(db::foldName("GrupSos"), "grupsos");
  EXPECT_EQ(db::foldName("E_ADI"), db::foldName("e_adi"));
  // The Turkish rules would give "ı"; the engine gives "i".
  EXPECT_EQ(db::foldName("ISIM"), "isim");
  // Non-ASCII letters keep their case: "İ" and "i" name different fields.
  EXPECT_EQ(db::foldName("İSİM"), "İsİm");
  EXPECT_NE(db::foldName("Ölçme"), db::foldName("ölçme"));
}

}  // namespace
