/*
 * Settles how a run ends: its unit of work is committed or given up according to the Step it
 * reached, and the busy state and progress display are cleared whichever Step that was.
 */
#include "scoring/evaluation_unit.h"

namespace scoring {

Step EvaluationUnit::end(Step step, Step done) {
  if (step == Step::Done) {
    if (unit_.commit()) return done;
    return writeFailed(console_, what_, db_.fault());
  }
  if (step != Step::NotStored) return step;
  // Read before the rollback, so that the message carries the fault of the failed write whatever
  // the rollback does to the connection.
  const db::Fault fault = db_.fault();
  unit_.rollback();
  return writeFailed(console_, what_, fault);
}

Step takeResultsTable(EvaluationContext& ctx, const store::ModeTables& mode,
                      std::unique_ptr<db::Table> table) {
  if (!table) {
    ctx.console.message(kResultsTableFailedMessage);
    return Step::Stopped;
  }
  // Handed over before the sheets check, so the context holds the table even when that check stops
  // the run.
  ctx.open.results = std::move(table);
  if (!mode.sheets) {
    ctx.console.message("Okunan kağıtlar tablosu açılamadı.");
    return Step::Stopped;
  }
  return Step::Done;
}

void runEvaluation(EvaluationContext& ctx, const store::ModeTables& mode,
                   const std::function<Step()>& run, const char* endStatus) {
  const ExclusiveRun exclusive;
  if (!exclusive.acquired()) return;
  const Step end = run();
  if (mode.db) mode.db->releaseMemory();
  if (end == Step::NotStored) {
    ctx.console.setStatus("");
  } else if (endStatus != nullptr) {
    ctx.console.setStatus(endStatus);
  }
  ctx.console.setBusy(false);
  ctx.console.hideProgress();
}

}  // namespace scoring
