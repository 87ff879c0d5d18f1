#pragma once
// What every evaluation does around its own steps, whichever the mode: the
// unit of work that its writes are stored in or rolled back with, the
// results table taken once it is had, and the end of a run.
#include <functional>
#include <memory>
#include <string_view>

#include "db/database.h"
#include "db/table.h"
#include "scoring/evaluation_context.h"
#include "scoring/evaluation_steps.h"

namespace scoring {

// A unit of work of a run in the mode's database: what it wrote is
// committed as a whole or rolled back. A failed write's message names
// `what` could not be stored and comes after the rollback, so that the file
// is not held while the operator reads it.
class EvaluationUnit {
 public:
  EvaluationUnit(db::Database& db, store::OperatorConsole& console,
                 std::string_view what = kResultsNotStored)
      : db_(db), console_(console), what_(what), unit_(db) {}

  // Ends the unit by how its steps went: Done commits and gives `done`, or
  // NotStored when the commit fails; NotStored rolls back and shows the
  // message; Stopped rolls back and gives Stopped.
  Step end(Step step, Step done = Step::Done);

 private:
  db::Database& db_;
  store::OperatorConsole& console_;
  std::string_view what_;
  db::Database::Transaction unit_;
};

// Keeps `table` as the run's results table. Stopped, after its message,
// when the table or the mode's ARGECICI is not open.
Step takeResultsTable(EvaluationContext& ctx, const store::ModeTables& mode,
                      std::unique_ptr<db::Table> table);

// Runs `run` unless another evaluation is running, and ends it: the page
// cache of the mode's database is let go (a large batch fills it, and the
// database stays open for as long as the program runs), and the status
// line says `endStatus`, when given, unless a write failed: that message
// said what was not stored, and the status must not contradict it.
void runEvaluation(EvaluationContext& ctx, const store::ModeTables& mode,
                   const std::function<Step()>& run, const char* endStatus);

}  // namespace scoring
