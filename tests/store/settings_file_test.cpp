/*
 * Checks how the settings file is read and written, from single values up to failures on disk. Two
 * readers are compared with fixed bytes: a start-up reader that takes three values from the file,
 * and a full reader that fills a model from eighteen lines by their position. The writer turns
 * such a model back into cp1254 bytes, and round trips tie it to the full reader. The disk tests
 * then cover missing paths, writes that stop half way and input without end. The small helpers at
 * the top build the file contents, so the cases differ only in the line under test.
 */
#include "store/settings_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "store/file_size_limit.h"

namespace store {
namespace {

// The line end also follows the last line. An empty end glues the lines into one, which the cases
// with one long line use.
std::string joinLines(const std::vector<std::string>& lines, std::string_view end = "\r\n") {
  std::string out;
  for (const std::string& l : lines) {
    out += l;
    out += end;
  }
  return out;
}

// A file as the program writes it, in cp1254, with line 14 given.
std::string fullFileWithLogoLine(const std::string& logoLine) {
  // There are eighteen lines, the logo line being the 14th and Isim the 18th. The literal is split
  // after \xE7 because a hex escape takes in every hex digit that follows, and the next letter is
  // an "e".
  return joinLines({"Arvfen=1", "Sozel=1;2", "Say\xFDsal=1;2",
                    "T\xFC"
                    "rk\xE7"
                    "e=1;2",
                    "Sosyal=1;2", "Matematik=1;2", "Fen=1;2", "VFen=;;;;;", "VMat=;;;;;",
                    "VTur=;;;;;", "VSos=;;;;;", "Donustur=;;;;;", "Okul", logoLine, "ASoz=;;;;",
                    "ASay=;;;;", "AEa=;;;;", "Isim= 1 "});
}

std::string fourteenLines(const std::string& last, std::string_view end = "\r\n") {
  std::vector<std::string> lines(13, "x");
  lines[0] = "Arvfen=1";
  lines.push_back(last);
  return joinLines(lines, end);
}

// Turns a closing CR LF into a lone CR. The input must not be empty.
std::string withoutLastLf(std::string bytes) {
  bytes.pop_back();
  return bytes;
}

// Expects bytes that end in the two-byte CR LF; with a lone LF it would also take a character of
// the text.
std::string withoutLastLineEnd(std::string bytes) {
  bytes.resize(bytes.size() - 2);
  return bytes;
}

TEST(StartupSettings, ReadsTheThreeValuesByTheStartupRule) {
  struct Case {
    const char* name;
    std::string bytes;
    StartupSettings expected;
  };
  // The expected values are startMode, logoOnLists and namesFromFile, in that order. A flag needs
  // the text 1 once blanks are trimmed, so " 1 " ticks but "1.0" does not.
  const Case cases[] = {
      {"default file", "Arvfen=1\r\n", {1, true, true}},
      // The cut value of line 1 is carried past the end of a short file.
      {"key in any case and blanks", "arvfen = 3", {3, false, false}},
      // Each test keeps its cut, so in a short file the next test looks past
      // the first "=" of what is left.
      {"one line, a second = in its value", "Arvfen=3=1\r\n", {3, true, true}},
      {"one line, no number before the second =", "Arvfen=x=1\r\n", {0, true, true}},
      {"14 lines ending with a second =", fourteenLines("Logo=a=1"), {1, false, true}},
      {"14 lines ending with a second = and blanks", fourteenLines("Logo= = 1"), {1, false, true}},
      {"no line end", "Arvfen=2", {2, false, false}},
      {"first line without =", "Arvfen 1\r\n", {0, false, false}},
      // Line 1 is only cut for its own key, so its "=1" still ticks the rest.
      {"other key", "Mode=1\r\n", {0, true, true}},
      {"outside 16 bits", "Arvfen=70000\r\n", {0, false, false}},
      {"half to even", "Arvfen=2.5\r\n", {2, false, false}},
      {"empty file", "", {0, false, false}},
      {"full file, Logo=1", fullFileWithLogoLine("Logo=1"), {1, true, true}},
      {"full file, Logo= 1 ", fullFileWithLogoLine("Logo= 1 "), {1, true, true}},
      {"full file, Logo=0", fullFileWithLogoLine("Logo=0"), {1, false, true}},
      {"full file, Logo=", fullFileWithLogoLine("Logo="), {1, false, true}},
      {"full file, Logo=yes", fullFileWithLogoLine("Logo=yes"), {1, false, true}},
      {"full file, Logo=1.0", fullFileWithLogoLine("Logo=1.0"), {1, false, true}},
      {"the key of line 14 is not looked at", fullFileWithLogoLine("Foo=1"), {1, true, true}},
      {"line 14 without =", fullFileWithLogoLine(" 1"), {1, true, true}},
      {"14 lines ending Logo=1", fourteenLines("Logo=1"), {1, true, true}},
      {"14 lines ending Logo=0", fourteenLines("Logo=0"), {1, false, false}},
      {"lone LF line ends", fourteenLines("Logo=1", "\n"), {1, true, true}},
      {"lone CR at the end of the file", withoutLastLf(fourteenLines("Logo=1")), {1, true, true}},
      // Fourteen lines joined into one: only the cuts reach its last "=".
      {"one long line ending with a lone CR", fourteenLines("Logo=1\r", ""), {1, true, true}},
      {"one long line, CR inside it kept", fourteenLines("Logo=1\r ", ""), {1, false, false}},
      {"CR inside a line is kept",
       withoutLastLineEnd(fourteenLines("Logo=1\r ")),
       {1, false, false}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const StartupSettings s = readStartupSettings(k.bytes);
    EXPECT_EQ(s.startMode, k.expected.startMode);
    EXPECT_EQ(s.logoOnLists, k.expected.logoOnLists);
    EXPECT_EQ(s.namesFromFile, k.expected.namesFromFile);
  }
}

// The fixed seed gives the same 65536 bytes on every run, so a failure can be repeated. There is
// nothing to compare for them: the test is that both readers return.
TEST(StartupSettings, BinaryBytesDoNotBreakTheReader) {
  std::mt19937 rng(1254);
  std::string blob;
  for (int i = 0; i < 1 << 16; ++i) blob.push_back(static_cast<char>(rng() & 0xFF));
  readStartupSettings(blob);
  readSettingsFile(blob);

  // NUL is a character like any other.
  const std::string nulFirst(
      "Arvfen=\0"
      "1\r\n",
      11);
  // The length 11 has to be passed, as a plain literal would end at the NUL. The NUL stands before
  // the digit here, so no number is found and the mode is 0; in the next case it follows the 4,
  // which still counts.
  EXPECT_EQ(readStartupSettings(nulFirst).startMode, 0);
  EXPECT_EQ(readStartupSettings(std::string("Arvfen=4\0\r\n", 11)).startMode, 4);
}

class SettingsFileOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    // The test name keeps the folders of different tests apart. A later run can arrive at the same
    // name, so leftovers are removed before the folder is made.
    dir_ = std::filesystem::temp_directory_path() /
           ("settings_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Binary mode keeps CR LF as it is on disk. A file that cannot be opened gives an empty string.
  static std::string contents(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir_;
};

TEST_F(SettingsFileOnDisk, DefaultFileReplacesAnyContentAndReadsBack) {
  const auto file = dir_ / "sinav.ini";
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before anything reads it.
  std::ofstream(file, std::ios::binary) << fullFileWithLogoLine("Logo=0");

  ASSERT_TRUE(writeDefaultSettings(file));
  EXPECT_EQ(contents(file), "Arvfen=1\r\n");
  const auto s = loadStartupSettings(file);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->startMode, 1);
  EXPECT_TRUE(s->logoOnLists);
  EXPECT_TRUE(s->namesFromFile);
}

TEST_F(SettingsFileOnDisk, UnreadableOrUnwritablePathsAreReported) {
  EXPECT_EQ(loadStartupSettings(dir_ / "missing.ini"), std::nullopt);
  // On Linux a folder can be opened for reading and fails only at the read, so that error has to
  // be noticed as well.
  EXPECT_EQ(loadStartupSettings(dir_), std::nullopt);
  EXPECT_FALSE(writeDefaultSettings(dir_ / "no" / "such" / "folder" / "sinav.ini"));
  EXPECT_FALSE(writeDefaultSettings(dir_));
}

TEST_F(SettingsFileOnDisk, AWriteThatFailsPartWayLeavesTheOldFile) {
  const auto file = dir_ / "sinav.ini";
  const std::string old = fullFileWithLogoLine("Logo=0");
  std::ofstream(file, std::ios::binary) << old;
  SettingsFile large;
  large.institutionName = std::string(10000, 'K');
  // A file size limit fails the write part way, as a full disk does.
  ignoreFileSizeSignal();
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Only the soft limit drops, to 4096 bytes, well below the 10000 byte name. The hard limit
  // stays, so the old value can be restored without privileges.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool saved1 = saveSettingsFile(file, large);
  // The ten bytes of the default file fit under the limit and the large model does not. saved2 is
  // false whichever half fails, so the check of new.ini below shows that the first half succeeded.
  const bool saved2 = writeDefaultSettings(dir_ / "new.ini") && saveSettingsFile(file, large);
  // Restored before the checks, so that the limit cannot affect anything the test run writes from
  // here on.
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(saved1);
  EXPECT_FALSE(saved2);
  EXPECT_EQ(contents(file), old);
  EXPECT_EQ(contents(dir_ / "new.ini"), "Arvfen=1\r\n");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  // Exactly these two names may remain, so a failed save must not leave a partial file behind.
  // They are sorted first because a directory is listed in no fixed order.
  EXPECT_EQ(names, (std::vector<std::string>{"new.ini", "sinav.ini"}));
}

TEST_F(SettingsFileOnDisk, ADeviceThatNeverEndsIsReadOnlyAsFarAsTheLinesGo) {
  const auto file = dir_ / "sinav.ini";
  std::filesystem::create_symlink("/dev/zero", file);
  // Read whole, the device would run until memory ran out; the child gets
  // a few seconds.
  EXPECT_EXIT(
      {
        alarm(5);
        const auto startup = loadStartupSettings(file);
        const auto all = loadSettingsFile(file);
        std::exit(startup && startup->startMode == 0 && !startup->logoOnLists && all ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// An empty optional, meaning the file could not be loaded, never counts as equal.
bool sameStartup(const std::optional<StartupSettings>& a, const StartupSettings& b) {
  return a && a->startMode == b.startMode && a->logoOnLists == b.logoOnLists &&
         a->namesFromFile == b.namesFromFile;
}

// An empty file is a successful load with the default values, unlike a missing file, which gives
// no value.
TEST_F(SettingsFileOnDisk, EmptyFileLoads) {
  const auto file = dir_ / "sinav.ini";
  std::ofstream(file, std::ios::binary).close();
  EXPECT_TRUE(sameStartup(loadStartupSettings(file), StartupSettings{}));
}

// The values are chosen to survive a round trip: none has blanks at its ends, the letters exist in
// cp1254, and a semicolon appears only in the last box of a line, as in "y;z".
SettingsFile fullModel() {
  SettingsFile m;
  m.startMode = 3;
  m.sozel = {"1", "2"};
  m.sayisal = {"3", "4,5"};
  m.turkce = {"ş", "ğ"};
  m.sosyal = {"5", ""};
  m.matematik = {"", "6"};
  m.fen = {"7", "8"};
  m.vFen = {"a", "b", "c", "d", "e", "f"};
  m.vMat = {"1.5", "2", "3", "4", "5", "6"};
  m.vTur = {"", "", "x", "", "", "y;z"};
  m.vSos = {"İ", "ı", "Ü", "ü", "Ö", "ö"};
  m.donustur = {"10", "20", "30", "40", "50", "60"};
  m.institutionName = "Şehit Öğretmen Çağrı İlköğretim Okulu";
  m.logoOnLists = true;
  m.aSoz = {"1", "2", "3", "4", "5"};
  m.aSay = {"", "", "", "", ""};
  m.aEa = {"9", "8", "7", "6", "5"};
  m.namesFromFile = false;
  return m;
}

TEST(SettingsFile, FullModelRoundTrips) {
  SettingsFile m = fullModel();
  EXPECT_EQ(readSettingsFile(writeSettingsFile(m)), m);
  // Both flags are turned over and the mode made negative, so that a reader returning constants
  // could not pass.
  m.logoOnLists = false;
  m.namesFromFile = true;
  m.startMode = -2;
  EXPECT_EQ(readSettingsFile(writeSettingsFile(m)), m);
}

// Values are trimmed, a character outside cp1254 becomes "?", and flags are written with a blank
// on either side. With only vFen[5] set the line keeps its five separators, ";;;;;9", so the value
// stays in the sixth box.
TEST(SettingsFile, WritesTheExactBytes) {
  SettingsFile m;
  m.startMode = 2;
  m.sozel = {"  1 ", " 2"};
  m.sayisal = {"3", ""};
  m.vFen[5] = " 9 ";
  m.institutionName = "  Şehir 中 Lisesi ";
  m.logoOnLists = true;
  m.aEa[0] = "ı";
  const std::string expected =
      "Arvfen=2\r\n"
      "Sozel=1;2\r\n"
      "Say\xFDsal=3;\r\n"
      "T\xFCrk\xE7"
      "e=;\r\n"
      "Sosyal=;\r\n"
      "Matematik=;\r\n"
      "Fen=;\r\n"
      "VFen=;;;;;9\r\n"
      "VMat=;;;;;\r\n"
      "VTur=;;;;;\r\n"
      "VSos=;;;;;\r\n"
      "Donustur=;;;;;\r\n"
      "\xDE"
      "ehir ? Lisesi\r\n"
      "Logo= 1 \r\n"
      "ASoz=;;;;\r\n"
      "ASay=;;;;\r\n"
      "AEa=\xFD;;;;\r\n"
      "Isim= 0 \r\n";
  EXPECT_EQ(writeSettingsFile(m), expected);
}

// Lines are found by position, so one extra line would shift everything after it. CR and LF each
// become a blank, hence two blanks in the name and one in "1 2", and the count stays at 18.
TEST(SettingsFile, LineBreaksInValuesCannotAddLines) {
  SettingsFile m;
  m.institutionName = "Bir\r\nİki";
  m.vMat[0] = "1\n2";
  const std::string bytes = writeSettingsFile(m);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 18);
  const SettingsFile back = readSettingsFile(bytes);
  EXPECT_EQ(back.institutionName, "Bir  İki");
  EXPECT_EQ(back.vMat[0], "1 2");
}

// The line for vFen holds seven parts, 1;2;a;b;c;d;e, for six boxes. The first five separators
// split it and the rest stays whole as "d;e". In aSoz the extra semicolon is in the last box, so
// nothing shifts.
TEST(SettingsFile, SemicolonsSplitAllButTheLastValue) {
  SettingsFile m;
  m.vFen = {"1;2", "a", "b", "c", "d", "e"};
  m.aSoz = {"1", "2", "3", "4", "5;6"};
  const SettingsFile back = readSettingsFile(writeSettingsFile(m));
  const std::array<std::string, 6> shifted = {"1", "2", "a", "b", "c", "d;e"};
  EXPECT_EQ(back.vFen, shifted);
  EXPECT_EQ(back.aSoz, m.aSoz);
}

TEST(SettingsFile, ReadsValueLinesByPosition) {
  std::vector<std::string> lines(17);
  lines[0] = "ARVFEN = 4";
  lines[1] = "Sozel=7";                    // fewer values than boxes
  lines[2] = " 8 ; 9 ";                    // no key at all
  lines[7] = "Anything= 1 ;2; ;4 ;5; 6 ";  // the last is not trimmed
  lines[8] = "VMat=1;2";
  lines[12] = "  Okul  ";
  lines[13] = "Logo=1";
  lines[14] = "ASoz=1;2;3;4;5;6;7";
  // Line 18 is missing.
  const SettingsFile s = readSettingsFile(joinLines(lines));

  EXPECT_EQ(s.startMode, 4);
  EXPECT_EQ(s.sozel, (std::array<std::string, 2>{"7", ""}));
  EXPECT_EQ(s.sayisal, (std::array<std::string, 2>{"8", " 9 "}));
  EXPECT_EQ(s.vFen, (std::array<std::string, 6>{"1", "2", "", "4", "5", " 6 "}));
  EXPECT_EQ(s.vMat, (std::array<std::string, 6>{"1", "2", "", "", "", ""}));
  EXPECT_EQ(s.aSoz, (std::array<std::string, 5>{"1", "2", "3", "4", "5;6;7"}));
  EXPECT_EQ(s.institutionName, "  Okul  ");
  EXPECT_TRUE(s.logoOnLists);
  EXPECT_FALSE(s.namesFromFile);
  EXPECT_EQ(s.aEa, (std::array<std::string, 5>{}));
}

// This reader compares a number, not the text: "1.0" and "1x" tick here, although start-up refuses
// "Logo=1.0". A line without "=" is taken whole, so "1" ticks. The line is put at both 14 and 18
// to hold the two flags to one rule.
TEST(SettingsFile, FlagIsTickedWhenItsNumberIsOne) {
  struct Case {
    const char* line;
    bool ticked;
  };
  const Case cases[] = {
      {"Logo= 1 ", true}, {"Logo=1", true}, {"Logo=1.0", true}, {"Logo=1x", true},
      {"Logo=0", false},  {"Logo=", false}, {"Logo=2", false},  {"Logo=yes", false},
      {"1", true},        {"Logo", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    std::vector<std::string> lines(18);
    lines[13] = k.line;
    lines[17] = k.line;
    const SettingsFile s = readSettingsFile(joinLines(lines));
    EXPECT_EQ(s.logoOnLists, k.ticked);
    EXPECT_EQ(s.namesFromFile, k.ticked);
  }
}

// Both readers must agree on the mode. Unlike the flags it needs its key, so a bare "2" gives 0,
// and so does 70000, which lies beyond the 16-bit maximum of 32767.
TEST(SettingsFile, StartModeUsesTheStartupRule) {
  struct Case {
    const char* line;
    int startMode;
  };
  const Case cases[] = {
      {"Arvfen=2", 2}, {"arvfen = 3", 3}, {"Arvfen=70000", 0}, {"Mode=2", 0}, {"2", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    EXPECT_EQ(readSettingsFile(joinLines({k.line})).startMode, k.startMode);
    EXPECT_EQ(readStartupSettings(joinLines({k.line})).startMode, k.startMode);
  }
}

TEST(SettingsFile, EmptyBytesReadAsAnEmptyModel) {
  EXPECT_EQ(readSettingsFile(""), SettingsFile{});
}

}  // namespace
}  // namespace store
