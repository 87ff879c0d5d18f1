// Printing obeys the print dialog: its page range and its copies, on a
// printer that writes a PDF, whose pages are counted.
#include <gtest/gtest.h>

#include <QPrinter>
#include <fstream>

#include "reports/tevo_layouts.h"
#include "reports/ui/page_painter.h"
#include "result_rows.h"
#include "store/result_tables.h"
#include "support/temp_folder.h"

namespace {

int pdfPages(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int pages = 0;
  const std::string page = "/Type /Page";
  for (std::size_t at = pdf.find(page); at != std::string::npos;
       at = pdf.find(page, at + page.size())) {
    if (pdf[at + page.size()] != 's') ++pages;
  }
  return pages;
}

TEST(Printing, OnlyTheChosenRangeInTheChosenCopies) {
  reports::Report report(reports::karne());
  report.bindTable(1, reports_testing::filledResults(store::mainResultTableDef("arv7"), 30));
  const int count = report.pageCount();
  ASSERT_EQ(count, 10);  // three cards a page
  const struct {
    int from, to, copies;
    bool collate;
    int pages;
  } cases[] = {
      {0, 0, 1, false, count},  // no range: every page
      {2, 2, 1, false, 1},     {2, 4, 2, true, 6},
      {2, 4, 2, false, 6},     {8, 99, 1, false, 3},  // a range past the end stops at the last page
  };
  testing_support::TempFolder folder;
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << "-" << c.to << " x" << c.copies);
    const auto file = folder / ("print" + std::to_string(++n) + ".pdf");
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(file.string()));
      printer.setFullPage(true);
      if (c.from > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(c.from, c.to);
      }
      printer.setCopyCount(c.copies);
      printer.setCollateCopies(c.collate);
      ASSERT_TRUE(reports::ui::printReport(report, printer));
    }
    EXPECT_EQ(pdfPages(file), c.pages);
  }
}

}  // namespace
