// The three landscape lists of the TEVO mode. They share the title block,
// the row number and the number-and-name column, and differ in their blocks
// of columns, each column with its heading, its detail and its average in
// the "Ortalamalar" line.
#include <algorithm>
#include <vector>

#include "reports/layout_parts.h"
#include "reports/tevo_layouts.h"
#include "reports/tevo_sections.h"

namespace reports {

namespace {

using namespace parts;

// One printed column. The designs below fill the members by position, so their order must stay;
// upperHeading comes last because most columns leave it out. In {"Puan", "TopPuan", 3,
// "tvpuanort", 2, 1100} the rows show 3 decimals, the average 2, and the column takes 1100 twips.
struct Column {
  const char* heading;
  const char* detail;  // "Tevo.field", or a formula name
  int decimals;
  const char* average;  // formula name; nullptr when the footer has none
  int averageDecimals;
  int width;
  // The two-line rank headings: the upper line stands where the subject
  // headings stand.
  const char* upperHeading = nullptr;
};

struct Subject {
  const char* heading;  // nullptr for a list without subject headings
  std::vector<Column> columns;
};

// Blocks stand side by side from left to right, and so do the subjects in a block and the columns
// in a subject. Widths are given only for columns; subjects and blocks get theirs as sums.
struct Block {
  const char* heading;  // nullptr for columns outside every block
  std::vector<Subject> subjects;
};

// The formulas must define every formula name that a column uses as its detail or its average.
// Only noadsoyad is left out, because build() adds it to each list.
struct ListDesign {
  const char* name;
  std::vector<Block> blocks;
  std::vector<FormulaField> formulas;
};

constexpr int kRowNumberWidth = 500;
constexpr int kNameLeft = 560;
constexpr int kLineHeight = 260;
constexpr int kDetailHeight = 260;
constexpr int kFooterHeight = 380;
// The first block's rule. Every block stands between two rules: its own at
// its left edge and the next block's (or the closing one) at its right.
constexpr int kFirstBlock = 4460;
// A text keeps this much room from a rule beside it, so that a white gap
// stays between them however coarse the print. Elsewhere a heading keeps
// kHeadingGap from its column's edge (two neighbouring headings stand twice
// that apart), and a right-aligned value stands kInset in from its right edge.
constexpr int kRuleRoom = 80;
constexpr int kHeadingGap = 20;
constexpr int kInset = 80;
constexpr int kNameWidth = kFirstBlock - kRuleRoom - kNameLeft;

// A run of columns from `x`, `width` wide, with whether a rule stands at its
// left and at its right edge.
struct Span {
  int x;
  int width;
  bool ruleLeft;
  bool ruleRight;
};

// A box over `s`, kept `left` and `right` in from its edges, and at least
// kRuleRoom from an edge where a rule stands.
Rect boxOver(const Span& s, int top, int height, int left, int right) {
  const int from = s.x + (s.ruleLeft ? std::max(kRuleRoom, left) : left);
  const int to = s.x + s.width - (s.ruleRight ? std::max(kRuleRoom, right) : right);
  return {from, top, to - from, height};
}

Rect headingBox(const Span& s, int top, int height) {
  return boxOver(s, top, height, kHeadingGap, kHeadingGap);
}

Rect valueBox(const Span& s, int top, int height) { return boxOver(s, top, height, 0, kInset); }

bool hasSubjectHeadings(const ListDesign& d) {
  for (const Block& b : d.blocks) {
    for (const Subject& s : b.subjects) {
      if (s.heading) return true;
    }
  }
  return false;
}

int widthOf(const Subject& s) {
  int w = 0;
  for (const Column& c : s.columns) w += c.width;
  return w;
}

int widthOf(const Block& b) {
  int w = 0;
  for (const Subject& s : b.subjects) w += widthOf(s);
  return w;
}

// The prefix alone decides: "Tevo.E_TURD" is read as a field, "TopPuan" as a formula. A formula
// name must therefore not begin with "Tevo.".
bool isField(const char* detail) { return std::string_view(detail).starts_with("Tevo."); }

Layout build(const ListDesign& d) {
  Layout l;
  l.name = d.name;
  l.page.orientation = Orientation::Landscape;
  l.tables = {"Tevo"};
  l.formulas = d.formulas;
  l.formulas.insert(l.formulas.begin(), {"noadsoyad", "{Tevo.E_Grno}+\" \"+trim({Tevo.E_Adi})"});

  const bool subjects = hasSubjectHeadings(d);
  const int blockTop = 960;
  const int subjectTop = blockTop + 320;
  const int columnTop = subjects ? subjectTop + 300 : subjectTop;
  const int headerHeight = columnTop + kLineHeight + 80;
  int right = kFirstBlock;
  for (const Block& b : d.blocks) right += widthOf(b);

  Section header = section("Section2", SectionKind::PageHeader, headerHeight);
  header.objects.push_back(namedText("Text19", {0, 0, 10000, 320}, arial(12, true)));
  header.objects.push_back(namedText("Text23", {0, 340, 10000, kLineHeight}, arial(10, true)));
  header.objects.push_back(text("Sıralama Şekli :", {0, 620, 1500, kLineHeight}, arial(10, true)));
  header.objects.push_back(namedText("Text25", {1550, 620, 6000, kLineHeight}, arial(10, true)));
  header.objects.push_back(
      text("Sıra", {0, columnTop, kRowNumberWidth, kLineHeight}, arial(10, true), Align::Right));
  header.objects.push_back(
      text("Adı Soyadı", {kNameLeft, columnTop, kNameWidth, kLineHeight}, arial(10, true)));
  header.objects.push_back(rule(0, right, headerHeight - 40));

  Section details = section("Section3", SectionKind::Details, kDetailHeight);
  details.objects.push_back(recordNumber({0, 20, kRowNumberWidth, 220}, arial(10)));
  details.objects.push_back(
      formula("noadsoyad", {kNameLeft, 30, kNameWidth, 210}, arial(9), 0, Align::Left));
  details.objects.push_back(rule(0, right, kDetailHeight - 10, 5));

  Section footer = section("Section4", SectionKind::ReportFooter, kFooterHeight);
  footer.objects.push_back(rule(0, right, 40));
  footer.objects.push_back(
      text("Ortalamalar", {kNameLeft, 100, kNameWidth, kLineHeight}, arial(10, true)));

  int x = kFirstBlock;
  for (const Block& b : d.blocks) {
    addColumnRule(l, footer, x, blockTop, kDetailHeight, kFooterHeight - 20);
    if (b.heading) {
      header.objects.push_back(text(b.heading,
                                    headingBox({x, widthOf(b), true, true}, blockTop, 300),
                                    arial(12, true), Align::Center));
    }
    for (std::size_t si = 0; si < b.subjects.size(); ++si) {
      const Subject& s = b.subjects[si];
      const bool firstSubject = si == 0;
      const bool lastSubject = si + 1 == b.subjects.size();
      if (s.heading) {
        header.objects.push_back(
            text(s.heading, headingBox({x, widthOf(s), firstSubject, lastSubject}, subjectTop, 280),
                 arial(11, true), Align::Center));
      }
      for (std::size_t ci = 0; ci < s.columns.size(); ++ci) {
        const Column& c = s.columns[ci];
        const Span column{x, c.width, firstSubject && ci == 0,
                          lastSubject && ci + 1 == s.columns.size()};
        if (c.upperHeading) {
          header.objects.push_back(text(c.upperHeading, headingBox(column, subjectTop, 280),
                                        arial(10, true), Align::Center));
        }
        header.objects.push_back(text(c.heading, headingBox(column, columnTop, kLineHeight),
                                      arial(10, true), Align::Center));
        const Rect cell = valueBox(column, 20, 220);
        details.objects.push_back(isField(c.detail)
                                      ? field(c.detail, cell, arial(10), c.decimals)
                                      : formula(c.detail, cell, arial(10), c.decimals));
        if (c.average) {
          footer.objects.push_back(formula(c.average, valueBox(column, 100, kLineHeight),
                                           arial(10, true), c.averageDecimals));
        }
        x += c.width;
      }
    }
  }
  addColumnRule(l, footer, right, blockTop, kDetailHeight, kFooterHeight - 20);

  setSections(l, std::move(header), std::move(details), std::move(footer));
  return l;
}

// Right and wrong counts of one subject, with their averages at 2 places.
Subject subject(const char* heading, const char* right, const char* wrong, const char* rightAverage,
                const char* wrongAverage) {
  return {heading,
          {{"Doğru", right, 0, rightAverage, 2, 700}, {"Yanlış", wrong, 0, wrongAverage, 2, 700}}};
}

// A section block of the general list: right, wrong, score and rank.
Block sectionBlock(const TevoSection& s) {
  // The subject has no heading of its own, so a list made only of such blocks gets no subject
  // line. Four columns of 760 make a block 3040 wide.
  return {s.heading,
          {{nullptr,
            {{"Doğru", s.right, 0, s.rightAverage, 0, 760},
             {"Yanlış", s.wrong, 0, s.wrongAverage, 0, 760},
             {"Puan", s.score, 2, s.scoreAverage, 2, 760},
             {"Sıra", s.rank, 0, nullptr, 0, 760}}}}};
}

std::vector<FormulaField> subjectAverages(const char* const fields[12]) {
  const char* const names[] = {"saydogort", "sayyanort", "mat_d", "mat_y", "ita_d", "ita_y",
                               "cog_d",     "cog_y",     "tku_d", "tku_y", "tyu_d", "tyu_y"};
  std::vector<FormulaField> f;
  for (int i = 0; i < 12; ++i) {
    f.push_back({names[i], std::string("Average ({Tevo.") + fields[i] + "})"});
  }
  return f;
}

}  // namespace

Layout liste1() {
  std::vector<Block> blocks;
  // The blocks follow the order of kTevoSections, and sectionAverages() defines the averages from
  // the same table, so a new section there reaches both.
  for (const TevoSection& s : kTevoSections) blocks.push_back(sectionBlock(s));
  blocks.push_back({"TOPLAM",
                    {{nullptr,
                      {{"Puan", "Tevo.E_TVPUAN", 2, "tvpuanort", 2, 760},
                       {"Sıra", "Tevo.der_TEV", 0, nullptr, 0, 760}}}}});
  return build({"Liste1", std::move(blocks), sectionAverages()});
}

Layout gygkListe() {
  const char* const fields[] = {"E_TURD", "E_TURY", "E_MATD", "E_MATY", "E_ITAD", "E_ITAY",
                                "E_COGD", "E_COGY", "E_TKUD", "E_TKUY", "E_TYUD", "E_TYUY"};
  auto formulas = subjectAverages(fields);
  formulas.push_back({"TopPuan", "{Tevo.E_GYPUAN} + {Tevo.E_GKPUAN}"});
  formulas.push_back({"tvpuanort", "Average ({Tevo.E_GYPUAN}) + Average ({Tevo.E_GKPUAN})"});
  return build({"GYGKListe",
                {{"GENEL YETENEK",
                  {subject("TÜRKÇE", "Tevo.E_TURD", "Tevo.E_TURY", "saydogort", "sayyanort"),
                   subject("MATEMATİK", "Tevo.E_MATD", "Tevo.E_MATY", "mat_d", "mat_y")}},
                 {"GENEL KÜLTÜR",
                  {subject("İNK. TAR.", "Tevo.E_ITAD", "Tevo.E_ITAY", "ita_d", "ita_y"),
                   subject("COĞRAFYA", "Tevo.E_COGD", "Tevo.E_COGY", "cog_d", "cog_y"),
                   subject("T. KÜLTÜRÜ", "Tevo.E_TKUD", "Tevo.E_TKUY", "tku_d", "tku_y"),
                   subject("T. YURT.", "Tevo.E_TYUD", "Tevo.E_TYUY", "tyu_d", "tyu_y")}},
                 {"TOPLAM", {{nullptr, {{"Puan", "TopPuan", 3, "tvpuanort", 2, 1180}}}}},
                 {nullptr,
                  {{nullptr,
                    {{"Sıra", "Tevo.der_GYE", 0, nullptr, 0, 650, "GY"},
                     {"Sıra", "Tevo.der_GKU", 0, nullptr, 0, 650, "GK"}}}}}},
                formulas});
}

Layout ebListe() {
  const char* const fields[] = {"E_GELD", "E_GELY", "E_OGRD", "E_OGRY", "E_REHD", "E_REHY",
                                "E_PROD", "E_PROY", "E_OGYD", "E_OGYY", "E_OLCD", "E_OLCY"};
  auto formulas = subjectAverages(fields);
  formulas.push_back({"tvpuanort", "Average ({Tevo.E_EBPUAN})"});
  return build({"EBListe",
                {{"EĞİTİM BİLİMLERİ",
                  {subject("GEL. PSİ.", "Tevo.E_GELD", "Tevo.E_GELY", "saydogort", "sayyanort"),
                   subject("ÖĞR. PSİ.", "Tevo.E_OGRD", "Tevo.E_OGRY", "mat_d", "mat_y"),
                   subject("REHBERLİK", "Tevo.E_REHD", "Tevo.E_REHY", "ita_d", "ita_y"),
                   subject("PRO. GEL.", "Tevo.E_PROD", "Tevo.E_PROY", "cog_d", "cog_y"),
                   subject("ÖĞR. YÖN.", "Tevo.E_OGYD", "Tevo.E_OGYY", "tku_d", "tku_y"),
                   subject("ÖLÇ. DEĞ.", "Tevo.E_OLCD", "Tevo.E_OLCY", "tyu_d", "tyu_y")}},
                 {"TOPLAM",
                  {{"EĞİTİM B.",
                    {{"Puan", "Tevo.E_EBPUAN", 3, "tvpuanort", 2, 1100},
                     {"Sıra", "Tevo.der_EBI", 0, nullptr, 0, 700}}}}}},
                formulas});
}

}  // namespace reports
