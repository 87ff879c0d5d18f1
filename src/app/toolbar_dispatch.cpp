/*
 * Finds a toolbar key's command by searching a fixed table from the top and returning the first
 * exact match.
 */
#include "app/toolbar_dispatch.h"

#include <array>
#include <utility>

namespace app {

std::optional<ToolbarCommand> toolbarCommand(std::string_view key) {
  // The size has to equal the number of rows. Were it larger, the spare entries would hold an
  // empty key and the zero enumerator, and an empty key would run Tips.
  static constexpr std::array<std::pair<std::string_view, ToolbarCommand>, 14> kDispatch{{
      {"ipucu", ToolbarCommand::Tips},
      {"Arv", ToolbarCommand::Tevo},
      {"lum", ToolbarCommand::Lumora},
      {"Degis", ToolbarCommand::ChangeExam},
      {"cevap", ToolbarCommand::AnswerKeys},
      {"sabit", ToolbarCommand::Constants},
      {"kontrol", ToolbarCommand::Check},
      {"deger", ToolbarCommand::Evaluate},
      {"karne", ToolbarCommand::Reports},
      {"detay", ToolbarCommand::ExamPicker},
      {"duzen", ToolbarCommand::Compact},
      {"cikis", ToolbarCommand::Exit},
      {"OptikOku", ToolbarCommand::OpticalReader},
      {"fullscr", ToolbarCommand::WindowSize},
  }};
  for (const auto& [k, command] : kDispatch) {
    if (k == key) return command;
  }
  return std::nullopt;
}

}  // namespace app
