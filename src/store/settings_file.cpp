#include "store/settings_file.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "store/replacement_file.h"
#include "text/cp1254.h"
#include "text/leading_number.h"

namespace store {

namespace {

constexpr std::size_t kLineCount = 18;
// Far more than any line the program writes; a longer one is no settings line.
constexpr std::size_t kLineLimit = 64 * 1024;

// The bytes of the file's first 18 lines, nothing after them, so that a huge
// file or a device that never ends (a link to /dev/zero) costs no more than
// 18 bounded lines. A line longer than the bound is cut there and is the last
// one read. nullopt when the file cannot be opened or read.
std::optional<std::string> readLeadingLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // Read through the stream rather than its buffer, so that a read error (a
  // directory opens but cannot be read) shows as badbit instead of escaping.
  std::string bytes;
  std::size_t lines = 0;
  std::size_t lineLength = 0;
  char c = 0;
  while (lines < kLineCount && lineLength < kLineLimit && in.get(c)) {
    bytes.push_back(c);
    if (c == '\n') {
      ++lines;
      lineLength = 0;
    } else {
      ++lineLength;
    }
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Replaces the file with `bytes` once they are all on disk; false, and the
// old file as it was, when they could not be written whole.
bool writeFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  store::ReplacementFile out(file);
  return out.write(bytes) && out.commit();
}

// Lines of the decoded file. A lone LF ends a line as CR LF does, so a file
// saved by a Unix editor still reads; a final line needs no line end.
std::vector<std::string> splitLines(std::string_view bytes) {
  const std::string text = text::decodeCp1254(bytes);
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    std::size_t len = end - begin;
    if (len > 0 && text[begin + len - 1] == '\r') --len;
    lines.emplace_back(text, begin, len);
    begin = next;
  }
  return lines;
}

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The text after the first "=", or all of it when there is none.
std::string_view afterEquals(std::string_view s) {
  const std::size_t k = s.find('=');
  return k == std::string_view::npos ? s : s.substr(k + 1);
}

bool isStartKey(std::string_view key) {
  key = trimBlanks(key);
  constexpr std::string_view kKey = "ARVFEN";
  if (key.size() != kKey.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    char c = key[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != kKey[i]) return false;
  }
  return true;
}

// Line 1 as both readers take it; `current` keeps the cut value because the
// start-up reader carries it on to the following lines.
int readStartMode(std::string& current) {
  const std::size_t k = current.find('=');
  if (k == std::string::npos || !isStartKey(std::string_view(current).substr(0, k))) return 0;
  current.erase(0, k + 1);
  return text::roundToInt16(text::leadingNumber(current)).value_or(0);
}

// Line breaks inside a value would shift every later line.
std::string cleanValue(std::string_view v) {
  std::string out(v);
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return std::string(trimBlanks(out));
}

void addLine(std::string& out, std::string_view utf8) {
  out += text::encodeCp1254(utf8);
  out += "\r\n";
}

template <std::size_t N>
void addValueLine(std::string& out, std::string_view key,
                  const std::array<std::string, N>& values) {
  std::string line(key);
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) line += ';';
    line += cleanValue(values[i]);
  }
  addLine(out, line);
}

void addFlagLine(std::string& out, std::string_view key, bool on) {
  addLine(out, std::string(key) + (on ? " 1 " : " 0 "));
}

template <std::size_t N>
void readValueLine(std::string_view line, std::array<std::string, N>& values) {
  std::string_view rest = afterEquals(line);
  for (std::size_t i = 0; i + 1 < N; ++i) {
    const std::size_t k = rest.find(';');
    if (k == std::string_view::npos) {
      values[i] = trimBlanks(rest);
      rest = {};
    } else {
      values[i] = trimBlanks(rest.substr(0, k));
      rest.remove_prefix(k + 1);
    }
  }
  values[N - 1] = rest;
}

bool readFlagLine(std::string_view line) { return text::leadingNumber(afterEquals(line)) == 1.0; }

}  // namespace

StartupSettings readStartupSettings(std::string_view fileBytes) {
  const std::vector<std::string> lines = splitLines(fileBytes);
  StartupSettings s;
  std::string current;
  std::size_t next = 0;
  // A read past the end leaves the current text as it was.
  auto readLine = [&] {
    if (next < lines.size()) current = lines[next];
    ++next;
  };

  // Each test cuts the current text after its first "=" and keeps the cut:
  // in a short file the next test looks past the first "=" of what is left.
  readLine();
  s.startMode = readStartMode(current);

  for (int i = 0; i < 13; ++i) readLine();
  current = std::string(afterEquals(current));
  s.logoOnLists = trimBlanks(current) == "1";

  for (int i = 0; i < 4; ++i) readLine();
  current = std::string(afterEquals(current));
  s.namesFromFile = trimBlanks(current) == "1";
  return s;
}

std::optional<StartupSettings> loadStartupSettings(const std::filesystem::path& file) {
  const auto bytes = readLeadingLines(file);
  if (!bytes) return std::nullopt;
  return readStartupSettings(*bytes);
}

std::optional<SettingsFile> loadSettingsFile(const std::filesystem::path& file) {
  const auto bytes = readLeadingLines(file);
  if (!bytes) return std::nullopt;
  return readSettingsFile(*bytes);
}

bool saveSettingsFile(const std::filesystem::path& file, const SettingsFile& s) {
  return writeFileBytes(file, writeSettingsFile(s));
}

bool writeDefaultSettings(const std::filesystem::path& file) {
  return writeFileBytes(file, "Arvfen=1\r\n");
}

std::string writeSettingsFile(const SettingsFile& s) {
  std::string out;
  addLine(out, "Arvfen=" + std::to_string(s.startMode));
  addValueLine(out, "Sozel=", s.sozel);
  addValueLine(out, "Sayısal=", s.sayisal);
  addValueLine(out, "Türkçe=", s.turkce);
  addValueLine(out, "Sosyal=", s.sosyal);
  addValueLine(out, "Matematik=", s.matematik);
  addValueLine(out, "Fen=", s.fen);
  addValueLine(out, "VFen=", s.vFen);
  addValueLine(out, "VMat=", s.vMat);
  addValueLine(out, "VTur=", s.vTur);
  addValueLine(out, "VSos=", s.vSos);
  addValueLine(out, "Donustur=", s.donustur);
  addLine(out, cleanValue(s.institutionName));
  addFlagLine(out, "Logo=", s.logoOnLists);
  addValueLine(out, "ASoz=", s.aSoz);
  addValueLine(out, "ASay=", s.aSay);
  addValueLine(out, "AEa=", s.aEa);
  addFlagLine(out, "Isim=", s.namesFromFile);
  return out;
}

SettingsFile readSettingsFile(std::string_view bytes) {
  std::vector<std::string> lines = splitLines(bytes);
  lines.resize(std::max(lines.size(), kLineCount));
  SettingsFile s;
  std::string first = lines[0];
  s.startMode = readStartMode(first);
  readValueLine(lines[1], s.sozel);
  readValueLine(lines[2], s.sayisal);
  readValueLine(lines[3], s.turkce);
  readValueLine(lines[4], s.sosyal);
  readValueLine(lines[5], s.matematik);
  readValueLine(lines[6], s.fen);
  readValueLine(lines[7], s.vFen);
  readValueLine(lines[8], s.vMat);
  readValueLine(lines[9], s.vTur);
  readValueLine(lines[10], s.vSos);
  readValueLine(lines[11], s.donustur);
  s.institutionName = lines[12];
  s.logoOnLists = readFlagLine(lines[13]);
  readValueLine(lines[14], s.aSoz);
  readValueLine(lines[15], s.aSay);
  readValueLine(lines[16], s.aEa);
  s.namesFromFile = readFlagLine(lines[17]);
  return s;
}

}  // namespace store
