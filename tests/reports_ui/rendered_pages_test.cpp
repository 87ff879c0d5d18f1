// Each Lumora list drawn by the painter onto an image, saved beside the test
// binary for a person to look at, a grouped list's page break, and the logo
// cases on the drawn page.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <iostream>

#include "lumora_exam.h"
#include "reports/logo_rule.h"
#include "reports/lumora_layouts.h"
#include "reports/lumora_rows.h"
#include "reports/ui/page_painter.h"

namespace {

using namespace reports;

// Rows are bound here without a table index to order them, so two passes put group 1 ahead of
// group 2. Within a group the sample order is kept.
RowSet sampleRows() {
  RowSet rows(
      {"E_Adi", "E_Grno", "E_DERNO", "E_SD", "E_SY", "E_SN", "E_SOSPUAN", "der_sos", "gder_sos"});
  for (const auto& r : reports_testing::sampleResults()) {
    if (std::string(r.group) == "1") {
      rows.addRow(
          {r.name, r.group, r.number, r.right, r.wrong, r.net, r.score, r.rank, r.groupRank});
    }
  }
  for (const auto& r : reports_testing::sampleResults()) {
    if (std::string(r.group) == "2") {
      rows.addRow(
          {r.name, r.group, r.number, r.right, r.wrong, r.net, r.score, r.rank, r.groupRank});
    }
  }
  return rows;
}

// Gives whichever layout is passed the same rows and title texts, so the drawn lists differ by
// their layouts and not by their data.
std::unique_ptr<Report> filled(Layout layout) {
  auto report = std::make_unique<Report>(std::move(layout));
  report->bindTable(1, sampleRows());
  report->setText("Text19", "DENEME KOLEJİ");
  report->setText("Text17", "MATEMATİK");
  report->setText("Text25", "Grup No");
  report->setText("Text23", "12.04.2009 Tarihinde yapılan 7 numaralı Lumora Sınavı");
  return report;
}

// applicationDirPath needs a running application object, so this cannot be used before one exists.
QString besideBinary(const QString& name) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

TEST(PagePictures, EachLumoraList) {
  const std::pair<const char*, Layout (*)()> layouts[] = {
      {"ListeD", listeD}, {"ListeDNo", listeDNo}, {"ListeD1", listeD1}, {"ListeD1No", listeD1No}};
  for (const auto& [name, layout] : layouts) {
    auto report = filled(layout());
    const QImage page = reports::ui::renderPage(*report, 1, 110);
    ASSERT_FALSE(page.isNull());
    // Page sizes are in twips, 1440 to the inch. At 110 dots per inch, 11906 twips come to 909
    // pixels after integer division.
    EXPECT_EQ(page.width(), 11906 * 110 / 1440);
    const QString file =
        besideBinary(QStringLiteral("reports_%1.png").arg(QString::fromLatin1(name)));
    ASSERT_TRUE(page.save(file, "PNG"));
    std::cout << name << " page: " << file.toStdString() << std::endl;
  }
}

// The colour at the middle of Picture1 on page 1, drawn at 96 per inch.
QRgb pictureCentre(Report& report) {
  const QImage page = reports::ui::renderPage(report, 1, 96);
  const PrintedPage printed = report.page(1);
  // With the picture suppressed there is no box to read, so the place it would have taken is used:
  // a 990 twip square, 720 from the top and from the right edge. The same spot can then be checked
  // for white paper.
  const Rect box = printed.bands.at(0).pictures.empty() ? Rect{11906 - 720 - 990, 720, 990, 990}
                                                        : printed.bands.at(0).pictures[0].box;
  // The point is halfway across but a third of the way down. For the fallback box, (10196 + 495) *
  // 96 / 1440 gives x = 712 and (720 + 330) * 96 / 1440 gives y = 70.
  return page.pixel((box.left + box.width / 2) * 96 / 1440, (box.top + box.height / 3) * 96 / 1440);
}

std::string redBitmap() {
  // 66 pixels are what the 990 twip box takes at 96 per inch. The single colour makes the sampled
  // point red wherever it falls.
  QImage red(66, 66, QImage::Format_RGB32);
  red.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  red.save(&buffer, "BMP");
  return bytes.toStdString();
}

TEST(RenderedPages, LogoCases) {
  testing_support::TempFolder folder;
  const auto logo = folder / "logo.bmp";
  struct Case {
    const char* what;
    bool setting;
    std::string file;  // empty: no file
    const char* expected;
  } cases[] = {
      {"setting on, logo present", true, redBitmap(), "logo"},
      {"setting on, file missing", true, "", "designed"},
      {"setting on, file no picture", true, "not a bitmap at all", "designed"},
      {"setting off", false, redBitmap(), "none"},
  };
  auto designed = filled(listeD());
  const QRgb designedCentre = pictureCentre(*designed);
  // If the designed picture were white at this point, the "designed" and "none" cases could not be
  // told apart.
  ASSERT_NE(designedCentre, qRgb(255, 255, 255));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder is shared by the cases, so the file from the previous one has to go first, or
    // "file missing" would find it.
    std::filesystem::remove(logo);
    if (!c.file.empty()) folder.writeFile("logo.bmp", c.file);
    for (Layout (*layout)() : {listeD, listeD1}) {
      auto report = filled(layout());
      // The picture sits in a different section in each layout: Section6 where there is a group,
      // Section2 where there is none. The hook has to go on the matching one.
      const char* section = report->layout().group ? "Section6" : "Section2";
      ASSERT_TRUE(report->setFormatHook(section, logoRule(c.setting, logo)));
      const QRgb centre = pictureCentre(*report);
      const std::string expected = c.expected;
      if (expected == "logo") {
        EXPECT_EQ(centre, qRgb(255, 0, 0));
      } else if (expected == "designed") {
        EXPECT_EQ(centre, designedCentre);
      } else {
        // White paper shows that the picture was left out. The position check that follows
        // measures both layouts against listeD, so their first title text must start at the same
        // height.
        EXPECT_EQ(centre, qRgb(255, 255, 255));
        // The title block keeps its place.
        EXPECT_EQ(report->page(1).bands.at(0).texts.at(0).box.top,
                  designed->page(1).bands.at(0).texts.at(0).box.top);
      }
    }
  }
}

TEST(RenderedPages, LogoIsReadAnewAtEveryFormatting) {
  testing_support::TempFolder folder;
  auto report = filled(listeD1());
  report->setFormatHook("Section6", logoRule(true, folder / "logo.bmp"));
  // No file exists yet, so the rule falls back to the designed picture. The same report must show
  // the logo once the file is written, which means that page() formats again and the rule keeps no
  // earlier result.
  EXPECT_EQ(report->page(1).bands.at(0).pictures.at(0).picture, designedListPicture());
  folder.writeFile("logo.bmp", redBitmap());
  const PrintedPage page = report->page(1);
  int logos = 0;
  for (const PrintedBand& b : page.bands) {
    if (b.kind == SectionKind::GroupHeader) {
      // Counts group headers whose picture is no longer the designed one; the sample has two
      // groups.
      logos += b.pictures.at(0).picture != designedListPicture();
    }
  }
  EXPECT_EQ(logos, 2);  // at the top of every group
}

// A grouped list across a page break, the two pages side by side: the
// second group's title, which would fit at the foot of page 1 without a row
// under it, opens page 2 with its first row.
TEST(PagePictures, GroupedListPageBreak) {
  const Layout layout = listeD1();
  int footerHeight = 0;
  int headerHeight = 0;
  for (const Section& s : layout.sections) {
    if (s.kind == SectionKind::PageFooter) footerHeight = s.height;
    if (s.kind == SectionKind::GroupHeader) headerHeight = s.height;
  }
  // The lowest point a body band may reach: the page height less the bottom margin and the page
  // footer.
  const int bottom = layout.page.pageHeight() - layout.page.marginBottom - footerHeight;
  // The size of the first group that leaves the right gap depends on the layout's heights, so
  // sizes from 20 to 79 are tried until one fits.
  for (int first = 20; first < 80; ++first) {
    std::vector<reports_testing::Student> students;
    for (int i = 0; i < first + 12; ++i) {
      // The last two values are the overall rank and the rank within the group: with first = 20, i
      // = 25 gets 26 and 6. The second group has twelve students whatever the size of the first.
      students.push_back({"ÖĞRENCİ " + std::to_string(i + 1), i < first ? "1" : "2",
                          std::to_string(10100 + i), 9, 3, 8.25, double(33 + i % 7), double(i + 1),
                          double(i < first ? i + 1 : i - first + 1)});
    }
    Report report(listeD1());
    report.bindTable(1, reports_testing::lumoraRows(students));
    report.setText("Text19", "DENEME KOLEJİ");
    report.setText("Text17", "MATEMATİK");
    report.setText("Text23", "12.04.2009 Tarihinde yapılan 7 numaralı Lumora Sınavı");
    const PrintedPage one = report.page(1);
    const PrintedBand& last = one.bands.at(one.bands.size() - 2);  // before the page number
    // Page 1 must end with the first group's footer and still have room for a group header. With
    // less room the title would move to page 2 simply because it does not fit, which would prove
    // nothing about keeping it with its first row.
    if (last.kind != SectionKind::GroupFooter || bottom - (last.top + last.height) < headerHeight) {
      continue;
    }
    const PrintedPage two = report.page(2);
    ASSERT_EQ(two.bands.at(0).kind, SectionKind::GroupHeader);
    ASSERT_EQ(two.bands.at(1).kind, SectionKind::Details);
    const QImage left = reports::ui::renderPage(report, 1, 80);
    const QImage right = reports::ui::renderPage(report, 2, 80);
    // The extra 20 pixels stay dark grey as a strip between the two pages.
    QImage both(left.width() * 2 + 20, left.height(), QImage::Format_RGB32);
    both.fill(Qt::darkGray);
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width() + 20, 0, right);
    // Drawing has to be finished before the image is saved.
    painter.end();
    const QString file = besideBinary(QStringLiteral("reports_ListeD1_group_break.png"));
    ASSERT_TRUE(both.save(file, "PNG"));
    std::cout << "ListeD1 page break: " << file.toStdString() << std::endl;
    // One fitting size is enough. Running out of sizes reaches the failure below, so the test
    // cannot pass without having checked a break.
    return;
  }
  FAIL() << "no group size puts a title at the foot of page 1";
}

}  // namespace
