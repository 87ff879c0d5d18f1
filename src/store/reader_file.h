#pragma once
// Reader files as the program reads them: text in code page 1254, one sheet
// per line, fields in fixed columns (store/reader_layout.h). The file is
// streamed so that a batch of any size is read in constant memory.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace store {

class ReaderFile {
 public:
  ReaderFile() = default;
  ~ReaderFile();
  ReaderFile(const ReaderFile&) = delete;
  ReaderFile& operator=(const ReaderFile&) = delete;

  // False when the file cannot be opened for reading.
  bool open(const std::filesystem::path& file);
  // The next line, without its end (CR LF, a lone LF or a lone CR; the last
  // line may have none), as the file's bytes, of which only the first `keep`
  // are kept: the rest is skipped as it is read, so that a line of any
  // length costs no more memory than its layout. `line` keeps its capacity
  // from call to call. False at the end of the file and after a read error.
  bool nextLine(std::string& line, std::size_t keep);
  // A read failed, so the lines given so far are not the whole file.
  bool failed() const { return failed_; }

 private:
  bool refill();

  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  bool failed_ = false;
  // The last line ended in a CR, so an LF right after it belongs to that end.
  bool afterCr_ = false;
};

// The reader file `name` (UTF-8, as typed, ".dat" included) in `folder`.
std::filesystem::path readerFilePath(const std::filesystem::path& folder, const std::string& name);

// What the operator is told about the reader file `name` (".dat" included).
std::string fileNotFoundMessage(const std::string& name);
std::string fileUnreadableMessage(const std::string& name);

}  // namespace store
