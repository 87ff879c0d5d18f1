#pragma once
// The steps that follow the sheets: the TEVO standard score with its four
// ranks, and the Lumora overall and in-group ranks. Each is a few walks along
// the results table's own indexes, editing rows in place, with no list of
// rows in memory. Every walk stops when the operator asks to end the program;
// the caller then rolls its unit of work back.
#include <functional>
#include <string_view>

#include "scoring/evaluation_steps.h"
#include "store/operator_console.h"
#include "store/table.h"

namespace scoring {

// Over every row of a TEVO results table of `db`: E_TVPUAN from E_ASP
// against the exam's mean, sample deviation and `topWeightedScore`, then
// der_GYE, der_GKU, der_EBI and der_TEV from the highest E_GYPUAN, E_GKPUAN,
// E_EBPUAN and E_TVPUAN down. `transferCount` only scales the progress
// display. Leaves E_TVPUAN as the current index of `results`. False when
// ended by the operator.
bool computeStandardScoresAndRanks(store::Database& db, store::Table& results,
                                   double topWeightedScore, int transferCount,
                                   store::OperatorConsole& console);

// der_sos from the highest E_SOSPUAN down, then gder_sos within each group
// along GrupSos. Leaves GrupSos as the current index. False when ended by
// the operator.
bool rankCourseResults(store::Table& results, int transferCount,
                       store::OperatorConsole& console);

// Another field a walk writes into each row it edits anyway.
using RowWrite = std::function<void(store::Table& row)>;

// Writes 1, 2, 3 ... into `rankField` from the last entry of `index`
// backwards, so the highest key gets 1 and every row a rank of its own;
// `alsoWrite`, when given, writes into the same edit. Nothing happens when
// the table has no such index.
bool rankFromHighest(store::Table& table, std::string_view index, int rankField,
                     RowProgress& progress, const RowWrite& alsoWrite = {});

// Writes 1, 2, 3 ... into `rankField` along GrupSos (group, then der_sos),
// starting again at 1 where the group code changes.
bool rankWithinGroups(store::Table& table, int groupField, int rankField, RowProgress& progress);

}  // namespace scoring
