#pragma once
// Real faults for the tests of failed writes: a database that is full, a
// file or folder that may only be read, and another connection holding a
// lock. No mock stands in for the engine.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/database.h"

namespace testing_support {

// The database's size in pages.
long long pageCount(db::Database& db);

// From now on the connection may grow the file to `pages` pages only; a
// write that needs more fails as on a full disk.
void limitPages(db::Database& db, long long pages);

// Every row of a table exactly as stored, read through a connection of its
// own: rowid, then each field's storage class and bytes. Two equal results
// mean the same rows with the same values, bit for bit.
std::vector<std::string> storedRows(const std::filesystem::path& file, const std::string& table);

// Runs `work` in a child process that may write no file past `bytes` bytes:
// a write beyond fails as on a full disk. The child's answer, or nullopt when
// it did not end by itself. The parent's files and memory stay as they were.
std::optional<bool> inChildWithFileSizeLimit(std::uintmax_t bytes,
                                             const std::function<bool()>& work);

// Another connection to the file holding a lock until destroyed: Write keeps
// other connections from writing, Read keeps them from committing.
class HeldLock {
 public:
  enum class Kind { Read, Write };
  HeldLock(const std::filesystem::path& file, Kind kind);
  ~HeldLock();
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

  bool held() const { return held_; }

 private:
  std::unique_ptr<db::Database> db_;
  bool held_ = false;
};

// Takes write permission from a file or folder. Root may write whatever the
// permissions say, so for root the test process also acts as an ordinary
// user while this lives; files opened before it keep their access, so open
// the databases after making it.
class ReadOnly {
 public:
  explicit ReadOnly(const std::filesystem::path& fileOrFolder);
  ~ReadOnly();
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;

 private:
  std::filesystem::path path_;
  std::filesystem::perms before_;
  bool wasRoot_ = false;
};

}  // namespace testing_support
