#pragma once
// What the stand-in reader program does, without its window: it is started
// for one mode, "reads" a batch of answer sheets and writes them as that
// mode's reader file in its folder, asking before it replaces a file that
// is there. The batch is generated: Turkish names, booklets A-E, blank and
// double-marked ("*") questions, blank booklets, and lines cut short or
// running long, as a real reader writes them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/operator_console.h"
#include "store/working_state.h"

namespace zimbar {

// The mode named by the program's command line: "TEVO" or "LUM", the reader
// files' own names; nullopt for anything else.
std::optional<store::Mode> modeOfArguments(const std::vector<std::string>& arguments);

// The argument that starts the reader program for `mode`.
std::string argumentOfMode(store::Mode mode);

class ReaderBatch {
 public:
  ReaderBatch(std::filesystem::path folder, store::Mode mode);

  // "TEVO.dat" or "LUM.dat".
  std::string fileName() const;
  std::filesystem::path file() const { return folder_ / fileName(); }
  // What the window says before anything is read.
  std::string plan() const;

  // Asks before replacing an existing file; writes the whole batch that
  // `seed` generates or, on a failed write, leaves the old file as it was and
  // says why. Returns what the window says afterwards.
  std::string read(store::ModalDialogs& dialogs, std::uint64_t seed);

  static constexpr const char* kTitle = "Optik Okuyucu";

 private:
  std::filesystem::path folder_;
  store::Mode mode_;
};

}  // namespace zimbar
