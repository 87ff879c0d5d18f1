#include "reports/ui/preview_windows.h"

#include "kit/host.h"
#include "reports/preview_opening.h"

namespace reports::ui {

PreviewWindows::PreviewWindows(kit::Host& host, reports::ExportPrompt& prompt)
    : host_(host), prompt_(prompt) {}

void PreviewWindows::add(std::vector<reports::PreviewWindowRow> rows) {
  for (reports::PreviewWindowRow& row : rows) {
    const std::string name = row.window;
    rows_.insert_or_assign(name, std::move(row));
  }
}

PreviewWindow* PreviewWindows::window(const std::string& name) const {
  auto it = open_.find(name);
  return it == open_.end() ? nullptr : it->second.data();
}

void PreviewWindows::open(const std::string& name) {
  if (PreviewWindow* w = window(name)) {
    // Its opening does not run again: the rows and texts stay those it
    // opened with. Nothing else would set the pointer back.
    w->raise();
    w->activateWindow();
    host_.console().setBusy(false);
    return;
  }
  auto row = rows_.find(name);
  if (row != rows_.end()) openNew(row->second);
  host_.console().setBusy(false);
}

void PreviewWindows::openNew(const reports::PreviewWindowRow& row) {
  reports::OpenedPreview opened = reports::openPreview(row, {host_.state(), host_.folder()});
  if (!opened.report) {
    // The window is never shown; it held nothing that needs closing.
    host_.console().setBusy(false);
    host_.console().message(reports::kNotEvaluatedMessage);
    return;
  }
  auto* w =
      new PreviewWindow(std::move(opened.report), prompt_, host_.console(), host_.mainWindow());
  w->setObjectName(QString::fromStdString(row.window));
  w->setWindowTitle(QString::fromStdString(row.caption));
  w->setAttribute(Qt::WA_DeleteOnClose);
  open_[row.window] = w;
  if (row.exportPrompt) {
    // A cancelled or refused export leaves the opening to go on.
    host_.console().setBusy(false);
    w->exportReport();
  }
  w->showMaximized();
}

}  // namespace reports::ui
