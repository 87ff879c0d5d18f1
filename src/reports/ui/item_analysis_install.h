#pragma once
// Plugs the item analyses into the main window's invisible menu items.
namespace app {
class Ana;
}

namespace reports::ui {

void installItemAnalysis(app::Ana& ana);

}  // namespace reports::ui
