/*
 * Maps a command-line word to a mode and writes one generated batch of sheets to that mode's file.
 * argumentOfMode supplies both the word and the stem of the file name, so fileName, file and plan
 * stay in step. read settles the replace question first, then generates, then writes, and each way
 * out returns the sentence to show.
 */
#include "zimbar/reader_batch.h"

#include <sstream>
#include <system_error>

#include "sheet_batch.h"
#include "store/replacement_file.h"

namespace zimbar {

std::optional<store::Mode> modeOfArguments(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) return std::nullopt;
  if (arguments[0] == "TEVO") return store::Mode::Tevo;
  if (arguments[0] == "LUM") return store::Mode::Lumora;
  return std::nullopt;
}

std::string argumentOfMode(store::Mode mode) { return mode == store::Mode::Tevo ? "TEVO" : "LUM"; }

ReaderBatch::ReaderBatch(std::filesystem::path folder, store::Mode mode)
    : folder_(std::move(folder)), mode_(mode) {}

std::string ReaderBatch::fileName() const { return argumentOfMode(mode_) + ".dat"; }

std::string ReaderBatch::plan() const {
  return "Okunan kağıtlar bu dosyaya yazılacak:\r" + file().string();
}

std::string ReaderBatch::read(store::ModalDialogs& dialogs, std::uint64_t seed) {
  std::error_code ec;
  if (std::filesystem::exists(file(), ec)) {
    const auto answer =
        dialogs.message(fileName() + " dosyası var. Yeni okunan kağıtlar onun yerine yazılsın mı?",
                        store::Buttons::YesNo, store::Icon::Question, kTitle);
    // Any answer other than Yes keeps the file, and nothing has been generated yet.
    if (answer != store::Answer::Yes) return fileName() + " olduğu gibi bırakıldı.";
  }
  bench::Random random(seed);
  const long long sheets = random.between(30, 60);
  std::ostringstream batch;
  bench::writeSheetBatch(batch, mode_ == store::Mode::Tevo, sheets, random, true);
  store::ReplacementFile out(file());
  // commit runs only after write has succeeded; a failure of either takes the same path, with the
  // reason from out.error().
  if (!out.write(batch.str()) || !out.commit()) {
    const std::string failure =
        fileName() + " yazılamadı (" + out.error() + "); önceki dosya olduğu gibi kaldı.";
    dialogs.message(failure, store::Buttons::Ok, store::Icon::Critical, kTitle);
    return failure;
  }
  return fileName() + " dosyasına " + std::to_string(sheets) + " kağıt yazıldı.";
}

}  // namespace zimbar
