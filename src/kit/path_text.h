#pragma once
// File names between std::filesystem and Qt without going through the
// system's narrow code page, which cannot hold every Turkish letter.
#include <QString>
#include <filesystem>

namespace kit {

inline QString pathText(const std::filesystem::path& p) {
  return QString::fromStdU16String(p.u16string());
}

inline std::filesystem::path pathOf(const QString& text) {
  return std::filesystem::path(text.toStdU16String());
}

}  // namespace kit
