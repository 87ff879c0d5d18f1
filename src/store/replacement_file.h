#pragma once
// A file rewritten as a whole or not at all: the new content goes into a
// temporary file in the same folder, which is synced and then renamed over
// the old one. Until commit() succeeds the old file stays as it was, so a
// full disk or a failure half way never leaves a truncated copy. An old
// file that may only be read is left as it is: the replacement fails. Its
// mode decides, for root too, who may write whatever the mode says.
//
// The temporary file is ".NAME.XXXXXX" beside NAME (six letters or digits).
// Its writer holds a lock on it until it is renamed or removed, so that a
// temporary file nobody holds is one a run left behind when it was killed:
// those of the same target are removed before a new one is made, and those
// of the program folder at start-up. A writer's file is never removed.
//
// A replaced file keeps its mode; a new one gets the mode the umask gives
// any new file. The descriptors are closed in a program started meanwhile.
#include <filesystem>
#include <string>
#include <string_view>

namespace store {

class ReplacementFile {
 public:
  explicit ReplacementFile(std::filesystem::path target);
  // Removes the temporary file unless it was committed.
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // False once any step failed; error() then says which.
  bool write(std::string_view bytes);
  // The temporary file, for a writer that opens a file by its name; what it
  // writes there is synced and renamed by commit() like write()'s bytes.
  const std::string& temporaryPath() const { return temporary_; }
  bool failed() const { return failed_; }
  bool commit();
  const std::string& error() const { return error_; }
  // Why it failed, in the operator's words (see fault_wording.h): "dosya
  // salt okunur" for an old file that may only be read, otherwise the
  // phrase of the failed step's system error.
  const char* reason() const;

 private:
  bool fail(const char* step);
  bool createHeldTemporary(const std::filesystem::path& folder);

  std::filesystem::path target_;
  std::string temporary_;
  int fd_ = -1;
  // The same open file as fd_, kept open until the rename so that the lock
  // outlives the checked close of fd_.
  int held_ = -1;
  bool failed_ = false;
  bool committed_ = false;
  bool readOnlyTarget_ = false;
  std::string error_;
  int errorNumber_ = 0;
};

// Removes the temporary files of replacements in `folder` that no writer
// holds; those of running writers stay.
void removeStaleReplacements(const std::filesystem::path& folder);

}  // namespace store
