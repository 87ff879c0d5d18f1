/*
 * Checks the text rules behind the TEVO lists without a database or a window. A choice text sets
 * the sort index and caption of a WorkingState, that index decides how the name list is sorted,
 * and the date and exam number become the title line. Each case builds its own state, so none
 * depends on another.
 */
#include "reports/tevo_list_order.h"

#include <gtest/gtest.h>

namespace {

TEST(TevoListOrder, EachTextNamesItsIndexAndBecomesTheCaption) {
  const struct {
    const char* text;
    const char* index;
  } cases[] = {
      {"Adı Soyadı", "E_Adi"},          {"TC Kimlik No", "Numara"},
      {"G Yetenek Puanı", "der_GYE"},   {"G Kültür Puanı", "der_GKU"},
      {"E Bilimleri Puanı", "der_EBI"}, {"TEVO Puanı", "der_TEV"},
  };
  for (const auto& c : cases) {
    store::WorkingState state;
    // GrupSos is none of the expected indexes, so a choice that left the index alone would fail.
    state.listSortIndex = "GrupSos";
    reports::setMainListOrder(c.text, state);
    EXPECT_EQ(state.listSortIndex, c.index) << c.text;
    EXPECT_EQ(state.listSortCaption, c.text);
  }
}

TEST(TevoListOrder, AnotherTextKeepsTheIndexButStillBecomesTheCaption) {
  // Exact and case-sensitive: a lower-case or padded text is not a choice.
  for (const char* text : {"", "tevo puanı", "TEVO PUANI", "TEVO Puanı ", "Puan"}) {
    store::WorkingState state;
    state.listSortIndex = "der_GYE";
    state.listSortCaption = "G Yetenek Puanı";
    reports::setMainListOrder(text, state);
    EXPECT_EQ(state.listSortIndex, "der_GYE") << '"' << text << '"';
    EXPECT_EQ(state.listSortCaption, text);
  }
  // With nothing set before, an unmatched text leaves the index empty; no default is filled in.
  store::WorkingState fresh;
  reports::setMainListOrder("", fresh);
  EXPECT_EQ(fresh.listSortIndex, "");
}

TEST(TevoListOrder, TheNameListSortsByNameOnlyUnderTheNameOrder) {
  EXPECT_EQ(reports::nameListIndex("E_Adi"), "E_Adi");
  for (const char* other : {"", "e_adi", "E_Adi ", "Numara", "der_TEV", "GrupSos"}) {
    EXPECT_EQ(reports::nameListIndex(other), "Numara") << '"' << other << '"';
  }
}

TEST(TevoListOrder, TheTitleTrimsTheExamNumberButNotTheDate) {
  EXPECT_EQ(reports::mainListTitle("12.04.2009", "7"),
            "12.04.2009 Tarihinde yapılan 7 numaralı TEVO Deneme Sınavı");
  // The date keeps its trailing blank, which with the title's own blank makes two spaces before
  // Tarihinde.
  EXPECT_EQ(reports::mainListTitle(" 12.04.2009 ", "  7 "),
            " 12.04.2009  Tarihinde yapılan 7 numaralı TEVO Deneme Sınavı");
  EXPECT_EQ(reports::mainListTitle("", "   "), " Tarihinde yapılan  numaralı TEVO Deneme Sınavı");
}

}  // namespace
