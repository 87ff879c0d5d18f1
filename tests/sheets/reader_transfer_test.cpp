// The reader file into ARGECICI and back, byte by byte, in both layouts.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdlib>
#include <optional>
#include <random>

#include "db/connection.h"
#include "scoring/sheet_line_fields.h"
#include "sheet_fixture.h"
#include "sheets/sheet_line.h"
#include "store/file_size_limit.h"
#include "support/real_faults.h"
#include "text/cp1254.h"

namespace {

using sheets::ImportOutcome;
using sheets_testing::SheetTable;
using store::Mode;

std::string repeat(char c, std::size_t n) { return std::string(n, c); }

// A full TEVO line: name, number, the two sections and the booklet.
std::string tevoLine(const std::string& name, const std::string& number, char booklet) {
  // The name is taken as code-page bytes and not encoded, so a test can pass bytes that stand for
  // no letter. The line is 20 + 11 + 240 + 1 = 272 columns.
  std::string line = name;
  line.resize(20, ' ');
  std::string n = number;
  n.resize(11, ' ');
  line += n;
  // The pattern repeats every seven columns and 120 is not a multiple of seven, so the second
  // section begins with B where the first begins with A. Mixed-up sections would therefore show.
  for (int i = 0; i < 240; ++i) line.push_back("ABCDE *"[i % 7]);
  line.push_back(booklet);
  return line;
}

// The name is given in UTF-8 and encoded here. Group and number are not padded, so callers must
// pass exactly three and five characters to keep the booklet at column 28, counted from 0.
std::string lumoraLine(const std::string& name, const std::string& group, const std::string& number,
                       const std::string& bookletAndAnswers) {
  std::string line = text::encodeCp1254(name);
  line.resize(20, ' ');
  line += group + number + bookletAndAnswers;
  return line;
}

// The write-back of `t` into `name` while no file may grow past `bytes`:
// a write beyond fails as on a full disk.
bool writeBackUnderSizeLimit(SheetTable& t, const std::string& name, rlim_t bytes,
                             std::string* reason = nullptr) {
  // Passing the limit raises SIGXFSZ, which ends the process by default; with the signal ignored,
  // the write returns an error instead.
  store::ignoreFileSizeSignal();  // as the program does at its start
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // The hard limit stays as it was: a process without privileges may raise its soft limit back up
  // to it, but could not raise a lowered hard one.
  small.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool written = sheets::writeBackReaderFile(t.mode, *t.sheets, t.folder / name, reason);
  // The limit holds for the whole process, so it is lifted before the caller reads or writes
  // another file.
  setrlimit(RLIMIT_FSIZE, &saved);
  return written;
}

TEST(TevoReaderFile, AFullLineImportsIntoItsFiveFieldsAndComesBackByteForByte) {
  SheetTable t(Mode::Tevo);
  // Turkish letters, an undefined code-page byte, NUL and "*" all survive.
  std::string name =
      "\xDE"
      "AH\xDDN AY\xDE"
      "E";
  name += '\x81';
  // Appended as a character, since a NUL inside the literal would end the string there.
  name += '\0';
  const std::string line = tevoLine(name, "12345678901", 'C');
  const std::string file = line + "\r\n" + tevoLine("KAYA", "2", 'E') + "\r\n";
  const auto result = t.importBytes(file);
  ASSERT_EQ(result.outcome, ImportOutcome::Imported);
  EXPECT_EQ(result.rows, 2);
  // The table holds UTF-8 with the padding kept. The undefined byte 0x81 becomes U+0081, which is
  // two bytes in UTF-8. The name fills 12 columns, ten for ŞAHİN AYŞE and one each for 0x81 and
  // NUL, so eight blanks follow.
  EXPECT_EQ(t.field(0, "E_Adi"), std::string("ŞAHİN AYŞE\xC2\x81") + '\0' + "        ");
  EXPECT_EQ(t.field(0, "E_Grno"), "12345678901");
  // The sections start at 31 (20 + 11) and 151 (31 + 120); the booklet is column 271.
  EXPECT_EQ(t.field(0, "E_CevSos"), line.substr(31, 120));
  EXPECT_EQ(t.field(0, "E_CevFen"), line.substr(151, 120));
  EXPECT_EQ(t.field(0, "E_Kit"), "C");
  EXPECT_EQ(t.writtenBack(), file);
}

TEST(TevoReaderFile, ShortBlankBookletLongAndEmptyLines) {
  struct Case {
    const char* what;
    std::string line;
    std::string cevFen;  // as imported
    std::string booklet;
    std::string written;  // the line written back, without CR LF
  };
  const std::string full = tevoLine("AD", "1", 'B');
  std::string blankBooklet = full;
  blankBooklet[271] = ' ';
  // A booklet column that the line does not reach is imported as "A", while a blank one is stored
  // blank and becomes "A" in the written line. With 200 columns, 49 marks of the second section
  // are left (200 - 151), and the write-back adds 71 blanks and the booklet to reach 272. Columns
  // past 272 are dropped.
  const std::vector<Case> cases = {
      {"200 columns", full.substr(0, 200), full.substr(151, 49), "A",
       full.substr(0, 200) + repeat(' ', 71) + "A"},
      {"blank booklet", blankBooklet, full.substr(151, 120), " ", full.substr(0, 271) + "A"},
      {"273 columns", full + "Z", full.substr(151, 120), "B", full},
      {"10 MB", full + std::string(10 << 20, 'Z'), full.substr(151, 120), "B", full},
      {"one column", "Q", "", "A", "Q" + repeat(' ', 270) + "A"},
      {"28 columns", full.substr(0, 28), "", "A", full.substr(0, 28) + repeat(' ', 243) + "A"},
      {"blanks only", repeat(' ', 30), "", "A", repeat(' ', 271) + "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SheetTable t(Mode::Tevo);
    ASSERT_EQ(t.importBytes("\r\n" + c.line + "\r\n\r\n").rows, 1) << "empty lines are skipped";
    EXPECT_EQ(t.field(0, "E_CevFen"), c.cevFen);
    EXPECT_EQ(t.field(0, "E_Kit"), c.booklet);
    EXPECT_EQ(t.writtenBack(), c.written + "\r\n");
  }
}

TEST(LumoraReaderFile, BookletRulesDifferFromTevoAndLinesAre131Bytes) {
  struct Case {
    const char* what;
    std::string line;
    std::string booklet;
    std::string answers;
    std::string written;
  };
  const std::string answers = repeat('D', 99) + "*";
  const std::string full = lumoraLine("ÖZGÜR", "012", "00034", "C" + answers);
  // The reverse of TEVO: a blank booklet is imported as "A", and a missing one stays empty and is
  // written as a blank, so 28 columns get 1 + 100 blanks.
  const std::vector<Case> cases = {
      {"full", full, "C", answers, full},
      {"blank booklet", lumoraLine("A", "001", "00001", " " + answers), "A", answers,
       lumoraLine("A", "001", "00001", "A" + answers)},
      {"28 columns", full.substr(0, 28), "", "", full.substr(0, 28) + repeat(' ', 101)},
      {"longer", full + "EXTRA", "C", answers, full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SheetTable t(Mode::Lumora);
    ASSERT_EQ(t.importBytes(c.line + "\n").rows, 1);
    EXPECT_EQ(t.field(0, "E_Kt"), c.booklet);
    EXPECT_EQ(t.field(0, "E_CevSos"), c.answers);
    EXPECT_EQ(t.writtenBack(), c.written + "\r\n");
  }
}

TEST(ReaderTransfer, LineEndsAreThoseTheEvaluationReads) {
  for (const Mode mode : {Mode::Tevo, Mode::Lumora}) {
    // Mixed line ends, bare CR, empty lines alone, and lines of blanks, which are not empty and
    // count as sheets.
    for (const std::string& file : {std::string("A\r\nB\nC"), std::string("A\rB\rC\r"),
                                    std::string("\r\n\n\r\n"), std::string("   \n \r\n")}) {
      SheetTable t(mode);
      const auto result = t.importBytes(file);
      // The expected count comes from the evaluation's own reader, run over the file the import
      // just took, so the two cannot drift apart unseen.
      store::ReaderFile reader;
      ASSERT_TRUE(reader.open(t.folder / "X.dat"));
      long long lines = 0;
      std::string line;
      while (reader.nextLine(line, 300)) lines += line.empty() ? 0 : 1;
      EXPECT_EQ(result.rows, lines);
      const std::string written = t.writtenBack();
      EXPECT_EQ(written.size(), static_cast<std::size_t>(lines) * (mode == Mode::Tevo ? 274 : 131));
    }
  }
}

TEST(ReaderTransfer, AFileOfEmptyLinesGivesNoSheetAndAnEmptyTableWritesAnEmptyFile) {
  for (const Mode mode : {Mode::Tevo, Mode::Lumora}) {
    SheetTable t(mode);
    // A sheet is put in first, so the zero counts below show that the second import removed it.
    // The TEVO line also serves Lumora, where columns past 129 are dropped.
    t.importBytes(tevoLine("OLD", "1", 'A') + "\r\n");
    const auto result = t.importBytes("\r\n\r\n\n");
    EXPECT_EQ(result.outcome, ImportOutcome::Imported);
    EXPECT_EQ(result.rows, 0);
    EXPECT_EQ(t.sheets->recordCount(), 0) << "the import emptied the table";
    EXPECT_EQ(t.writtenBack(), "");
  }
}

TEST(ReaderTransfer, AFileThatCannotBeReadLeavesTheTableAsItWas) {
  SheetTable t(Mode::Lumora);
  ASSERT_EQ(t.importBytes(lumoraLine("KEPT", "001", "00001", "A")).rows, 1);
  // A folder carries the name of the reader file, so the path exists but cannot be read as a file.
  // The sheet stored before must survive: a failed import may not leave the table emptied.
  std::filesystem::create_directory(t.folder / "DIR.dat");
  const auto result =
      sheets::importReaderFile(Mode::Lumora, *t.db, *t.sheets, t.folder / "DIR.dat");
  EXPECT_EQ(result.outcome, ImportOutcome::Unreadable);
  EXPECT_EQ(t.sheets->recordCount(), 1);
  EXPECT_EQ(t.field(0, "E_Adi"), "KEPT                ");
  const auto missing =
      sheets::importReaderFile(Mode::Lumora, *t.db, *t.sheets, t.folder / "NONE.dat");
  EXPECT_EQ(missing.outcome, ImportOutcome::Unreadable);
  EXPECT_EQ(t.sheets->recordCount(), 1);
}

TEST(ReaderTransfer, AnImportThatFillsTheDatabaseStoresNothing) {
  SheetTable t(Mode::Tevo);
  ASSERT_EQ(t.importBytes(tevoLine("KEPT", "1", 'A')).rows, 1);
  std::string many;
  for (int i = 0; i < 3000; ++i) many += tevoLine("N" + std::to_string(i), "1", 'A') + "\r\n";
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(t.db->connection().handle(), "PRAGMA page_count", -1, &count, nullptr);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  const long long pages = sqlite3_column_int64(count, 0);
  sqlite3_finalize(count);
  // The database may grow by 20 pages, which is 81,920 bytes at a page size of 4096, while the
  // 3000 lines carry 816,000. The import runs out of room part way and the old sheet is still
  // there, so clearing and storing stand or fall together.
  ASSERT_TRUE(t.db->connection().exec("PRAGMA max_page_count = " + std::to_string(pages + 20)));
  const auto result = t.importBytes(many);
  EXPECT_EQ(result.outcome, ImportOutcome::NotStored);
  EXPECT_FALSE(result.error.empty());
  EXPECT_EQ(t.sheets->recordCount(), 1);
  EXPECT_EQ(t.field(0, "E_Adi"), "KEPT                ");
}

TEST(ReaderTransfer, AFailedWriteBackKeepsTheOldFile) {
  SheetTable t(Mode::Tevo);
  const std::string old = tevoLine("OLD", "1", 'A') + "\r\n";
  t.importBytes(old);
  // NAME.dat is now a folder: nothing can be renamed over it.
  std::filesystem::create_directory(t.folder / "DIR.dat");
  std::string error;
  EXPECT_FALSE(sheets::writeBackReaderFile(Mode::Tevo, *t.sheets, t.folder / "DIR.dat", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(t.folder / "DIR.dat"));
  // A write that fails half way (a file size limit, like a full disk).
  std::string many;
  // 2000 lines of 274 bytes make 548,000, well over the limit of 100,000 set below.
  for (int i = 0; i < 2000; ++i) many += tevoLine("N", "1", 'A') + "\r\n";
  t.importBytes(many, "BIG.dat");
  // The import put the large file in the folder; the old one-line file replaces it, so the table
  // and the disk differ and a partial write would be seen.
  t.folder.writeFile("BIG.dat", old);
  EXPECT_FALSE(writeBackUnderSizeLimit(t, "BIG.dat", 100000));
  EXPECT_EQ(t.folder.readFile("BIG.dat"), old);
  std::size_t leftovers = 0;
  for (const auto& entry : std::filesystem::directory_iterator(t.folder.path())) {
    leftovers += entry.path().filename().string().starts_with(".") ? 1 : 0;
  }
  EXPECT_EQ(leftovers, 0u) << "the temporary file is removed";
}

TEST(ReaderTransfer, AReaderFileThatMayOnlyBeReadIsLeftAsItWas) {
  // Root may write whatever the permissions say: as the tests run (as root
  // or not) and as an ordinary user, the file's mode alone keeps it.
  for (const bool asOrdinaryUser : {false, true}) {
    SCOPED_TRACE(asOrdinaryUser ? "as an ordinary user" : "as the tests run");
    SheetTable t(Mode::Tevo);
    const std::string old = tevoLine("OLD", "1", 'A') + "\r\n";
    t.importBytes(tevoLine("NEW", "2", 'B') + "\r\n", "RO.dat");
    t.folder.writeFile("RO.dat", old);
    // Renaming over a file asks for write permission on the folder and not on the file, so a
    // write-back that ends in a rename has to look at the mode itself.
    std::filesystem::permissions(t.folder / "RO.dat", std::filesystem::perms(0444));
    // A folder anyone may write in, so that only the file's own permission is in the way.
    std::filesystem::permissions(t.folder.path(), std::filesystem::perms::all,
                                 std::filesystem::perm_options::add);
    bool written = true;
    std::string reason;
    {
      std::optional<testing_support::ReadOnly> asUser;  // still 0444
      if (asOrdinaryUser) asUser.emplace(t.folder / "RO.dat");
      written = sheets::writeBackReaderFile(Mode::Tevo, *t.sheets, t.folder / "RO.dat", &reason);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(reason, "dosya salt okunur");
    EXPECT_EQ(t.folder.readFile("RO.dat"), old);
    EXPECT_EQ(
        std::filesystem::status(t.folder / "RO.dat").permissions() & std::filesystem::perms::all,
        std::filesystem::perms(0444));
  }
}

TEST(ReaderTransfer, AFailedWriteBackSaysWhyInTheOperatorsWords) {
  SheetTable t(Mode::Tevo);
  std::string many;
  for (int i = 0; i < 2000; ++i) many += tevoLine("N", "1", 'A') + "\r\n";
  t.importBytes(many, "YENI.dat");
  // With no file of that name left, the reason cannot come from an existing file, and the last
  // check shows that neither failure leaves a partial one.
  std::filesystem::remove(t.folder / "YENI.dat");
  std::string reason;
  EXPECT_FALSE(writeBackUnderSizeLimit(t, "YENI.dat", 100000, &reason));
  EXPECT_EQ(reason, "disk dolu") << "a size limit fails the write like a full disk";
  {
    const testing_support::ReadOnly folder(t.folder.path());
    EXPECT_FALSE(
        sheets::writeBackReaderFile(Mode::Tevo, *t.sheets, t.folder / "YENI.dat", &reason));
  }
  EXPECT_EQ(reason, "klasöre yazılamıyor");
  EXPECT_FALSE(std::filesystem::exists(t.folder / "YENI.dat"));
}

TEST(ReaderTransfer, AWriteBackRemovesTheCopiesAnEarlierOneLeftOfTheSameFile) {
  SheetTable t(Mode::Tevo);
  t.importBytes(tevoLine("NEW", "2", 'B') + "\r\n", "K.dat");
  // Left by write-backs that were killed part way, and files that only look alike.
  const std::vector<std::string> stale = {".K.dat.aB3xZ9", ".K.dat.000000"};
  // A copy's name is a dot, the file name, a dot and six letters or digits. These miss by length,
  // by a trailing "~", by another file's name and by the lacking dot in front.
  const std::vector<std::string> kept = {".K.dat.ab3x", ".K.dat.aB3xZ9~", ".L.dat.aB3xZ9",
                                         "K.dat.aB3xZ9"};
  for (const auto& name : stale) t.folder.writeFile(name, "half");
  for (const auto& name : kept) t.folder.writeFile(name, "other");
  ASSERT_TRUE(sheets::writeBackReaderFile(Mode::Tevo, *t.sheets, t.folder / "K.dat"));
  for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(t.folder / name)) << name;
  for (const auto& name : kept) EXPECT_EQ(t.folder.readFile(name), "other") << name;
  EXPECT_EQ(t.folder.readFile("K.dat"), tevoLine("NEW", "2", 'B') + "\r\n");
}

// SINAV_SHEET_ROUNDS sets the number of rounds for a long run outside CI.
TEST(ReaderTransfer, ArbitraryBytesNeverBreakTheLineWidths) {
  const char* configured = std::getenv("SINAV_SHEET_ROUNDS");
  const long rounds = configured != nullptr ? std::atol(configured) : 60;
  // A fixed seed makes the usual run repeat exactly; a configured run draws a new seed each time.
  std::mt19937 random(configured != nullptr ? std::random_device{}() : 11);
  std::uniform_int_distribution<int> byte(0, 255), length(0, 400), lines(0, 12), pick(0, 9);
  SheetTable tables[2] = {SheetTable(Mode::Tevo), SheetTable(Mode::Lumora)};
  for (long round = 0; round < rounds; ++round) {
    const Mode mode = round % 2 == 0 ? Mode::Tevo : Mode::Lumora;
    SheetTable& t = tables[round % 2];
    std::string file;
    const int n = lines(random);
    for (int l = 0; l < n; ++l) {
      const int len = length(random);
      for (int i = 0; i < len; ++i) {
        const int p = pick(random);
        // Four in ten are arbitrary bytes, four in ten the letters E to H ('A' + 4 to 7), two in
        // ten blanks. An arbitrary byte may be CR or LF and split a line further, so the checks
        // use the line width and not the count n.
        file.push_back(p < 4 ? static_cast<char>(byte(random)) : p < 8 ? 'A' + p : ' ');
      }
      file += pick(random) < 8 ? "\r\n" : "\n";
    }
    ASSERT_EQ(t.importBytes(file).outcome, ImportOutcome::Imported);
    const std::string written = t.writtenBack();
    const std::size_t width = mode == Mode::Tevo ? 274 : 131;
    ASSERT_EQ(written.size() % width, 0u);
    for (std::size_t at = 0; at < written.size(); at += width) {
      ASSERT_EQ(written.substr(at + width - 2, 2), "\r\n");
    }
    // Written lines are read back as they were written.
    t.importBytes(written, "Y.dat");
    const std::string again = t.writtenBack("Y.dat");
    if (mode == Mode::Tevo) {
      // One pass is enough for TEVO, as its first write-back already turned a blank booklet into
      // "A".
      EXPECT_EQ(again, written);
    } else {
      // A blank Lumora booklet is read as "A", so the second pass is the
      // one that stays.
      t.importBytes(again, "Z.dat");
      EXPECT_EQ(t.writtenBack("Z.dat"), again);
    }
  }
}

}  // namespace
