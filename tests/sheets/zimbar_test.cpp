// The stand-in reader program writes reader files the review imports.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "scoring/reader_file.h"
#include "sheet_fixture.h"
#include "sheets/sheet_line.h"

namespace {

using store::Mode;

TEST(Zimbar, WritesBothReaderFilesInItsOwnFolderWithEverythingAReaderWrites) {
  sheets_testing::SheetTable t(Mode::Tevo);
  const auto program = t.folder / "zimbar.exe";
  // The program writes beside itself, so a copy keeps its output inside the temporary folder.
  std::filesystem::copy_file(std::filesystem::path(SINAV_PROGRAM_DIR) / "zimbar.exe", program);
  // Started from elsewhere, it still writes beside itself.
  ASSERT_EQ(std::system(("cd / && '" + program.string() + "'").c_str()), 0);
  for (const Mode mode : {Mode::Tevo, Mode::Lumora}) {
    const auto file = t.folder / (mode == Mode::Tevo ? "TEVO.dat" : "LUM.dat");
    scoring::ReaderFile reader;
    ASSERT_TRUE(reader.open(file));
    std::set<std::string> booklets;
    // Gathered over the whole file, since no particular line has to hold a given irregularity.
    bool star = false, shortLine = false, longLine = false;
    std::string line;
    std::vector<std::string> fields;
    long long sheets = 0;
    while (reader.nextLine(line, 1000)) {
      const std::size_t width = sheets::lineWidth(mode);
      shortLine = shortLine || line.size() < width;
      longLine = longLine || line.size() > width;
      star = star || line.find('*') != std::string::npos;
      // The booklet is the last of TEVO's 272 columns, index 271, and follows 20 + 3 + 5 columns
      // in Lumora, index 28. Short lines are left out because they may end before it.
      if (line.size() >= width) booklets.insert(line.substr(sheets::bookletField(mode) == 4 ? 271 : 28, 1));
      sheets += sheets::cutSheetLine(mode, line, fields) ? 1 : 0;
    }
    EXPECT_GE(sheets, 30);
    EXPECT_TRUE(star);
    EXPECT_TRUE(shortLine);
    EXPECT_TRUE(longLine);
    for (const char* b : {"A", "B", "C", "D", "E"}) EXPECT_TRUE(booklets.count(b)) << b;
  }
}

}  // namespace
