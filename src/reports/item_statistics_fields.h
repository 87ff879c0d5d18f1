#pragma once
// The columns of the item statistics (upper and lower group right counts and
// percentages, difficulty, discrimination, comment), appended to frekansF of
// sinav.mdb. Nothing computes or reads them.
#include "db/database.h"

namespace reports {

// Appends UstD, AltD, UstYuzde, AltYuzde, Gucluk, Ayirt and Yorum in that
// order. False at the first that fails: frekansF missing, or a column of
// that name there already; the columns appended before it stay.
bool addItemStatisticsFields(db::Database& mainDb);

}  // namespace reports
