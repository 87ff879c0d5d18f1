/*
 * Builds the report screens for a main window and ties what they share to its lifetime. A QObject
 * child of the window holds the preview windows; both panels open their previews through it, and
 * the window's courseReports and mainReports callbacks open the panels. previewWindows finds that
 * same child again by its object name.
 */
#include "reports/ui/report_screens.h"

#include <QObject>
#include <memory>

#include "app/ana.h"
#include "reports/lumora_previews.h"
#include "reports/tevo_previews.h"
#include "reports/ui/item_analysis_install.h"
#include "reports/ui/lumora_report_panel.h"
#include "reports/ui/missed_question_frame.h"
#include "reports/ui/preview_windows.h"
#include "reports/ui/qt_export_prompt.h"
#include "reports/ui/tevo_report_panel.h"

namespace reports::ui {

namespace {

// What the installed screens share, owned by the main window.
class ReportScreens : public QObject {
 public:
  ReportScreens(app::Ana& ana, reports::ExportPrompt* prompt)
      : QObject(&ana),
        ownPrompt_(prompt ? nullptr : std::make_unique<QtExportPrompt>(&ana)),
        previews(ana, prompt ? *prompt : *ownPrompt_) {
    setObjectName(QStringLiteral("reportScreens"));
    previews.add(reports::lumoraPreviews());
    previews.add(reports::tevoPreviews());
  }

 private:
  // Must stay declared above previews: members are built in this order, and previews keeps a
  // reference to the prompt.
  std::unique_ptr<QtExportPrompt> ownPrompt_;

 public:
  PreviewWindows previews;
};

}  // namespace

void installReportScreens(app::Ana& ana, reports::ExportPrompt* prompt) {
  auto* screens = new ReportScreens(ana, prompt);
  auto* lumoraPanel = new LumoraReportPanel(ana, screens->previews);
  ana.screens().courseReports = [lumoraPanel] { lumoraPanel->open(); };
  auto* tevoPanel = new TevoReportPanel(ana, screens->previews);
  ana.screens().mainReports = [tevoPanel] { tevoPanel->open(); };
  new MissedQuestionFrame(ana);
  installItemAnalysis(ana);
}

PreviewWindows* previewWindows(app::Ana& ana) {
  // Without such a child findChild gives nullptr, which the cast passes on.
  auto* screens = dynamic_cast<ReportScreens*>(
      ana.findChild<QObject*>(QStringLiteral("reportScreens"), Qt::FindDirectChildrenOnly));
  return screens ? &screens->previews : nullptr;
}

}  // namespace reports::ui
