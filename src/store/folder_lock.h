#pragma once
// The lock every running copy of the program holds on its folder's
// databases: an advisory lock on a small file beside them. Each copy holds
// it shared for as long as it runs; "Dosya Düzenleme" holds it exclusively
// while it replaces the files, so it never moves a database another copy has
// open. The lock belongs to the open file, so the system releases it when
// the copy ends, also when it is killed.
#include <filesystem>

namespace store {

inline constexpr const char* kFolderLockFile = "sinav.kilit";

class FolderLock {
 public:
  enum class Outcome { Held, HeldByAnother, NoLockFile };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Holds the lock shared, waiting while another copy holds it exclusively;
  // also turns this copy's exclusive hold back into a shared one.
  Outcome share(const std::filesystem::path& folder);
  // Holds it exclusively at once, or leaves this copy's hold as it was.
  Outcome takeExclusive(const std::filesystem::path& folder);

 private:
  bool openIn(const std::filesystem::path& folder);
  Outcome lock(short type, bool wait);

  std::filesystem::path file_;
  int fd_ = -1;
};

}  // namespace store
