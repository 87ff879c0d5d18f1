// The preview window: paging, zoom, the viewer filling the window, and the
// export to PDF and spreadsheet through the prompt.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <clocale>
#include <fstream>

#include "lumora_exam.h"
#include "reports/ui/page_painter.h"
#include "reports/ui/xlsx_export.h"
#include "zip_entry.h"

namespace {

using reports_testing::ReportWindow;

// Groups alternate, "2" for even i and "1" for odd, so the rows are not stored group by group. The
// last two fields both count up from 1.
std::vector<reports_testing::Result> manyResults(int count) {
  std::vector<reports_testing::Result> out;
  for (int i = 0; i < count; ++i) {
    out.push_back({"ÖĞRENCİ", i % 2 ? "1" : "2", "1", 10, 2, 9.5, 38, i + 1, i + 1});
  }
  return out;
}

reports::ui::PreviewWindow* openList(ReportWindow& w, const char* window = "PreListeD") {
  // One side is made a std::string so that the characters are compared and not the pointers. The
  // grouped window gets the index that keeps its groups together; other names get the der_sos
  // order.
  w.ana().state().listSortIndex = window == std::string("PreListeD1") ? "GrupSos" : "der_sos";
  return w.openPreview(window);
}

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PreviewWindow, PagesZoomAndFillsTheWindow) {
  ReportWindow w([](testing_support::TempFolder& f) {
    reports_testing::writeResults(f, " 7 ", manyResults(120));
  });
  reports::ui::PreviewWindow* preview = openList(w);
  ASSERT_TRUE(preview);
  ASSERT_EQ(preview->report().pageCount(), 3);
  auto* label = preview->findChild<QLabel*>("pageLabel");
  EXPECT_EQ(label->text(), "1 / 3");
  preview->nextPage();
  preview->nextPage();
  // Page 3 is reached by the second step, so this third one must stay there.
  preview->nextPage();
  EXPECT_EQ(preview->currentPage(), 3);
  preview->previousPage();
  EXPECT_EQ(label->text(), "2 / 3");
  preview->firstPage();
  EXPECT_EQ(preview->currentPage(), 1);
  preview->lastPage();
  EXPECT_EQ(preview->currentPage(), 3);

  auto* page = preview->findChild<QLabel*>("pageView");
  // The width at the opening zoom is the reference. Halving it may round differently, hence the
  // tolerance of two pixels below.
  const int width100 = page->pixmap().width();
  preview->setZoom(50);
  EXPECT_NEAR(page->pixmap().width(), width100 / 2, 2);

  // The window opens maximised; it is put back to normal so that the sizes below can take effect.
  preview->showNormal();
  for (QSize size : {QSize(500, 400), QSize(900, 700)}) {
    preview->resize(size);
    // Lets pending resize and layout events run before the viewer's geometry is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(preview->findChild<QWidget*>("CRViewer1")->geometry(),
              QRect(QPoint(0, 0), preview->size()));
  }
}

TEST(PreviewWindow, ShowsThePageCountOnceTheLastPageIsLaidOut) {
  // More pages than the window lays out before it first shows.
  ReportWindow w([](testing_support::TempFolder& f) {
    reports_testing::writeResults(f, " 7 ", manyResults(5000));
  });
  reports::ui::PreviewWindow* preview = openList(w);
  ASSERT_TRUE(preview);
  auto* label = preview->findChild<QLabel*>("pageLabel");
  // While the total is unknown the label shows an ellipsis in its place, and paging already works.
  EXPECT_EQ(label->text(), "1 / …");
  preview->nextPage();
  EXPECT_EQ(label->text(), "2 / …");
  // Laying out goes on as events are processed. The limit of 100 rounds makes a layout that never
  // finishes fail at the label check instead of hanging the test.
  for (int i = 0; i < 100 && label->text().endsWith("…"); ++i) QCoreApplication::processEvents();
  const int pages = preview->report().pageCount();
  EXPECT_GT(pages, 100);
  EXPECT_EQ(label->text(), QStringLiteral("2 / %1").arg(pages));
  preview->lastPage();
  EXPECT_EQ(preview->currentPage(), pages);
  preview->nextPage();
  EXPECT_EQ(preview->currentPage(), pages);
}

TEST(PreviewWindow, ExportsPdfAndSpreadsheet) {
  ReportWindow w;
  reports::ui::PreviewWindow* preview = openList(w);
  ASSERT_TRUE(preview);
  const auto pdf = w.program.folder / "liste.pdf";
  const auto xlsx = w.program.folder / "liste.xlsx";
  // One answer is used per export, in order: the first call writes the PDF and the second the
  // spreadsheet.
  w.prompt.answers = {reports::ExportChoice{reports::ExportFormat::Pdf, pdf},
                      reports::ExportChoice{reports::ExportFormat::Xlsx, xlsx}};
  // The operator's locale, as the program runs under it: a decimal comma.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  // Needs the Turkish locale installed on the machine. Under it C formatting would write 17,5,
  // while the sheet checks below expect 17.5.
  ASSERT_TRUE(std::setlocale(LC_NUMERIC, "tr_TR.UTF-8"));
  // The pages are formatted while the export is written: the hourglass must
  // be up then, and down again afterwards.
  std::vector<bool> busyWhileFormatted;
  preview->report().setFormatHook("Section2", [&] {
    busyWhileFormatted.push_back(QApplication::overrideCursor() != nullptr);
    // The hook only records the cursor; returning the designed format leaves the picture as the
    // layout has it.
    return reports::PictureFormat::designed();
  });
  preview->exportReport();
  preview->exportReport();
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(busyWhileFormatted, std::vector<bool>(busyWhileFormatted.size(), true));
  // The comparison above would also hold for an empty list, so this makes sure the hook really
  // ran.
  EXPECT_GE(busyWhileFormatted.size(), 2u);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(w.prompt.asked, (std::vector<std::string>{"ListeD", "ListeD"}));
  EXPECT_TRUE(w.console().messages.empty());
  const std::string pdfBytes = readAll(pdf);
  EXPECT_EQ(pdfBytes.substr(0, 5), "%PDF-");
  int pages = 0;
  for (std::size_t at = pdfBytes.find("/Type /Page"); at != std::string::npos;
       at = pdfBytes.find("/Type /Page", at + 1)) {
    // "/Type /Page" also matches the start of "/Type /Pages", the page tree node. Comparing twelve
    // characters leaves those out of the count.
    pages += pdfBytes.compare(at, 12, "/Type /Pages") != 0;
  }
  EXPECT_EQ(pages, preview->report().pageCount());

  const std::string sheet = reports_testing::zipEntry(xlsx.string(), "xl/worksheets/sheet1.xml");
  ASSERT_FALSE(sheet.empty());
  // Title lines, headings, one row per detail and the averages line.
  for (const char* text : {"DENEME KOLEJİ", "12.04.2009 Tarihinde yapılan 7 numaralı Lumora Sınavı",
                           "MATEMATİK", "Grup Sıra", "Genel Sıra", "ZEYNEP KAYA", "Ortalamalar"}) {
    EXPECT_NE(sheet.find(text), std::string::npos) << text;
  }
  EXPECT_NE(sheet.find("<v>17.5</v>"), std::string::npos);  // numbers stay numbers
  EXPECT_NE(sheet.find("<v>43.8</v>"), std::string::npos);
  int rows = 0;
  for (std::size_t at = sheet.find("<row "); at != std::string::npos;
       at = sheet.find("<row ", at + 1)) {
    ++rows;
  }
  // Three title lines, one line of headings, five students and the averages make ten rows.
  EXPECT_EQ(rows, 3 + 1 + 5 + 1);  // no page number line
  const std::string styles = reports_testing::zipEntry(xlsx.string(), "xl/styles.xml");
  EXPECT_NE(styles.find("formatCode=\"0.000\""), std::string::npos);
  EXPECT_NE(styles.find("formatCode=\"0.00\""), std::string::npos);
}

TEST(PreviewWindow, CancelledOrUnwritableExportLeavesThePreview) {
  ReportWindow w;
  reports::ui::PreviewWindow* preview = openList(w);
  ASSERT_TRUE(preview);
  preview->exportReport();  // the script cancels
  EXPECT_TRUE(w.console().messages.empty());
  // The folder "yok" is never created, so neither format can create its file there.
  const auto missing = w.program.folder / "yok" / "liste";
  for (auto format : {reports::ExportFormat::Pdf, reports::ExportFormat::Xlsx}) {
    // Cleared in each round so that the count of one belongs to this export alone.
    w.console().messages.clear();
    w.prompt.answers = {reports::ExportChoice{format, missing}};
    preview->exportReport();
    ASSERT_EQ(w.console().messages.size(), 1u);
    EXPECT_NE(w.console().messages[0].find("yazılamadı"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(missing));
  }
  EXPECT_EQ(w.previews().window("PreListeD"), preview);
  EXPECT_TRUE(preview->isVisible());
}

}  // namespace
