// The previews of a main window are found only once its report screens are
// installed, and never in another object of the same name.
#include <gtest/gtest.h>

#include <QObject>

#include "app/started_window.h"
#include "reports/ui/report_screens.h"
#include "support/scripted_export_prompt.h"

namespace {

TEST(ReportScreens, PreviewsAreFoundOnlyWhereInstalled) {
  app_testing::ProgramFolder program;
  app_testing::StartedWindow window(program.folder, false);
  ASSERT_TRUE(window.started);
  EXPECT_EQ(reports::ui::previewWindows(window.ana), nullptr);

  auto* stranger = new QObject(&window.ana);
  stranger->setObjectName(QStringLiteral("reportScreens"));
  EXPECT_EQ(reports::ui::previewWindows(window.ana), nullptr);
  delete stranger;

  testing_support::ScriptedExportPrompt prompt;
  reports::ui::installReportScreens(window.ana, &prompt);
  EXPECT_NE(reports::ui::previewWindows(window.ana), nullptr);
}

}  // namespace
