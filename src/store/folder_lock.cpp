#include "store/folder_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>

#include "store/fault_wording.h"

namespace store {

namespace {

// Why the file could not be opened for writing: `made` tells whether the
// failing step made it or opened the one that was there.
const char* openReason(int error, bool made) {
  if (!made && (error == EACCES || error == EPERM)) return reasonText(db::Fault::ReadOnlyFile);
  return fileReasonText(error);
}

std::string lockFileText() { return std::string("Kilit dosyası ") + kFolderLockFile; }

}  // namespace

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::open(const std::filesystem::path& file) {
  // Every user's copy must be able to open it for writing, which the lock
  // needs; nobody writes into it.
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd_ >= 0) {
    ::fchmod(fd_, 0666);
    return true;
  }
  const bool exists = errno == EEXIST;
  if (exists) fd_ = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (fd_ >= 0) return true;
  failure_ = failureMessage(lockFileText() + " açılamadı", openReason(errno, !exists));
  return false;
}

FolderLock::Outcome FolderLock::hold(const std::filesystem::path& folder) {
  if (fd_ >= 0) return Outcome::Held;
  failure_.clear();
  if (!open(folder / kFolderLockFile)) return Outcome::Unavailable;
  // A lock of the open file description, not of the process: closing some
  // other descriptor of the file does not drop it. F_OFD_SETLK never waits.
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_start = 0;
  range.l_len = 0;
  int result;
  do {
    result = ::fcntl(fd_, F_OFD_SETLK, &range);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return Outcome::Held;
  const int error = errno;
  ::close(fd_);
  fd_ = -1;
  if (error == EAGAIN || error == EACCES) return Outcome::HeldByAnother;
  // A file system without locks (ENOLCK: no lock manager behind the mount).
  failure_ = failureMessage(lockFileText() + " kilitlenemedi", "dosya sistemi kilit vermiyor");
  return Outcome::Unavailable;
}

}  // namespace store
