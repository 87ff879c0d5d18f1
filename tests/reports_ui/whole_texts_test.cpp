// Every printed text whole on the drawn page: the row number of the last
// row of a 10,000-row list (and of a million-row one) with all its digits,
// and headings and values clear of the vertical rules. The last pages are
// saved beside the test binary for a person to look at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <iostream>

#include "reports/lumora_layouts.h"
#include "reports/tevo_layouts.h"
#include "reports/ui/page_painter.h"
#include "result_rows.h"
#include "store/result_tables.h"

namespace {

using namespace reports;

constexpr int kDotsPerInch = 300;

int px(int twips) { return twips * kDotsPerInch / kTwipsPerInch; }

bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 160; }

// Runs of inked columns inside `box` (twips): one per digit of a number.
int inkRuns(const QImage& image, const Rect& box) {
  int runs = 0;
  bool inRun = false;
  for (int x = px(box.left); x < px(box.left + box.width); ++x) {
    bool ink = false;
    for (int y = px(box.top); y < px(box.top + box.height) && !ink; ++y) ink = dark(image, x, y);
    runs += ink && !inRun;
    inRun = ink;
  }
  return runs;
}

// A number cut at its box's left edge leaves a piece of its first digit
// on that edge; a whole one keeps it white.
bool inkOnLeftEdge(const QImage& image, const Rect& box) {
  for (int x = px(box.left); x < px(box.left) + 2; ++x)
    for (int y = px(box.top); y < px(box.top + box.height); ++y)
      if (dark(image, x, y)) return true;
  return false;
}

QImage drawn(const PrintedPage& page) {
  QImage image(px(page.setup.pageWidth()), px(page.setup.pageHeight()), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  reports::ui::paintPage(painter, page, QRectF(0, 0, image.width(), image.height()));
  return image;
}

std::unique_ptr<Report> filled(Layout layout, bool tevo, int rows) {
  auto report = std::make_unique<Report>(std::move(layout));
  report->bindTable(
      1, reports_testing::filledResults(
             tevo ? store::mainResultTableDef("arv7") : store::courseResultTableDef("arv7"), rows));
  report->setText("Text19", "DENEME KOLEJİ");
  report->setText("Text17", "MATEMATİK");
  report->setText("Text25", "Genel Sıra");
  report->setText("Text23", "12.04.2009 Tarihinde yapılan 7 numaralı Sınav");
  return report;
}

TEST(PagePictures, RowNumbersOfTheLargestListsKeepEveryDigit) {
  const struct {
    const char* name;
    Layout (*layout)();
    bool tevo;
  } lists[] = {{"ListeD", listeD, false}, {"Liste1", liste1, true}};
  for (const auto& l : lists) {
    SCOPED_TRACE(l.name);
    auto report = filled(l.layout(), l.tevo, 10000);
    PrintedPage last = report->page(report->pageCount());
    PrintedText* sira = nullptr;
    for (PrintedBand& b : last.bands)
      if (b.kind == SectionKind::Details) sira = &b.texts.front();
    ASSERT_TRUE(sira);
    ASSERT_EQ(sira->text, "10000");
    const QImage page = drawn(last);
    const QString file = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("reports_%1_last_page.png").arg(l.name));
    ASSERT_TRUE(page.save(file, "PNG"));
    std::cout << l.name << " last page: " << file.toStdString() << std::endl;
    EXPECT_EQ(inkRuns(page, sira->box), 5);
    EXPECT_FALSE(inkOnLeftEdge(page, sira->box));
    // The most sheets an exam holds.
    sira->text = "1000000";
    const QImage million = drawn(last);
    EXPECT_EQ(inkRuns(million, sira->box), 7);
    EXPECT_FALSE(inkOnLeftEdge(million, sira->box));
  }
}

TEST(WholeTexts, HeadingsAndValuesClearOfTheVerticalRules) {
  constexpr int kRoom = 40;  // twips on either side of a rule
  const struct {
    const char* name;
    Layout (*layout)();
    bool tevo;
  } lists[] = {{"Liste1", liste1, true},    {"GYGKListe", gygkListe, true},
               {"EBListe", ebListe, true},  {"IsimListe", isimListe, true},
               {"ListeD", listeD, false},   {"ListeDNo", listeDNo, false},
               {"ListeD1", listeD1, false}, {"ListeD1No", listeD1No, false}};
  for (const auto& l : lists) {
    SCOPED_TRACE(l.name);
    auto report = filled(l.layout(), l.tevo, 20);
    PrintedPage page = report->page(1);
    // The rules are taken off the page; what is left near them is text.
    std::vector<PrintedLine> rules = page.rules;
    for (PrintedBand& b : page.bands) {
      for (const PrintedLine& line : b.lines)
        if (line.x1 == line.x2) rules.push_back(line);
      b.lines.clear();
    }
    page.rules.clear();
    ASSERT_FALSE(rules.empty());
    const QImage image = drawn(page);
    for (const PrintedLine& rule : rules) {
      int touching = -1;
      for (int y = px(rule.y1); y < px(rule.y2) && touching < 0; ++y)
        for (int x = px(rule.x1 - kRoom); x <= px(rule.x1 + kRoom) && touching < 0; ++x)
          if (dark(image, x, y)) touching = y;
      EXPECT_LT(touching, 0) << "rule at " << rule.x1 << " twips touched at "
                             << touching * kTwipsPerInch / kDotsPerInch;
    }
  }
}

}  // namespace
