// Compacting both databases with backups, on shipped files, including a
// failure injected at every file step.
#include "store/compaction.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "store/result_tables.h"
#include "store/startup_tables.h"
#include "support/kill_at_name_change.h"
#include "support/scripted_console.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using db::Database;
using db::Table;
using db::Value;
using testing_support::ScriptedConsole;
using testing_support::TempFolder;

namespace {

// Prefixes each value with its kind, so the text "12" prints as t:12 and a number as n: plus its
// digits. A column that changed type but kept its digits still shows up as a difference, and null
// ("-") differs from empty text ("t:").
std::string valueText(const Value& v) {
  if (v.isNull()) return "-";
  return (v.isNumber() ? "n:" : "t:") + v.text();
}

// Joins the cells by position, not by field name. The bar after each cell keeps neighbours apart,
// so "ab" beside "c" cannot read the same as "a" beside "bc".
std::string rowText(Table& t) {
  std::string line;
  for (int i = 0; i < static_cast<int>(t.fields().size()); ++i) {
    line += valueText(t.get(i)) + "|";
  }
  return line;
}

// Every table of a database file: its layout, its rows in stored order and
// its rows in the order of each of its indexes.
std::string dump(const fs::path& file) {
  // The two markers cannot be mistaken for a real dump, whose lines start with "table" or a space.
  // The kill test also compares against "<missing>" to word its failure.
  if (!fs::exists(file)) return "<missing>";
  // Opens a connection of its own, local to this call. A second connection that stayed open would
  // make the compaction refuse, as the test with the preview window shows.
  auto db = Database::open(file);
  if (!db) return "<not a database>";
  std::ostringstream out;
  for (const std::string& name : db->tableNames()) {
    out << "table " << name << '\n';
    for (const auto& f : db->fields(name)) {
      out << " field " << f.name << ' ' << static_cast<int>(f.type) << ' ' << f.size << '\n';
    }
    auto rows = db->openDynaset(name);
    for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
      out << "  " << rowText(*rows) << '\n';
    }
    for (const auto& index : db->indexes(name)) {
      out << " index " << index.name << '\n';
      // Walking the rows again under each index checks the index itself. An index that lost an
      // entry or sorts differently changes the dump even when the stored rows are the same.
      auto t = db->openTable(name);
      t->setIndex(index.name);
      for (t->moveFirst(); !t->eof(); t->moveNext()) out << "  " << rowText(*t) << '\n';
    }
  }
  return out.str();
}

// Uses EXPECT throughout, so one rejected field does not hide the next ones; the field's name is
// added to the failure. The row is stored only by the closing update().
void addRow(Table& table, std::initializer_list<std::pair<const char*, Value>> row) {
  EXPECT_TRUE(table.addNew());
  for (const auto& [field, value] : row) EXPECT_TRUE(table.set(field, value)) << field;
  EXPECT_TRUE(table.update()) << table.lastError();
}

// Names listed in the order our users expect from a Turkish list.
const std::vector<std::string> kNamesInTurkishOrder = {
    "Ali", "Çetin", "Ihlamur", "ışık", "ilker", "İsmail", "Oya", "Ömer", "Şule", "Zeki"};

// A program folder as the main window holds it: both databases open with the
// start-up tables, the three data controls bound, a few exams stored.
struct Scene {
  // The order matters: the files must be in the folder before they are opened, and the snapshots
  // come last so that they include the rows added here. The checks are EXPECT because gtest's
  // ASSERT macros return from the function, which a constructor does not allow.
  Scene() {
    folder.shipAll();
    EXPECT_TRUE(store::openStartupTables(folder.path(), open));
    controls.bind(folder / "sinav.mdb", folder / "lum.mdb");
    EXPECT_TRUE(controls.refreshAll());

    // Two exams here and one in the course database give the record counts 2 and 1 that are
    // checked after reopening. The second exam leaves "dy" unset, so the dump also covers a field
    // nobody filled.
    addRow(*open.main.constants,
           {{"s_no", "12"}, {"tarih", "12.04.2009"}, {"der_adi", "Işık"}, {"dy", 4}});
    addRow(*open.main.constants, {{"s_no", "7"}, {"tarih", "01.02.2009"}, {"der_adi", "Çağ"}});
    addRow(*open.main.keys, {{"s_no", "12"}, {"sozel_a", "ABCDE"}});
    EXPECT_TRUE(store::createMainResultTable(*open.main.db, "arv12"));
    auto results = open.main.db->openTable("arv12");
    // Stored out of alphabetical order, so that stored order and index order differ and a mix-up
    // of the two is noticed.
    const char* mixed[] = {"Şule", "ilker",  "Ali",   "Zeki", "ışık",
                           "Oya",  "İsmail", "Çetin", "Ömer", "Ihlamur"};
    int row = 0;
    for (const char* name : mixed) {
      // The scores run from 50 to 79.25 in steps of 3.25, which binary fractions hold exactly, so
      // rounding cannot blur the comparison. The answer string has mixed case and two spaces in a
      // row, which would reveal any folding or trimming.
      addRow(*results, {{"E_Adi", name},
                        {"E_Grno", "1234567890" + std::to_string(row)},
                        {"E_TVPUAN", 50 + 3.25 * row},
                        {"E_CEVSOS", "AbC  d"}});
      ++row;
    }
    // "Zeynep" is stored first although "Ahmet" sorts before it. The later check for "Zeynep"
    // therefore shows that the sheets control stands on the first stored row.
    for (const char* name : {"Zeynep", "Ahmet", "Şahin"}) {
      addRow(*open.main.sheets, {{"E_Adi", name}});
    }

    addRow(*open.course.constants,
           {{"s_no", "3"}, {"Ders1", "TÜRKÇE"}, {"sosss", 40}, {"SOZ_SAP", 2.5}});
    EXPECT_TRUE(store::createCourseResultTable(*open.course.db, "arv3"));
    auto course = open.course.db->openTable("arv3");
    for (const char* name : {"Ömer", "Ali", "Çetin"}) {
      addRow(*course, {{"E_Adi", name}, {"E_Grno", "001"}});
    }

    // Read through separate connections while the scene's own are still open, so the snapshots
    // hold what has reached the files.
    mainBefore = dump(folder / "sinav.mdb");
    courseBefore = dump(folder / "lum.mdb");
  }

  bool run() { return store::compactDatabases(folder.path(), open, controls, console); }
  bool run(store::FileOps& files) {
    return store::compactDatabases(folder.path(), open, controls, console, files);
  }
  bool exists(const char* name) const { return fs::exists(folder / name); }

  // Both live files hold what they held before; the main window's tables and
  // screens work on them again.
  void expectLiveIntactAndReopened() {
    // Contents are compared first, then the handles. The expected text is the snapshot from before
    // the run, so this also holds after a successful compaction, which may change the file but not
    // its rows, layout or index order.
    EXPECT_EQ(dump(folder / "sinav.mdb"), mainBefore);
    EXPECT_EQ(dump(folder / "lum.mdb"), courseBefore);
    // A failing ASSERT leaves only this helper, not the calling test. It is needed here because
    // the lines below use these pointers.
    ASSERT_TRUE(open.main.db && open.main.db->isOpen());
    ASSERT_TRUE(open.course.db && open.course.db->isOpen());
    for (store::ModeTables* mode : {&open.main, &open.course}) {
      for (Table* t : {mode->constants.get(), mode->keys.get(), mode->currentKeys.get(),
                       mode->frequency.get(), mode->groupFrequency.get(), mode->sheets.get()}) {
        ASSERT_NE(t, nullptr);
      }
    }
    EXPECT_EQ(open.main.constants->recordCount(), 2);
    EXPECT_EQ(open.course.constants->recordCount(), 1);
    // A seek needs a working index on the reopened table, which a plain record count would not
    // prove.
    EXPECT_TRUE(open.main.keys->setIndex("S_No") && open.main.keys->seek(Value("12")));
    EXPECT_EQ(controls.sheets.databaseName(), folder / "sinav.mdb");
    EXPECT_EQ(controls.mainKeys.databaseName(), folder / "sinav.mdb");
    EXPECT_EQ(controls.courseKeys.databaseName(), folder / "lum.mdb");
    ASSERT_NE(controls.sheets.recordset(), nullptr);
    EXPECT_EQ(controls.sheets.recordset()->get("E_Adi"), Value("Zeynep")) << "at its first row";
    EXPECT_NE(controls.mainKeys.recordset(), nullptr);
    EXPECT_NE(controls.courseKeys.recordset(), nullptr);
  }

  // Expects exactly one message. rfind with position 0 can match only at the start, so the fixed
  // sentence must come first, while the name in question may stand anywhere in the text. The
  // status line must be blank again, unlike after a success, which leaves its closing status.
  void expectFailureMessage(const std::string& naming) {
    ASSERT_EQ(console.messages.size(), 1u);
    const std::string& text = console.messages[0];
    EXPECT_EQ(text.rfind("Dosya Düzenleme işlemi yapılamadı.\r", 0), 0u) << text;
    EXPECT_NE(text.find(naming), std::string::npos) << text;
    EXPECT_EQ(console.lastStatus(), "");
  }

  // Members are destroyed in reverse order, so the controls and the open databases go before the
  // folder their files live in. Keep the folder first.
  TempFolder folder;
  store::OpenDatabases open;
  store::DataControls controls;
  ScriptedConsole console;
  std::string mainBefore;
  std::string courseBefore;
};

TEST(Compaction, KeepsEveryRowAndTheTurkishIndexOrder) {
  Scene scene;
  ASSERT_TRUE(scene.run());

  scene.expectLiveIntactAndReopened();
  EXPECT_TRUE(scene.console.messages.empty());
  const std::vector<std::string> statuses = {"Dosya Düzenleme işlemi yapılıyor...",
                                             "Dosya Düzenleme işlemi tamamlandı."};
  EXPECT_EQ(scene.console.statuses, statuses);
  // The backups are compared with the state before the run. The working file arvkemo.mdb must be
  // gone, because it was renamed onto the live name.
  EXPECT_EQ(dump(scene.folder / "arvyedek.mdb"), scene.mainBefore);
  EXPECT_EQ(dump(scene.folder / "lumyedek.mdb"), scene.courseBefore);
  EXPECT_FALSE(scene.exists("arvkemo.mdb"));

  // The dumps prove only that the order did not change; this proves that it is the Turkish one.
  // Plain byte order would put "Çetin" after "Zeki", and dotless "ışık" has to come before
  // "ilker".
  auto results = scene.open.main.db->openTable("arv12");
  ASSERT_TRUE(results && results->setIndex("E_Adi"));
  std::vector<std::string> names;
  for (results->moveFirst(); !results->eof(); results->moveNext()) {
    names.push_back(results->get("E_Adi").text());
  }
  EXPECT_EQ(names, kNamesInTurkishOrder);
}

TEST(Compaction, KeepsOneGenerationOfBackups) {
  Scene scene;
  // Leftovers under the three names the compaction uses. They are plain text, not databases, so
  // the run has to replace them without opening them.
  for (const char* old : {"arvkemo.mdb", "arvyedek.mdb", "lumyedek.mdb"}) {
    scene.folder.writeFile(old, "old");
  }

  ASSERT_TRUE(scene.run());
  EXPECT_FALSE(scene.exists("arvkemo.mdb"));
  EXPECT_EQ(dump(scene.folder / "arvyedek.mdb"), scene.mainBefore);
  // Raw bytes this time, not a dump: the second run must back up the very file the first one
  // produced. The backup made by the first run is then gone, which leaves one generation.
  const std::string mainAfterFirst = scene.folder.readFile("sinav.mdb");
  const std::string courseAfterFirst = scene.folder.readFile("lum.mdb");

  ASSERT_TRUE(scene.run());
  EXPECT_EQ(scene.folder.readFile("arvyedek.mdb"), mainAfterFirst);
  EXPECT_EQ(scene.folder.readFile("lumyedek.mdb"), courseAfterFirst);
  EXPECT_FALSE(scene.exists("arvkemo.mdb"));
  scene.expectLiveIntactAndReopened();
}

TEST(Compaction, RefusesWhileAnotherWindowHoldsADatabase) {
  for (const char* held : {"sinav.mdb", "lum.mdb"}) {
    SCOPED_TRACE(held);
    // A new scene per round, so the second database is tried in an untouched folder.
    Scene scene;
    scene.folder.writeFile("arvyedek.mdb", "previous backup");
    // Keeps a second connection open across the run. Being declared after the scene, it is also
    // closed before the folder goes away.
    auto preview = testing_support::openOrFail(scene.folder / held);

    EXPECT_FALSE(scene.run());

    scene.expectFailureMessage(held);
    scene.expectLiveIntactAndReopened();
    // With only lum.mdb held, sinav.mdb could have been compacted first. The old backup surviving
    // in that round shows that both databases are checked before anything changes.
    EXPECT_EQ(scene.folder.readFile("arvyedek.mdb"), "previous backup") << "nothing was touched";
    EXPECT_FALSE(scene.exists("lumyedek.mdb"));
    EXPECT_FALSE(scene.exists("arvkemo.mdb"));
  }
}

TEST(Compaction, WithoutTheEmptyDatabaseNothingIsTouched) {
  Scene scene;
  // Removed only after the scene has opened its tables, so the compaction is what misses the file.
  // The message has to name it, and no backup may have been made by then.
  fs::remove(scene.folder / "gecici.mdb");

  EXPECT_FALSE(scene.run());

  scene.expectFailureMessage("gecici.mdb");
  scene.expectLiveIntactAndReopened();
  EXPECT_FALSE(scene.exists("arvyedek.mdb"));
}

// The program killed as it asks for each change of a name in turn, before
// that change is made: the moments between two steps of a swap included.
TEST(Compaction, AKillAtAnyStepLeavesBothLiveDatabasesWhole) {
  // Guards against a test that passes without reaching the critical moment: the backup exists, but
  // the new file has not yet taken the live name.
  bool killedBetweenBackupAndSwap = false;
  int change = 1;
  // Has no upper bound: it ends at the first run that finishes without being killed, so "change"
  // ends one past the last name change.
  for (;; ++change) {
    SCOPED_TRACE("killed at name change " + std::to_string(change));
    Scene scene;
    // The run happens in a child process, so its messages never reach this scene's console. The
    // later run in the parent therefore starts with an empty message list.
    const auto killed = testing_support::inChildKilledAtNameChange(change, [&] { scene.run(); });
    ASSERT_TRUE(killed.has_value());
    if (!*killed) break;
    if (scene.exists("arvyedek.mdb") && scene.exists("arvkemo.mdb")) {
      killedBetweenBackupAndSwap = true;
    }
    for (const auto& [live, before] :
         {std::pair{"sinav.mdb", &scene.mainBefore}, std::pair{"lum.mdb", &scene.courseBefore}}) {
      const std::string now = dump(scene.folder / live);
      // EXPECT_TRUE on the comparison keeps a failure to a few words, where EXPECT_EQ would print
      // two whole dumps.
      EXPECT_TRUE(now == *before) << live << (now == "<missing>" ? " is missing" : " changed");
    }
    // The next run starts from what the killed one left.
    EXPECT_TRUE(scene.run()) << scene.console.messages.at(0);
    scene.expectLiveIntactAndReopened();
    EXPECT_FALSE(scene.exists("arvkemo.mdb"));
  }
  EXPECT_TRUE(killedBetweenBackupAndSwap);
  // Three removals, then a link and a rename for each of two databases, make 3 + 2 * 2 = 7
  // changes. The loop then stops at 8 at the earliest.
  EXPECT_GT(change, 7) << "three removals and two swaps";
}

// Real file operations, except that the k-th call fails; a failing compaction
// leaves a partial file behind, as a full disk would.
class FailingFileOps : public store::FileOps {
 public:
  // Calls are counted from 1, so 0 never matches and gives a run without failures that still
  // records its steps.
  explicit FailingFileOps(int failAt) : failAt_(failAt) {}

  // The short circuit matters: when step() reports the failure, the real operation is not carried
  // out. The other overrides follow the same pattern.
  bool remove(const fs::path& file) override {
    return step("remove " + file.filename().string()) && FileOps::remove(file);
  }
  bool link(const fs::path& file, const fs::path& name) override {
    return step("link " + file.filename().string() + " " + name.filename().string()) &&
           FileOps::link(file, name);
  }
  bool copy(const fs::path& file, const fs::path& copy) override {
    if (step("copy " + file.filename().string() + " " + copy.filename().string())) {
      return FileOps::copy(file, copy);
    }
    // The temporary stream is closed at the end of this statement, so the partial file is in place
    // before the caller learns of the failure.
    std::ofstream(copy) << "partial";
    return false;
  }
  bool replace(const fs::path& from, const fs::path& to) override {
    return step("replace " + from.filename().string() + " " + to.filename().string()) &&
           FileOps::replace(from, to);
  }
  bool compact(const fs::path& source, const fs::path& destination) override {
    if (step("compact " + source.filename().string())) {
      return FileOps::compact(source, destination);
    }
    std::ofstream(destination) << "partial";
    return false;
  }
  bool verify(const fs::path& file) override {
    return step("verify " + file.filename().string()) && FileOps::verify(file);
  }
  bool sync(const fs::path& fileOrFolder) override {
    // The temporary folder's own name would make the record differ between runs, so a fixed word
    // stands for it.
    const bool folder = fs::is_directory(fileOrFolder);
    return step("sync " + (folder ? std::string("folder") : fileOrFolder.filename().string())) &&
           FileOps::sync(fileOrFolder);
  }

  int calls() const { return calls_; }
  const std::string& failed() const { return failed_; }
  const std::vector<std::string>& steps() const { return steps_; }

 private:
  // Records the step even when it fails, so a refused link appears before the copy that replaces
  // it. Only one call fails; later ones work again, which lets clean-up and fallback run. With
  // failAt 7, the calls are three removals, compact, verify, sync and then the link of sinav.mdb,
  // which fails.
  bool step(const std::string& what) {
    steps_.push_back(what);
    if (++calls_ != failAt_) return true;
    failed_ = what;
    return false;
  }
  int failAt_;
  int calls_ = 0;
  std::string failed_;
  std::vector<std::string> steps_;
};

TEST(Compaction, FailureAtAnyFileStepLeavesBothLiveDatabasesInPlace) {
  // Stays 0 if no run gets through without a failure before the limit of 30, so the count at the
  // end fails instead of the loop passing quietly.
  int stepsOfACleanRun = 0;
  for (int failAt = 1; failAt < 30; ++failAt) {
    Scene scene;
    FailingFileOps files(failAt);
    const bool done = scene.run(files);
    // No recorded failure means failAt lies beyond the last call: with 15 calls, this happens at
    // 16.
    if (files.failed().empty()) {
      EXPECT_TRUE(done);
      stepsOfACleanRun = files.calls();
      break;
    }
    SCOPED_TRACE("failing step " + std::to_string(failAt) + ": " + files.failed());
    EXPECT_FALSE(scene.exists("arvkemo.mdb"));
    // A refused link is the one failure that is survived, since the backup is then copied. It must
    // succeed without a message.
    if (files.failed().rfind("link ", 0) == 0) {
      EXPECT_TRUE(done) << "the backup is a copy";
      EXPECT_TRUE(scene.console.messages.empty());
      continue;
    }
    EXPECT_FALSE(done);
    // From the tenth call on, sinav.mdb has already been swapped when the failure comes. Its
    // contents must still match the snapshot, and both databases must be open again.
    scene.expectLiveIntactAndReopened();
    ASSERT_EQ(scene.console.messages.size(), 1u);
    EXPECT_EQ(scene.console.messages[0].rfind("Dosya Düzenleme işlemi yapılamadı.\r", 0), 0u);
  }
  // Three removals, then per database a compaction, its check, its sync, the
  // backup's link, the one rename and the folder's sync.
  EXPECT_EQ(stepsOfACleanRun, 15);
}

TEST(Compaction, TheNewFileIsOnDiskBeforeItTakesTheLiveNameAndTheRenameAfter) {
  // Both databases pass through the same working file, so the rename for sinav.mdb must come
  // before lum.mdb is compacted.
  const std::vector<std::string> mainLinked = {"compact sinav.mdb",
                                               "verify arvkemo.mdb",
                                               "sync arvkemo.mdb",
                                               "link sinav.mdb arvyedek.mdb",
                                               "replace arvkemo.mdb sinav.mdb",
                                               "sync folder"};
  const std::vector<std::string> courseLinked = {
      "compact lum.mdb",           "verify arvkemo.mdb",          "sync arvkemo.mdb",
      "link lum.mdb lumyedek.mdb", "replace arvkemo.mdb lum.mdb", "sync folder"};
  const struct {
    const char* name;
    int failAt;
    std::vector<std::string> swaps;
  } cases[] = {
      {"linked backups", 0, {}},
      // The copy must be on the disk before the live name leaves the file.
      {"a copied backup",
       7,
       {"compact sinav.mdb", "verify arvkemo.mdb", "sync arvkemo.mdb",
        "link sinav.mdb arvyedek.mdb", "copy sinav.mdb arvyedek.mdb", "sync arvyedek.mdb",
        "replace arvkemo.mdb sinav.mdb", "sync folder"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    // The single failure is used up on the first link, so lum.mdb is linked in both cases and
    // shares one expected list.
    FailingFileOps files(c.failAt);
    ASSERT_TRUE(scene.run(files));
    std::vector<std::string> expected = c.swaps.empty() ? mainLinked : c.swaps;
    expected.insert(expected.end(), courseLinked.begin(), courseLinked.end());
    // Skips the three removals at the start, which are the same in both cases.
    const std::vector<std::string> steps(files.steps().begin() + 3, files.steps().end());
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(dump(scene.folder / "arvyedek.mdb"), scene.mainBefore);
    EXPECT_EQ(dump(scene.folder / "lumyedek.mdb"), scene.courseBefore);
  }
}

}  // namespace
