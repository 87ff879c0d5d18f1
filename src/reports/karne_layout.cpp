// The report card: one card per results row, the details section alone. The
// averages are over the whole table; the key rows are booklet A's for every
// candidate; the answer block is fixed-pitch so that character n of every
// string stands under ruler digit n.
#include "reports/layout_parts.h"
#include "reports/tevo_layouts.h"
#include "reports/tevo_sections.h"

namespace reports {

namespace {

using namespace parts;

// The columns of rows 3-7.
constexpr int kLabelWidth = 2500;
constexpr int kColumn[] = {2600, 3700, 4800, 5900, 7000};
constexpr int kColumnWidth = 1000;
constexpr int kAverageWidth = 1400;
constexpr int kValueRow = 280;

// Rows 8-18: labels, then the strings in one column.
constexpr int kBlockTop = 2400;
constexpr int kBlockRow = 220;
constexpr int kBlockLabel2 = 1600;
constexpr int kStrings = 2600;
constexpr int kStringWidth = 6200;

const Font kFixed{"Courier New", 8, false};

void addValueRow(Section& card, int y, const char* label, const char* right, const char* wrong,
                 const char* score, const char* rank, const char* average, ObjectKind counts) {
  const int h = 240;
  card.objects.push_back(text(label, {0, y, kLabelWidth, h}, arial(10, true)));
  card.objects.push_back(value(counts, right, {kColumn[0], y, kColumnWidth, h}, arial(10)));
  card.objects.push_back(value(counts, wrong, {kColumn[1], y, kColumnWidth, h}, arial(10)));
  card.objects.push_back(field(score, {kColumn[2], y, kColumnWidth, h}, arial(10), 2));
  card.objects.push_back(field(rank, {kColumn[3], y, kColumnWidth, h}, arial(10)));
  card.objects.push_back(formula(average, {kColumn[4], y, kAverageWidth, h}, arial(10, true), 2));
}

// One row of the answer block: the labels at the left, then a ruler text or
// the formula that gives the row's string.
void addBlockRow(Section& card, int row, const char* label1, const char* label2,
                 ReportObject string) {
  const int y = kBlockTop + row * kBlockRow;
  if (label1) card.objects.push_back(text(label1, {0, y, kBlockLabel2 - 100, 200}, arial(8, true)));
  if (label2) card.objects.push_back(text(label2, {kBlockLabel2, y, 900, 200}, arial(8, true)));
  string.box = {kStrings, y, kStringWidth, 200};
  string.font = kFixed;
  string.align = Align::Left;
  card.objects.push_back(std::move(string));
}

const char* const kUnitsRuler = "123456789012345678901234567890123456789012345678901234567890";

}  // namespace

Layout karne() {
  Layout l;
  l.name = "Karne";
  l.page.orientation = Orientation::Portrait;
  // Three cards of about 3.6 inches fit the page between these margins.
  l.page.marginTop = 360;
  l.page.marginBottom = 360;
  l.tables = {"Tevo", "GECICICEVAP"};

  Section card = section("Section3", SectionKind::Details, 5184);

  card.objects.push_back(namedText("Text19", {0, 100, 10400, 320}, arial(12, true)));
  card.objects.push_back(text("Adı Soyadı", {0, 500, 1300, 260}, arial(10, true)));
  card.objects.push_back(field("Tevo.E_Adi", {1400, 500, 4000, 260}, arial(10), 0, Align::Left));
  card.objects.push_back(text("Sınav Tarihi", {7000, 500, 1300, 260}, arial(10, true)));
  card.objects.push_back(namedText("Text33", {8400, 500, 2000, 260}, arial(10)));

  const char* const headings[] = {"Doğru", "Yanlış", "Puan", "Sıra", "Ortalamalar"};
  for (int i = 0; i < 5; ++i) {
    card.objects.push_back(text(headings[i],
                                {kColumn[i], 850, i == 4 ? kAverageWidth : kColumnWidth, 260},
                                arial(10, true), Align::Right));
  }

  int y = 1120;
  for (const TevoSection& s : kTevoSections) {
    addValueRow(card, y, s.heading, s.right, s.wrong, s.score, s.rank, s.scoreAverage,
                ObjectKind::Field);
    y += kValueRow;
  }
  addValueRow(card, y, "TOPLAM", "TopDog", "TopYan", "Tevo.E_TVPUAN", "Tevo.der_TEV", "tvpuanort",
              ObjectKind::Formula);

  addBlockRow(card, 0, nullptr, nullptr,
              text("         1         2         3         4         5         6", {}, {}));
  addBlockRow(card, 1, nullptr, nullptr, text(kUnitsRuler, {}, {}));
  addBlockRow(card, 2, "GENEL YETENEK", "Doğru", formula("GyDogru", {}, {}));
  addBlockRow(card, 3, nullptr, "Öğrenci", formula("gycevap", {}, {}));
  addBlockRow(card, 4, "GENEL KÜLTÜR", "Doğru", formula("GkDogru", {}, {}));
  addBlockRow(card, 5, nullptr, "Öğrenci", formula("gkcevap", {}, {}));
  addBlockRow(card, 6, "EĞİTİM BİLİMLERİ", "Doğru", formula("EbDogru1", {}, {}));
  addBlockRow(card, 7, nullptr, "Öğrenci", formula("ebcevap1", {}, {}));
  addBlockRow(card, 8, nullptr, "Doğru", formula("EbDogru2", {}, {}));
  addBlockRow(card, 9, nullptr, "Öğrenci", formula("ebcevap2", {}, {}));
  addBlockRow(card, 10, nullptr, nullptr, text(kUnitsRuler, {}, {}));
  card.objects.push_back(rule(0, l.page.bodyWidth(), 4960, 15));
  // The card prints its details section alone.
  setSections(l, section("Section2", SectionKind::PageHeader, 0, true), std::move(card),
              section("Section4", SectionKind::ReportFooter, 0, true));

  l.formulas = {
      {"TopDog", "{Tevo.E_GYD}+{Tevo.E_GKD}+{Tevo.E_EBD}"},
      {"TopYan", "{Tevo.E_GYY}+{Tevo.E_GKY}+{Tevo.E_EBY}"},
      {"gycevap", "Mid({Tevo.E_CEVSOS},1,60)"},
      {"gkcevap", "Mid({Tevo.E_CEVSOS},61,60)"},
      {"ebcevap1", "Mid({Tevo.E_CEVFEN},1,60)"},
      {"ebcevap2", "Mid({Tevo.E_CEVFEN},61,60)"},
      {"GyDogru", "Mid({GECICICEVAP.Sozel_A},1,60)"},
      {"GkDogru", "Mid({GECICICEVAP.Sozel_A},61,60)"},
      {"EbDogru1", "Mid({GECICICEVAP.Sayisal_A},1,60)"},
      {"EbDogru2", "Mid({GECICICEVAP.Sayisal_A},61,60)"},
  };
  for (auto& f : sectionAverages()) l.formulas.push_back(std::move(f));
  return l;
}

}  // namespace reports
