/*
 * Starts the program in folders prepared in different ways and checks whether the window opens,
 * what is reported and what is left on disk. A test shapes the folder first, then builds
 * StartedWindow, whose constructor runs the whole start-up. A start that fails leaves `started`
 * false, ends the program once and gives one message. The folder is then compared with its state
 * before, since a refused start must leave the user's data as it was.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <memory>
#include <optional>

#include "kit/mode_look.h"
#include "started_window.h"
#include "store/folder_lock.h"
#include "store/replacement_file.h"
#include "support/real_faults.h"
#include "text/turkish_text.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;

QColor clientColour(const app::Ana& ana) {
  return ana.clientArea()->palette().color(QPalette::Window);
}

TEST(Startup, FirstStartWritesTheDefaultSettingsAndOpensTheTevoChooser) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  ASSERT_TRUE(w.started);
  EXPECT_EQ(p.folder.readFile("sinav.ini"), "Arvfen=1\r\n");
  EXPECT_EQ(w.ana.state().activeMode, store::Mode::Tevo);
  EXPECT_TRUE(w.ana.state().logoOnLists);
  EXPECT_TRUE(w.ana.state().ilkgecis);
  EXPECT_EQ(w.ana.windowTitle(), QStringLiteral("TEVO  Sınav no girilmedi"));
  EXPECT_EQ(clientColour(w.ana), QColor(0x80, 0x80, 0x80));
  EXPECT_TRUE(w.child<QGroupBox>("Frame13")->isVisible());
  // A lone carriage return, without a line feed.
  EXPECT_EQ(w.ana.state().lineBreak, "\r");
  // Start-up makes the program folder the current one, so relative paths resolve there from now
  // on.
  EXPECT_EQ(std::filesystem::current_path(), p.folder.path());
  EXPECT_TRUE(w.dialogs.messages.empty());
  EXPECT_EQ(w.ended, 0);
}

TEST(Startup, StartModeThreeOpensTheLumoraChooserInTeal) {
  ProgramFolder p;
  p.folder.writeFile("sinav.ini", "Arvfen=3\r\n");
  StartedWindow w(p.folder);
  ASSERT_TRUE(w.started);
  EXPECT_EQ(w.ana.state().activeMode, store::Mode::Lumora);
  EXPECT_EQ(w.ana.windowTitle(), QStringLiteral("LUM  Sınav no girilmedi"));
  EXPECT_EQ(clientColour(w.ana), QColor(0x00, 0xC0, 0xC0));
  EXPECT_TRUE(w.child<QGroupBox>("Frame13")->isVisible());
  EXPECT_EQ(w.child<QAction>("lum")->isChecked(), true);
  EXPECT_EQ(w.child<QAction>("ARV")->isChecked(), false);
  // The file could be opened, so it is not rewritten.
  EXPECT_EQ(p.folder.readFile("sinav.ini"), "Arvfen=3\r\n");
}

TEST(Startup, RemovesTheCopiesKilledRunsLeftButNotThoseBeingWritten) {
  ProgramFolder p;
  p.folder.writeFile(".TEVO.dat.Ab12cd", "left by a killed run");
  // Still open and not committed, so its temporary copy must survive the clean-up at start-up;
  // otherwise the commit below would fail.
  store::ReplacementFile running(p.folder / "LUM.dat");
  ASSERT_TRUE(running.write("written meanwhile"));
  StartedWindow w(p.folder);
  ASSERT_TRUE(w.started);
  EXPECT_FALSE(std::filesystem::exists(p.folder / ".TEVO.dat.Ab12cd"));
  EXPECT_TRUE(running.commit()) << running.error();
  EXPECT_EQ(p.folder.readFile("LUM.dat"), "written meanwhile");
}

struct TableShape {
  std::vector<std::string> fields;
  long long rows = 0;
  // Lets EXPECT_EQ compare whole maps of tables, fields in order and row counts included.
  bool operator==(const TableShape&) const = default;
};

std::map<std::string, TableShape> shapeOf(const std::filesystem::path& file) {
  std::map<std::string, TableShape> shape;
  auto db = testing_support::openOrFail(file);
  for (const auto& name : db->tableNames()) {
    // Creates the entry, so a table without fields or rows still counts in the comparison.
    TableShape& s = shape[name];
    for (const auto& f : db->fields(name)) s.fields.push_back(f.name);
    s.rows = db->openTable(name)->recordCount();
  }
  return shape;
}

TEST(Startup, MissingRequiredTableEndsTheProgramBeforeTheWindowShows) {
  ProgramFolder p;
  // Frekans1 is required, so its loss is fatal, unlike that of Ogrenci, which start-up creates
  // anew.
  EXPECT_TRUE(testing_support::openOrFail(p.folder / "lum.mdb")->dropTable("Frekans1"));
  auto before = shapeOf(p.folder / "sinav.mdb");

  StartedWindow w(p.folder);
  EXPECT_FALSE(w.started);
  EXPECT_EQ(w.ended, 1);
  EXPECT_FALSE(w.ana.isVisible());
  ASSERT_EQ(w.dialogs.messages, std::vector<std::string>{"Önemli Bir dosya silinmiş"});
  // The settings file is missing too, which shows that the tables are checked before the defaults
  // are written.
  EXPECT_FALSE(std::filesystem::exists(p.folder / "sinav.ini"));

  // The one change start-up may make: the booklet field of the sheet table.
  auto& sheets = before["ARGECICI"].fields;
  // Expected at the end of the list, where an added field goes, because the comparison minds the
  // order. If the table has it already, nothing is added.
  if (std::find(sheets.begin(), sheets.end(), "E_Kit") == sheets.end()) sheets.push_back("E_Kit");
  EXPECT_EQ(shapeOf(p.folder / "sinav.mdb"), before);
}

TEST(Startup, AShippedTableWithoutAFieldEndsTheProgramNamingIt) {
  ProgramFolder p;
  EXPECT_TRUE(testing_support::openOrFail(p.folder / "lum.mdb")->deleteField("sabit", "dy"));
  StartedWindow w(p.folder);
  EXPECT_FALSE(w.started);
  EXPECT_EQ(w.ended, 1);
  EXPECT_EQ(w.dialogs.messages,
            std::vector<std::string>{"lum.mdb dosyasındaki sabit tablosunda dy alanı yok."});
}

TEST(Startup, ACopyThatCannotHoldTheFolderAloneEndsBeforeItOpensOrWritesAnything) {
  const std::string unsure =
      "\rProgram bu klasörde çalışan tek kopya olduğundan emin olamadığı için kapanıyor.";
  enum class Fault { AnotherCopy, ReadOnlyLockFile, ReadOnlyFolder };
  const struct {
    const char* name;
    Fault fault;
    std::string message;
  } cases[] = {
      {"another copy runs", Fault::AnotherCopy,
       "Program bu klasörde başka bir pencerede ya da bilgisayarda zaten çalışıyor."},
      {"a lock file that may only be read", Fault::ReadOnlyLockFile,
       "Kilit dosyası sinav.kilit açılamadı: dosya salt okunur." + unsure},
      {"a folder where the lock file cannot be made", Fault::ReadOnlyFolder,
       "Kilit dosyası sinav.kilit açılamadı: klasöre yazılamıyor." + unsure},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolder p;  // no sinav.ini: a start that went on would write it
    // Held by pointer so that the lock can be given up before the start while the lock file stays
    // behind.
    auto running = std::make_unique<store::FolderLock>();  // makes the lock file as well
    // In a read-only folder the lock file must not exist yet, as the case is about failing to make
    // it.
    if (c.fault != Fault::ReadOnlyFolder) {
      ASSERT_EQ(running->hold(p.folder.path()), store::FolderLock::Outcome::Held);
    }
    if (c.fault != Fault::AnotherCopy) running.reset();
    // Declared after the folder, so it is destroyed before the folder is removed.
    std::optional<testing_support::ReadOnly> readOnly;
    if (c.fault == Fault::ReadOnlyLockFile) readOnly.emplace(p.folder / store::kFolderLockFile);
    if (c.fault == Fault::ReadOnlyFolder) readOnly.emplace(p.folder.path());
    // Taken once the fault is in place, so the lock file made by the test itself does not count as
    // a change.
    const auto before = p.folder.files();

    StartedWindow w(p.folder);
    EXPECT_FALSE(w.started);
    EXPECT_EQ(w.ended, 1);
    EXPECT_FALSE(w.ana.isVisible());
    EXPECT_EQ(w.dialogs.messages, std::vector<std::string>{c.message});
    for (const char* file : {"sinav.mdb", "lum.mdb", "gecici.mdb"}) {
      // No connection at all shows that the lock is taken before the databases are opened.
      EXPECT_EQ(db::Database::openConnectionCount(p.folder / file), 0) << file;
    }
    EXPECT_EQ(p.folder.files(), before);
  }
}

TEST(Startup, MissingDatabaseEndsTheProgram) {
  ProgramFolder p;
  std::filesystem::remove(p.folder / "sinav.mdb");
  StartedWindow w(p.folder);
  EXPECT_FALSE(w.started);
  EXPECT_EQ(w.ended, 1);
  EXPECT_EQ(w.dialogs.messages, std::vector<std::string>{"Önemli Bir dosya silinmiş"});
}

TEST(Startup, MissingStudentTableIsCreatedSilently) {
  ProgramFolder p;
  EXPECT_TRUE(testing_support::openOrFail(p.folder / "lum.mdb")->dropTable("Ogrenci"));
  StartedWindow w(p.folder);
  ASSERT_TRUE(w.started);
  EXPECT_TRUE(w.dialogs.messages.empty());
  EXPECT_TRUE(w.child<QGroupBox>("Frame13")->isVisible());
  // Opened beside the running window, to read the new table as it stands in the file.
  auto lum = testing_support::openOrFail(p.folder / "lum.mdb");
  ASSERT_TRUE(lum->hasTable("Ogrenci"));
  EXPECT_EQ(lum->openTable("Ogrenci")->recordCount(), 0);
  // The table has no rows but must have its fields, or later writes to it would have nowhere to
  // go.
  EXPECT_FALSE(lum->fields("Ogrenci").empty());
}

TEST(Startup, AnySettingsFileStartsTheProgram) {
  struct Case {
    const char* name;
    std::string bytes;
    store::Mode mode;
  };
  // Only a readable 3 under the key, in either case and with blanks allowed, picks Lumora; the
  // rest falls back to TEVO. The binary bytes are given with their length, 10, because they begin
  // with a zero that would end a plain string.
  const Case cases[] = {
      {"empty", "", store::Mode::Tevo},
      {"key only", "Arvfen", store::Mode::Tevo},
      {"lower-case key with blanks", "arvfen = 3", store::Mode::Lumora},
      {"start mode 2", "Arvfen=2\r\n", store::Mode::Tevo},
      {"huge number", "Arvfen=99999999999999999999999\r\n", store::Mode::Tevo},
      {"binary", std::string("\0\xff\xfe=\x81\r\r\n\0\x9d", 10), store::Mode::Tevo},
      {"long line", std::string(100000, '=') + "\n3", store::Mode::Tevo},
      {"lone line feeds", "Arvfen=3\n\n\n", store::Mode::Lumora},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolder p;
    p.folder.writeFile("sinav.ini", c.bytes);
    StartedWindow w(p.folder);
    ASSERT_TRUE(w.started);
    EXPECT_EQ(w.ana.state().activeMode, c.mode);
    // Even unusable content is left byte for byte as found; defaults are written when there is no
    // file.
    EXPECT_EQ(p.folder.readFile("sinav.ini"), c.bytes);
  }
}

}  // namespace
