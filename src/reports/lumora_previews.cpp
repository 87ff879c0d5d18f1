/*
 * Describes the four list previews as table rows that differ only in window name, layout and the
 * section holding the logo. The stored functions read the working state when a preview opens, not
 * when the table is built.
 */
#include "reports/lumora_previews.h"

#include "reports/exam_title.h"
#include "reports/logo_rule.h"
#include "reports/lumora_layouts.h"

namespace reports {

namespace {

PreviewWindowRow lumoraList(const char* window, Layout (*layout)(), const char* logoSection) {
  PreviewWindowRow row;
  row.window = window;
  row.caption = "Liste";
  row.layout = layout;
  row.databaseFile = "lum.mdb";
  row.examNumber = [](const store::WorkingState& s) { return s.courseExamNumber; };
  row.resultsIndex = [](const store::WorkingState& s) { return s.listSortIndex; };
  row.texts = [](const store::WorkingState& s) {
    return std::vector<std::pair<std::string, std::string>>{
        {"Text19", s.courseInstitutionName},
        {"Text17", s.courseName},
        {"Text25", s.listSortCaption},
        {"Text23", examTitle(s.courseExamDate, s.courseExamNumber, "Lumora Sınavı")},
    };
  };
  // The hook must go to the section that holds Picture1: "Section2" in the plain lists, "Section6"
  // in the grouped ones, whose "Section2" is empty and suppressed. The result of setFormatHook is
  // not checked here.
  row.prepare = [logoSection](Report& report, const OpeningContext& context) {
    report.setFormatHook(logoSection,
                         logoRule(context.state.logoOnLists, context.folder / "logo.bmp"));
  };
  return row;
}

}  // namespace

std::vector<PreviewWindowRow> lumoraPreviews() {
  return {
      lumoraList("PreListeD", listeD, "Section2"),
      lumoraList("PreListeD1", listeD1, "Section6"),
      lumoraList("PreListeDNo", listeDNo, "Section2"),
      lumoraList("PreListeD1No", listeD1No, "Section6"),
  };
}

}  // namespace reports
