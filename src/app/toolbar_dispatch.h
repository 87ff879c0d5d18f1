#pragma once
// What a toolbar button runs is decided by its key alone.
#include <optional>
#include <string_view>

namespace app {

enum class ToolbarCommand {
  Tips,           // "ipucu"
  Tevo,           // "Arv"
  Lumora,         // "lum"
  ChangeExam,     // "Degis"
  AnswerKeys,     // "cevap"
  Constants,      // "sabit"
  Check,          // "kontrol"
  Evaluate,       // "deger"
  Reports,        // "karne"
  ExamPicker,     // "detay", which no button carries
  Compact,        // "duzen"
  Exit,           // "cikis"
  OpticalReader,  // "OptikOku"
  WindowSize,     // "fullscr"
};

// Keys compare exactly, case included, in the order of the dispatch; a key
// that matches none (a separator's "-") runs nothing.
std::optional<ToolbarCommand> toolbarCommand(std::string_view key);

}  // namespace app
