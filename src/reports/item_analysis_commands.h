#pragma once
// The two commands of the invisible items "&Soru Analizi (Genel)" and
// "Soru &Analizi (Grup)": each asks whether to compute, and on Yes runs the
// analysis of the active mode with the menus locked, then says on the
// status line whether it was done.
#include "reports/analysis_context.h"
#include "reports/group_key_list.h"

namespace reports {

void itemAnalysisCommand(AnalysisContext& ctx);
// Empties `keys` whatever the answer; a run leaves its keys in it.
void groupItemAnalysisCommand(AnalysisContext& ctx, GroupKeyList& keys);

}  // namespace reports
