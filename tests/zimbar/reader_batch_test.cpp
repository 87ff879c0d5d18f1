// The stand-in reader program writes the reader file of the mode it was
// started for, and only that one, and never replaces a file unasked.
#include <gtest/gtest.h>

#include <set>

#include "scoring/sheet_line_fields.h"
#include "sheets/sheet_line.h"
#include "support/real_faults.h"
#include "support/scripted_console.h"
#include "support/temp_folder.h"
#include "zimbar/reader_batch.h"

namespace {

using store::Mode;

// A single argument must match exactly: "tevo", "LUM.dat" and the pair "TEVO", "LUM" all give
// nullopt. The second loop sends argumentOfMode's result back through modeOfArguments, so a change
// to one name has to be made in both functions.
TEST(ReaderBatch, TheCommandLineNamesTheMode) {
  const std::vector<std::pair<std::vector<std::string>, std::optional<Mode>>> cases = {
      {{"TEVO"}, Mode::Tevo},   {{"LUM"}, Mode::Lumora},     {{}, std::nullopt},
      {{"tevo"}, std::nullopt}, {{"LUM.dat"}, std::nullopt}, {{"TEVO", "LUM"}, std::nullopt},
  };
  for (const auto& [arguments, mode] : cases) {
    SCOPED_TRACE(arguments.empty() ? "(none)" : arguments[0]);
    EXPECT_EQ(zimbar::modeOfArguments(arguments), mode);
  }
  for (const Mode m : {Mode::Tevo, Mode::Lumora}) {
    EXPECT_EQ(zimbar::modeOfArguments({zimbar::argumentOfMode(m)}), m);
  }
}

TEST(ReaderBatch, WritesOnlyTheFileOfItsModeWithEverythingAReaderWrites) {
  for (const Mode mode : {Mode::Tevo, Mode::Lumora}) {
    SCOPED_TRACE(mode == Mode::Tevo ? "TEVO" : "LUM");
    testing_support::TempFolder folder;
    // The other mode's file is planted first, so a write to the wrong name would change its text.
    // The mode's own file does not exist yet, which is why read has nothing to ask.
    const std::string other = mode == Mode::Tevo ? "LUM.dat" : "TEVO.dat";
    folder.writeFile(other, "reviewed\r\n");
    zimbar::ReaderBatch batch(folder.path(), mode);
    testing_support::ScriptedConsole dialogs;
    const std::string said = batch.read(dialogs, 7);
    EXPECT_TRUE(dialogs.messages.empty()) << "nothing to replace, nothing to ask";
    EXPECT_EQ(folder.readFile(other), "reviewed\r\n");

    store::ReaderFile reader;
    ASSERT_TRUE(reader.open(batch.file()));
    std::set<std::string> booklets;
    bool star = false, shortLine = false, longLine = false;
    std::string line;
    std::vector<std::string> fields;
    long long lines = 0, sheets = 0;
    while (reader.nextLine(line, 1000)) {
      ++lines;
      const std::size_t width = store::lineWidth(mode);
      // These flags stay true once a line has set them: the batch as a whole must hold each kind
      // of line, not every line.
      shortLine = shortLine || line.size() < width;
      longLine = longLine || line.size() > width;
      star = star || line.find('*') != std::string::npos;
      // A line cut short may end before its booklet letter, and substr throws when its start lies
      // past the end, so the letter is taken from full-width lines only. It sits at offset 271
      // when bookletField is 4, otherwise at 28.
      if (line.size() >= width) {
        booklets.insert(line.substr(store::bookletField(mode) == 4 ? 271 : 28, 1));
      }
      sheets += sheets::cutSheetLine(mode, line, fields) ? 1 : 0;
    }
    EXPECT_GE(sheets, 30);
    // The number in the sentence is the count read asked the generator for, while lines is counted
    // back from the file, cut and overlong lines included. They agree only if each sheet became
    // one line.
    EXPECT_EQ(said, batch.fileName() + " dosyasına " + std::to_string(lines) + " kağıt yazıldı.");
    EXPECT_TRUE(star);
    EXPECT_TRUE(shortLine);
    EXPECT_TRUE(longLine);
    for (const char* b : {"A", "B", "C", "D", "E"}) EXPECT_TRUE(booklets.count(b)) << b;
  }
}

TEST(ReaderBatch, AsksBeforeReplacingAFileThatIsThere) {
  struct Case {
    store::Answer answer;
    bool replaced;
  };
  for (const Case c : {Case{store::Answer::Yes, true}, Case{store::Answer::No, false}}) {
    SCOPED_TRACE(c.replaced ? "Evet" : "Hayır");
    testing_support::TempFolder folder;
    folder.writeFile("TEVO.dat", "reviewed\r\n");
    zimbar::ReaderBatch batch(folder.path(), Mode::Tevo);
    testing_support::ScriptedConsole dialogs;
    dialogs.answers = {c.answer};
    const std::string said = batch.read(dialogs, 7);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0],
              "TEVO.dat dosyası var. Yeni okunan kağıtlar onun yerine yazılsın mı?");
    // The left side is true when the text changed, so one check serves both cases: Yes must change
    // it, No must not.
    EXPECT_EQ(folder.readFile("TEVO.dat") != "reviewed\r\n", c.replaced);
    if (!c.replaced) {
      EXPECT_EQ(said, "TEVO.dat olduğu gibi bırakıldı.");
    }
  }
}

TEST(ReaderBatch, AFailedWriteLeavesTheOldFileAndSaysSo) {
  testing_support::TempFolder folder;
  folder.writeFile("LUM.dat", "reviewed\r\n");
  zimbar::ReaderBatch batch(folder.path(), Mode::Lumora);
  testing_support::ScriptedConsole dialogs;
  dialogs.answers = {store::Answer::Yes};
  std::string said;
  {
    // The folder is locked only while read runs; the inner scope ends the lock before the folder
    // is looked at again.
    testing_support::ReadOnly locked(folder.path());
    said = batch.read(dialogs, 7);
  }
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1], said);
  // The reason in brackets comes from the failed write and can differ, so only the fixed text
  // before and after it is compared.
  EXPECT_EQ(said.rfind("LUM.dat yazılamadı (", 0), 0u) << said;
  EXPECT_NE(said.find("önceki dosya olduğu gibi kaldı."), std::string::npos);
  EXPECT_EQ(folder.readFile("LUM.dat"), "reviewed\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary file is left";
}

}  // namespace
