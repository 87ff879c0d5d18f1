// Every printed text whole on the drawn page: the row number of the last
// row of a 10,000-row list (and of a million-row one) with all its digits,
// and every text's ink clear of the vertical rules' ink at the screen's and
// a printer's resolution. The last pages, and the landscape lists at 200
// dpi, are saved beside the test binary for a person to look at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <iostream>
#include <span>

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
  for (int x = px(box.left); x < px(box.left) + 2; ++x) {
    for (int y = px(box.top); y < px(box.top + box.height); ++y) {
      if (dark(image, x, y)) return true;
    }
  }
  return false;
}

QImage drawn(const PrintedPage& page, int dotsPerInch = kDotsPerInch) {
  QImage image(page.setup.pageWidth() * dotsPerInch / kTwipsPerInch,
               page.setup.pageHeight() * dotsPerInch / kTwipsPerInch, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  reports::ui::paintPage(painter, page, QRectF(0, 0, image.width(), image.height()));
  return image;
}

void fillRunTimeTexts(Report& report) {
  report.setText("Text19", "DENEME KOLEJİ");
  report.setText("Text17", "MATEMATİK");
  report.setText("Text25", "Genel Sıra");
  report.setText("Text23", "12.04.2009 Tarihinde yapılan 7 numaralı Sınav");
}

void save(const QImage& page, const QString& name) {
  const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(name);
  ASSERT_TRUE(page.save(file, "PNG"));
  std::cout << "picture: " << file.toStdString() << std::endl;
}

struct List {
  const char* name;
  Layout (*layout)();
  bool tevo;
};

// Every list with vertical rules, the three landscape TEVO lists first.
const List kRuledLists[] = {{"Liste1", liste1, true},    {"GYGKListe", gygkListe, true},
                            {"EBListe", ebListe, true},  {"IsimListe", isimListe, true},
                            {"ListeD", listeD, false},   {"ListeDNo", listeDNo, false},
                            {"ListeD1", listeD1, false}, {"ListeD1No", listeD1No, false}};

std::unique_ptr<Report> filled(Layout layout, bool tevo, int rows) {
  auto report = std::make_unique<Report>(std::move(layout));
  report->bindTable(
      1, reports_testing::filledResults(
             tevo ? store::mainResultTableDef("arv7") : store::courseResultTableDef("arv7"), rows));
  fillRunTimeTexts(*report);
  return report;
}

TEST(PagePictures, RowNumbersOfTheLargestListsKeepEveryDigit) {
  for (const List& l : {List{"ListeD", listeD, false}, List{"Liste1", liste1, true}}) {
    SCOPED_TRACE(l.name);
    auto report = filled(l.layout(), l.tevo, 10000);
    PrintedPage last = report->page(report->pageCount());
    PrintedText* sira = nullptr;
    for (PrintedBand& b : last.bands) {
      if (b.kind == SectionKind::Details) sira = &b.texts.front();
    }
    ASSERT_TRUE(sira);
    ASSERT_EQ(sira->text, "10000");
    const QImage page = drawn(last);
    ASSERT_NO_FATAL_FAILURE(save(page, QStringLiteral("reports_%1_last_page.png").arg(l.name)));
    EXPECT_EQ(inkRuns(page, sira->box), 5);
    EXPECT_FALSE(inkOnLeftEdge(page, sira->box));
    // The most sheets an exam holds.
    sira->text = "1000000";
    const QImage million = drawn(last);
    EXPECT_EQ(inkRuns(million, sira->box), 7);
    EXPECT_FALSE(inkOnLeftEdge(million, sira->box));
  }
}

// The rows with the first candidate's name as wide as the field holds, so
// that the name fills its box.
RowSet withWidestName(const RowSet& rows) {
  RowSet out(rows.fields());
  const int name = rows.fieldIndex("E_Adi");
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::vector<db::Value> values;
    for (int f = 0; f < static_cast<int>(rows.fields().size()); ++f) {
      values.push_back(r == 0 && f == name ? db::Value(std::string(20, 'W')) : rows.value(r, f));
    }
    out.addRow(values);
  }
  return out;
}

// How wide `t` prints at its own type size.
double advance(const PrintedText& t) {
  QFont font(QString::fromStdString(t.font.family));
  font.setPixelSize(t.font.points * 20);  // twips per point
  font.setBold(t.font.bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return QFontMetricsF(font).horizontalAdvance(QString::fromStdString(t.text));
}

// The page as two drawings: its texts alone, and its vertical rules alone.
std::pair<PrintedPage, PrintedPage> textsAndRules(const PrintedPage& page) {
  PrintedPage texts = page;
  PrintedPage rules = page;
  texts.rules.clear();
  for (PrintedBand& b : texts.bands) {
    b.lines.clear();
    b.pictures.clear();
  }
  for (PrintedBand& b : rules.bands) {
    b.texts.clear();
    b.pictures.clear();
    std::erase_if(b.lines, [](const PrintedLine& l) { return l.x1 != l.x2; });
  }
  return {texts, rules};
}

// The text whose box holds a point of the page (twips), if any.
std::string textAt(const PrintedPage& page, int x, int y) {
  for (const PrintedBand& b : page.bands) {
    for (const PrintedText& t : b.texts) {
      if (x >= t.box.left && x < t.box.left + t.box.width && y >= t.box.top &&
          y < t.box.top + t.box.height) {
        return t.text;
      }
    }
  }
  return {};
}

// The text whose ink comes closest to a rule's ink on the page drawn at
// `dotsPerInch`, when it comes within `room` twips; empty when every text
// keeps clear.
std::string closestToARule(const PrintedPage& page, int dotsPerInch, int room) {
  const auto [texts, rules] = textsAndRules(page);
  const QImage t = drawn(texts, dotsPerInch);
  const QImage r = drawn(rules, dotsPerInch);
  // Ink is what stands out of the paper, the faint edges included.
  const auto inked = [](const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 240;
  };
  const auto twips = [dotsPerInch](int pixels) { return pixels * kTwipsPerInch / dotsPerInch; };
  const int reach = (room * dotsPerInch + kTwipsPerInch - 1) / kTwipsPerInch;
  int closest = reach + 1;
  std::string found;
  for (int y = 0; y < r.height(); ++y) {
    for (int x = 0; x < r.width(); ++x) {
      if (!inked(r, x, y)) continue;
      for (int ty = std::max(0, y - reach); ty <= std::min(t.height() - 1, y + reach); ++ty) {
        for (int tx = std::max(0, x - reach); tx <= std::min(t.width() - 1, x + reach); ++tx) {
          const int distance = std::max(std::abs(tx - x), std::abs(ty - y));
          if (distance >= closest || !inked(t, tx, ty)) continue;
          closest = distance;
          found = "\"" + textAt(page, twips(tx), twips(ty)) + "\" at " + std::to_string(twips(tx)) +
                  ", " + std::to_string(twips(ty)) + " twips, " + std::to_string(distance - 1) +
                  " white pixels from the rule at " + std::to_string(twips(x));
        }
      }
    }
  }
  return found;
}

TEST(WholeTexts, HeadingsAndValuesClearOfTheVerticalRules) {
  // A white gap of about 0.7 mm between a rule and any text beside it, on
  // the screen and on paper.
  constexpr int kRoom = 40;
  for (const List& l : kRuledLists) {
    Report report(l.layout());
    report.bindTable(
        1,
        withWidestName(reports_testing::filledResults(
            l.tevo ? store::mainResultTableDef("arv7") : store::courseResultTableDef("arv7"), 20)));
    fillRunTimeTexts(report);
    const PrintedPage page = report.page(1);
    ASSERT_FALSE(page.rules.empty()) << l.name;
    // The room is not bought by printing a heading smaller than its size.
    for (const PrintedBand& b : page.bands) {
      for (const PrintedText& t : b.texts) {
        if (b.kind == SectionKind::PageHeader && !t.wrap) {
          EXPECT_LE(advance(t), t.box.width) << l.name << ": " << t.text;
        }
      }
    }
    for (int dotsPerInch : {96, 200, 300}) {
      EXPECT_EQ(closestToARule(page, dotsPerInch, kRoom), "")
          << l.name << " at " << dotsPerInch << " dpi";
    }
  }
}

// The landscape TEVO lists as a 200 dpi printer gets them.
TEST(PagePictures, TheTevoListsAtAPrintedResolution) {
  for (const List& l : std::span(kRuledLists).first(3)) {
    auto report = filled(l.layout(), l.tevo, 20);
    ASSERT_NO_FATAL_FAILURE(save(reports::ui::renderPage(*report, 1, 200),
                                 QStringLiteral("reports_%1_200dpi.png").arg(l.name)));
  }
}

}  // namespace
