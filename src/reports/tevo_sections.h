#pragma once
// The three sections of a TEVO exam as the report card and the general list
// print them: each section's results fields and the names of the formula
// fields that average them.
#include <array>
#include <vector>

#include "reports/layout.h"

namespace reports {

struct TevoSection {
  const char* heading;  // "GENEL YETENEK"
  const char* right;    // "Tevo.E_GYD"
  const char* wrong;
  const char* score;
  const char* rank;
  const char* rightAverage;  // "saydogort"
  const char* wrongAverage;
  const char* scoreAverage;
};

inline constexpr std::array<TevoSection, 3> kTevoSections{{
    {"GENEL YETENEK", "Tevo.E_GYD", "Tevo.E_GYY", "Tevo.E_GYPUAN", "Tevo.der_GYE", "saydogort",
     "sayyanort", "saypuanort"},
    {"GENEL KÜLTÜR", "Tevo.E_GKD", "Tevo.E_GKY", "Tevo.E_GKPUAN", "Tevo.der_GKU", "sozdogort",
     "sozyanort", "sozpuanort"},
    {"EĞİTİM BİLİMLERİ", "Tevo.E_EBD", "Tevo.E_EBY", "Tevo.E_EBPUAN", "Tevo.der_EBI", "eadogort",
     "eayanort", "eapuanort"},
}};

// The ten averages that the card and the general list share: the right,
// wrong and score averages of each section, then tvpuanort of the total.
std::vector<FormulaField> sectionAverages();

}  // namespace reports
