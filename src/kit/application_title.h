#pragma once

namespace kit {

// Shown on every message and input box that has no title of its own.
inline constexpr const char* kApplicationTitle = "Sınav Değerlendirme";

}  // namespace kit
