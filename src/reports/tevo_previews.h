#pragma once
// The rows of the preview table for the five TEVO reports: PreKarne,
// PreListe1, PreGYGKListe, PreEBListe and PreIsimListe.
#include <filesystem>
#include <vector>

#include "reports/preview_window_row.h"

namespace reports {

std::vector<PreviewWindowRow> tevoPreviews();

}  // namespace reports
