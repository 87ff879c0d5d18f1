#include "reports/ui/item_analysis_install.h"

#include <memory>

#include "app/ana.h"
#include "reports/item_analysis_commands.h"

namespace reports::ui {

namespace {

AnalysisContext contextOf(app::Ana& ana) {
  return AnalysisContext{ana.databases(), ana.state(), ana.console(), [&ana] { ana.lockMenus(); },
                         [&ana] { ana.unlockMenus(); }};
}

}  // namespace

void installItemAnalysis(app::Ana& ana) {
  ana.screens().itemAnalysis = [&ana] {
    AnalysisContext ctx = contextOf(ana);
    itemAnalysisCommand(ctx);
  };
  // The per-group keys stay with the window from one use of the item to the
  // next, which empties them.
  auto keys = std::make_shared<GroupKeyList>();
  ana.screens().groupItemAnalysis = [&ana, keys] {
    AnalysisContext ctx = contextOf(ana);
    groupItemAnalysisCommand(ctx, *keys);
  };
}

}  // namespace reports::ui
