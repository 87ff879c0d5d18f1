#include "reports/ui/qt_export_prompt.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QStringList>

#include "kit/qt_dialogs.h"

namespace reports::ui {

std::optional<reports::ExportChoice> QtExportPrompt::ask(const std::string& reportName) {
  // Over the preview that asked, not over the main window, which would be
  // raised over the maximised preview and take the keys that follow.
  QWidget* over = kit::askingWindow(parent_);
  const QStringList formats{QStringLiteral("PDF (*.pdf)"), QStringLiteral("Excel (*.xlsx)")};
  bool ok = false;
  const QString format = QInputDialog::getItem(over, QStringLiteral("Dışa Aktar"),
                                               QStringLiteral("Biçim:"), formats, 0, false, &ok);
  if (!ok) return std::nullopt;
  const bool pdf = format == formats[0];
  const QString suggested =
      QString::fromStdString(reportName) + (pdf ? QStringLiteral(".pdf") : QStringLiteral(".xlsx"));
  const QString file =
      QFileDialog::getSaveFileName(over, QStringLiteral("Dışa Aktar"), suggested, format);
  if (file.isEmpty()) return std::nullopt;
  return reports::ExportChoice{pdf ? reports::ExportFormat::Pdf : reports::ExportFormat::Xlsx,
                               std::filesystem::path(file.toStdString())};
}

}  // namespace reports::ui
