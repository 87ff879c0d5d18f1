/*
 * Puts three candidates into table arv7 through the writer handed to the base window, then
 * switches the working state to that exam. The state changes only after the base constructor has
 * finished.
 */
#pragma once
// The report window of the Lumora tests started on an evaluated TEVO exam 7
// instead, in the TEVO mode.
#include <gtest/gtest.h>

#include "lumora_exam.h"

namespace reports_testing {

inline void writeTevoResults(testing_support::TempFolder& folder) {
  auto db = testing_support::openOrFail(folder / "sinav.mdb");
  ASSERT_TRUE(store::createMainResultTable(*db, "arv7"));
  auto t = db->openTable("arv7");
  const struct {
    const char *name, *number;
    int rank;
  } rows[] = {{"CEM", "30000000003", 1}, {"ALİ", "10000000001", 3}, {"BORA", "20000000002", 2}};
  // Stored order (CEM, ALİ, BORA), rank order and name order all differ, so a list shows which one
  // it follows. The score is 100 minus the rank, 99 for CEM, so the best rank has the highest
  // score.
  for (const auto& r : rows) {
    ASSERT_TRUE(t->addNew() && t->set("E_Adi", r.name) && t->set("E_Grno", r.number) &&
                t->set("der_TEV", r.rank) && t->set("der_GYE", r.rank) &&
                t->set("E_TVPUAN", 100 - r.rank) && t->update());
  }
}

struct TevoReportWindow : ReportWindow {
  TevoReportWindow() : ReportWindow(writeTevoResults) {
    auto& s = ana().state();
    s.activeMode = store::Mode::Tevo;
    s.mainExamNumber = "7";
    s.mainExamDate = "12.04.2009";
    s.mainInstitutionName = "ÖRNEK DERSHANESİ";
    s.mainSortChoice = "TEVO Puanı";
  }

  template <class T>
  T* child(const char* name) const {
    return window->child<T>(name);
  }
  reports::ui::PreviewWindow* preview(const char* name) { return previews().window(name); }
};

}  // namespace reports_testing
