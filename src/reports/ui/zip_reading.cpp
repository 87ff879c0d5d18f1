/*
 * Walks a zip archive from its end: readZip finds the end record, loads the central directory it
 * points to and turns each directory header into an Entry. inflateEntry then takes the entries one
 * after another on the same stream, seeks to the local header and hands the data on in pieces of
 * at most 64 KiB. Method, sizes and checksum come from the directory; the local header only tells
 * where the data starts.
 */
#include "reports/ui/zip_reading.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace reports::ui {

namespace {

// Goes through uint8_t so that a char above 0x7f does not sign-extend; the low byte comes first,
// so bytes 34 12 give 0x1234.
std::uint32_t u16(const char* p) {
  return std::uint32_t(std::uint8_t(p[0])) | std::uint32_t(std::uint8_t(p[1])) << 8;
}
std::uint32_t u32(const char* p) { return u16(p) | u16(p + 2) << 16; }

// clear() comes first because a read that ran past the end leaves failbit set, and seekg would
// then do nothing. False when fewer than `size` bytes could be read.
bool readAt(std::ifstream& in, std::uint64_t at, char* out, std::size_t size) {
  in.clear();
  in.seekg(static_cast<std::streamoff>(at));
  return static_cast<bool>(in.read(out, static_cast<std::streamsize>(size)));
}

// `packed` and `size` are the lengths before and after inflating, `local` the offset of the
// entry's local header.
struct Entry {
  std::string name;
  std::uint32_t method, crc, packed, size, local;
};

// One entry's data inflated (or copied when stored) piece by piece.
bool inflateEntry(std::ifstream& in, const Entry& e,
                  const std::function<void(const std::string&, std::string_view)>& piece) {
  std::array<char, 30> local{};
  if (!readAt(in, e.local, local.data(), local.size()) || u32(local.data()) != 0x04034b50) {
    return false;
  }
  in.clear();
  // The name and extra lengths are taken from the local header, since its extra field may differ
  // from the directory's. A name of 8 bytes and no extra field put the data at local + 38.
  in.seekg(static_cast<std::streamoff>(e.local + 30 + u16(&local[26]) + u16(&local[28])));
  if (e.method != 0 && e.method != 8) return false;
  z_stream z{};
  // Negative window bits select raw deflate: zip data has no zlib header or trailer, which is why
  // the checksum is worked out here.
  if (e.method == 8 && inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
  std::vector<char> input(1 << 16), output(1 << 16);
  std::uint32_t left = e.packed;
  std::uint64_t produced = 0;
  uLong crc = crc32(0, nullptr, 0);
  // Stored data has no end mark and counts as ended at once; deflated data must reach
  // Z_STREAM_END.
  bool ended = e.method == 0;
  bool ok = true;
  auto give = [&](const char* bytes, std::size_t n) {
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes), static_cast<uInt>(n));
    produced += n;
    piece(e.name, std::string_view(bytes, n));
  };
  while (ok && left > 0) {
    const std::size_t chunk = std::min<std::size_t>(left, input.size());
    if (!in.read(input.data(), static_cast<std::streamsize>(chunk))) {
      ok = false;
      break;
    }
    left -= static_cast<std::uint32_t>(chunk);
    if (e.method == 0) {
      give(input.data(), chunk);
      continue;
    }
    z.next_in = reinterpret_cast<Bytef*>(input.data());
    z.avail_in = static_cast<uInt>(chunk);
    // One chunk can inflate to more than the output buffer holds, hence several rounds per chunk.
    while (z.avail_in > 0 && !ended) {
      z.next_out = reinterpret_cast<Bytef*>(output.data());
      z.avail_out = static_cast<uInt>(output.size());
      const int status = inflate(&z, Z_NO_FLUSH);
      if (status != Z_OK && status != Z_STREAM_END) {
        ok = false;
        break;
      }
      give(output.data(), output.size() - z.avail_out);
      ended = status == Z_STREAM_END;
    }
  }
  if (e.method == 8) inflateEnd(&z);
  // Known only after the pieces have gone out, so `piece` may already have received data of an
  // entry that fails here.
  return ok && ended && produced == e.size && crc == e.crc;
}

}  // namespace

bool readZip(const std::filesystem::path& archive,
             const std::function<void(const std::string& entry, std::string_view piece)>& piece) {
  std::ifstream in(archive, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::uint64_t fileSize = static_cast<std::uint64_t>(in.tellg());
  // The end record, after which only its comment may follow.
  const std::uint64_t tail = std::min<std::uint64_t>(fileSize, 22 + 0xffff);
  std::string end(tail, '\0');
  if (tail < 22 || !readAt(in, fileSize - tail, end.data(), tail)) return false;
  const std::size_t at = end.rfind(std::string("PK\x05\x06", 4));
  if (at == std::string::npos || at + 22 > end.size()) return false;
  const std::uint64_t endOffset = fileSize - tail + at;
  const std::uint32_t count = u16(&end[at + 10]), directorySize = u32(&end[at + 12]),
                      directoryOffset = u32(&end[at + 16]);
  // The directory must end exactly where the end record begins: 200 bytes at offset 1000 need the
  // record at 1200. The sum is taken in 64 bits so it cannot wrap, and the match keeps
  // directorySize within the file before it is allocated.
  if (std::uint64_t(directoryOffset) + directorySize != endOffset) return false;
  std::string directory(directorySize, '\0');
  if (!readAt(in, directoryOffset, directory.data(), directorySize)) return false;
  std::vector<Entry> entries;
  std::size_t p = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    // The extra and comment lengths added below can carry p past the directory; this test stops
    // that before another header is read.
    if (p + 46 > directory.size() || u32(&directory[p]) != 0x02014b50) return false;
    const char* h = &directory[p];
    const std::uint32_t nameLength = u16(h + 28), extra = u16(h + 30), comment = u16(h + 32);
    if (p + 46 + nameLength > directory.size()) return false;
    entries.push_back({directory.substr(p + 46, nameLength), u16(h + 10), u32(h + 16), u32(h + 20),
                       u32(h + 24), u32(h + 42)});
    p += 46 + nameLength + extra + comment;
  }
  for (const Entry& e : entries) {
    piece(e.name, {});  // an empty entry is still seen
    if (!inflateEntry(in, e, piece)) return false;
  }
  return true;
}

}  // namespace reports::ui
