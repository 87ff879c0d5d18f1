#pragma once
// The rows of the preview table for the five TEVO reports: PreKarne,
// PreListe1, PreGYGKListe, PreEBListe and PreIsimListe.
#include <filesystem>
#include <vector>

#include "reports/preview_spec.h"

namespace reports {

std::vector<PreviewSpec> tevoPreviews();

}  // namespace reports
