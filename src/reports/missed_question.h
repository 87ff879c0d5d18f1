#pragma once
// The missed-question selection: the report card's record selection for the
// candidates of one booklet who did not answer one question right.
#include <string_view>

#include "store/working_state.h"

namespace reports {

// "Liste" of the missed-question frame with the section ("Sözel" or
// "Sayısal"), the booklet letter and the typed question number. The typed
// text counts by the whole part of its leading number; unless that is above
// 0 and below 91 nothing changes. A section of any other text
// leaves the selection as it was but still sets the title and the flag.
// True when the question number was taken.
bool selectMissedQuestion(std::string_view section, std::string_view booklet,
                          std::string_view questionText, store::WorkingState& state);

}  // namespace reports
