#pragma once
// Reader files as the evaluations read them: text in code page 1254, one
// sheet per line, fields in fixed columns. The file is streamed so that a
// batch of any size is read in constant memory.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace scoring {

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

// The columns of a sheet line in each mode; anything past them is ignored.
inline constexpr std::size_t kMainLineWidth = 272;
inline constexpr std::size_t kCourseLineWidth = 129;

// One TEVO sheet line cut by its columns: name 1-20, TC identity number
// 21-31, section 1 answers 32-151, section 2 answers 152-271, booklet 272.
// Every field is decoded to UTF-8 as it stands, trailing blanks kept; a
// short line gives short or empty fields and columns past 272 are ignored.
struct MainSheetLine {
  std::string name;
  std::string number;
  std::string section1;
  std::string section2;
  std::string booklet;
};

// One Lumora sheet line: name 1-20, group code 21-23, student number 24-28,
// booklet 29, answers 30-129; the same rules for short and long lines.
struct CourseSheetLine {
  std::string name;
  std::string group;
  std::string number;
  std::string booklet;
  std::string answers;
};

// False when the line holds no sheet: an empty line, or one whose name and
// number are nothing but NUL characters (what a read past the end gave).
bool cutMainSheetLine(std::string_view line, MainSheetLine& out);
// False only for a line whose name is 20 and whose number is 5 NUL
// characters; an empty line is a sheet with empty fields.
bool cutCourseSheetLine(std::string_view line, CourseSheetLine& out);

// The reader file `name` (UTF-8, as typed, ".dat" included) in `folder`.
std::filesystem::path readerFilePath(const std::filesystem::path& folder, const std::string& name);

// What the operator is told about the reader file `name` (".dat" included).
std::string fileNotFoundMessage(const std::string& name);
std::string fileUnreadableMessage(const std::string& name);

}  // namespace scoring
