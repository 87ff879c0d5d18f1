// A second copy of the program on a folder where a real one runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>

#include "kit/input_events.h"
#include "kit/path_text.h"
#include "started_window.h"
#include "store/folder_lock.h"
#include "store/settings_file.h"

namespace {

namespace fs = std::filesystem;
using app_testing::ProgramFolder;
using app_testing::StartedWindow;

// True once another process holds the folder's lock. Only looks: taking the
// lock, even for a moment, could refuse the other copy's start.
bool heldElsewhere(const fs::path& folder) {
  const int fd = ::open((folder / store::kFolderLockFile).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  const bool held = ::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
  ::close(fd);
  return held;
}

TEST(AnotherCopy, IsRefusedWithoutATraceUntilTheRunningOneHasEndedHoweverItEnded) {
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

    const auto before = p.folder.files();
    {
      StartedWindow second(p.folder);
      EXPECT_FALSE(second.started);
      EXPECT_EQ(second.ended, 1);
      EXPECT_EQ(second.dialogs.messages,
                std::vector<std::string>{
                    "Program bu klasörde başka bir pencerede ya da bilgisayarda zaten çalışıyor."});
    }
    EXPECT_EQ(p.folder.files(), before) << "no file changed";
    EXPECT_EQ(other.state(), QProcess::Running);

    e.end(other);
    ASSERT_TRUE(other.waitForFinished());
    StartedWindow w(p.folder);
    ASSERT_TRUE(w.started);
    EXPECT_TRUE(w.dialogs.messages.empty());
    // The one copy may replace the databases.
    w.child<QAction>("dosduz")->trigger();
    EXPECT_TRUE(w.dialogs.messages.empty());
    EXPECT_EQ(w.ana.status(), "Dosya Düzenleme işlemi tamamlandı.");
    EXPECT_TRUE(fs::exists(p.folder / "arvyedek.mdb"));
    EXPECT_TRUE(fs::exists(p.folder / "lumyedek.mdb"));
  }
}

}  // namespace
