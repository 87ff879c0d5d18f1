// The report card as the preview opens it on a results table.
#include <gtest/gtest.h>

#include "printed_texts.h"
#include "reports/missed_question.h"
#include "tevo_results.h"

namespace {

using reports::SectionKind;
using reports_testing::answers;
using reports_testing::bandsOf;
using reports_testing::printedObject;
using reports_testing::printedOf;

class Karne : public reports_testing::TevoResults {
 protected:
  // A candidate evaluated in both stages.
  void addFull(const std::string& name, double gy, double gk, double eb, int rank,
               const std::string& booklet = "A", const std::string& cevsos = answers("ABCDE"),
               const std::string& cevfen = answers("EDCBA")) {
    // A one-digit rank completes the 11 digits of E_Grno and also fills the four der_ fields.
    // E_TVPUAN is the sum of the three scores. E_GYD, E_GKD and E_EBD add up to 40 + 30 + 90 =
    // 160, which TopDog must print.
    addCandidate({{"E_Adi", name},
                  {"E_Grno", "1000000000" + std::to_string(rank)},
                  {"E_Kit", booklet},
                  {"E_GYD", 40},
                  {"E_GYY", 8},
                  {"E_GKD", 30},
                  {"E_GKY", 12},
                  {"E_EBD", 90},
                  {"E_EBY", 10},
                  {"E_GYPUAN", gy},
                  {"E_GKPUAN", gk},
                  {"E_EBPUAN", eb},
                  {"E_TVPUAN", gy + gk + eb},
                  {"der_GYE", rank},
                  {"der_GKU", rank},
                  {"der_EBI", rank},
                  {"der_TEV", rank},
                  {"E_CEVSOS", cevsos},
                  {"E_CEVFEN", cevfen}});
  }

  // Prints every page and returns the Details bands, one per card, in page order. The pointers
  // lead into pages and last until the next call, which clears it.
  std::vector<const reports::PrintedBand*> cards(reports::Report& r) {
    std::vector<const reports::PrintedBand*> all;
    pages.clear();
    // All pages are stored before any pointer is taken: a later push_back could move the pages and
    // leave such pointers dangling.
    for (int n = 1; n <= r.pageCount(); ++n) pages.push_back(r.page(n));
    for (const auto& p : pages) {
      for (const auto* b : bandsOf(p, SectionKind::Details)) all.push_back(b);
    }
    return all;
  }
  // Owns what the pointers from cards() lead to.
  std::vector<reports::PrintedPage> pages;
};

TEST_F(Karne, TheAveragesOnTheFirstCardEqualThoseOnTheLast) {
  addFull("ALİ", 10, 20, 30, 4);
  addFull("BORA", 20, 21, 31, 3);
  addFull("CEM", 30, 22, 32, 2);
  addFull("DENİZ", 45.5, 23, 33.25, 1);
  auto opened = open("PreKarne");
  ASSERT_TRUE(opened.report);
  const auto all = cards(*opened.report);
  ASSERT_EQ(all.size(), 4u);
  // With the cards on separate pages, an average running along with the rows would differ between
  // the first card and the last.
  ASSERT_GT(pages.size(), 1u) << "the first and the last card share a page";
  const auto& layout = opened.report->layout();
  const struct {
    const char* formula;
    const char* printed;
  } averages[] = {{"saypuanort", "26,38"},  // (10 + 20 + 30 + 45.5) / 4 = 26.375
                  {"sozpuanort", "21,50"},
                  {"eapuanort", "31,56"},   // 126.25 / 4 = 31.5625
                  {"tvpuanort", "79,44"}};  // 317.75 / 4 = 79.4375
  for (const auto& a : averages) {
    EXPECT_EQ(printedOf(layout, *all.front(), a.formula), a.printed) << a.formula;
    EXPECT_EQ(printedOf(layout, *all.back(), a.formula), a.printed) << a.formula;
  }
  // Cards follow the rank order of the chosen sort, the best first.
  EXPECT_EQ(printedOf(layout, *all.front(), "Tevo.E_Adi"), "DENİZ");
  EXPECT_EQ(printedOf(layout, *all.front(), "Tevo.E_GYPUAN"), "45,50");
  EXPECT_EQ(printedOf(layout, *all.front(), "TopDog"), "160");
}

TEST_F(Karne, ABookletBCandidateSeesBookletAsKeyAboveTheirOwnAnswers) {
  // Each booklet and section gets a key text of its own, so a mix-up shows: the card must print
  // A's keys although the candidate sat B.
  const std::string keyA1 = answers("ABCDE"), keyA2 = answers("CCDDE");
  const std::string keyB1 = answers("EEEEA"), keyB2 = answers("BBBBB");
  setCurrentKeys(keyA1, keyA2, keyB1, keyB2);
  // Judged against booklet B: upper case where B's key has the answer.
  const std::string own1 = answers("EeEeA"), own2 = answers("B bBb");
  addFull("EMRE", 50, 40, 70, 1, "B", own1, own2);
  auto opened = open("PreKarne");
  ASSERT_TRUE(opened.report);
  const auto all = cards(*opened.report);
  ASSERT_EQ(all.size(), 1u);
  const auto& layout = opened.report->layout();
  // Each text is cut at 60 over two objects: GyDogru has the first half of the key and GkDogru the
  // rest, and the second section is cut in the same way.
  const struct {
    const char *key, *answer;
    std::string keyText, answerText;
  } rows[] = {{"GyDogru", "gycevap", keyA1.substr(0, 60), own1.substr(0, 60)},
              {"GkDogru", "gkcevap", keyA1.substr(60), own1.substr(60)},
              {"EbDogru1", "ebcevap1", keyA2.substr(0, 60), own2.substr(0, 60)},
              {"EbDogru2", "ebcevap2", keyA2.substr(60), own2.substr(60)}};
  // The ruler is found by its own text, sixty digits, one for each character of a half.
  const auto* ruler = printedObject(layout, *all[0],
                                    "123456789012345678901234567890123456789012345678901234567890");
  ASSERT_TRUE(ruler);
  for (const auto& r : rows) {
    const auto* key = printedObject(layout, *all[0], r.key);
    const auto* answer = printedObject(layout, *all[0], r.answer);
    // Both are dereferenced below, so a missing object must stop the test here.
    ASSERT_TRUE(key && answer) << r.key;
    EXPECT_EQ(key->text, r.keyText) << r.key;
    EXPECT_EQ(answer->text, r.answerText) << r.answer;
    EXPECT_LT(key->box.top, answer->box.top) << r.key;
    // Character n of every string under ruler digit n.
    EXPECT_EQ(key->box.left, ruler->box.left);
    EXPECT_EQ(answer->box.left, ruler->box.left);
    // Equal left edges line up the characters because this font gives each of them the same width.
    EXPECT_EQ(answer->font.family, "Courier New");
    EXPECT_EQ(answer->font.points, 8);
  }
}

TEST_F(Karne, WithoutAKeyRowTheKeysPrintEmptyAndWithTwoTheFirstCounts) {
  addFull("ALİ", 10, 20, 30, 2);
  addFull("BORA", 20, 21, 31, 1);
  {
    auto keys = db->openTable("gecicicevap");
    // Removes the key row, after which the cards must still come, with the key objects empty and
    // the candidates' answers in place.
    ASSERT_TRUE(keys && keys->moveFirst() && keys->remove());
  }
  auto none = open("PreKarne");
  ASSERT_TRUE(none.report);
  auto all = cards(*none.report);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(printedOf(none.report->layout(), *all[0], "GyDogru"), "");
  EXPECT_EQ(printedOf(none.report->layout(), *all[1], "gycevap"), answers("ABCDE").substr(0, 60));

  for (const char* pattern : {"AAAAA", "BBBBB"}) {
    auto keys = db->openTable("gecicicevap");
    // The rows go in as AAAAA, then BBBBB; the first one must be printed.
    ASSERT_TRUE(keys && keys->addNew() && keys->set("sozel_a", answers(pattern)) && keys->update());
  }
  auto two = open("PreKarne");
  ASSERT_TRUE(two.report);
  // cards() clears pages, so the pointers from the first preview are replaced here and not used
  // again.
  all = cards(*two.report);
  ASSERT_EQ(all.size(), 2u) << "one card per candidate, not per key row";
  EXPECT_EQ(printedOf(two.report->layout(), *all[1], "GkDogru"), answers("AAAAA").substr(60));
}

TEST_F(Karne, AfterTheFirstStageTheSecondSectionPrintsEmpty) {
  // The second section's fields, the total and the ranks are left out and so stay Null.
  addCandidate({{"E_Adi", "ALİ"},
                {"E_Grno", "10000000001"},
                {"E_GYD", 40},
                {"E_GYY", 8},
                {"E_GKD", 30},
                {"E_GKY", 12},
                {"E_GYPUAN", 36.5},
                {"E_GKPUAN", 27},
                {"E_CEVSOS", answers("AB")}});
  addFull("BORA", 20, 21, 31, 1);
  // By name, so that the candidate without ranks is all[0].
  state.listSortIndex = "E_Adi";
  auto opened = open("PreKarne");
  ASSERT_TRUE(opened.report);
  const auto all = cards(*opened.report);
  ASSERT_EQ(all.size(), 2u);
  const auto& layout = opened.report->layout();
  for (const char* empty :
       {"Tevo.E_EBD", "Tevo.E_EBPUAN", "Tevo.der_EBI", "TopDog", "Tevo.E_TVPUAN", "ebcevap1"}) {
    EXPECT_EQ(printedOf(layout, *all[0], empty), "") << empty;
  }
  EXPECT_EQ(printedOf(layout, *all[0], "Tevo.E_GYPUAN"), "36,50");
  // The averages skip the Nulls: the second section's is the one full row's.
  EXPECT_EQ(printedOf(layout, *all[0], "eapuanort"), "31,00");
  // (36.5 + 20) / 2 = 28.25: both rows have this score, while eapuanort has a single value, 31, to
  // average.
  EXPECT_EQ(printedOf(layout, *all[0], "saypuanort"), "28,25");
}

TEST_F(Karne, EveryCandidateGetsACardWhateverTheSelectionText) {
  addFull("ALİ", 10, 20, 30, 2, "B");
  addFull("BORA", 20, 21, 31, 1, "A");
  // No selection, one that names booklet B alone, and one that is no formula: none may drop a card
  // or stop the report.
  for (const std::string& selection :
       {std::string(), std::string("{Tevo.E_Kit}='B'"), std::string("nonsense (")}) {
    state.cardSelectionFormula = selection;
    auto opened = open("PreKarne");
    ASSERT_TRUE(opened.report);
    EXPECT_EQ(cards(*opened.report).size(), 2u) << selection;
  }
  // Choosing a missed question goes through the same state and must leave the number of cards
  // alone.
  ASSERT_TRUE(reports::selectMissedQuestion("Sayısal", "B", "12", state));
  auto opened = open("PreKarne");
  ASSERT_TRUE(opened.report);
  EXPECT_EQ(cards(*opened.report).size(), 2u);
}

TEST_F(Karne, TheTitleTextsAreTheExamsAndTheCardPrintsItsDetailsAlone) {
  addFull("ALİ", 10, 20, 30, 1);
  auto opened = open("PreKarne");
  ASSERT_TRUE(opened.report);
  const auto all = cards(*opened.report);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(printedOf(opened.report->layout(), *all[0], "Text19"), "ÖRNEK DERSHANESİ");
  EXPECT_EQ(printedOf(opened.report->layout(), *all[0], "Text33"), "12.04.2009");
  ASSERT_EQ(pages.size(), 1u);
  // The one band is the card: no header or footer band is printed around it.
  ASSERT_EQ(pages[0].bands.size(), 1u);
  EXPECT_EQ(pages[0].setup.orientation, reports::Orientation::Portrait);
  EXPECT_TRUE(opened.report->formulaErrors().empty());
}

}  // namespace
