// The four TEVO lists as their previews open them on a results table.
#include <gtest/gtest.h>

#include <algorithm>

#include "printed_texts.h"
#include "reports/tevo_list_order.h"
#include "tevo_results.h"

namespace {

using reports::SectionKind;
using reports_testing::bandsOf;
using reports_testing::printedOf;
using reports_testing::textsOf;

// The three candidates are added in the order CEM, ALİ, BORA. By name they run ALİ, BORA, CEM, by
// rank CEM, BORA, ALİ, and by number BORA, CEM, ALİ. All four orders differ, so a list on the
// wrong index, or on none, shows up in the rows.
class TevoLists : public reports_testing::TevoResults {
 protected:
  void SetUp() override {
    // The base must run first: it opens the database and creates arv7, which addCandidate writes
    // to.
    TevoResults::SetUp();
    // Ranks by the total; names in another order than the ranks.
    addCandidate({{"E_Adi", "CEM"},
                  {"E_Grno", "30000000003"},
                  {"E_GYD", 50},
                  {"E_GYPUAN", 48.75},
                  {"E_GKPUAN", 40.5},
                  {"E_EBPUAN", 80.125},
                  {"E_TVPUAN", 90},
                  {"der_GYE", 1},
                  {"der_GKU", 1},
                  {"der_EBI", 1},
                  {"der_TEV", 1},
                  {"E_TURD", 25},
                  {"E_GELD", 12}});
    // The trailing blanks of the name and the letter in the number are deliberate: the joined
    // number and name column must trim the first and keep the second.
    addCandidate({{"E_Adi", "ALİ   "},
                  {"E_Grno", "4000000000A"},
                  {"E_GYD", 41},
                  {"E_GYPUAN", 10.5},
                  {"E_GKPUAN", 2.25},
                  {"E_EBPUAN", 20.0625},
                  {"E_TVPUAN", 50},
                  {"der_GYE", 3},
                  {"der_GKU", 3},
                  {"der_EBI", 3},
                  {"der_TEV", 3},
                  {"E_TURD", 20},
                  {"E_GELD", 7}});
    addCandidate({{"E_Adi", "BORA"},
                  {"E_Grno", "20000000002"},
                  {"E_GYD", 44},
                  {"E_GYPUAN", 20},
                  {"E_GKPUAN", 30},
                  {"E_EBPUAN", 60},
                  {"E_TVPUAN", 70},
                  {"der_GYE", 2},
                  {"der_GKU", 2},
                  {"der_EBI", 2},
                  {"der_TEV", 2},
                  {"E_TURD", 22},
                  {"E_GELD", 9}});
  }

  // One printed page with its bands picked out. The band pointers are taken from page, and report
  // supplies the layout that finds a text by its source, so the three belong together. The
  // unique_ptr makes the struct move-only, so no copy can be left pointing into another one's
  // page.
  struct Printed {
    std::unique_ptr<reports::Report> report;
    reports::PrintedPage page;
    std::vector<const reports::PrintedBand*> rows;
    const reports::PrintedBand* header = nullptr;
    const reports::PrintedBand* footer = nullptr;
    // A row that was not printed throws std::out_of_range through at() instead of reading past the
    // vector.
    std::string at(std::size_t row, const char* source) const {
      return printedOf(report->layout(), *rows.at(row), source);
    }
    // Needs a report footer on the page; print leaves footer null when it found none.
    std::string footerOf(const char* source) const {
      return printedOf(report->layout(), *footer, source);
    }
  };

  Printed print(const std::string& window) {
    Printed p;
    p.report = open(window).report;
    // A refused preview is recorded as a failure and comes back with no rows and null bands.
    // Callers therefore assert the row count or the header before they look at texts.
    if (!p.report) {
      ADD_FAILURE() << window << " refused";
      return p;
    }
    EXPECT_TRUE(p.report->formulaErrors().empty());
    // Everything must fit on one page, since the bands below are collected from page 1 alone.
    EXPECT_EQ(p.report->pageCount(), 1);
    p.page = p.report->page(1);
    p.rows = bandsOf(p.page, SectionKind::Details);
    auto headers = bandsOf(p.page, SectionKind::PageHeader);
    auto footers = bandsOf(p.page, SectionKind::ReportFooter);
    EXPECT_EQ(headers.size(), 1u);
    EXPECT_EQ(footers.size(), 1u);
    // EXPECT_EQ does not stop the function, so the first element is taken only when there is one.
    if (!headers.empty()) p.header = headers[0];
    if (!footers.empty()) p.footer = footers[0];
    return p;
  }
};

TEST_F(TevoLists, SortedByNameTheRowNumberCountsWhileTheRanksStay) {
  state.listSortIndex = "E_Adi";
  state.listSortCaption = "Adı Soyadı";
  const auto p = print("PreListe1");
  ASSERT_EQ(p.rows.size(), 3u);
  const char* const ranks[] = {"3", "2", "1"};  // ALİ, BORA, CEM
  for (std::size_t r = 0; r < 3; ++r) {
    // The row number is the text with an empty source. It counts 1, 2, 3 down the page while the
    // ranks beside it run 3, 2, 1.
    EXPECT_EQ(p.at(r, ""), std::to_string(r + 1)) << "row number";
    EXPECT_EQ(p.at(r, "Tevo.der_TEV"), ranks[r]);
    EXPECT_EQ(p.at(r, "Tevo.der_GYE"), ranks[r]);
  }
  // Row 1 is BORA, whose stored 20 prints with two places and a decimal comma.
  EXPECT_EQ(p.at(1, "Tevo.E_GYPUAN"), "20,00");
  EXPECT_EQ(p.footerOf("saydogort"), "45");  // (50 + 41 + 44) / 3, no places
  // (48.75 + 10.5 + 20) / 3 = 26.4167, rounded to two places.
  EXPECT_EQ(p.footerOf("saypuanort"), "26,42");
}

TEST_F(TevoLists, TheNumberAndNameColumnTrimsTheName) {
  state.listSortIndex = "E_Adi";
  for (const char* window : {"PreListe1", "PreGYGKListe", "PreEBListe"}) {
    const auto p = print(window);
    ASSERT_EQ(p.rows.size(), 3u) << window;
    // An identity number with letters prints as it is.
    EXPECT_EQ(p.at(0, "noadsoyad"), "4000000000A ALİ") << window;
    EXPECT_EQ(p.at(2, "noadsoyad"), "30000000003 CEM") << window;
  }
}

TEST_F(TevoLists, TheTotalOfTheSubjectListPrintsThreePlacesAndItsAverageTwo) {
  // The fixture's sort index is der_TEV, so row 0 is CEM with rank 1 and row 2 is ALİ with rank 3.
  const auto p = print("PreGYGKListe");
  ASSERT_EQ(p.rows.size(), 3u);
  EXPECT_EQ(p.at(2, "TopPuan"), "12,750");  // ALİ, rank 3: 10.5 + 2.25
  // CEM: 48.75 + 40.5 = 89.25, filled up to three places.
  EXPECT_EQ(p.at(0, "TopPuan"), "89,250");
  // (48.75 + 10.5 + 20) / 3 + (40.5 + 2.25 + 30) / 3 = 26.4167 + 24.25
  EXPECT_EQ(p.footerOf("tvpuanort"), "50,67");
  // (25 + 20 + 22) / 3 from E_TURD. The same source name averages E_GYD in PreListe1, so its
  // meaning depends on the window.
  EXPECT_EQ(p.footerOf("saydogort"), "22,33");  // every average here has 2 places
  EXPECT_EQ(p.at(0, "Tevo.E_TURD"), "25");

  const auto eb = print("PreEBListe");
  ASSERT_EQ(eb.rows.size(), 3u);
  // The stored 20.0625 lies exactly halfway between two values of three places and must round up;
  // rounding halves to even would print 20,062.
  EXPECT_EQ(eb.at(2, "Tevo.E_EBPUAN"), "20,063");
  EXPECT_EQ(eb.footerOf("tvpuanort"), "53,40");  // 160.1875 / 3
  // (12 + 7 + 9) / 3 = 9.33, the average of E_GELD.
  EXPECT_EQ(eb.footerOf("saydogort"), "9,33");
}

TEST_F(TevoLists, TheLandscapeListsCarryTheTitleBlock) {
  for (const char* window : {"PreListe1", "PreGYGKListe", "PreEBListe"}) {
    const auto p = print(window);
    ASSERT_TRUE(p.header) << window;
    EXPECT_EQ(p.page.setup.orientation, reports::Orientation::Landscape);
    const auto& layout = p.report->layout();
    EXPECT_EQ(printedOf(layout, *p.header, "Text19"), "ÖRNEK DERSHANESİ");
    EXPECT_EQ(printedOf(layout, *p.header, "Text23"),
              "12.04.2009 Tarihinde yapılan 7 numaralı TEVO Deneme Sınavı");
    // The caption is the text kept in the state, not one worked out from the sort index.
    EXPECT_EQ(printedOf(layout, *p.header, "Text25"), "TEVO Puanı");
    EXPECT_EQ(printedOf(layout, *p.footer, "Ortalamalar"), "Ortalamalar");
  }
}

TEST_F(TevoLists, TheNameListPrintsNoTitleWhateverTheStateHolds) {
  const auto p = print("PreIsimListe");
  ASSERT_TRUE(p.header);
  EXPECT_EQ(p.page.setup.orientation, reports::Orientation::Portrait);
  std::vector<std::string> everything;
  for (const auto& band : p.page.bands) {
    for (const auto& t : textsOf(band)) everything.push_back(t);
  }
  // The fixture gives all three state fields a text. That matters, because find would locate an
  // empty string at position 0 of every text and the check would fail for no reason.
  for (const std::string& absent : {state.mainInstitutionName, state.listSortCaption,
                                    state.mainExamDate, std::string("Sıralama Şekli :")}) {
    for (const auto& t : everything) EXPECT_EQ(t.find(absent), std::string::npos) << t;
  }
  EXPECT_EQ(textsOf(*p.header), (std::vector<std::string>{"Sıra", "TC Kimlik No", "Adı Soyadı"}));
  // Two vertical rules 1.7 inches apart frame the empty column.
  ASSERT_EQ(p.page.rules.size(), 2u);
  // 1.7 * 1440 = 2448, so positions on the page count 1440 to the inch.
  EXPECT_EQ(p.page.rules[1].x1 - p.page.rules[0].x1, 2448);
}

TEST_F(TevoLists, TheNameListSortsByNameOnlyUnderTheNameOrder) {
  using Numbers = std::vector<std::string>;
  const Numbers byName{"4000000000A", "20000000002", "30000000003"};
  // The numbers compare as text, which puts 4000000000A last. Under der_TEV the ranks would give
  // 30000000003 first, so that case proves the fallback to the number order.
  const Numbers byNumber{"20000000002", "30000000003", "4000000000A"};
  const struct {
    const char* index;
    Numbers numbers;
  } cases[] = {{"E_Adi", byName}, {"der_TEV", byNumber}, {"Numara", byNumber}, {"", byNumber}};
  for (const auto& c : cases) {
    state.listSortIndex = c.index;
    const auto p = print("PreIsimListe");
    ASSERT_EQ(p.rows.size(), 3u) << c.index;
    Numbers printed;
    for (std::size_t r = 0; r < 3; ++r) printed.push_back(p.at(r, "Tevo.E_Grno"));
    EXPECT_EQ(printed, c.numbers) << c.index;
  }
}

TEST_F(TevoLists, TheListsRefuseWithoutGruplarOrItsIndexAndTheCardDoesNot) {
  // The four lists depend on this table, while the card opens without it.
  ASSERT_TRUE(db->dropTable("gruplar"));
  for (const char* window : {"PreListe1", "PreGYGKListe", "PreEBListe", "PreIsimListe"}) {
    EXPECT_FALSE(open(window).report) << window;
  }
  EXPECT_TRUE(open("PreKarne").report);

  // The table is back but has no index yet, which must still be enough for a refusal.
  db::TableDef unindexed;
  unindexed.name = "gruplar";
  unindexed.text("E_Grno", 3).text("E_GrAd", 50);
  ASSERT_TRUE(db->appendTable(unindexed));
  for (const char* window : {"PreListe1", "PreGYGKListe", "PreEBListe", "PreIsimListe"}) {
    EXPECT_FALSE(open(window).report) << window;
  }

  // Only the index is added and the table stays without rows, so the lists need the index to exist
  // but no group to be found in it.
  ASSERT_TRUE(db->appendIndex("gruplar", db::IndexDef{"E_Grno", {"E_Grno"}}));
  for (const char* window : {"PreListe1", "PreGYGKListe", "PreEBListe", "PreIsimListe"}) {
    EXPECT_TRUE(open(window).report) << window;
  }
}

TEST_F(TevoLists, EveryPreviewRefusesAnExamWithoutResultsOrWithoutTheSortIndex) {
  const auto windows = {"PreKarne", "PreListe1", "PreGYGKListe", "PreEBListe", "PreIsimListe"};
  state.mainExamNumber = "8";  // never evaluated
  for (const char* window : windows) EXPECT_FALSE(open(window).report) << window;
  state.mainExamNumber = "";  // no exam chosen: "arv" alone
  for (const char* window : windows) EXPECT_FALSE(open(window).report) << window;

  state.mainExamNumber = "7";
  // The table is dropped because its replacement takes the same name, this time without the Numara
  // index.
  ASSERT_TRUE(db->dropTable("arv7"));
  db::TableDef older = store::mainResultTableDef("arv7");
  // remove_if moves the kept indexes to the front and erase cuts off what is left behind them.
  older.indexes.erase(std::remove_if(older.indexes.begin(), older.indexes.end(),
                                     [](const db::IndexDef& i) { return i.name == "Numara"; }),
                      older.indexes.end());
  ASSERT_TRUE(store::createTableWithIndexes(*db, older));
  state.listSortIndex = "Numara";
  for (const char* window : windows) EXPECT_FALSE(open(window).report) << window;
  // The name list opens too, because E_Adi is the one order it takes over; any other would send it
  // to the absent Numara index.
  state.listSortIndex = "E_Adi";
  for (const char* window : windows) EXPECT_TRUE(open(window).report) << window;
}

TEST_F(TevoLists, AnExamNumberWithQuotesAndBracketsNamesItsOwnTable) {
  const std::string odd = " 7'] \"x";
  // The table name goes through resultTableName, so the odd number is turned into a name by the
  // store's own rule.
  ASSERT_TRUE(store::createMainResultTable(*db, store::resultTableName(odd)));
  addCandidate({{"E_Adi", "DİĞER"}});  // into arv7, which the odd number must not reach
  state.mainExamNumber = odd;
  for (const char* window : {"PreKarne", "PreListe1", "PreIsimListe"}) {
    auto opened = open(window);
    ASSERT_TRUE(opened.report) << window;
    // The three fixture rows and DİĞER are all in arv7. If the number were cut at its quote or
    // bracket and reached that table, detail rows would appear here.
    EXPECT_TRUE(bandsOf(opened.report->page(1), SectionKind::Details).empty()) << window;
  }
  // The title trims the number's blanks and keeps every other character.
  const auto p = print("PreListe1");
  EXPECT_EQ(printedOf(p.report->layout(), *p.header, "Text23"),
            "12.04.2009 Tarihinde yapılan 7'] \"x numaralı TEVO Deneme Sınavı");
}

TEST_F(TevoLists, AnEmptyResultsTableOpensEmptyReports) {
  ASSERT_TRUE(db->openTable("arv7")->removeAll());
  for (const char* window :
       {"PreKarne", "PreListe1", "PreGYGKListe", "PreEBListe", "PreIsimListe"}) {
    auto opened = open(window);
    ASSERT_TRUE(opened.report) << window;
    // An empty table still gives one page, and page(1) is asked for only after that is certain.
    ASSERT_EQ(opened.report->pageCount(), 1) << window;
    EXPECT_TRUE(bandsOf(opened.report->page(1), SectionKind::Details).empty()) << window;
  }
}

TEST_F(TevoLists, EachScoreSortListsRankOneFirst) {
  // Ranks that differ from one section to the next.
  ASSERT_TRUE(db->openTable("arv7")->removeAll());
  // For i = 1, 2, 3 the ranks are der_GYE 1, 2, 3, der_GKU 3, 2, 1, der_EBI 2, 3, 1 and der_TEV 3,
  // 1, 2. No two sections share an order, so sorting by the wrong one cannot pass.
  for (int i = 1; i <= 3; ++i) {
    addCandidate({{"E_Adi", "ADAY " + std::to_string(i)},
                  {"E_Grno", std::to_string(i)},
                  {"der_GYE", i},
                  {"der_GKU", 4 - i},
                  {"der_EBI", 1 + i % 3},
                  {"der_TEV", 1 + (i + 1) % 3}});
  }
  for (const char* sort :
       {"G Yetenek Puanı", "G Kültür Puanı", "E Bilimleri Puanı", "TEVO Puanı"}) {
    reports::setMainListOrder(sort, state);
    const auto p = print("PreListe1");
    ASSERT_EQ(p.rows.size(), 3u) << sort;
    // Each of these indexes has the name of the rank field it sorts by, so the chosen index also
    // names the column to read: G Kültür Puanı gives Tevo.der_GKU.
    const std::string rank = "Tevo." + state.listSortIndex;
    for (std::size_t r = 0; r < 3; ++r) {
      EXPECT_EQ(p.at(r, rank.c_str()), std::to_string(r + 1)) << sort;
    }
  }
}

}  // namespace
