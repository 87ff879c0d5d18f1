/*
 * Builds the four ranked lists as Layout values, each driven by one vector of columns. Headings,
 * detail row, averages and vertical rule walk that vector from the left and add up its widths, so
 * a change in columns() moves them all together; the boxes for "Ortalamalar" are typed positions
 * and have to be adjusted by hand. A plain list averages over the whole report, a grouped one per
 * group. The title block is placed before the headings because it tells them where to start, and
 * the headings in turn give the header its height.
 */
#include "reports/lumora_layouts.h"

#include <string>
#include <vector>

#include "reports/layout_parts.h"

namespace reports {

namespace {

using namespace parts;

// One column of a list: its heading, what the detail row prints and what
// its footer (the averages) prints.
struct Column {
  const char* heading;
  ObjectKind detail;
  const char* field;  // the field for Field, the formula for Formula
  int width;
  int decimals = 0;
  const char* average = nullptr;  // formula field under the column
  int averageDecimals = 0;
  // ruleX stops at the first column where this is false, so the identity columns must stand
  // together at the front.
  bool identity = true;  // left of the vertical rule
};

const Font kTitleFont = arial(12, true);
const Font kBold = arial(10, true);
const Font kRegular = arial(10);

// Used both as the height of the detail band and as the end of the vertical rule inside it, so
// that the rule runs unbroken from row to row.
constexpr int kRowHeight = 280;
constexpr int kPictureSize = 990;  // 66 pixels at 96 per inch

std::vector<Column> columns(bool names, bool groupColumn) {
  std::vector<Column> c;
  // The report counts this number itself, so no field is named. It runs on across groups instead
  // of starting again at 1.
  c.push_back({"Sıra", ObjectKind::RecordNumber, "", 600});
  // Grouped lists leave this column out, since their group header prints the number.
  if (groupColumn) c.push_back({"Grup", ObjectKind::Field, "armaster.e_grno", 550});
  c.push_back({"No", ObjectKind::Field, "armaster.e_derno", 750});
  if (names) c.push_back({"Adı Soyadı", ObjectKind::Field, "armaster.e_adi", 2900});
  c.push_back({"Doğru", ObjectKind::Field, "armaster.e_sd", 900, 0, "sozdogort", 0, false});
  c.push_back({"Yanlış", ObjectKind::Field, "armaster.e_sy", 900, 0, "sozyanort", 0, false});
  c.push_back({"Net", ObjectKind::Field, "armaster.e_sn", 1000, 2, "soznetort", 2, false});
  c.push_back({"Puan", ObjectKind::Field, "armaster.e_sospuan", 1100, 3, "sozpuanort", 3, false});
  // The two ranks have no average; the defaults are spelled out only to reach `identity`, the last
  // member.
  c.push_back({"Grup Sıra", ObjectKind::Field, "armaster.gder_sos", 850, 0, nullptr, 0, false});
  c.push_back({"Genel Sıra", ObjectKind::Field, "armaster.der_sos", 850, 0, nullptr, 0, false});
  return c;
}

int listWidth(const std::vector<Column>& cols) {
  int w = 0;
  for (const Column& c : cols) w += c.width;
  return w;
}

// The left edge of the first result column. With names and the group column that is 600 + 550 +
// 750 + 2900 = 4800; without names it is 1900.
int ruleX(const std::vector<Column>& cols) {
  int x = 0;
  for (const Column& c : cols) {
    if (!c.identity) break;
    x += c.width;
  }
  return x;
}

// Text19 with Picture1 in the top right corner, the title line, the sort
// label with Text25, and Text17 on the right half; `top` is where the block
// ends, for what follows it.
void addTitleBlock(Section& s, int bodyWidth, int& top) {
  // The width stops 120 short of the picture, which shares these heights with the texts. Text17
  // below ends at the same edge.
  s.objects.push_back(namedText("Text19", {0, 0, bodyWidth - kPictureSize - 120, 320}, kTitleFont));
  ReportObject picture;
  picture.kind = ObjectKind::Picture;
  picture.name = "Picture1";
  picture.box = {bodyWidth - kPictureSize, 0, kPictureSize, kPictureSize};
  s.objects.push_back(picture);
  s.objects.push_back(namedText("Text23", {0, 380, bodyWidth - kPictureSize - 120, 260}, kBold));
  s.objects.push_back(text("Sıralama Şekli", {0, 700, 1400, 260}, kBold));
  s.objects.push_back(namedText("Text25", {1450, 700, 3500, 260}, kBold));
  s.objects.push_back(namedText(
      "Text17", {bodyWidth / 2, 700, bodyWidth / 2 - kPictureSize - 120, 320}, kTitleFont));
  top = kPictureSize + 90;
}

// The column headings at `top`, closed by a rule; returns the band's height.
int addHeadings(Section& s, const std::vector<Column>& cols, int top) {
  int x = 0;
  for (const Column& c : cols) {
    ReportObject h = text(c.heading, {x, top, c.width, 480}, kBold, Align::Center);
    h.wrap = true;
    s.objects.push_back(h);
    x += c.width;
  }
  s.objects.push_back(rule(0, listWidth(cols), top + 500));
  // Measured from the top of the section, not from `top`, so the caller can use it as the header's
  // height: 1080 + 540 = 1620 in a plain list.
  return top + 540;
}

Section details(const std::vector<Column>& cols) {
  Section s = section("Section3", SectionKind::Details, kRowHeight);
  int x = 0;
  for (const Column& c : cols) {
    const bool isText = c.detail == ObjectKind::Field && (std::string(c.field) == "armaster.e_adi");
    // Each value is inset by 60 on both sides, so a column 900 wide gives a box of 780 and numbers
    // keep clear of the vertical rule.
    s.objects.push_back(value(c.detail, c.field, {x + 60, 20, c.width - 120, 240}, kRegular,
                              c.decimals, isText ? Align::Left : Align::Right));
    x += c.width;
  }
  s.objects.push_back(rule(0, listWidth(cols), kRowHeight - 10));
  return s;
}

// The averages under their columns, with "Ortalamalar" in `labelBox` when
// the layout prints it.
Section averages(const char* name, SectionKind kind, const std::vector<Column>& cols,
                 const Rect* labelBox) {
  Section s = section(name, kind, 420);
  if (labelBox) s.objects.push_back(text("Ortalamalar", *labelBox, kBold, Align::Right));
  int x = 0;
  for (const Column& c : cols) {
    if (c.average) {
      s.objects.push_back(
          formula(c.average, {x + 60, 80, c.width - 120, 260}, kBold, c.averageDecimals));
    }
    x += c.width;
  }
  return s;
}

Section pageFooter(int bodyWidth) {
  Section s = section("Section5", SectionKind::PageFooter, 400);
  s.objects.push_back(
      value(ObjectKind::PageNumber, "", {bodyWidth - 1200, 100, 1200, 260}, kRegular));
  return s;
}

// The names must equal the `average` texts in columns(): the report finds a formula by its name
// and prints an empty text when none matches. Grouped, the first one reads "Average
// ({armaster.e_sd},{armaster.e_grno})" and gives one value per group; otherwise the bracket closes
// after the field.
std::vector<FormulaField> averageFormulas(bool grouped) {
  const std::string group = grouped ? ",{armaster.e_grno})" : ")";
  return {
      {"sozdogort", "Average ({armaster.e_sd}" + group},
      {"sozyanort", "Average ({armaster.e_sy}" + group},
      {"soznetort", "Average ({armaster.e_sn}" + group},
      {"sozpuanort", "Average ({armaster.e_sospuan}" + group},
  };
}

Layout base(const char* name, bool grouped) {
  Layout l;
  l.name = name;
  l.page.orientation = Orientation::Portrait;
  // The alias that every "armaster." reference is matched against; a reference with another alias
  // reads no value.
  l.tables = {"armaster"};
  l.formulas = averageFormulas(grouped);
  l.designedPicture = designedListPicture();
  return l;
}

Layout plainList(const char* name, bool names) {
  Layout l = base(name, false);
  const std::vector<Column> cols = columns(names, true);
  const int width = l.page.bodyWidth();

  Section header = section("Section2", SectionKind::PageHeader, 0);
  int top = 0;
  addTitleBlock(header, width, top);
  const int headingsTop = top;
  header.height = addHeadings(header, cols, top);

  // "Ortalamalar": the right part of the name column, or at the left margin
  // under "Sıra" and "Grup" when the list has no names.
  const Rect label = names ? Rect{1900 + 900, 80, 2000, 260} : Rect{0, 80, 1150, 260};

  l.sections.push_back(section("Section1", SectionKind::ReportHeader, 0, true));
  l.sections.push_back(std::move(header));
  l.sections.push_back(details(cols));
  Section footer = averages("Section4", SectionKind::ReportFooter, cols, &label);
  // averages() adds the label before any formula, so front() is the label as long as a label box
  // is passed and that order is kept.
  if (!names) footer.objects.front().align = Align::Left;
  l.sections.push_back(std::move(footer));
  l.sections.push_back(pageFooter(width));
  l.rules.push_back(
      {ruleX(cols), SectionKind::PageHeader, headingsTop, SectionKind::Details, kRowHeight, 10});
  return l;
}

Layout groupedList(const char* name, bool names) {
  Layout l = base(name, true);
  const std::vector<Column> cols = columns(names, false);
  const int width = l.page.bodyWidth();
  // A group is a run of neighbouring rows with equal values, so the rows must arrive ordered by
  // group number. Otherwise one group prints several headers, each run with its own averages.
  l.group = Group{"armaster.e_grno", "if IsNull ({armaster.e_grno})\nthen 2\nelse 2"};

  Section header = section("Section6", SectionKind::GroupHeader, 0);
  int top = 0;
  addTitleBlock(header, width, top);
  header.objects.push_back(text("Grubu", {0, top, 800, 260}, kBold));
  header.objects.push_back(field("armaster.e_grno", {850, top, 800, 260}, kBold, 0, Align::Left));
  top += 340;
  const int headingsTop = top;
  header.height = addHeadings(header, cols, top);

  // Ends at 2250 + 2000 = 4250, exactly where ruleX puts the vertical rule for the columns with
  // names.
  const Rect label{600 + 750 + 900, 80, 2000, 260};
  l.sections.push_back(section("Section1", SectionKind::ReportHeader, 0, true));
  l.sections.push_back(section("Section2", SectionKind::PageHeader, 0, true));
  l.sections.push_back(std::move(header));
  l.sections.push_back(details(cols));
  l.sections.push_back(
      averages("Section7", SectionKind::GroupFooter, cols, names ? &label : nullptr));
  l.sections.push_back(section("Section4", SectionKind::ReportFooter, 0, true));
  l.sections.push_back(pageFooter(width));
  // The group header is not repeated when a group goes on to another page; there the rule starts
  // at the top of the first detail row.
  l.rules.push_back(
      {ruleX(cols), SectionKind::GroupHeader, headingsTop, SectionKind::Details, kRowHeight, 10});
  return l;
}

}  // namespace

Layout listeD() { return plainList("ListeD", true); }
Layout listeDNo() { return plainList("ListeDNo", false); }
Layout listeD1() { return groupedList("ListeD1", true); }
Layout listeD1No() { return groupedList("ListeD1No", false); }

}  // namespace reports
