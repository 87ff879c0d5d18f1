#include "store/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "store/fault_wording.h"

namespace store {

namespace {

constexpr std::size_t kSuffix = 6;
constexpr std::string_view kSuffixLetters =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// rename() would replace a file the operator made read-only. Root may write
// whatever the permissions say, so the file's mode decides for every user,
// and for the others also the access the mode gives them.
bool mayOnlyBeRead(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return false;  // none yet: a new one is made
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
  return file.parent_path().empty() ? "." : file.parent_path();
}

// ".NAME." followed by six letters or digits; with an empty `name`, that of
// any NAME.
bool isTemporaryName(const std::string& file, const std::string& name) {
  if (file.size() < kSuffix + 3 || file[0] != '.' || file[file.size() - kSuffix - 1] != '.') {
    return false;
  }
  const std::string_view stem(file.data() + 1, file.size() - kSuffix - 2);
  if (stem.empty() || (!name.empty() && stem != name)) return false;
  return file.find_first_not_of(kSuffixLetters, file.size() - kSuffix) == std::string::npos;
}

// A whole-file lock on the open file description, so that it holds against
// every other opening of the file, in this process too.
bool lockWholeFile(int fd, short type, int command) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  return fcntl(fd, command, &lock) == 0;
}

// Removes the file when nobody holds it: a writer's lock keeps this read
// lock from being taken.
void removeUnheld(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return;
  struct stat opened {};
  struct stat named {};
  if (lockWholeFile(fd, F_RDLCK, F_OFD_SETLK) && fstat(fd, &opened) == 0 &&
      S_ISREG(opened.st_mode) && lstat(path.c_str(), &named) == 0 &&
      named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
    unlink(path.c_str());
  }
  close(fd);
}

void removeUnheldCopies(const std::filesystem::path& folder, const std::string& name) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (isTemporaryName(it->path().filename().string(), name)) removeUnheld(it->path());
  }
}

std::string randomSuffix() {
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kSuffixLetters.size() - 1);
  std::string suffix;
  for (std::size_t i = 0; i < kSuffix; ++i) suffix += kSuffixLetters[pick(random)];
  return suffix;
}

}  // namespace

void removeStaleReplacements(const std::filesystem::path& folder) {
  removeUnheldCopies(folder, {});
}

ReplacementFile::ReplacementFile(std::filesystem::path target) : target_(std::move(target)) {
  if (mayOnlyBeRead(target_)) {
    readOnlyTarget_ = true;
    errno = EACCES;
    fail("open");
    return;
  }
  const std::filesystem::path folder = folderOf(target_);
  removeUnheldCopies(folder, target_.filename().string());
  if (!createHeldTemporary(folder)) return;
  // The replaced file keeps its permissions; a new one has what the open
  // gave it from the umask.
  struct stat old {};
  if (stat(target_.c_str(), &old) == 0 && fchmod(fd_, old.st_mode & 07777) != 0) fail("chmod");
}

// Made with O_EXCL under a fresh name, so that no other writer has it, and
// locked at once. A cleaner that removed it before the lock was taken leaves
// it without a name: then another one is made.
bool ReplacementFile::createHeldTemporary(const std::filesystem::path& folder) {
  const std::string prefix = (folder / ("." + target_.filename().string() + ".")).string();
  constexpr int kTries = 100;
  for (int i = 0; i < kTries; ++i) {
    const std::string name = prefix + randomSuffix();
    const int fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return fail("create");
    }
    struct stat made {};
    if (!lockWholeFile(fd, F_WRLCK, F_OFD_SETLKW) || fstat(fd, &made) != 0) {
      const int why = errno;
      close(fd);
      unlink(name.c_str());
      errno = why;
      return fail("lock");
    }
    if (made.st_nlink == 0) {
      close(fd);
      continue;
    }
    fd_ = fd;
    held_ = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    temporary_ = name;
    if (held_ < 0) return fail("lock");
    return true;
  }
  errno = EEXIST;
  return fail("create");
}

ReplacementFile::~ReplacementFile() {
  if (fd_ >= 0) close(fd_);
  // Removed while still held, so that no cleaner takes it for a stale one.
  if (!committed_ && !temporary_.empty()) unlink(temporary_.c_str());
  if (held_ >= 0) close(held_);
}

bool ReplacementFile::fail(const char* step) {
  if (!failed_) {
    errorNumber_ = errno;
    error_ = std::string(step) + ": " + std::strerror(errorNumber_);
  }
  failed_ = true;
  return false;
}

const char* ReplacementFile::reason() const {
  return readOnlyTarget_ ? reasonText(db::Fault::ReadOnlyFile) : fileReasonText(errorNumber_);
}

bool ReplacementFile::write(std::string_view bytes) {
  if (failed_) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("write");
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool ReplacementFile::commit() {
  if (failed_) return false;
  if (fsync(fd_) != 0) return fail("sync");
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) return fail("close");
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return fail("rename");
  committed_ = true;
  close(held_);
  held_ = -1;
  // The rename itself reaches the disk with the folder's entry.
  const int dir = open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

}  // namespace store
