/*
 * Builds the setting for the Lumora report tests, from the results in the database to a running
 * main window. writeResults fills the results table of an exam in lum.mdb, and ReportWindow lets a
 * callback do so before it starts the window on that folder. It then installs the report screens
 * with a scripted export prompt and fills the working state. The exam number in that state and the
 * one given to writeResults must lead to the same table name, or the lists find no results.
 */
#pragma once
// A program folder with an evaluated Lumora exam, and a main window started
// on it with the report screens installed.
#include <QApplication>
#include <stdexcept>

#include "app/started_window.h"
#include "db/table.h"
#include "reports/ui/preview_windows.h"
#include "reports/ui/report_screens.h"
#include "store/result_tables.h"
#include "support/scripted_export_prompt.h"

namespace reports_testing {

struct Result {
  const char* name;
  const char* group;
  const char* number;
  double right, wrong, net, score;
  int rank, groupRank;
};

// Results of exam `exam` in the folder's lum.mdb; `index` false leaves the
// table without its indexes.
inline void writeResults(testing_support::TempFolder& folder, const std::string& exam,
                         const std::vector<Result>& results, bool indexes = true) {
  auto db = testing_support::openOrFail(folder / "lum.mdb");
  const std::string name = store::resultTableName(exam);
  if (indexes) {
    // An ASSERT here returns only from this function; the calling test goes on.
    ASSERT_TRUE(store::createCourseResultTable(*db, name));
  } else {
    db::TableDef def = store::courseResultTableDef(name);
    def.indexes.clear();
    ASSERT_TRUE(db->appendTable(def));
  }
  auto table = db->openTable(name);
  ASSERT_TRUE(table);
  // All rows go in under one transaction, and a failed ASSERT in the loop returns before the
  // commit.
  db::Database::Transaction t(*db);
  for (const Result& r : results) {
    ASSERT_TRUE(table->addNew());
    EXPECT_TRUE(table->set("E_Adi", r.name));
    EXPECT_TRUE(table->set("E_Grno", r.group));
    EXPECT_TRUE(table->set("E_DERNO", r.number));
    EXPECT_TRUE(table->set("E_SD", r.right));
    EXPECT_TRUE(table->set("E_SY", r.wrong));
    EXPECT_TRUE(table->set("E_SN", r.net));
    EXPECT_TRUE(table->set("E_SOSPUAN", r.score));
    EXPECT_TRUE(table->set("der_sos", r.rank));
    EXPECT_TRUE(table->set("gder_sos", r.groupRank));
    ASSERT_TRUE(table->update());
  }
  ASSERT_TRUE(t.commit());
}

// The figures agree with each other: net is right minus a quarter of wrong, and score is four
// times net. ZEYNEP KAYA has 18 - 2 / 4 = 17.5 and 17.5 * 4 = 70. The rows stand in rank order,
// and the last number ranks within the group.
inline std::vector<Result> sampleResults() {
  return {
      {"ZEYNEP KAYA", "2", "20101", 18, 2, 17.5, 70, 1, 1},
      {"ALİ VELİ", "1", "10102", 15, 4, 14, 56, 2, 1},
      {"ÇAĞLA ŞEN", "1", "10103", 12.0, 5, 10.75, 43, 3, 2},
      {"MEHMET ÖZ", "2", "20104", 9, 8, 7, 28, 4, 2},
      {"AYŞE YILMAZ", "1", "10105", 7, 6, 5.5, 22, 5, 3},
  };
}

// Members are destroyed in reverse order, so the window goes before the prompt and the folder it
// uses.
struct ReportWindow {
  app_testing::ProgramFolder program;
  testing_support::ScriptedExportPrompt prompt;
  std::unique_ptr<app_testing::StartedWindow> window;

  // Starts the window after `prepare` has written into the folder.
  template <class Prepare>
  explicit ReportWindow(Prepare prepare) {
    prepare(program.folder);
    window = std::make_unique<app_testing::StartedWindow>(program.folder);
    reports::ui::installReportScreens(window->ana, &prompt);
    store::WorkingState& s = window->ana.state();
    s.activeMode = store::Mode::Lumora;
    s.courseExamNumber = " 7 ";
    s.courseInstitutionName = "DENEME KOLEJİ";
    s.courseName = "MATEMATİK";
    s.courseExamDate = "12.04.2009";
    s.courseSortChoice = "Adı Soyadı";
    // The main exam's values differ from the course's, so a Lumora report that printed the wrong
    // ones would show it.
    s.mainInstitutionName = "TEVO KURUMU";
    s.mainExamDate = "01.01.2001";
  }
  ReportWindow()
      : ReportWindow(
            [](testing_support::TempFolder& f) { writeResults(f, " 7 ", sampleResults()); }) {}

  app::Ana& ana() { return window->ana; }
  testing_support::ScriptedConsole& console() { return window->dialogs; }
  reports::ui::PreviewWindows& previews() {
    reports::ui::PreviewWindows* previews = reports::ui::previewWindows(window->ana);
    // Stops with a clear error instead of returning a reference through a null pointer.
    if (previews == nullptr) throw std::logic_error("the report screens are not installed");
    return *previews;
  }
  // Opens the named preview; nullptr when it did not open.
  reports::ui::PreviewWindow* openPreview(const std::string& name) {
    previews().open(name);
    // Also returns a window that was already open under this name, so a result does not prove a
    // new opening.
    return previews().window(name);
  }
};

}  // namespace reports_testing
