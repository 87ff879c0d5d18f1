// Dosya Düzenleme while another copy of the program runs on the same folder.
#include <gtest/gtest.h>

#include <QProcess>
#include <map>

#include "kit/input_events.h"
#include "kit/path_text.h"
#include "started_window.h"
#include "store/folder_lock.h"
#include "store/settings_file.h"

namespace {

namespace fs = std::filesystem;
using app_testing::ProgramFolder;
using app_testing::StartedWindow;

// Every file of the folder with its bytes.
std::map<std::string, std::string> files(const testing_support::TempFolder& folder) {
  std::map<std::string, std::string> all;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    all[name] = folder.readFile(name);
  }
  return all;
}

// True once another process holds the folder's lock.
bool heldElsewhere(const fs::path& folder) {
  store::FolderLock probe;
  return probe.takeExclusive(folder) == store::FolderLock::Outcome::HeldByAnother;
}

TEST(AnotherCopy, DosyaDuzenlemeRefusesUntilTheOtherCopyHasEndedHoweverItEnded) {
  const struct {
    const char* name;
    void (*end)(QProcess&);
  } ends[] = {
      {"ended", [](QProcess& p) { p.terminate(); }},
      {"killed", [](QProcess& p) { p.kill(); }},
  };
  for (const auto& e : ends) {
    SCOPED_TRACE(e.name);
    ProgramFolder p;
    // The settings the other copy would otherwise write at its start.
    ASSERT_TRUE(store::writeDefaultSettings(p.folder / store::kSettingsFile));
    fs::copy_file(fs::path(SINAV_PROGRAM_DIR) / "sinav", p.folder / "sinav");
    QProcess other;
    other.start(kit::pathText(p.folder / "sinav"), {});
    ASSERT_TRUE(other.waitForStarted());
    ASSERT_TRUE(app_testing::waitUntil([&] { return heldElsewhere(p.folder.path()); }, 20000));

    StartedWindow w(p.folder);
    ASSERT_TRUE(w.started);
    const auto before = files(p.folder);
    w.child<QAction>("dosduz")->trigger();
    EXPECT_EQ(w.dialogs.messages,
              std::vector<std::string>{
                  "Dosya Düzenleme işlemi yapılamadı.\rVeritabanları başka bir programda açık."});
    EXPECT_EQ(files(p.folder), before) << "no file changed";
    EXPECT_FALSE(w.ana.menusLocked());

    e.end(other);
    ASSERT_TRUE(other.waitForFinished());
    w.dialogs.messages.clear();
    w.child<QAction>("dosduz")->trigger();
    EXPECT_TRUE(w.dialogs.messages.empty());
    EXPECT_EQ(w.ana.status(), "Dosya Düzenleme işlemi tamamlandı.");
    EXPECT_TRUE(fs::exists(p.folder / "arvyedek.mdb"));
    EXPECT_TRUE(fs::exists(p.folder / "lumyedek.mdb"));
  }
}

}  // namespace
