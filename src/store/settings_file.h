#pragma once
// sinav.ini: 18 positional lines in code page 1254 with CR LF line ends.
// Start-up reads only three values from it, with the forgiving rule the
// program has always used; the general-settings window reads and writes all
// 18 lines. From disk only the first 18 lines are read, each up to a bound.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace store {

// The settings file, in the program's folder.
inline constexpr const char* kSettingsFile = "sinav.ini";

struct StartupSettings {
  int startMode = 0;
  bool logoOnLists = false;
  bool namesFromFile = false;
};

// Never fails: whatever the bytes, some settings come out.
StartupSettings readStartupSettings(std::string_view fileBytes);
// nullopt when the file cannot be opened for reading.
std::optional<StartupSettings> loadStartupSettings(const std::filesystem::path& file);
// Replaces the file with the one-line default; false when it cannot be written.
bool writeDefaultSettings(const std::filesystem::path& file);

// The whole file; members are named after the keys of their lines. Texts are
// UTF-8 here and cp1254 in the file.
struct SettingsFile {
  int startMode = 0;                     // line 1  Arvfen=
  std::array<std::string, 2> sozel;      // line 2  Sozel=
  std::array<std::string, 2> sayisal;    // line 3  Sayısal=
  std::array<std::string, 2> turkce;     // line 4  Türkçe=
  std::array<std::string, 2> sosyal;     // line 5  Sosyal=
  std::array<std::string, 2> matematik;  // line 6  Matematik=
  std::array<std::string, 2> fen;        // line 7  Fen=
  std::array<std::string, 6> vFen;       // line 8  VFen=
  std::array<std::string, 6> vMat;       // line 9  VMat=
  std::array<std::string, 6> vTur;       // line 10 VTur=
  std::array<std::string, 6> vSos;       // line 11 VSos=
  std::array<std::string, 6> donustur;   // line 12 Donustur=
  std::string institutionName;           // line 13, no key
  bool logoOnLists = false;              // line 14 Logo=
  std::array<std::string, 5> aSoz;       // line 15 ASoz=
  std::array<std::string, 5> aSay;       // line 16 ASay=
  std::array<std::string, 5> aEa;        // line 17 AEa=
  bool namesFromFile = false;            // line 18 Isim=

  bool operator==(const SettingsFile&) const = default;
};

// The file bytes: exactly 18 CR LF lines, values trimmed of blanks and
// joined by ";", characters cp1254 cannot hold written as '?'.
std::string writeSettingsFile(const SettingsFile& s);
// Reads by position; missing lines read as empty. The last value of a line
// takes all the text left, so a ";" typed into it survives a round trip.
SettingsFile readSettingsFile(std::string_view bytes);

// The file read from disk; nullopt when it cannot be opened or read.
std::optional<SettingsFile> loadSettingsFile(const std::filesystem::path& file);
// Replaces the file; false when it could not be written whole.
bool saveSettingsFile(const std::filesystem::path& file, const SettingsFile& s);

}  // namespace store
