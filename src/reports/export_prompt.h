#pragma once
// The export prompt of a preview: the operator chooses the format and the
// destination file, or cancels. A window implements it with real dialogs;
// tests answer it by script.
#include <filesystem>
#include <optional>
#include <string>

namespace reports {

enum class ExportFormat { Pdf, Xlsx };

struct ExportChoice {
  ExportFormat format = ExportFormat::Pdf;
  std::filesystem::path destination;
};

class ExportPrompt {
 public:
  virtual ~ExportPrompt() = default;
  // nullopt when the operator cancels. `reportName` names the layout, for a
  // default file name.
  virtual std::optional<ExportChoice> ask(const std::string& reportName) = 0;
};

}  // namespace reports
