// The report engine on small layouts: aggregates, groups, record numbers,
// pages, Nulls, the lookup table, texts by name, selection and format hooks.
#include <gtest/gtest.h>

#include "reports/report.h"

namespace {

using namespace reports;

// Runs the report engine on a small layout built in code and compares what it prints. A test
// adjusts the layout first, since it is then moved into the Report; next it binds rows to table 1
// and, where needed, a lookup to table 2, and sets texts, selection or hooks before any page is
// taken. printAll flattens the pages into one list of bands and only() picks one kind from it.
// Texts are checked by position, so the order of objects in the layout is part of every
// expectation.
ReportObject object(ObjectKind kind, std::string text, int left, int decimals = 0) {
  ReportObject o;
  o.kind = kind;
  o.text = std::move(text);
  o.name = o.text;
  o.box = {left, 0, 1000, 200};
  o.decimals = decimals;
  return o;
}

// Details print the record number, t.g, t.x and k.v; the group footer the
// group and grand averages of t.x; `rowsPerPage` details fit on a page.
Layout testLayout(bool grouped, int rowsPerPage = 1000) {
  Layout l;
  l.name = "Test";
  l.tables = {"t", "k"};
  const int detail = 100;
  // Leaves exactly the page header (200), the page footer (100) and the wanted detail rows between
  // the margins. For two rows per page that is 200 + 100 + 2 * 100 = 500. The sections with height
  // 0 do not count in this sum, so a test that gives them a height uses up row space.
  l.page.marginBottom = l.page.pageHeight() - l.page.marginTop - 200 - 100 - detail * rowsPerPage;
  l.sections.push_back({"Section1", SectionKind::ReportHeader, 0, true, {}});
  l.sections.push_back({"Section2",
                        SectionKind::PageHeader,
                        200,
                        false,
                        {object(ObjectKind::NamedText, "Text19", 0)}});
  if (grouped) {
    l.group = Group{"t.g", "if IsNull ({t.g}) then 2 else 2"};
    // Spelled T.G while the row set calls the column g: the group titles print only if field names
    // match in any case.
    l.sections.push_back(
        {"Section6", SectionKind::GroupHeader, 0, false, {object(ObjectKind::Field, "T.G", 0)}});
  }
  // The order here fixes the indexes used below: 0 record number, 1 t.g, 2 t.x with two places, 3
  // k.v from the lookup table, 4 the sum with one place.
  l.sections.push_back(
      {"Section3",
       SectionKind::Details,
       detail,
       false,
       {object(ObjectKind::RecordNumber, "", 0), object(ObjectKind::Field, "t.g", 1000),
        object(ObjectKind::Field, "t.x", 2000, 2), object(ObjectKind::Field, "k.v", 3000),
        object(ObjectKind::Formula, "sum", 4000, 1)}});
  if (grouped) {
    l.sections.push_back({"Section7",
                          SectionKind::GroupFooter,
                          0,
                          false,
                          {object(ObjectKind::Formula, "groupavg", 0, 3),
                           object(ObjectKind::Formula, "grandavg", 1000, 3)}});
  }
  l.sections.push_back({"Section4",
                        SectionKind::ReportFooter,
                        0,
                        false,
                        {object(ObjectKind::Formula, "grandavg", 0, 3)}});
  l.sections.push_back(
      {"Section5", SectionKind::PageFooter, 100, false, {object(ObjectKind::PageNumber, "", 0)}});
  // The second argument names the group field and limits the average to one group; without it the
  // average covers all selected rows.
  l.formulas = {{"grandavg", "Average ({t.x})"},
                {"groupavg", "Average ({t.x},{t.g})"},
                {"sum", "{t.x} + {t.y}"}};
  return l;
}

RowSet rows(const std::vector<std::tuple<db::Value, db::Value, db::Value>>& data) {
  RowSet r({"g", "x", "y"});
  for (const auto& [g, x, y] : data) r.addRow({g, x, y});
  return r;
}

// Holds copies of the texts, so it stays valid after the page it came from is gone. Pages count
// from 1.
struct Printed {
  SectionKind kind;
  int page;
  int top;
  std::vector<std::string> texts;
};

// Bands come out in page order and, within a page, in the order the page holds them, so the list
// can be read as the printed sequence.
std::vector<Printed> printAll(Report& report) {
  std::vector<Printed> out;
  for (int n = 1; n <= report.pageCount(); ++n) {
    for (const PrintedBand& b : report.page(n).bands) {
      Printed p{b.kind, n, b.top, {}};
      for (const PrintedText& t : b.texts) p.texts.push_back(t.text);
      out.push_back(p);
    }
  }
  return out;
}

std::vector<Printed> only(const std::vector<Printed>& all, SectionKind kind) {
  std::vector<Printed> out;
  for (const Printed& p : all) {
    if (p.kind == kind) out.push_back(p);
  }
  return out;
}

TEST(Report, GrandAverageAgainstGroupAverage) {
  Report report(testLayout(true, 2));
  report.bindTable(1, rows({{"1", 10.0, 0.0}, {"1", 20.0, 0.0}, {"2", 40.0, 0.0}}));
  const auto all = printAll(report);
  // The check on the last page means something only if the report really breaks, so two pages are
  // required first.
  ASSERT_GE(report.pageCount(), 2);
  const auto footers = only(all, SectionKind::GroupFooter);
  ASSERT_EQ(footers.size(), 2u);
  // Group 1 gives (10 + 20) / 2 = 15 and the whole table (10 + 20 + 40) / 3 = 23.333. The first
  // footer already counts the 40 of a group printed later. Averaging the two group averages would
  // give 27.5 instead.
  EXPECT_EQ(footers[0].texts, (std::vector<std::string>{"15,000", "23,333"}));
  EXPECT_EQ(footers[1].texts, (std::vector<std::string>{"40,000", "23,333"}));
  // Computed before printing: the same grand average on the last page.
  EXPECT_EQ(only(all, SectionKind::ReportFooter).at(0).texts.at(0), "23,333");
}

TEST(Report, RecordNumberRunsAcrossGroupsAndPages) {
  Report report(testLayout(true, 2));
  report.bindTable(
      1,
      rows({{"1", 1.0, 0.0}, {"1", 2.0, 0.0}, {"1", 3.0, 0.0}, {"2", 4.0, 0.0}, {"3", 5.0, 0.0}}));
  const auto details = only(printAll(report), SectionKind::Details);
  ASSERT_EQ(details.size(), 5u);
  for (std::size_t i = 0; i < details.size(); ++i) {
    EXPECT_EQ(details[i].texts[0], std::to_string(i + 1));
  }
  // Makes sure the rows cross a page break; otherwise the numbering would be tested across groups
  // only.
  EXPECT_GT(details.back().page, details.front().page);
}

TEST(Report, GroupsStartAtEveryChangeInBoundOrder) {
  Report report(testLayout(true));
  report.bindTable(1, rows({{"1", 1.0, 0.0}, {"1", 2.0, 0.0}, {"2", 3.0, 0.0}, {"1", 5.0, 0.0}}));
  const auto all = printAll(report);
  std::vector<std::string> heads;
  for (const Printed& p : only(all, SectionKind::GroupHeader)) heads.push_back(p.texts[0]);
  // Group 1 heads two groups; the engine never sorts.
  EXPECT_EQ(heads, (std::vector<std::string>{"1", "2", "1"}));
  const auto footers = only(all, SectionKind::GroupFooter);
  ASSERT_EQ(footers.size(), 3u);
  EXPECT_EQ(footers[0].texts[0], "1,500");
  // The third footer covers only its own run of rows, here the single 5. Taking in every row with
  // group 1 would give (1 + 2 + 5) / 3 = 2.667.
  EXPECT_EQ(footers[2].texts[0], "5,000");
}

TEST(Report, NullDecisions) {
  Report report(testLayout(false));
  // Each row has its Null in another column: g, then x, then y. The average counts only the two
  // rows with an x, (10 + 20) / 2 = 15; dividing by all three rows would give 10.
  report.bindTable(
      1, rows({{db::Value(), 10.0, 1.0}, {"1", db::Value(), 1.0}, {"1", 20.0, db::Value()}}));
  const auto all = printAll(report);
  const auto details = only(all, SectionKind::Details);
  ASSERT_EQ(details.size(), 3u);
  EXPECT_EQ(details[0].texts[1], "");      // a Null field prints empty
  EXPECT_EQ(details[0].texts[4], "11,0");  // the sum of two numbers
  EXPECT_EQ(details[1].texts[2], "");
  EXPECT_EQ(details[2].texts[4], "");  // a sum with a Null operand prints empty
  EXPECT_EQ(only(all, SectionKind::ReportFooter)[0].texts[0], "15,000");  // Average skips Nulls
}

TEST(Report, AverageOfNoValuePrintsEmpty) {
  Report report(testLayout(false));
  // The only row has a Null x, so there is nothing to divide by; the result is an empty text, not
  // 0,000.
  report.bindTable(1, rows({{"1", db::Value(), 0.0}}));
  EXPECT_EQ(only(printAll(report), SectionKind::ReportFooter)[0].texts[0], "");
}

TEST(Report, TableTwoIsAOneRowLookup) {
  // Without a lookup row the details still print, with k.v empty. With two, the first row serves
  // every detail; joining them would print 3 * 2 = 6 details.
  for (int lookupRows : {0, 1, 2}) {
    Report report(testLayout(false));
    report.bindTable(1, rows({{"1", 1.0, 0.0}, {"2", 2.0, 0.0}, {"3", 3.0, 0.0}}));
    RowSet lookup({"V"});
    for (int i = 0; i < lookupRows; ++i) lookup.addRow({db::Value("row" + std::to_string(i + 1))});
    report.bindTable(2, std::move(lookup));
    const auto details = only(printAll(report), SectionKind::Details);
    ASSERT_EQ(details.size(), 3u) << lookupRows;  // never a cross product
    for (const Printed& d : details) EXPECT_EQ(d.texts[3], lookupRows == 0 ? "" : "row1");
  }
}

TEST(Report, DetailThatDoesNotFitMovesWholeToTheNextPage) {
  Layout layout = testLayout(false, 3);
  // Takes half a row away: 250 units are left for details of 100 each, so two fit and the third,
  // which would need 300, goes to page 2.
  layout.page.marginBottom += 50;  // room for two and a half rows
  Report report(std::move(layout));
  report.bindTable(1, rows({{"1", 1.0, 0.0}, {"1", 2.0, 0.0}, {"1", 3.0, 0.0}}));
  const auto details = only(printAll(report), SectionKind::Details);
  ASSERT_EQ(details.size(), 3u);
  EXPECT_EQ(details[1].page, 1);
  EXPECT_EQ(details[2].page, 2);
  EXPECT_EQ(details[2].top, report.layout().page.marginTop + 200);  // right under the page header
  const auto footers = only(printAll(report), SectionKind::PageFooter);
  ASSERT_EQ(footers.size(), 2u);
  EXPECT_EQ(footers[1].texts[0], "2");
}

// Group header (H), details (D) and group footer (F) of each page, pages
// joined by "|", on a page with room for `units` bands of equal height.
TEST(Report, GroupHeaderStaysWithItsFirstRowAndFooterWithItsLast) {
  const struct {
    std::vector<int> groupSizes;
    int units;
    const char* pages;
  } cases[] = {
      {{1, 2}, 4, "HDF|HDDF"},  // the second title would stand alone at the foot
      {{1, 1}, 4, "HDF|HDF"},   // a one-row group moves whole
      {{3}, 4, "HDD|DF"},       // the averages would stand alone at the top
      {{6}, 4, "HDDD|DDDF"},    // a long group still breaks between its rows
      {{2}, 4, "HDDF"},
  };
  for (const auto& c : cases) {
    Layout layout = testLayout(true, c.units);
    // Title and averages get the height of a detail row, so each band takes one unit and a page
    // holds c.units of them. For {1, 2} on 4 units, HDF leaves one unit, enough for a title but
    // not for a title with its row, so the group moves. For {3}, the last row would fit but its
    // footer would not, so both move.
    layout.section(SectionKind::GroupHeader)->height = 100;
    layout.section(SectionKind::GroupFooter)->height = 100;
    Report report(std::move(layout));
    std::vector<std::tuple<db::Value, db::Value, db::Value>> data;
    for (std::size_t g = 0; g < c.groupSizes.size(); ++g) {
      for (int i = 0; i < c.groupSizes[g]; ++i) data.push_back({std::to_string(g + 1), 1.0, 0.0});
    }
    report.bindTable(1, rows(data));
    std::string pages;
    int page = 1;
    for (const Printed& p : printAll(report)) {
      const char letter = p.kind == SectionKind::GroupHeader   ? 'H'
                          : p.kind == SectionKind::Details     ? 'D'
                          : p.kind == SectionKind::GroupFooter ? 'F'
                                                               : 0;
      // Page headers and footers are passed over before the page is compared, so a "|" is added
      // only when a title, row or averages band stands on a new page.
      if (!letter) continue;
      if (p.page != page) pages += '|';
      page = p.page;
      pages += letter;
    }
    EXPECT_EQ(pages, c.pages) << c.groupSizes.size() << " groups on " << c.units;
  }
}

TEST(Report, EmptyReportPrintsOnePage) {
  Report report(testLayout(true));
  report.bindTable(1, rows({}));
  const auto all = printAll(report);
  // No rows means no groups either, but the report footer still prints, with an empty average.
  EXPECT_EQ(report.pageCount(), 1);
  EXPECT_TRUE(only(all, SectionKind::Details).empty());
  EXPECT_TRUE(only(all, SectionKind::GroupHeader).empty());
  EXPECT_EQ(only(all, SectionKind::ReportFooter).at(0).texts[0], "");
}

TEST(Report, FieldsReadCoverObjectsFormulasAndTheGroup) {
  Layout layout = testLayout(false);
  // The layout was built ungrouped, so it has no group header or footer; t.h can be found only
  // through the group itself.
  layout.group = Group{"t.h", ""};  // a group field nothing prints
  const Report report(std::move(layout));
  // Each once, as first spelled: t.g and t.x from the field objects (and
  // again in the formulas), t.y from a formula only, t.h from the group.
  EXPECT_EQ(report.fieldsRead(1), (std::vector<std::string>{"g", "x", "y", "h"}));
  // The argument is the table number as in bindTable, so 2 stands for k. Names come back without
  // the table prefix.
  EXPECT_EQ(report.fieldsRead(2), (std::vector<std::string>{"v"}));
}

TEST(Report, NamedTextsAndUnknownNames) {
  Report report(testLayout(false));
  report.bindTable(1, rows({{"1", 1.0, 0.0}}));
  // A name that no object has is reported by false, and the report still prints normally
  // afterwards.
  EXPECT_FALSE(report.setText("Text99", "nothing"));
  EXPECT_TRUE(report.setText("Text19", "KURUM"));
  EXPECT_EQ(only(printAll(report), SectionKind::PageHeader).at(0).texts.at(0), "KURUM");
}

TEST(Report, RecordSelectionKeepsRowsThatPass) {
  Report report(testLayout(false));
  report.bindTable(1, rows({{"1", 10.0, 0.0}, {"2", 20.0, 0.0}, {"3", 30.0, 0.0}}));
  report.setRecordSelection([](const RowSet& r, std::size_t row) {
    // The row whose group is "2" is dropped before numbering and averaging: the third bound row
    // becomes record 2, and the average is (10 + 30) / 2 = 20.
    return r.value(row, r.fieldIndex("G")).text() != "2";
  });
  const auto all = printAll(report);
  const auto details = only(all, SectionKind::Details);
  ASSERT_EQ(details.size(), 2u);
  EXPECT_EQ(details[1].texts[0], "2");
  EXPECT_EQ(details[1].texts[1], "3");
  EXPECT_EQ(only(all, SectionKind::ReportFooter)[0].texts[0], "20,000");
}

TEST(Report, FormatHookRunsAtEveryPrintingOfItsSection) {
  Layout layout = testLayout(true);
  ReportObject picture;
  picture.kind = ObjectKind::Picture;
  picture.box = {0, 0, 100, 100};
  layout.section("Section6")->objects.push_back(picture);
  // The second hook call asks for the designed picture, so the layout needs one before it is moved
  // into the report.
  layout.designedPicture =
      std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{1});
  Report report(std::move(layout));
  report.bindTable(1, rows({{"1", 1.0, 0.0}, {"2", 2.0, 0.0}, {"3", 3.0, 0.0}}));
  int calls = 0;
  const auto logo = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{2});
  // The hook is tied to a section by name; a name the layout does not have is refused.
  EXPECT_FALSE(report.setFormatHook("Section99", [] { return PictureFormat::suppress(); }));
  // The three groups print three titles, and each call answers differently: replace, keep the
  // designed picture, suppress. The lambda captures by reference, so calls and logo must live
  // until the page has been made.
  ASSERT_TRUE(report.setFormatHook("Section6", [&] {
    ++calls;
    if (calls == 1) return PictureFormat::replace(logo);
    if (calls == 2) return PictureFormat::designed();
    return PictureFormat::suppress();
  }));
  std::vector<const PrintedBand*> heads;
  // heads will point into page.bands, so the page is kept in a variable that outlives the checks.
  PrintedPage page = report.page(1);
  for (const PrintedBand& b : page.bands) {
    if (b.kind == SectionKind::GroupHeader) heads.push_back(&b);
  }
  ASSERT_EQ(heads.size(), 3u);
  EXPECT_EQ(calls, 3);
  ASSERT_EQ(heads[0]->pictures.size(), 1u);
  // Compares shared pointers, not bytes: the printed picture has to be the very object the hook
  // returned.
  EXPECT_EQ(heads[0]->pictures[0].picture, logo);
  ASSERT_EQ(heads[1]->pictures.size(), 1u);
  EXPECT_EQ(heads[1]->pictures[0].picture, report.layout().designedPicture);
  EXPECT_TRUE(heads[2]->pictures.empty());
}

}  // namespace
