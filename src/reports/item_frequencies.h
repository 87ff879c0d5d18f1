#pragma once
// The answer-choice frequency analysis of the current exam of a mode: for
// every booklet, section and question, how many candidates marked each
// option, left it blank or carry an invalid mark, with the key character
// beside the counts and the counts as percentages of the booklet's
// candidates. Overall into Frekans, per group and booklet into Frekans1.
//
// Each section takes its booklet from its own field: TEVO "Sözel" from
// E_Kit and "Sayısal" from E_KitFen (E_Kit when the results table has no
// E_KitFen), Lumora its one section from E_KT. A section whose booklet has
// no value is left out; a booklet of a single blank is counted but gets no
// rows. Every other booklet value is a booklet of its own with its own
// divisor, and a key character only for "A" to "E".
//
// A run is one unit: the frequency table ends holding the whole new
// analysis, or, when a write fails or the operator asks to end the
// program, the previous one as it was. Each run sets analysisSucceeded.
#include "reports/analysis_context.h"
#include "reports/group_key_list.h"

namespace reports {

// A TEVO section holds 120 questions: the width of its answer fields and
// of its key texts.
inline constexpr int kTevoQuestionsPerSection = 120;

// Overall, into Frekans of sinav.mdb (TEVO) and of lum.mdb (Lumora).
void buildItemFrequencies(AnalysisContext& ctx);
void buildCourseItemFrequencies(AnalysisContext& ctx);

// Per group and booklet, into Frekans1. `keys` must be empty; the run
// appends each group and booklet it meets, and they stay there afterwards.
void buildGroupItemFrequencies(AnalysisContext& ctx, GroupKeyList& keys);
void buildCourseGroupItemFrequencies(AnalysisContext& ctx, GroupKeyList& keys);

}  // namespace reports
