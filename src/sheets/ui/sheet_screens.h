#pragma once
// The screens of answer sheets and answer keys, put into the main window's
// slots; main.cpp and the GUI tests call the same function.

namespace app {
class Ana;
}

namespace sheets::ui {

void installSheetScreens(app::Ana& ana);

}  // namespace sheets::ui
