#pragma once
#include <optional>

namespace app {

// The whole percentage of rows done, the division done first in double
// precision (29 of 100 gives 28). nullopt means the display keeps what it
// shows: no total, or 100 and more, which it never shows.
std::optional<int> progressPercentage(double done, double total);

}  // namespace app
