// The program starts in its own folder, next to its databases.
#include <QApplication>

#include "app/ana.h"
#include "kit/application_setup.h"
#include "kit/path_text.h"
#include "reports/ui/report_screens.h"
#include "settings/ui/settings_screens.h"
#include "sheets/ui/sheet_screens.h"
#include "store/file_size_limit.h"

int main(int argc, char* argv[]) {
  store::ignoreFileSizeSignal();
  QApplication application(argc, argv);
  kit::setUpApplication(application);
  app::Ana ana;
  // The screens are installed in `ana` before start() and show() are called on it.
  reports::ui::installReportScreens(ana);
  sheets::ui::installSheetScreens(ana);
  settings::ui::installSettingsScreens(ana);
  // When start() answers false the program ends with exit code 0, with neither show() nor the
  // event loop reached.
  if (!ana.start(kit::pathOf(QCoreApplication::applicationDirPath()))) return 0;
  ana.show();
  return application.exec();
}
