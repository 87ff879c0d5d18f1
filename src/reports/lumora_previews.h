#pragma once
// The rows of the preview table for the four Lumora lists: PreListeD,
// PreListeD1, PreListeDNo and PreListeD1No.
#include <vector>

#include "reports/preview_window_row.h"

namespace reports {

std::vector<PreviewWindowRow> lumoraPreviews();

}  // namespace reports
