// The four Lumora lists: columns, formulas, grouping, numbers and picture.
#include <gtest/gtest.h>

#include <set>

#include "lumora_rows.h"
#include "reports/formula.h"
#include "reports/lumora_layouts.h"
#include "reports/report.h"

namespace {

using namespace reports;
using reports_testing::lumoraRows;
using reports_testing::Student;

// Checks the four list layouts in two ways. Some tests read the Layout alone: headings, formula
// texts, section flags and the bytes of the designed picture. The others build a Report from a
// layout, bind result rows as table 1, then read the printed bands back as plain texts, mostly
// compared by position, so the expected values also fix the column order. The ungrouped lists keep
// their headings in the page header and their averages in the report footer; the grouped ones use
// the group header and group footer.
std::vector<std::string> headings(const Layout& l) {
  const Section* s = l.section(l.group ? SectionKind::GroupHeader : SectionKind::PageHeader);
  std::vector<std::string> out;
  for (const ReportObject& o : s->objects) {
    // Only wrapped Text objects count as column headings, so a title or label in the same section
    // has to stay unwrapped, or the expected lists below no longer match.
    if (o.kind == ObjectKind::Text && o.wrap) out.push_back(o.text);
  }
  return out;
}

TEST(LumoraLayouts, ColumnsAndHeadings) {
  // The four lists differ by two columns. The No lists leave out Adı Soyadı, and the grouped lists
  // leave out Grup, whose value stands in the group title. That gives 10, 9, 9 and 8 headings.
  const std::vector<std::string> names{"Sıra",   "Grup", "No",   "Adı Soyadı", "Doğru",
                                       "Yanlış", "Net",  "Puan", "Grup Sıra",  "Genel Sıra"};
  const std::vector<std::string> numbers{"Sıra", "Grup", "No",        "Doğru",     "Yanlış",
                                         "Net",  "Puan", "Grup Sıra", "Genel Sıra"};
  const std::vector<std::string> groupedNames{"Sıra", "No",   "Adı Soyadı", "Doğru",     "Yanlış",
                                              "Net",  "Puan", "Grup Sıra",  "Genel Sıra"};
  const std::vector<std::string> groupedNumbers{"Sıra", "No",   "Doğru",     "Yanlış",
                                                "Net",  "Puan", "Grup Sıra", "Genel Sıra"};
  EXPECT_EQ(headings(listeD()), names);
  EXPECT_EQ(headings(listeDNo()), numbers);
  EXPECT_EQ(headings(listeD1()), groupedNames);
  EXPECT_EQ(headings(listeD1No()), groupedNumbers);
}

TEST(LumoraLayouts, AverageFormulasInBothForms) {
  struct Case {
    Layout layout;
    const char* sd;
    const char* sn;
  } cases[] = {
      {listeD(), "Average ({armaster.e_sd})", "Average ({armaster.e_sn})"},
      {listeDNo(), "Average ({armaster.e_sd})", "Average ({armaster.e_sn})"},
      {listeD1(), "Average ({armaster.e_sd},{armaster.e_grno})",
       "Average ({armaster.e_sn},{armaster.e_grno})"},
      {listeD1No(), "Average ({armaster.e_sd},{armaster.e_grno})",
       "Average ({armaster.e_sn},{armaster.e_grno})"},
  };
  for (const Case& c : cases) {
    // ASSERT ends the test when the count is wrong, which keeps the indexes 0 to 3 below in range.
    ASSERT_EQ(c.layout.formulas.size(), 4u);
    // With a group, an average takes armaster.e_grno as second argument and covers one group;
    // without one it covers the whole list.
    const bool grouped = c.layout.group.has_value();
    EXPECT_EQ(c.layout.formulas[0].name, "sozdogort");
    EXPECT_EQ(c.layout.formulas[0].text, c.sd);
    EXPECT_EQ(c.layout.formulas[1].name, "sozyanort");
    EXPECT_EQ(c.layout.formulas[1].text, grouped ? "Average ({armaster.e_sy},{armaster.e_grno})"
                                                 : "Average ({armaster.e_sy})");
    EXPECT_EQ(c.layout.formulas[2].name, "soznetort");
    EXPECT_EQ(c.layout.formulas[2].text, c.sn);
    EXPECT_EQ(c.layout.formulas[3].name, "sozpuanort");
    EXPECT_EQ(c.layout.formulas[3].text, grouped
                                             ? "Average ({armaster.e_sospuan},{armaster.e_grno})"
                                             : "Average ({armaster.e_sospuan})");
    // Matching texts do not show that the engine can read them, so a Report built from the layout
    // must also list no formula errors.
    EXPECT_EQ(Report(c.layout).formulaErrors().size(), 0u);
  }
}

TEST(LumoraLayouts, GroupOrderFormulaKeepsRowOrder) {
  const Layout l = listeD1();
  ASSERT_TRUE(l.group);
  EXPECT_EQ(l.group->field, "armaster.e_grno");
  // Both branches give 2, so the order value is the same for every row and cannot move a group.
  EXPECT_EQ(l.group->orderFormula, "if IsNull ({armaster.e_grno})\nthen 2\nelse 2");
  std::optional<Formula> f = Formula::parse(l.group->orderFormula);
  ASSERT_TRUE(f);
  // Plays the part of a report row: v answers for whichever field is asked. The formula holds no
  // Average, so the result of average() does not matter.
  struct Row : FormulaRow {
    db::Value v;
    db::Value field(const FieldRef&) const override { return v; }
    db::Value average(int) const override { return {}; }
  } row;
  // v is still Null here and takes the then branch; the "3" set next takes the else branch.
  EXPECT_EQ(f->evaluate(row), db::Value(2.0));
  row.v = "3";
  EXPECT_EQ(f->evaluate(row), db::Value(2.0));
}

TEST(LumoraLayouts, SectionsAndThePictureSection) {
  for (const Layout& l : {listeD(), listeDNo()}) {
    EXPECT_TRUE(l.section(SectionKind::ReportHeader)->suppressed);
    EXPECT_FALSE(l.section(SectionKind::PageHeader)->suppressed);
    EXPECT_EQ(l.section(SectionKind::PageHeader)->name, "Section2");
    EXPECT_EQ(l.section(SectionKind::ReportFooter)->name, "Section4");
    EXPECT_EQ(l.page.orientation, Orientation::Portrait);
  }
  for (const Layout& l : {listeD1(), listeD1No()}) {
    // The headings of a grouped list stand in its group header, so the page header is both hidden
    // and empty.
    EXPECT_TRUE(l.section(SectionKind::PageHeader)->suppressed);
    EXPECT_TRUE(l.section(SectionKind::PageHeader)->objects.empty());
    EXPECT_TRUE(l.section(SectionKind::ReportFooter)->suppressed);
    EXPECT_EQ(l.section(SectionKind::GroupHeader)->name, "Section6");
    EXPECT_EQ(l.section(SectionKind::GroupFooter)->name, "Section7");
  }
  const std::vector<std::uint8_t>& bmp = *designedListPicture();
  // The two headers of a BMP take 14 + 40 = 54 bytes, so a longer picture has data after them, and
  // the reads below stay in range. Width and height are little-endian; 66 fits in the lowest byte,
  // the only one read.
  ASSERT_GT(bmp.size(), 54u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[18], 66);  // width
  EXPECT_EQ(bmp[22], 66);  // height
  EXPECT_EQ(bmp[28], 8);   // 256 colours
}

// Keeps the order within the band, so a test can pick a column by index: entry 0 of a detail row
// is its Sıra.
std::vector<std::string> texts(const PrintedBand& b) {
  std::vector<std::string> out;
  for (const PrintedText& t : b.texts) out.push_back(t.text);
  return out;
}

// Compares whole texts: "2" is not found in a band that prints only "20".
bool has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(LumoraLayouts, SecondGroupStartsWithItsOwnTitleAndContinuesSira) {
  Report report(listeD1());
  report.bindTable(1, lumoraRows({{"ALİ", "1", "101", 9, 1, 8.75, 35, 2, 1},
                                  {"VELİ", "1", "102", 5, 3, 4.25, 17, 3, 2},
                                  {"AYŞE", "2", "201", 10, 0, 10, 40, 1, 1}}));
  report.setText("Text19", "KURUM");
  // With everything on one page, page(1) holds the bands of both groups.
  ASSERT_EQ(report.pageCount(), 1);
  const PrintedPage page = report.page(1);
  std::vector<std::vector<std::string>> heads, details, footers;
  for (const PrintedBand& b : page.bands) {
    if (b.kind == SectionKind::GroupHeader) heads.push_back(texts(b));
    if (b.kind == SectionKind::Details) details.push_back(texts(b));
    if (b.kind == SectionKind::GroupFooter) footers.push_back(texts(b));
  }
  ASSERT_EQ(heads.size(), 2u);
  for (const auto& h : heads) {
    EXPECT_TRUE(has(h, "KURUM"));
    EXPECT_TRUE(has(h, "Grubu"));
    EXPECT_TRUE(has(h, "Genel Sıra"));
  }
  EXPECT_TRUE(has(heads[1], "2"));
  ASSERT_EQ(details.size(), 3u);
  EXPECT_EQ(details[2][0], "3");  // Sıra goes on from the first group
  ASSERT_EQ(footers.size(), 2u);
  // Group 1 averages two rows: right (9 + 5) / 2 = 7, wrong (1 + 3) / 2 = 2, net (8.75 + 4.25) / 2
  // = 6.5, score (35 + 17) / 2 = 26. Group 2 has one row, so its averages are that row's values.
  EXPECT_EQ(footers[0], (std::vector<std::string>{"Ortalamalar", "7", "2", "6,50", "26,000"}));
  EXPECT_EQ(footers[1], (std::vector<std::string>{"Ortalamalar", "10", "0", "10,00", "40,000"}));
}

TEST(LumoraLayouts, RowsOutOfGroupOrderStartAGroupAtEveryChange) {
  // Sorted by name, not by GrupSos: group 1 heads two groups.
  Report report(listeD1());
  report.bindTable(1, lumoraRows({{"A", "1", "1", 1, 0, 1, 4, 1, 1},
                                  {"B", "2", "2", 1, 0, 1, 4, 2, 1},
                                  {"C", "1", "3", 1, 0, 1, 4, 3, 2}}));
  std::vector<std::string> groups;
  for (const PrintedBand& b : report.page(1).bands) {
    if (b.kind == SectionKind::GroupHeader) {
      const auto t = texts(b);
      // The group number is the text right after "Grubu", so the title must print both, in that
      // order.
      groups.push_back(*(std::find(t.begin(), t.end(), "Grubu") + 1));
    }
  }
  EXPECT_EQ(groups, (std::vector<std::string>{"1", "2", "1"}));
}

TEST(LumoraLayouts, NumbersPrintWithTheirPlaces) {
  Report report(listeD());
  report.bindTable(1, lumoraRows({{"ALİ", "1", "101", 9, 2, 7.25, 12.5, 1, 1}}));
  const PrintedPage page = report.page(1);
  for (const PrintedBand& b : page.bands) {
    if (b.kind == SectionKind::Details) {
      // Group and number print before the name, although Student starts with the name. Net has two
      // places and score three, hence 12,500 for 12.5.
      EXPECT_EQ(texts(b), (std::vector<std::string>{"1", "1", "101", "ALİ", "9", "2", "7,25",
                                                    "12,500", "1", "1"}));
    } else if (b.kind == SectionKind::ReportFooter) {
      EXPECT_EQ(texts(b), (std::vector<std::string>{"Ortalamalar", "9", "2", "7,25", "12,500"}));
    }
  }
}

TEST(LumoraLayouts, GroupedNumberListHasNoOrtalamalarLabel) {
  Report report(listeD1No());
  report.bindTable(1, lumoraRows({{"ALİ", "1", "101", 9, 2, 7.25, 12.5, 1, 1}}));
  for (const PrintedBand& b : report.page(1).bands) {
    if (b.kind == SectionKind::GroupFooter) {
      // The first text is already an average; a label would push the four values one place on.
      EXPECT_EQ(texts(b), (std::vector<std::string>{"9", "2", "7,25", "12,500"}));
    }
  }
}

TEST(LumoraLayouts, SiraIsTheRowNumberNotTheRank) {
  // Sorted by rank with a shared rank: Sıra counts rows, the rank repeats.
  Report report(listeD());
  report.bindTable(1, lumoraRows({{"A", "1", "1", 9, 0, 9, 36, 1, 1},
                                  {"B", "1", "2", 9, 0, 9, 36, 1, 2},
                                  {"C", "1", "3", 1, 0, 1, 4, 3, 3}}));
  std::vector<std::pair<std::string, std::string>> siraAndRank;
  for (const PrintedBand& b : report.page(1).bands) {
    if (b.kind == SectionKind::Details) {
      // The last column is the rank, not the group rank: the rows have ranks 1, 1, 3 and group
      // ranks 1, 2, 3, so a mix-up would print 2 for row B.
      siraAndRank.push_back({b.texts.front().text, b.texts.back().text});
    }
  }
  EXPECT_EQ(siraAndRank,
            (std::vector<std::pair<std::string, std::string>>{{"1", "1"}, {"2", "1"}, {"3", "3"}}));
}

TEST(LumoraLayouts, PageNumberAtTheRightMarginAndTheRules) {
  Layout l = listeD();
  const ReportObject& number = l.section(SectionKind::PageFooter)->objects.at(0);
  EXPECT_EQ(number.kind, ObjectKind::PageNumber);
  EXPECT_EQ(number.align, Align::Right);
  EXPECT_EQ(number.box.left + number.box.width, l.page.bodyWidth());
  // number refers into l, so its checks have to come before l is moved away.
  Report report(std::move(l));
  std::vector<Student> many;
  for (int i = 0; i < 80; ++i) {
    many.push_back({"AD", "1", std::to_string(i), 1, 1, 0.75, 3, double(i + 1), double(i + 1)});
  }
  report.bindTable(1, lumoraRows(many));
  ASSERT_EQ(report.pageCount(), 2);
  for (int n = 1; n <= 2; ++n) {
    const PrintedPage p = report.page(n);
    ASSERT_EQ(p.rules.size(), 1u);
    // From the heading band down to the page's last detail row.
    int lastDetailBottom = 0;
    for (const PrintedBand& b : p.bands) {
      // Each detail band overwrites the value, which leaves the bottom of the page's last one.
      if (b.kind == SectionKind::Details) lastDetailBottom = b.top + b.height;
    }
    EXPECT_EQ(p.rules[0].y2, lastDetailBottom);
    // Relies on the page footer being the last band of the page and the page number its last text.
    EXPECT_EQ(p.bands.back().texts.back().text, std::to_string(n));
  }
}

TEST(LumoraLayouts, GroupedRuleGoesOnAtTheTopOfTheNextPage) {
  Report report(listeD1());
  std::vector<Student> many;
  for (int i = 0; i < 80; ++i) {
    many.push_back({"AD", "1", std::to_string(i), 1, 1, 0.75, 3, double(i + 1), double(i + 1)});
  }
  report.bindTable(1, lumoraRows(many));
  ASSERT_EQ(report.pageCount(), 2);
  const PrintedPage second = report.page(2);
  ASSERT_EQ(second.bands.front().kind,
            SectionKind::Details);  // the group goes on without its title
  ASSERT_EQ(second.rules.size(), 1u);
  // The same x on both pages keeps the rule in line. With no title on page 2, it starts at the
  // first detail row.
  EXPECT_EQ(second.rules[0].x1, report.page(1).rules.at(0).x1);
  EXPECT_EQ(second.rules[0].y1, second.bands.front().top);
  int lastDetailBottom = 0;
  for (const PrintedBand& b : second.bands) {
    if (b.kind == SectionKind::Details) lastDetailBottom = b.top + b.height;
  }
  EXPECT_EQ(second.rules[0].y2, lastDetailBottom);
}

}  // namespace
