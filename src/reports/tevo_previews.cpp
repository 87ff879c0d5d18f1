#include "reports/tevo_previews.h"

#include "reports/tevo_layouts.h"
#include "reports/tevo_list_order.h"

namespace reports {

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

PreviewWindowRow tevoRow(std::string window, std::string caption, Layout (*layout)()) {
  PreviewWindowRow s;
  s.window = std::move(window);
  s.caption = std::move(caption);
  s.layout = layout;
  s.databaseFile = "sinav.mdb";
  s.examNumber = [](const store::WorkingState& st) { return st.mainExamNumber; };
  s.resultsIndex = [](const store::WorkingState& st) { return st.listSortIndex; };
  return s;
}

// The landscape lists and the name list: gruplar with its index must open
// before the guard, although nothing of it prints; the export prompt comes
// before the list is shown.
PreviewWindowRow listRow(std::string window, Layout (*layout)()) {
  PreviewWindowRow s = tevoRow(std::move(window), "Liste", layout);
  s.second = {SecondSource::When::BeforeGuard, "gruplar", "E_Grno"};
  s.exportPrompt = true;
  return s;
}

PreviewWindowRow titledListRow(std::string window, Layout (*layout)()) {
  PreviewWindowRow s = listRow(std::move(window), layout);
  s.texts = [](const store::WorkingState& st) {
    return Texts{{"Text19", st.mainInstitutionName},
                 {"Text25", st.listSortCaption},
                 {"Text23", mainListTitle(st.mainExamDate, st.mainExamNumber)}};
  };
  return s;
}

}  // namespace

std::vector<PreviewWindowRow> tevoPreviews() {
  PreviewWindowRow card = tevoRow("PreKarne", "Karne", karne);
  // The current keys, one row joined to every card; when the table or its
  // row is missing the key rows print empty.
  card.second = {SecondSource::When::AfterGuard, "GeciciCevap", ""};
  card.texts = [](const store::WorkingState& st) {
    return Texts{{"Text19", st.mainInstitutionName}, {"Text33", st.mainExamDate}};
  };
  // The card's record selection is the working state's cardSelectionFormula.
  // Our formulas have no comparison, so no selection text can be read as a
  // condition; like every failing step after the guard it is skipped, and
  // every row gets a card (the only text the program can set names fields of
  // no TEVO table).

  PreviewWindowRow names = listRow("PreIsimListe", isimListe);
  names.resultsIndex = [](const store::WorkingState& st) {
    return std::string(nameListIndex(st.listSortIndex));
  };

  std::vector<PreviewWindowRow> rows;
  rows.push_back(std::move(card));
  rows.push_back(titledListRow("PreListe1", liste1));
  rows.push_back(titledListRow("PreGYGKListe", gygkListe));
  rows.push_back(titledListRow("PreEBListe", ebListe));
  rows.push_back(std::move(names));
  return rows;
}

}  // namespace reports
