#pragma once
// The Lumora evaluation: a reader file scored in one stage into the exam's
// results table, then ranked overall and within each group.
#include "scoring/evaluation_context.h"

namespace scoring {

// The Lumora run, up to and including its end steps except unlocking the
// menus, which the main window does after this returns (Ana::unlockMenus).
//
// A run stopped by a faulty key entry or by the operator ending the program
// leaves the results table as it was before the run; the sheets moved into
// ARGECICI stay. A call while another evaluation runs returns at once.
void evaluateCourseExam(EvaluationContext& ctx);

}  // namespace scoring
