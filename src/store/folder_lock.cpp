#include "store/folder_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>

namespace store {

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::openIn(const std::filesystem::path& folder) {
  const auto file = folder / kFolderLockFile;
  if (fd_ >= 0 && file == file_) return true;
  if (fd_ >= 0) ::close(fd_);
  file_ = file;
  // Every user's copy must be able to open it for writing, which an
  // exclusive hold needs; nobody writes into it.
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd_ >= 0) {
    ::fchmod(fd_, 0666);
    return true;
  }
  fd_ = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  // A folder this user may only read still lets it hold the lock shared.
  if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  return fd_ >= 0;
}

FolderLock::Outcome FolderLock::lock(short type, bool wait) {
  // A lock of the open file description, not of the process: it conflicts
  // with every other opening of the file, the program's own included, and
  // closing some other descriptor of the file does not drop it.
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = 0;
  range.l_len = 0;
  while (::fcntl(fd_, wait ? F_OFD_SETLKW : F_OFD_SETLK, &range) != 0) {
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EACCES ? Outcome::HeldByAnother : Outcome::NoLockFile;
  }
  return Outcome::Held;
}

FolderLock::Outcome FolderLock::share(const std::filesystem::path& folder) {
  if (!openIn(folder)) return Outcome::NoLockFile;
  return lock(F_RDLCK, true);
}

FolderLock::Outcome FolderLock::takeExclusive(const std::filesystem::path& folder) {
  if (!openIn(folder)) return Outcome::NoLockFile;
  return lock(F_WRLCK, false);
}

}  // namespace store
