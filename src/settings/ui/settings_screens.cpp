#include "settings/ui/settings_screens.h"

#include <memory>

#include "app/ana.h"
#include "settings/ui/constants_window.h"
#include "settings/ui/group_editor.h"

namespace settings::ui {

void installSettingsScreens(app::Ana& ana) {
  // One window per mode: showing it again brings the open one to the front.
  auto mainWindow = std::make_shared<QPointer<ConstantsWindow>>();
  auto courseWindow = std::make_shared<QPointer<ConstantsWindow>>();
  ana.screens().mainConstants = [&ana, mainWindow] {
    ConstantsWindow::showFor(ana, ConstantsLayout::Tevo, *mainWindow);
  };
  ana.screens().courseConstants = [&ana, courseWindow] {
    ConstantsWindow::showFor(ana, ConstantsLayout::Lumora, *courseWindow);
  };
  ana.screens().groupEditor = [&ana] {
    GroupEditor editor(ana);
    editor.exec();
  };
}

}  // namespace settings::ui
