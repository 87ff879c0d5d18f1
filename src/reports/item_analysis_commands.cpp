#include "reports/item_analysis_commands.h"

#include <functional>
#include <new>

#include "reports/item_frequencies.h"

namespace reports {

namespace {

// The steps around the analysis that both commands share; `emptyKeys` runs
// right after the question, whatever the answer.
void runCommand(AnalysisContext& ctx, const std::function<void()>& emptyKeys,
                const std::function<void()>& analysis) {
  store::OperatorConsole& console = ctx.console;
  console.setBusy(true);
  const store::Answer answer = console.message("Hesaplanacak mı?", store::Buttons::YesNoCancel);
  emptyKeys();
  if (answer == store::Answer::Yes) {
    console.setStatus("Soru Analizi yapılıyor...");
    ctx.lockMenus();
    try {
      analysis();
    } catch (const std::bad_alloc&) {
      // The counts of a huge exam did not fit; the unit has rolled back.
      ctx.state.analysisSucceeded = false;
      console.message("Soru Analizi için bellek yetmedi.");
    }
    console.setBusy(false);
    ctx.unlockMenus();
    console.setStatus("");
    if (ctx.state.analysisSucceeded) console.setStatus("Soru Analizi yapıldı.");
  }
  console.setBusy(false);
  console.hideProgress();
}

}  // namespace

void itemAnalysisCommand(AnalysisContext& ctx) {
  runCommand(
      ctx, [] {},
      [&] {
        if (ctx.state.activeMode == store::Mode::Tevo) {
          buildItemFrequencies(ctx);
        } else {
          buildCourseItemFrequencies(ctx);
        }
      });
}

void groupItemAnalysisCommand(AnalysisContext& ctx, GroupKeyList& keys) {
  runCommand(
      ctx, [&] { keys.clear(); },
      [&] {
        if (ctx.state.activeMode == store::Mode::Tevo) {
          buildGroupItemFrequencies(ctx, keys);
        } else {
          buildCourseGroupItemFrequencies(ctx, keys);
        }
      });
}

}  // namespace reports
