/*
 * Loads the whole archive into memory, looks for the end record from the back, then steps through
 * the directory entries until the name matches and copies or inflates that entry's bytes.
 */
#pragma once
// One file out of a zip archive (a spreadsheet is one), found through the
// archive's central directory; empty when it is missing.
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace reports_testing {

inline std::string zipEntry(const std::string& archive, const std::string& name) {
  std::ifstream in(archive, std::ios::binary);
  const std::string zip((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Going through uint8_t keeps a byte above 127 from being sign-extended where char is signed.
  auto u16 = [&](std::size_t at) { return std::uint32_t(std::uint8_t(zip[at])) | std::uint32_t(std::uint8_t(zip[at + 1])) << 8; };
  auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
  const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));
  if (end == std::string::npos) return {};
  std::size_t entry = u32(end + 16);
  for (std::uint32_t i = 0; i < u16(end + 10) && entry + 46 <= zip.size(); ++i) {
    const std::uint32_t method = u16(entry + 10), packed = u32(entry + 20), size = u32(entry + 24);
    const std::uint32_t nameLength = u16(entry + 28), extra = u16(entry + 30), comment = u16(entry + 32);
    const std::size_t local = u32(entry + 42);
    if (zip.compare(entry + 46, nameLength, name) == 0) {
      // The local header has its own name and extra lengths, and its extra field may differ from
      // the directory's, so both are read again here.
      const std::size_t data = local + 30 + u16(local + 26) + u16(local + 28);
      if (method == 0) return zip.substr(data, size);
      std::string out(size, '\0');
      z_stream z{};
      // Negative window bits select raw deflate, as zip entries carry no zlib header.
      inflateInit2(&z, -MAX_WBITS);
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.data() + data));
      z.avail_in = packed;
      z.next_out = reinterpret_cast<Bytef*>(out.data());
      z.avail_out = size;
      inflate(&z, Z_FINISH);
      inflateEnd(&z);
      return out;
    }
    entry += 46 + nameLength + extra + comment;
  }
  return {};
}

}  // namespace reports_testing
