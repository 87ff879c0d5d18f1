/*
 * Builds a program folder, starts the main window on it and fills arv7 with three ranked
 * candidates, so that a test can go straight to the report screens. The constructor installs the
 * screens first, then writes the results, and finally sets the exam, title and sort choice in the
 * window's state. Members are declared in the order they depend on each other: the window needs
 * the folder, and the prompt must outlive the window that is given its address.
 */
#pragma once
// A started main window with the report screens installed, the export
// prompt answered by script, and an evaluated TEVO exam 7 chosen.
#include <gtest/gtest.h>

#include "app/started_window.h"
#include "db/table.h"
#include "support/scripted_export_prompt.h"
#include "reports/ui/preview_windows.h"
#include "reports/ui/report_screens.h"
#include "store/result_tables.h"

namespace reports_ui_testing {

struct TevoReportWindow {
  app_testing::ProgramFolder program;
  testing_support::ScriptedExportPrompt prompt;
  app_testing::StartedWindow window{program.folder};
  app::Ana& ana = window.ana;

  TevoReportWindow() {
    reports_ui::installReportScreens(ana, &prompt);
    auto db = testing_support::openOrFail(program.folder / "sinav.mdb");
    EXPECT_TRUE(store::createMainResultTable(*db, "arv7"));
    auto t = db->openTable("arv7");
    const struct {
      const char *name, *number;
      int rank;
    } rows[] = {{"CEM", "30000000003", 1}, {"ALİ", "10000000001", 3}, {"BORA", "20000000002", 2}};
    for (const auto& r : rows) {
      // The chain stops at the first failing step, so a row is saved only if all its fields were
      // set. Scores fall as ranks rise: rank 1 gets 99, rank 3 gets 97.
      EXPECT_TRUE(t->addNew() && t->set("E_Adi", r.name) && t->set("E_Grno", r.number) &&
                  t->set("der_TEV", r.rank) && t->set("der_GYE", r.rank) &&
                  t->set("E_TVPUAN", 100 - r.rank) && t->update());
    }
    auto& s = ana.state();
    s.mainExamNumber = "7";
    s.mainExamDate = "12.04.2009";
    s.mainInstitutionName = "ÖRNEK DERSHANESİ";
    s.mainSortChoice = "TEVO Puanı";
  }

  template <class T>
  T* child(const char* name) const { return window.child<T>(name); }

  reports_ui::PreviewWindow* preview(const char* name) {
    return reports_ui::previewWindows(ana).window(name);
  }
};

}  // namespace reports_ui_testing
