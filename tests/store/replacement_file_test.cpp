// Files replaced only once whole: their modes, the temporary copies a killed
// run leaves and a running writer holds, and the ways a replacement fails.
#include "store/replacement_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>

#include "support/real_faults.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using store::ReplacementFile;
using testing_support::TempFolder;

bool replace(const fs::path& file, const std::string& bytes) {
  ReplacementFile out(file);
  // The commit is tried only after a full write; otherwise the object goes out of scope without
  // replacing anything.
  return out.write(bytes) && out.commit();
}

std::set<std::string> names(const TempFolder& folder) {
  std::set<std::string> all;
  // The listing includes names that start with a dot, so a leftover temporary copy shows up in the
  // comparisons.
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    all.insert(entry.path().filename().string());
  }
  return all;
}

mode_t modeOf(const fs::path& file) {
  struct stat s {};
  EXPECT_EQ(stat(file.c_str(), &s), 0);
  return s.st_mode & 07777;
}

TEST(ReplacementFile, ANewFileGetsWhatTheUmaskGivesAndAReplacedOneKeepsItsMode) {
  struct Case {
    mode_t umask;
    int oldMode;  // -1: no old file
    mode_t expected;
  };
  // A new file gets 0666 without the umask's bits, so 077 gives 0600 and 002 gives 0664. A
  // replaced file keeps its own mode even where the umask would forbid it, as 0664 under 077.
  const Case cases[] = {
      {022, -1, 0644},   {077, -1, 0600},   {002, -1, 0664},   {0, -1, 0666},
      {022, 0600, 0600}, {077, 0664, 0664}, {022, 0751, 0751},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "umask " << std::oct << c.umask << " old " << c.oldMode);
    TempFolder folder;
    const fs::path file = folder / "sinav.ini";
    if (c.oldMode >= 0) {
      folder.writeFile("sinav.ini", "old");
      ASSERT_EQ(chmod(file.c_str(), static_cast<mode_t>(c.oldMode)), 0);
    }
    // The umask belongs to the whole process, so it is put back before the assertion, which could
    // leave the test early.
    const mode_t saved = umask(c.umask);
    const bool replaced = replace(file, "new");
    umask(saved);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(folder.readFile("sinav.ini"), "new");
    EXPECT_EQ(modeOf(file), c.expected);
  }
}

TEST(ReplacementFile, TwoWritersOfOneNameBothReplaceIt) {
  TempFolder folder;
  const fs::path file = folder / "TEVO.dat";
  ReplacementFile first(file);
  ASSERT_TRUE(first.write("first"));
  // The second writer's clean-up meets the first one's file while it is
  // being written.
  ReplacementFile second(file);
  ASSERT_TRUE(second.write("second"));
  // A temporary copy that its writer still holds is not stale, so the second writer's clean-up
  // must spare it. The commit that comes last decides the content.
  EXPECT_TRUE(fs::exists(first.temporaryPath()));
  EXPECT_TRUE(first.commit()) << first.error();
  EXPECT_EQ(folder.readFile("TEVO.dat"), "first");
  EXPECT_TRUE(second.commit()) << second.error();
  EXPECT_EQ(folder.readFile("TEVO.dat"), "second");
  EXPECT_EQ(names(folder), std::set<std::string>{"TEVO.dat"});
}

// Copies left by a killed run, beside names that only look like one.
void leaveCopies(const TempFolder& folder) {
  // A copy is named by a dot, the target's name, a dot and six letters or digits; the first three
  // names fit. The others miss by one detail each: five characters, an underscore, no leading dot,
  // no target name, or something after the six.
  for (const char* name :
       {".TEVO.dat.Ab12cd", ".TEVO.dat.000000", ".Karne.xlsx.zZ9aB0", ".TEVO.dat.Ab12c",
        ".TEVO.dat.Ab12c_", "TEVO.dat.Ab12cd", "..Ab12cd", ".TEVO.dat.Ab12cd.x"}) {
    folder.writeFile(name, "stale");
  }
  // The name fits, but it is a folder, and the clean-up must leave it.
  fs::create_directory(folder / ".LUM.dat.Ab12cd");
}

const std::set<std::string> kLookAlikes = {
    ".TEVO.dat.Ab12c", ".TEVO.dat.Ab12c_",   "TEVO.dat.Ab12cd",
    "..Ab12cd",        ".TEVO.dat.Ab12cd.x", ".LUM.dat.Ab12cd",
};

TEST(ReplacementFile, AWriteRemovesTheStaleCopiesOfItsOwnName) {
  TempFolder folder;
  leaveCopies(folder);
  ASSERT_TRUE(replace(folder / "TEVO.dat", "new"));
  std::set<std::string> expected = kLookAlikes;
  // The copy of Karne.xlsx is stale too, but it stays, because a write clears only the copies of
  // its own target.
  expected.insert({"TEVO.dat", ".Karne.xlsx.zZ9aB0"});
  EXPECT_EQ(names(folder), expected);
}

TEST(ReplacementFile, StartupRemovesEveryStaleCopyButNotThoseOfRunningWriters) {
  TempFolder folder;
  leaveCopies(folder);
  ReplacementFile running(folder / "sinav.ini");
  ASSERT_TRUE(running.write("written meanwhile"));
  store::removeStaleReplacements(folder.path());
  std::set<std::string> expected = kLookAlikes;
  // The running writer's copy has a fitting name as well. It is spared because it is in use, and
  // the commit afterwards shows that it still works.
  expected.insert(fs::path(running.temporaryPath()).filename().string());
  EXPECT_EQ(names(folder), expected);
  EXPECT_TRUE(running.commit()) << running.error();
  EXPECT_EQ(folder.readFile("sinav.ini"), "written meanwhile");
}

TEST(ReplacementFile, AProgramStartedWhileItIsWrittenInheritsNoDescriptorOfIt) {
  TempFolder folder;
  ReplacementFile out(folder / "Karne.xlsx");
  ASSERT_FALSE(out.failed()) << out.error();
  int found = 0;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    // On Linux each entry here is a link to the file a descriptor has open. An entry that cannot
    // be read gives an empty path and so does not match.
    if (fs::read_symlink(entry.path(), ec) != fs::path(out.temporaryPath())) continue;
    ++found;
    const int fd = std::stoi(entry.path().filename().string());
    EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC) << "descriptor " << fd;
  }
  // Without this check the test would also pass if no descriptor had been matched.
  EXPECT_GT(found, 0);
}

TEST(ReplacementFile, AFailedReplacementLeavesTheOldFileAndNoCopy) {
  TempFolder folder;
  folder.writeFile("old.dat", "old");
  const fs::path file = folder / "old.dat";
  // A write past a file-size limit, as on a full disk.
  const auto written = testing_support::inChildWithFileSizeLimit(4096, [&] {
    ReplacementFile out(file);
    // 10000 bytes do not fit under the limit of 4096, so the write or the commit must report the
    // failure, and the checks below look for the untouched old file.
    return out.write(std::string(10000, 'x')) && out.commit();
  });
  EXPECT_EQ(written, false);
  EXPECT_EQ(folder.readFile("old.dat"), "old");
  EXPECT_EQ(names(folder), std::set<std::string>{"old.dat"});

  {
    // NAME is a folder: nothing can be renamed over it.
    fs::create_directory(folder / "DIR.dat");
    ReplacementFile out(folder / "DIR.dat");
    EXPECT_TRUE(out.write("x"));
    EXPECT_FALSE(out.commit());
    // Searching from position 0 for a match at position 0 tests only the start of the text, which
    // names the step that failed.
    EXPECT_EQ(out.error().rfind("rename: ", 0), 0u) << out.error();
  }
  EXPECT_TRUE(fs::is_directory(folder / "DIR.dat"));
  EXPECT_EQ(names(folder), (std::set<std::string>{"DIR.dat", "old.dat"}));

  // The folder does not exist, so the failure arises on construction and later calls just return
  // false.
  ReplacementFile nowhere(folder / "no" / "such.dat");
  EXPECT_TRUE(nowhere.failed());
  EXPECT_EQ(nowhere.error(), std::string("create: ") + std::strerror(ENOENT));
  EXPECT_FALSE(nowhere.write("x"));
  EXPECT_FALSE(nowhere.commit());

  {
    // A rename needs write permission on the folder only, so a read-only old file would not stop
    // it. The refusal therefore has to come earlier, when the old file is opened.
    const testing_support::ReadOnly readOnly(file);
    ReplacementFile out(file);
    EXPECT_EQ(out.error().rfind("open: ", 0), 0u) << out.error();
    EXPECT_FALSE(out.write("new"));
    EXPECT_FALSE(out.commit());
  }
  EXPECT_EQ(folder.readFile("old.dat"), "old");

  {
    // A full write without a commit changes nothing: the old file stays, and the copy is gone once
    // the object is destroyed.
    ReplacementFile abandoned(file);
    EXPECT_TRUE(abandoned.write("new"));
  }
  EXPECT_EQ(folder.readFile("old.dat"), "old");
  EXPECT_EQ(names(folder), (std::set<std::string>{"DIR.dat", "old.dat"}));
}

}  // namespace
