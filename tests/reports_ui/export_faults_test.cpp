// Exports under real faults: a file-size limit that cuts the chosen file, or
// only the spreadsheet's temporary rows. The operator is told, and the older
// file of that name stays as it was, with nothing left beside it.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "lumora_exam.h"
#include "reports/ui/zip_reading.h"
#include "support/real_faults.h"

namespace {

namespace fs = std::filesystem;
using reports_testing::ReportWindow;

// Rows that differ only in group and ranks. The repeated text packs well, which makes the unpacked
// sheet far larger than the finished spreadsheet; the second fault case below relies on that gap.
std::vector<reports_testing::Result> manyResults(int count) {
  std::vector<reports_testing::Result> out;
  for (int i = 0; i < count; ++i) {
    out.push_back({"ÖĞRENCİ ADI SOYADI", i % 2 ? "1" : "2", "1", 10, 2, 9.5, 38, i + 1, i + 1});
  }
  return out;
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A set, because a directory is listed in no fixed order.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

TEST(ExportFaults, FailedExportTellsAndKeepsTheOlderFile) {
  ReportWindow w([](testing_support::TempFolder& f) {
    reports_testing::writeResults(f, " 7 ", manyResults(600));
  });
  w.ana().state().listSortIndex = "der_sos";
  reports::ui::PreviewWindow* preview = w.openPreview("PreListeD");
  ASSERT_TRUE(preview);

  // Whole exports first: their sizes place the limits.
  const fs::path whole = w.program.folder / "whole";
  fs::create_directory(whole);
  // Two scripted answers for the two exports that follow.
  w.prompt.answers = {reports::ExportChoice{reports::ExportFormat::Xlsx, whole / "liste.xlsx"},
                      reports::ExportChoice{reports::ExportFormat::Pdf, whole / "liste.pdf"}};
  preview->exportReport();
  preview->exportReport();
  ASSERT_TRUE(w.console().messages.empty());
  ASSERT_EQ(namesIn(whole), (std::set<std::string>{"liste.xlsx", "liste.pdf"}));
  const std::uintmax_t xlsxSize = fs::file_size(whole / "liste.xlsx");
  const std::uintmax_t pdfSize = fs::file_size(whole / "liste.pdf");
  std::uintmax_t sheetSize = 0;  // the rows as the library keeps them before it packs them
  ASSERT_TRUE(reports::ui::readZip(whole / "liste.xlsx",
                                   [&](const std::string& entry, std::string_view piece) {
                                     // An entry may arrive in several pieces, so their sizes are
                                     // added up.
                                     if (entry == "xl/worksheets/sheet1.xml")
                                       sheetSize += piece.size();
                                   }));
  // This gap gives the middle limit its place. With a packed file of 40000 bytes and a sheet of
  // 200000, (40000 + 200000) / 2 = 120000 lets the finished file through but cuts the temporary
  // rows. Without it both spreadsheet cases could fail for the same reason.
  ASSERT_GT(sheetSize, 2 * xlsxSize);

  const struct {
    const char* what;
    reports::ExportFormat format;
    std::uintmax_t limit;
  } cases[] = {
      {"the spreadsheet is cut", reports::ExportFormat::Xlsx, xlsxSize / 2},
      {"only the spreadsheet's temporary rows are cut", reports::ExportFormat::Xlsx,
       (xlsxSize + sheetSize) / 2},
      {"the PDF is cut", reports::ExportFormat::Pdf, pdfSize / 2},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own folder, so the listing at the end shows only what that case left.
    const fs::path folder = w.program.folder / ("full" + std::to_string(++n));
    fs::create_directory(folder);
    const fs::path destination =
        folder / (c.format == reports::ExportFormat::Pdf ? "liste.pdf" : "liste.xlsx");
    const std::string older = "the older export, which must survive";
    // The temporary stream closes at the end of the statement, so the older text is on disk before
    // the export starts.
    std::ofstream(destination, std::ios::binary) << older;
    // Only a bool comes back from the limited run, so the message is compared inside it. The size
    // is tested first, which keeps messages[0] from being read when nothing was told.
    const std::optional<bool> toldOnce = testing_support::inChildWithFileSizeLimit(c.limit, [&] {
      w.console().messages.clear();
      w.prompt.answers = {reports::ExportChoice{c.format, destination}};
      preview->exportReport();
      return w.console().messages.size() == 1 &&
             w.console().messages[0] == "\"" + destination.string() + "\" dosyası yazılamadı.";
    });
    // Asserted before the dereference below, which needs a value.
    ASSERT_TRUE(toldOnce.has_value());
    EXPECT_TRUE(*toldOnce);
    // The bytes must be the older ones, not merely some file under that name, and no partial or
    // temporary file may stand beside it.
    EXPECT_EQ(readAll(destination), older);
    EXPECT_EQ(namesIn(folder), std::set<std::string>{destination.filename().string()});
  }
}

}  // namespace
