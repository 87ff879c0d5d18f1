/*
 * Asks two questions in turn, the format and then the file name, and returns both as one
 * ExportChoice; cancelling either dialog returns an empty optional.
 */
#include "reports/ui/qt_export_prompt.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QStringList>

namespace reports::ui {

std::optional<reports::ExportChoice> QtExportPrompt::ask(const std::string& reportName) {
  const QStringList formats{QStringLiteral("PDF (*.pdf)"), QStringLiteral("Excel (*.xlsx)")};
  bool ok = false;
  const QString format = QInputDialog::getItem(parent_, QStringLiteral("Dışa Aktar"), QStringLiteral("Biçim:"),
                                               formats, 0, false, &ok);
  if (!ok) return std::nullopt;
  // The list choice alone decides the format: a file name typed with another ending does not
  // change it.
  const bool pdf = format == formats[0];
  const QString suggested = QString::fromStdString(reportName) + (pdf ? QStringLiteral(".pdf") : QStringLiteral(".xlsx"));
  // The chosen format's text doubles as the file dialog's name filter.
  const QString file = QFileDialog::getSaveFileName(parent_, QStringLiteral("Dışa Aktar"), suggested, format);
  if (file.isEmpty()) return std::nullopt;
  return reports::ExportChoice{pdf ? reports::ExportFormat::Pdf : reports::ExportFormat::Xlsx,
                               std::filesystem::path(file.toStdString())};
}

}  // namespace reports::ui
