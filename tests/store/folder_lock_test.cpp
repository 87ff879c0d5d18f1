// The folder's lock: one holder at a time, the others refused at once.
#include "store/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <memory>

#include "support/real_faults.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Outcome = store::FolderLock::Outcome;

// The lock held by another process until it is ended or killed.
class HolderProcess {
 public:
  // The child takes the lock, reports the result as one byte and then blocks on the second pipe.
  // The parent waits for that byte, so once the constructor returns the lock is settled and held()
  // can be trusted.
  explicit HolderProcess(const fs::path& folder) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    EXPECT_EQ(pipe(end_), 0);
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      // The child must drop its own copy of the writing end, or its read below would never meet
      // the end of the pipe.
      close(end_[1]);
      store::FolderLock lock;
      const char held = lock.hold(folder) == Outcome::Held ? 'y' : 'n';
      if (write(ready[1], &held, 1) != 1) _exit(1);
      char any;
      while (read(end_[0], &any, 1) < 0 && errno == EINTR) {
      }
      // _exit runs no destructors, so the lock object is not destroyed and the end of the process
      // itself has to free the lock.
      _exit(0);
    }
    // With the parent's copy closed, a child that dies before it writes gives the read below an
    // end of file instead of a wait without end.
    close(ready[1]);
    close(end_[0]);
    char held = 'n';
    EXPECT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    held_ = held == 'y';
  }
  ~HolderProcess() { end(SIGTERM); }

  bool held() const { return held_; }
  // SIGTERM: the process ends by itself; SIGKILL: it is killed.
  void end(int how) {
    // A holder that the test has ended already has no process left, so the destructor's call does
    // nothing.
    if (pid_ <= 0) return;
    if (how == SIGKILL) kill(pid_, SIGKILL);
    // SIGTERM is not sent; closing the pipe is what lets the child leave its read and exit.
    close(end_[1]);
    // Waiting for the child guarantees that it is gone before the test asks for the lock again.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int end_[2] = {-1, -1};
  bool held_ = false;
};

TEST(FolderLock, AnotherHolderRefusesItAtOnceUntilItEndsHoweverItEnds) {
  const struct {
    const char* name;
    bool inProcess;
    int end;
  } cases[] = {
      {"another opening in this process, closed", true, SIGTERM},
      {"another process, ended", false, SIGTERM},
      {"another process, killed", false, SIGKILL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempFolder folder;
    auto inProcess = std::make_unique<store::FolderLock>();
    std::unique_ptr<HolderProcess> process;
    if (c.inProcess) {
      ASSERT_EQ(inProcess->hold(folder.path()), Outcome::Held);
    } else {
      process = std::make_unique<HolderProcess>(folder.path());
      ASSERT_TRUE(process->held());
    }

    store::FolderLock lock;
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(lock.hold(folder.path()), Outcome::HeldByAnother);
    // The time limit tells a refusal given at once from one given after waiting for the holder.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1)) << "no wait";
    // A lock held by someone else is an ordinary answer, so it leaves no failure text.
    EXPECT_EQ(lock.failure(), "");

    if (process) process->end(c.end);
    inProcess.reset();
    EXPECT_EQ(lock.hold(folder.path()), Outcome::Held) << "nothing left behind";
    EXPECT_EQ(lock.hold(folder.path()), Outcome::Held) << "held already";
    // Asking twice with the same object must not have loosened the lock, so a third one is still
    // refused.
    store::FolderLock third;
    EXPECT_EQ(third.hold(folder.path()), Outcome::HeldByAnother);
  }
}

TEST(FolderLock, TheLockFileIsOpenToEveryUser) {
  testing_support::TempFolder folder;
  // This umask would cut a new file from 0666 to 0644, so the expected mode shows that the lock
  // file's mode does not depend on it.
  const mode_t before = ::umask(022);
  store::FolderLock lock;
  EXPECT_EQ(lock.hold(folder.path()), Outcome::Held);
  ::umask(before);
  struct stat s {};
  ASSERT_EQ(::stat((folder / store::kFolderLockFile).c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0666u);
}

TEST(FolderLock, ALockFileThatCannotBeOpenedForWritingIsNamedWithTheReason) {
  const struct {
    const char* name;
    bool fileThere;
    bool folderOnly;
    Outcome outcome;
    const char* failure;
  } cases[] = {
      {"a lock file this user may only read", true, false, Outcome::Unavailable,
       "Kilit dosyası sinav.kilit açılamadı: dosya salt okunur."},
      {"a folder where it cannot be made", false, true, Outcome::Unavailable,
       "Kilit dosyası sinav.kilit açılamadı: klasöre yazılamıyor."},
      {"a folder that may only be read, with a lock file for everyone", true, true, Outcome::Held,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempFolder folder;
    if (c.fileThere) {
      store::FolderLock maker;  // as the first start made it
      ASSERT_EQ(maker.hold(folder.path()), Outcome::Held);
    }
    // Taken after the lock file was made, since making it needs a writable folder. Opening an
    // existing file for writing does not, which is why the last case still gets the lock.
    const testing_support::ReadOnly readOnly(c.folderOnly ? folder.path()
                                                          : folder / store::kFolderLockFile);
    store::FolderLock lock;
    EXPECT_EQ(lock.hold(folder.path()), c.outcome);
    EXPECT_EQ(lock.failure(), c.failure);
  }
}

}  // namespace
