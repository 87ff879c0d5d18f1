// Reading reader files line by line and cutting their lines by column.
#include "scoring/sheet_line_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using store::ReaderFile;
using Texts = std::vector<std::string>;

// Runs one file through the reader: the bytes are written as they are, lines are collected until
// nextLine gives false, and failed() then tells a plain end of file from a read error. Each call
// writes r.dat anew.
Texts linesOf(const testing_support::TempFolder& folder, const std::string& bytes,
              std::size_t keep = std::string::npos) {
  folder.writeFile("r.dat", bytes);
  ReaderFile reader;
  EXPECT_TRUE(reader.open(folder / "r.dat"));
  Texts lines;
  std::string line;
  while (reader.nextLine(line, keep)) lines.push_back(line);
  EXPECT_FALSE(reader.failed());
  return lines;
}

// CR LF counts as one end only in that order and side by side. Bytes after the last end form a
// line only if there are some, so "b\r\n" at the end of a file adds no empty line.
TEST(ReaderFile, LinesEndAtCrLfALoneLfOrALoneCr) {
  testing_support::TempFolder folder;
  const struct {
    const char* name;
    std::string bytes;
    Texts lines;
  } cases[] = {
      {"empty file", "", {}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"lone LF", "a\nb\n", {"a", "b"}},
      {"last line without its end", "a\r\nb", {"a", "b"}},
      {"empty lines", "\r\n\na\r\n\r\n", {"", "", "a", ""}},
      {"lone CR", "a\rb\rc\r", {"a", "b", "c"}},
      {"lone CR, the last line without its end", "a\rb", {"a", "b"}},
      {"CR then CR LF", "a\r\r\nb", {"a", "", "b"}},
      {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
      {"a lone CR alone", "\r", {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(linesOf(folder, c.bytes), c.lines);
  }
}

TEST(ReaderFile, LinesLongerThanTheBufferAndEndsSplitAcrossIt) {
  testing_support::TempFolder folder;
  // The CR of the first line's end is the last byte of the first 64 KiB read.
  const std::string first(65535, 'x');
  const std::string second(200000, 'y');
  EXPECT_EQ(linesOf(folder, first + "\r\n" + second + "\r\nz"), (Texts{first, second, "z"}));
  // The same with lone CRs: the LF that may follow is only known after the
  // next read.
  EXPECT_EQ(linesOf(folder, first + "\r" + second + "\rz"), (Texts{first, second, "z"}));
  // The first LF opens the second read and still belongs to the CR before it; only the second LF
  // ends an empty line. A reader that forgot the CR would give two empty lines.
  EXPECT_EQ(linesOf(folder, first + "\r\n\n"), (Texts{first, ""}));
}

TEST(ReaderFile, OnlyTheLayoutOfALineIsKeptWhateverItsLength) {
  testing_support::TempFolder folder;
  // 272 is the width of a TEVO line: 20 name, 11 number, 120 + 120 answers and 1 booklet.
  const std::string layout(272, 'a');
  EXPECT_EQ(linesOf(folder, layout + "b\r\nshort\r\n" + layout + "\r\n", 272),
            (Texts{layout, "short", layout}));

  // A line of 64 MiB, many reads long, and one that follows it.
  folder.writeFile("long.dat", std::string(64 << 20, 'x') + "\r\nnext");
  ReaderFile reader;
  ASSERT_TRUE(reader.open(folder / "long.dat"));
  std::string line;
  ASSERT_TRUE(reader.nextLine(line, 272));
  EXPECT_EQ(line, std::string(272, 'x'));
  EXPECT_LT(line.capacity(), 4096u) << "the rest of the line was never held";
  // The unread rest is skipped up to its line end, so this call starts at the following line and
  // not at byte 273.
  ASSERT_TRUE(reader.nextLine(line, 272));
  EXPECT_EQ(line, "next");
  EXPECT_FALSE(reader.nextLine(line, 272));
  EXPECT_FALSE(reader.failed());
}

TEST(ReaderFile, AMissingFileDoesNotOpenAndADirectoryFailsToRead) {
  testing_support::TempFolder folder;
  ReaderFile reader;
  EXPECT_FALSE(reader.open(folder / "missing.dat"));
  std::string line;
  EXPECT_FALSE(reader.nextLine(line, std::string::npos));

  std::filesystem::create_directory(folder / "dir.dat");
  ReaderFile directory;
  // Whether a directory can be opened depends on the platform, so the read is checked only where
  // it opened. nextLine gives false as at an end of file; failed() makes the difference.
  if (directory.open(folder / "dir.dat")) {
    EXPECT_FALSE(directory.nextLine(line, 10));
    EXPECT_TRUE(directory.failed());
  }
}

TEST(CutTevoSheetLine, ColumnsDecodedAndShortLinesGiveShortFields) {
  // "ŞÜKRÜ" in code page 1254.
  const std::string name =
      "\xDE\xDC"
      "KR\xDC";
  const std::string full = name + std::string(15, ' ') + "12345678901" + std::string(119, 'A') +
                           "B" + std::string(120, 'C') + "D" + "tail";
  scoring::TevoSheetLine line;
  ASSERT_TRUE(scoring::cutTevoSheetLine(full, line));
  EXPECT_EQ(line.name, "ŞÜKRÜ" + std::string(15, ' '));
  EXPECT_EQ(line.number, "12345678901");
  EXPECT_EQ(line.section1, std::string(119, 'A') + "B");
  EXPECT_EQ(line.section2, std::string(120, 'C'));
  EXPECT_EQ(line.booklet, "D");

  // 40 bytes hold the name, the number and 40 − 31 = 9 answers. `line` still has the fields of the
  // full line, so the empty ones show that a cut leaves nothing behind from the sheet before.
  ASSERT_TRUE(scoring::cutTevoSheetLine(full.substr(0, 40), line));
  EXPECT_EQ(line.number, "12345678901");
  EXPECT_EQ(line.section1, "AAAAAAAAA");
  EXPECT_EQ(line.section2, "");
  EXPECT_EQ(line.booklet, "");

  EXPECT_FALSE(scoring::cutTevoSheetLine("", line));
  // The 31 NULs fill name and number; the answers behind them do not make it a sheet.
  EXPECT_FALSE(scoring::cutTevoSheetLine(std::string(31, '\0') + "AAAA", line));
  EXPECT_TRUE(scoring::cutTevoSheetLine(std::string(20, '\0') + "1" + std::string(10, '\0'), line))
      << "a number that is not all NUL is a sheet";
}

TEST(CutLumoraSheetLine, ColumnsAndTheSheetsThatAreSkipped) {
  scoring::LumoraSheetLine line;
  // Columns are 20 name, 3 group, 5 number, 1 booklet and 100 answers; the X after them is
  // dropped. The literal is split after \xDE because the E that follows is a hex digit and would
  // join the escape.
  ASSERT_TRUE(scoring::cutLumoraSheetLine(
      "AY\xDE"
      "E" +
          std::string(16, ' ') + "0011234 b" + std::string(100, 'E') + "X",
      line));
  EXPECT_EQ(line.name, "AYŞE" + std::string(16, ' '));
  EXPECT_EQ(line.group, "001");
  EXPECT_EQ(line.number, "1234 ");
  EXPECT_EQ(line.booklet, "b");
  EXPECT_EQ(line.answers, std::string(100, 'E'));

  ASSERT_TRUE(scoring::cutLumoraSheetLine("", line)) << "an empty line is a sheet";
  EXPECT_EQ(line.name, "");
  EXPECT_EQ(line.answers, "");
  // Name and number decide: the group 001 does not make this line a sheet.
  EXPECT_FALSE(
      scoring::cutLumoraSheetLine(std::string(20, '\0') + "001" + std::string(5, '\0'), line));
}

}  // namespace
