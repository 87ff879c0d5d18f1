#pragma once
// The export prompt with real dialogs: the format, then the file.
#include "reports/export_prompt.h"

class QWidget;

namespace reports::ui {

class QtExportPrompt : public reports::ExportPrompt {
 public:
  explicit QtExportPrompt(QWidget* parent = nullptr) : parent_(parent) {}
  std::optional<reports::ExportChoice> ask(const std::string& reportName) override;

 private:
  QWidget* parent_;
};

}  // namespace reports::ui
