#pragma once
// The lock that keeps one running copy of the program per folder: an
// advisory lock on a small file beside the databases, which every copy holds
// exclusively from its start to its end. A copy never waits for it: while
// another copy holds it, the new one is refused at once. The lock belongs to
// the open file, so the system releases it when the copy ends, also when it
// is killed, and it conflicts with every other opening of the file, in the
// same process as in any other.
#include <filesystem>
#include <string>

namespace store {

inline constexpr const char* kFolderLockFile = "sinav.kilit";

class FolderLock {
 public:
  enum class Outcome { Held, HeldByAnother, Unavailable };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Holds the folder's lock alone, or answers at once why not. Unavailable
  // when the file cannot be made, opened for writing (which an exclusive lock
  // needs) or locked at all. Once held, a further call changes nothing.
  Outcome hold(const std::filesystem::path& folder);

  // After Unavailable: what failed and why, naming the file, as one sentence
  // ("Kilit dosyası sinav.kilit açılamadı: klasöre yazılamıyor.").
  const std::string& failure() const { return failure_; }

 private:
  bool open(const std::filesystem::path& file);

  int fd_ = -1;  // open only while the lock is held
  std::string failure_;
};

}  // namespace store
