#include "reports/lumora_previews.h"

#include "reports/blanks.h"
#include "reports/logo_rule.h"
#include "reports/lumora_layouts.h"

namespace reports {

namespace {

PreviewSpec lumoraList(const char* window, Layout (*layout)(), const char* logoSection) {
  PreviewSpec spec;
  spec.window = window;
  spec.caption = "Liste";
  spec.layout = layout;
  spec.databaseFile = "lum.mdb";
  spec.examNumber = [](const store::WorkingState& s) { return s.courseExamNumber; };
  spec.resultsIndex = [](const store::WorkingState& s) { return s.listSortIndex; };
  spec.texts = [](const store::WorkingState& s) {
    return std::vector<std::pair<std::string, std::string>>{
        {"Text19", s.courseInstitutionName},
        {"Text17", s.courseName},
        {"Text25", s.listSortCaption},
        {"Text23", s.courseExamDate + " Tarihinde yapılan " + trimBlanks(s.courseExamNumber) + " numaralı Lumora Sınavı"},
    };
  };
  spec.prepare = [logoSection](Report& report, const OpeningContext& context) {
    report.setFormatHook(logoSection, logoRule(context.state.logoOnLists, context.folder / "logo.bmp"));
  };
  return spec;
}

}  // namespace

std::vector<PreviewSpec> lumoraPreviews() {
  return {
      lumoraList("PreListeD", listeD, "Section2"),
      lumoraList("PreListeD1", listeD1, "Section6"),
      lumoraList("PreListeDNo", listeDNo, "Section2"),
      lumoraList("PreListeD1No", listeD1No, "Section6"),
  };
}

}  // namespace reports
