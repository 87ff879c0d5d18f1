#include "tevo_reports.h"

#include <QCoreApplication>
#include <QPushButton>

#include <iostream>
#include <random>

#include "app/ana.h"
#include "db/database.h"
#include "db/table.h"
#include "reports/ui/preview_windows.h"
#include "reports/ui/report_screens.h"
#include "reports/ui/tevo_report_panel.h"
#include "resident_memory.h"
#include "store/result_tables.h"
#include "timing.h"

namespace bench {

namespace {

std::string answerString(std::mt19937& random, bool key) {
  // A key holds only the five capital options; a candidate's string draws from eleven marks, the
  // last a blank. The 5 and 11 below must match the lengths of these strings.
  const char* const marks = key ? "ABCDE" : "ABCDEabcde ";
  std::string s(120, ' ');
  for (char& c : s) c = marks[random() % (key ? 5 : 11)];
  return s;
}

}  // namespace

bool writeTevoResults(const std::filesystem::path& folder, const std::string& exam, int rows,
                      std::string& error) {
  auto db = db::Database::open(folder / "sinav.mdb", &error);
  const std::string name = store::resultTableName(exam);
  if (!db || !store::createMainResultTable(*db, name)) return false;
  std::mt19937 random(12);
  db::Database::Transaction t(*db);
  auto keys = db->openTable("gecicicevap");
  // The key row has to exist already: it is edited in place, and an empty table ends the
  // preparation with the table's name as the error.
  if (!keys || !keys->moveFirst() || !keys->edit() ||
      !keys->set("sozel_a", answerString(random, true)) ||
      !keys->set("sayisal_a", answerString(random, true)) || !keys->update()) {
    error = "gecicicevap";
    return false;
  }
  auto table = db->openTable(name);
  const char* const names[] = {"AYŞE YILMAZ", "ÇAĞLA ŞEN", "İSMAİL ÖZTÜRK", "MEHMET KAYA",
                               "ZEYNEP DEMİR"};
  const char* const subjects[] = {"TUR", "MAT", "ITA", "COG", "TKU", "TYU",
                                  "GEL", "OGR", "REH", "PRO", "OGY", "OLC"};
  for (int i = 0; i < rows; ++i) {
    // With the call on the left of &&, each set still runs after an earlier failure while ok stays
    // false, so the row is not updated.
    bool ok = table->addNew();
    ok = table->set("s_no", exam) && ok;
    ok = table->set("E_Adi", std::string(names[i % 5]) + " " + std::to_string(i)) && ok;
    // The base makes the numbers eleven digits long and does not fit in 32 bits, hence the LL.
    ok = table->set("E_Grno", std::to_string(10000000000LL + i)) && ok;
    ok = table->set("E_Kit", std::string(1, "ABCDE"[i % 5])) && ok;
    for (const char* s : subjects) {
      ok = table->set(std::string("E_") + s + "D", static_cast<int>(random() % 15)) && ok;
      ok = table->set(std::string("E_") + s + "Y", static_cast<int>(random() % 5)) && ok;
    }
    for (const char* section : {"GY", "GK", "EB"}) {
      ok = table->set(std::string("E_") + section + "D", static_cast<int>(random() % 60)) && ok;
      ok = table->set(std::string("E_") + section + "Y", static_cast<int>(random() % 20)) && ok;
      // Dividing by 400 gives steps of 0.0025: the largest draw, 23999, becomes 59.9975.
      ok = table->set(std::string("E_") + section + "PUAN", (random() % 24000) / 400.0) && ok;
    }
    ok = table->set("E_TVPUAN", (random() % 72000) / 400.0) && ok;
    for (const char* rank : {"der_GYE", "der_GKU", "der_EBI", "der_TEV"}) {
      ok = table->set(rank, i + 1) && ok;
    }
    ok = table->set("E_CEVSOS", answerString(random, false)) && ok;
    ok = table->set("E_CEVFEN", answerString(random, false)) && ok;
    if (!ok || !table->update()) {
      error = table->lastError();
      return false;
    }
  }
  return t.commit();
}

bool measureTevoReports(app::Ana& ana, const std::string& exam, int rows) {
  store::WorkingState& state = ana.state();
  state.activeMode = store::Mode::Tevo;
  state.mainExamNumber = exam;
  state.mainExamDate = "12.04.2009";
  state.mainSortChoice = "TEVO Puanı";
  ana.runToolbarKey(QStringLiteral("karne"));
  auto* panel = ana.findChild<reports::ui::TevoReportPanel*>(QStringLiteral("Frame3"));
  bool ok = panel != nullptr;
  const struct {
    QPushButton* button;
    const char* window;
  } presses[] = {{panel ? panel->cards : nullptr, "PreKarne"},
                 {panel ? panel->list : nullptr, "PreListe1"}};
  for (const auto& p : presses) {
    if (!p.button) break;
    const long before = bench::residentKb();
    const double firstPage = bench::seconds([&] {
      p.button->click();
      QCoreApplication::processEvents();
    });
    reports::ui::PreviewWindows* previews = reports::ui::previewWindows(ana);
    reports::ui::PreviewWindow* preview = previews ? previews->window(p.window) : nullptr;
    if (!preview) {
      std::cerr << p.window << " did not open\n";
      ok = false;
      continue;
    }
    const long shown = bench::residentKb();
    std::cout << p.window << " (TEVO Puanı), " << rows << " candidates, "
              << preview->report().pageCount() << " pages\n"
              << "  first page from the button press: " << firstPage << " s (limit 1 s)\n"
              << "  memory: " << before / 1024 << " MB before the press, " << shown / 1024
              << " MB with the preview (limit " << bench::kPreviewLimitMb << " MB up to "
              << bench::kBoundedRows << " candidates)\n";
    bench::sayIfOver(firstPage >= 1, "first page");
    bench::sayIfOver(rows <= bench::kBoundedRows && shown / 1024 >= bench::kPreviewLimitMb,
                     "memory");
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  if (panel) panel->close->click();
  return ok;
}

}  // namespace bench
