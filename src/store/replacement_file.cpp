#include "store/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace store {

namespace {

// mkstemp replaces the six X of the pattern with letters and digits.
bool isTemporaryName(const std::string& name, const std::string& prefix) {
  constexpr std::size_t kSuffix = 6;
  if (name.size() != prefix.size() + kSuffix || !name.starts_with(prefix)) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alnum) return false;
  }
  return true;
}

}  // namespace

ReplacementFile::ReplacementFile(std::filesystem::path target) : target_(std::move(target)) {
  const std::filesystem::path folder = target_.parent_path().empty() ? "." : target_.parent_path();
  // rename() would replace a file the operator made read-only; its access is
  // judged for the effective user, as a write into it would be.
  if (faccessat(AT_FDCWD, target_.c_str(), F_OK, AT_EACCESS) == 0 &&
      faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
    fail("open");
    return;
  }
  removeStaleCopies(folder);
  std::string pattern = (folder / ("." + target_.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = mkstemp(name.data());
  if (fd_ < 0) {
    fail("create");
    return;
  }
  temporary_ = name.data();
  // mkstemp makes the file private to its owner; the new file keeps the
  // old one's permissions.
  struct stat old {};
  fchmod(fd_, stat(target_.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
}

ReplacementFile::~ReplacementFile() {
  if (fd_ >= 0) close(fd_);
  if (!committed_ && !temporary_.empty()) unlink(temporary_.c_str());
}

void ReplacementFile::removeStaleCopies(const std::filesystem::path& folder) const {
  const std::string prefix = "." + target_.filename().string() + ".";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::filesystem::path& path = it->path();
    if (isTemporaryName(path.filename().string(), prefix) && it->is_regular_file(ec) && !ec) {
      std::filesystem::remove(path, ec);
    }
  }
}

bool ReplacementFile::fail(const char* step) {
  if (!failed_) error_ = std::string(step) + ": " + std::strerror(errno);
  failed_ = true;
  return false;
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
  // The rename itself reaches the disk with the folder's entry.
  const std::filesystem::path folder = target_.parent_path().empty() ? "." : target_.parent_path();
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

}  // namespace store
