#pragma once
// The TEVO evaluation run: a reader file scored stage by stage into the
// exam's results table. Stages 0 and 1 score one section into new rows;
// stages 2 and 3 score the other section into each candidate's row, found by
// the TC identity number, and then rank the exam.
#include "scoring/evaluation_context.h"

namespace scoring {

// The TEVO run for state.evaluationStage (0..3), from the constants check to
// the status "Tamamlandı.", the normal pointer and hiding the progress display.
// The main window locks the menus and resets the progress display before (when
// the command starts: Ana::lockMenus, Ana::resetProgress), and unlocks the
// menus and hides the stage frame after this returns.
//
// A run stopped by a faulty key entry or by the operator ending the program
// leaves the results table as it was before the run; the sheets moved into
// ARGECICI stay. A call while another evaluation runs, or with no stage
// chosen, returns at once.
void evaluateMainExam(EvaluationContext& ctx);

}  // namespace scoring
