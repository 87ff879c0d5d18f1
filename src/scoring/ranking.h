#pragma once
// The steps that follow the sheets: the TEVO standard score with its four
// ranks, and the Lumora overall and in-group ranks. A rank is decided by a
// walk along one of the results table's own indexes that only reads keys;
// the ranks are then written in one walk in stored order that edits each row
// once for all the values it gets. No row is kept in memory, only a number
// per row and rank (and, for the TEVO standard score, whose rank is decided
// in memory as its index would order it, the weighted score). Every walk stops when the operator
// asks to end the program (Stopped) or a write fails or the table cannot be opened again
// (NotStored, with the fault in the database's connection and no message shown); the caller then
// rolls its unit of work back.
//
// The indexes of the values a writing walk writes are set aside while it
// writes (see db::IndexesSetAside), and every index is built again before a
// step returns Done. The forms that take `indexes` go on from what the
// caller set aside already.
#include "db/database.h"
#include "db/indexes_set_aside.h"
#include "db/table.h"
#include "scoring/evaluation_steps.h"
#include "store/operator_console.h"

namespace scoring {

// Over every row of a TEVO results table of `db`: E_TVPUAN from E_ASP
// against the exam's mean, sample deviation and `topWeightedScore`, then
// der_GYE, der_GKU, der_EBI and der_TEV from the highest E_GYPUAN, E_GKPUAN,
// E_EBPUAN and E_TVPUAN down. `transferCount` only scales the progress
// display. Leaves E_TVPUAN as the current index of `results`.
Step computeStandardScoresAndRanks(db::Database& db, db::Table& results, double topWeightedScore,
                                   int transferCount, store::OperatorConsole& console);
Step computeStandardScoresAndRanks(db::Database& db, db::Table& results,
                                   db::IndexesSetAside& indexes, double topWeightedScore,
                                   int transferCount, store::OperatorConsole& console);

// der_sos from the highest E_SOSPUAN down, and gder_sos as the GrupSos walk
// (group, then der_sos) gives it: starting again at 1 where the group code
// changes. Leaves GrupSos as the current index.
Step rankCourseResults(db::Database& db, db::Table& results, int transferCount,
                       store::OperatorConsole& console);
Step rankCourseResults(db::Database& db, db::Table& results, db::IndexesSetAside& indexes,
                       int transferCount, store::OperatorConsole& console);

}  // namespace scoring
