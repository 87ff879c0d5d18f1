/*
 * Builds the average formulas from kTevoSections, so that each formula name and the field it
 * averages come from the same entry as the columns that print them.
 */
#include "reports/tevo_sections.h"

#include <string>

namespace reports {

namespace {

FormulaField average(const char* name, const char* field) {
  // For "Tevo.E_GYD" the text becomes "Average ({Tevo.E_GYD})".
  return {name, std::string("Average ({") + field + "})"};
}

}  // namespace

std::vector<FormulaField> sectionAverages() {
  std::vector<FormulaField> f;
  for (const TevoSection& s : kTevoSections) {
    f.push_back(average(s.rightAverage, s.right));
    f.push_back(average(s.wrongAverage, s.wrong));
    f.push_back(average(s.scoreAverage, s.score));
  }
  f.push_back(average("tvpuanort", "Tevo.E_TVPUAN"));
  return f;
}

}  // namespace reports
