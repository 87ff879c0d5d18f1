/*
 * Streams a file in blocks of 65536 bytes, hands out its lines and cuts a line into text fields at
 * fixed byte offsets. A file must be opened first; nextLine then calls refill whenever the block
 * is used up, with begin_ and end_ marking the unread bytes between calls.
 */
#include "scoring/reader_file.h"

#include <cstring>

#include "text/cp1254.h"

namespace scoring {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// Reuses the capacity of `out`: the common all-ASCII field needs no
// conversion, and only a field with a letter beyond ASCII allocates.
void decodeField(std::string_view line, std::size_t first, std::size_t width, std::string& out) {
  const std::string_view field =
      first < line.size() ? line.substr(first, width) : std::string_view();
  for (char c : field) {
    // Plain char may be signed, so without the cast a byte such as 0xFE would be negative and pass
    // for ASCII.
    if (static_cast<unsigned char>(c) >= 0x80) {
      out = text::decodeCp1254(field);
      return;
    }
  }
  out.assign(field);
}

bool allNul(std::string_view line, std::size_t first, std::size_t width) {
  if (line.size() < first + width) return false;
  for (char c : line.substr(first, width)) {
    if (c != '\0') return false;
  }
  return true;
}

}  // namespace

ReaderFile::~ReaderFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool ReaderFile::open(const std::filesystem::path& file) {
  if (file_ != nullptr) std::fclose(file_);
#ifdef _WIN32
  file_ = _wfopen(file.c_str(), L"rb");
#else
  file_ = std::fopen(file.c_str(), "rb");
#endif
  buffer_.resize(kBufferSize);
  begin_ = end_ = 0;
  atEnd_ = false;
  failed_ = false;
  return file_ != nullptr;
}

bool ReaderFile::refill() {
  if (file_ == nullptr || atEnd_ || failed_) return false;
  begin_ = 0;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  // A short read means the end or an error. A file of exactly 65536 bytes fills the block, so only
  // the next read, of 0 bytes, sets atEnd_.
  if (end_ < buffer_.size()) {
    // A directory opens on some systems and fails at its first read.
    if (std::ferror(file_)) {
      failed_ = true;
      end_ = 0;
      return false;
    }
    atEnd_ = true;
  }
  return end_ > 0;
}

bool ReaderFile::nextLine(std::string& line) {
  line.clear();
  bool any = false;
  for (;;) {
    // `any` tells a last line without LF, which is still given, from the end of the file.
    if (begin_ == end_ && !refill()) return any && !failed_;
    any = true;
    const char* from = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const void* lf = std::memchr(from, '\n', available);
    if (lf == nullptr) {
      line.append(from, available);
      begin_ = end_;
      continue;
    }
    const auto length = static_cast<std::size_t>(static_cast<const char*>(lf) - from);
    line.append(from, length);
    begin_ += length + 1;
    // Tested on the joined line, since a CR and its LF can fall into different blocks.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }
}

bool cutMainSheetLine(std::string_view line, MainSheetLine& out) {
  // An empty line needs its own test, since allNul is false for a line too short to hold the
  // field.
  if (line.empty() || (allNul(line, 0, 20) && allNul(line, 20, 11))) return false;
  decodeField(line, 0, 20, out.name);
  decodeField(line, 20, 11, out.number);
  decodeField(line, 31, 120, out.section1);
  decodeField(line, 151, 120, out.section2);
  decodeField(line, 271, 1, out.booklet);
  return true;
}

bool cutCourseSheetLine(std::string_view line, CourseSheetLine& out) {
  if (allNul(line, 0, 20) && allNul(line, 23, 5)) return false;
  decodeField(line, 0, 20, out.name);
  decodeField(line, 20, 3, out.group);
  decodeField(line, 23, 5, out.number);
  decodeField(line, 28, 1, out.booklet);
  decodeField(line, 29, 100, out.answers);
  return true;
}

}  // namespace scoring
