// The folder's lock: shared by every running copy, exclusive for one.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "store/folder_lock.h"
#include "support/real_faults.h"
#include "support/temp_folder.h"

namespace {

using Outcome = store::FolderLock::Outcome;

TEST(FolderLock, CopiesShareItAndOneHoldsItAloneOnlyWhenNoOtherHoldsIt) {
  testing_support::TempFolder folder;
  auto first = std::make_unique<store::FolderLock>();
  store::FolderLock second;
  EXPECT_EQ(first->share(folder.path()), Outcome::Held);
  EXPECT_EQ(second.share(folder.path()), Outcome::Held);
  EXPECT_EQ(second.takeExclusive(folder.path()), Outcome::HeldByAnother);
  EXPECT_EQ(first->takeExclusive(folder.path()), Outcome::HeldByAnother);

  first.reset();  // the other copy ends
  EXPECT_EQ(second.takeExclusive(folder.path()), Outcome::Held);
  store::FolderLock third;
  EXPECT_EQ(third.takeExclusive(folder.path()), Outcome::HeldByAnother);
  EXPECT_EQ(second.share(folder.path()), Outcome::Held) << "back to shared";
  EXPECT_EQ(third.share(folder.path()), Outcome::Held);
}

TEST(FolderLock, TheLockFileIsOpenToEveryUser) {
  testing_support::TempFolder folder;
  const mode_t before = ::umask(022);
  store::FolderLock lock;
  EXPECT_EQ(lock.share(folder.path()), Outcome::Held);
  ::umask(before);
  struct stat s {};
  ASSERT_EQ(::stat((folder / store::kFolderLockFile).c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0666u);
}

TEST(FolderLock, ALockFileThisUserMayOnlyReadHoldsItSharedOnly) {
  testing_support::TempFolder folder;
  folder.writeFile(store::kFolderLockFile, "");
  const testing_support::ReadOnly readOnly(folder / store::kFolderLockFile);
  store::FolderLock lock;
  EXPECT_EQ(lock.share(folder.path()), Outcome::Held);
  EXPECT_EQ(lock.takeExclusive(folder.path()), Outcome::NoLockFile);
}

TEST(FolderLock, NoneIsHeldInAFolderWhereTheLockFileCannotBeMade) {
  testing_support::TempFolder folder;
  const testing_support::ReadOnly readOnly(folder.path());
  store::FolderLock lock;
  EXPECT_EQ(lock.share(folder.path()), Outcome::NoLockFile);
  EXPECT_EQ(lock.takeExclusive(folder.path()), Outcome::NoLockFile);
}

}  // namespace
