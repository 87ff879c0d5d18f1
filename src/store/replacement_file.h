#pragma once
// A file rewritten as a whole or not at all: the new content goes into a
// temporary file in the same folder, which is synced and then renamed over
// the old one. Until commit() succeeds the old file stays as it was, so a
// full disk or a failure half way never leaves a truncated copy. An old
// file that may only be read is left as it is: the replacement fails.
// Temporary files of the same target left by a run that ended half way
// (".NAME.XXXXXX" beside NAME) are removed before the new one is made.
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

 private:
  bool fail(const char* step);
  void removeStaleCopies(const std::filesystem::path& folder) const;

  std::filesystem::path target_;
  std::string temporary_;
  int fd_ = -1;
  bool failed_ = false;
  bool committed_ = false;
  std::string error_;
};

}  // namespace store
