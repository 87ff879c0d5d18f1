#pragma once
// The preview windows of the program, at most one open per row of the
// preview table. Opening a window runs the shared opening; a window that is
// open already only comes forward, unchanged.
#include <QPointer>
#include <map>
#include <string>
#include <vector>

#include "reports/export_prompt.h"
#include "reports/preview_window_row.h"
#include "reports/ui/preview_window.h"

namespace kit {
class Host;
}  // namespace kit

namespace reports::ui {

class PreviewWindows {
 public:
  PreviewWindows(kit::Host& host, reports::ExportPrompt& prompt);

  // Rows of the preview table; a row's window name is its key.
  void add(std::vector<reports::PreviewWindowRow> rows);
  // Shows the named window: brings an open one forward or runs the opening.
  // The pointer is normal afterwards on every path.
  void open(const std::string& window);
  // The open window of that name, nullptr when it is not open.
  PreviewWindow* window(const std::string& name) const;

 private:
  void openNew(const reports::PreviewWindowRow& row);

  kit::Host& host_;
  reports::ExportPrompt& prompt_;
  std::map<std::string, reports::PreviewWindowRow> rows_;
  std::map<std::string, QPointer<PreviewWindow>> open_;
};

}  // namespace reports::ui
