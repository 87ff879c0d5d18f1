#pragma once

namespace app {

// The tips window's text: 22 lines, each ended by CR LF; several lines end
// with a blank, as they always have. UTF-8.
extern const char* const kTipsText;

}  // namespace app
