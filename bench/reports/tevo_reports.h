#pragma once
// The TEVO half of the report benchmark: report cards and the general list
// of many candidates, from the panel's button press to the first page on
// screen, and the memory held while each is open.
#include <filesystem>
#include <string>

#include <optional>

#include "reports/export_prompt.h"

namespace app {
class Ana;
}

namespace bench {

// The export prompt of a benchmark run: always cancelled, which lets the
// list go on to the screen.
class CancelledExportPrompt : public reports::ExportPrompt {
 public:
  std::optional<reports::ExportChoice> ask(const std::string&) override { return std::nullopt; }
};

// Exam `exam`'s results table in sinav.mdb with `rows` candidates of both
// stages, and booklet A's keys in gecicicevap.
bool writeTevoResults(const std::filesystem::path& folder, const std::string& exam, int rows,
                      std::string& error);

// Presses "Kar&ne" and "&Liste" of Frame3 on exam `exam` and prints the
// times and memory; false when a preview did not open, a first page took
// 1 s or more or a preview held more memory than the bound allows.
bool measureTevoReports(app::Ana& ana, const std::string& exam, int rows);

}  // namespace bench
