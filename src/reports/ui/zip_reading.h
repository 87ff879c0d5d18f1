#pragma once
// A zip archive (a spreadsheet is one) read through its central directory,
// each entry inflated in pieces, so that the sheet of a large exam never sits
// in memory whole.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace reports::ui {

// Hands the inflated bytes of every entry to `piece`, in directory order and
// in pieces. False when the archive is not whole: no directory where its end
// says, an entry that cannot be inflated, or one whose size or checksum is
// not the directory's.
bool readZip(const std::filesystem::path& archive,
             const std::function<void(const std::string& entry, std::string_view piece)>& piece);

}  // namespace reports::ui
