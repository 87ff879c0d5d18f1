#pragma once
// The windows of exam constants and settings, put into the main window's
// slots; main.cpp and the GUI tests call the same function.

namespace app {
class Ana;
}

namespace settings::ui {

void installSettingsScreens(app::Ana& ana);

}  // namespace settings::ui
