#pragma once
// How the main window shows which mode is active: its caption and colour.
#include <QColor>
#include <string>

#include "store/working_state.h"

namespace kit {

// "TEVO " or "LUM ", then " Sınav no girilmedi" or " Sınav no: " and the
// number as typed: two blanks after the mode word either way.
std::string captionFor(store::Mode mode, const std::string& examNumber);

// Grey for TEVO, teal for Lumora (&H808080 and &HC0C000, which are BGR).
QColor modeColour(store::Mode mode);

}  // namespace kit
