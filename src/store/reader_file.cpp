#include "store/reader_file.h"

#include <algorithm>
#include <cstring>

namespace store {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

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
  afterCr_ = false;
  atEnd_ = false;
  failed_ = false;
  return file_ != nullptr;
}

bool ReaderFile::refill() {
  if (file_ == nullptr || atEnd_ || failed_) return false;
  begin_ = 0;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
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

bool ReaderFile::nextLine(std::string& line, std::size_t keep) {
  line.clear();
  bool any = false;
  for (;;) {
    if (begin_ == end_ && !refill()) return any && !failed_;
    if (afterCr_) {
      afterCr_ = false;
      if (buffer_[begin_] == '\n' && ++begin_ == end_) continue;
    }
    any = true;
    const char* from = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const auto* lf = static_cast<const char*>(std::memchr(from, '\n', available));
    const std::size_t beforeLf = lf != nullptr ? static_cast<std::size_t>(lf - from) : available;
    const auto* cr = static_cast<const char*>(std::memchr(from, '\r', beforeLf));
    const char* lineEnd = cr != nullptr ? cr : lf;
    const std::size_t length =
        lineEnd != nullptr ? static_cast<std::size_t>(lineEnd - from) : available;
    if (line.size() < keep) line.append(from, std::min(length, keep - line.size()));
    if (lineEnd == nullptr) {
      begin_ = end_;
      continue;
    }
    begin_ += length + 1;
    afterCr_ = cr != nullptr;
    return true;
  }
}

std::filesystem::path readerFilePath(const std::filesystem::path& folder, const std::string& name) {
  // Names come from the operator as UTF-8 whatever the system's own code page.
  return folder / std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::string fileNotFoundMessage(const std::string& name) {
  return name + " isimli dosya bulunamadı";
}
std::string fileUnreadableMessage(const std::string& name) {
  return name + " isimli dosya okunamadı";
}

}  // namespace store
