#pragma once
// Plugs the item analyses into the main window's invisible menu items.
namespace app {
class Ana;
}

namespace reports {

void installItemAnalysis(app::Ana& ana);

}  // namespace reports
