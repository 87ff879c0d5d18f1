// The report benchmark: a Lumora list of many rows, from the press of the
// panel's "&Liste" button to its first page on screen, with the memory the
// process holds while the preview is open, then the whole list as a PDF,
// with the memory sampled while it is written.
#include <QApplication>
#include <QPushButton>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "app/ana.h"
#include "bench_console.h"
#include "db/table.h"
#include "kit/application_setup.h"
#include "reports/lumora_list_order.h"
#include "reports/ui/lumora_report_panel.h"
#include "reports/ui/page_painter.h"
#include "reports/ui/preview_windows.h"
#include "reports/ui/report_screens.h"
#include "resident_memory.h"
#include "sheet_batch.h"
#include "store/file_size_limit.h"
#include "store/result_tables.h"
#include "tevo_reports.h"
#include "timing.h"

namespace {

// A student number fills the five characters of E_DERNO; past 100,000 rows
// the numbers come round again, which the table allows (its index on them is
// not unique).
// Writing a list's pages grows with its rows and nothing else; below
// 10,000 rows the writer's own start dwarfs the rows.
constexpr double kPdfPer10kLimit = 2;
// Shorter lists still have their PDF figure printed, but it is not held to the limit.
constexpr int kPdfLimitFromRows = 10000;

// Pads with leading zeros to five digits: 42 gives 00042, and so does 100042. The remainder has at
// most five digits, so the pad length cannot go below zero as long as i is not negative.
std::string studentNumber(int i) {
  std::string digits = std::to_string(i % 100000);
  digits.insert(0, 5 - digits.size(), '0');
  return digits;
}

// Fills the Lumora results table of exam 1 with made-up rows, straight through the table layer and
// without an evaluation. The folder must already hold lum.mdb. The database and table handles are
// local, so they are gone before main starts the window on the same folder.
bool writeResults(const std::filesystem::path& folder, int rows, std::string& error) {
  auto db = db::Database::open(folder / "lum.mdb", &error);
  if (!db || !store::createCourseResultTable(*db, store::resultTableName("1"))) return false;
  auto table = db->openTable(store::resultTableName("1"));
  // A fixed seed gives the same marks on every run, so that timings compare like with like.
  std::mt19937 random(7);
  const char* names[] = {"AYŞE YILMAZ", "ÇAĞLA ŞEN", "İSMAİL ÖZTÜRK", "MEHMET KAYA",
                         "ZEYNEP DEMİR"};
  db::Database::Transaction t(*db);
  for (int i = 0; i < rows; ++i) {
    // Right and wrong together never pass 40: with 39 right, wrong is 0 or 1.
    const int right = static_cast<int>(random() % 40),
              wrong = static_cast<int>(random() % (41 - right));
    // Each wrong answer takes off a quarter: 10 right and 30 wrong give 2.5, stored below with a
    // score of 6.25. The net can be negative, down to -10.
    const double net = right - wrong / 4.0;
    // The row number makes each name distinct. Groups run from 1 to 20 in turn, and both rankings
    // follow row order, not the net: row 45 gets group 6, overall rank 46 and group rank 3.
    const bool set = table->addNew() &&
                     table->set("E_Adi", std::string(names[i % 5]) + " " + std::to_string(i)) &&
                     table->set("E_Grno", std::to_string(1 + i % 20)) &&
                     table->set("E_DERNO", studentNumber(i)) && table->set("E_SD", right) &&
                     table->set("E_SY", wrong) && table->set("E_SN", net) &&
                     table->set("E_SOSPUAN", net * 2.5) && table->set("der_sos", i + 1) &&
                     table->set("gder_sos", i / 20 + 1);
    // Returning here leaves the transaction uncommitted.
    if (!set || !table->update()) {
      error = table->lastError();
      return false;
    }
  }
  return t.commit();
}

}  // namespace

int main(int argc, char* argv[]) {
  store::ignoreFileSizeSignal();
  // Qt picks its platform when the application object is made, so this has to come before it. A
  // platform already set in the environment is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
  if (rows < 0 || rows > 1000000) {
    std::cerr << "usage: bench_reports [ROWS]   (0 to 1000000, default 10000)\n";
    return 2;
  }
  QApplication application(argc, argv);
  kit::setUpApplication(application);
  // The process id keeps runs going on at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("bench_reports_" + std::to_string(QCoreApplication::applicationPid()));
  std::filesystem::create_directories(folder);
  std::string error;
  bench::Random random(1);
  // The order matters: the databases must be in the folder before the exam and the results are
  // added to them, and the chain stops at the first step that fails.
  if (!bench::shipDatabases(folder, error) || !bench::addExam(folder, "1", random, error) ||
      !writeResults(folder, rows, error) || !bench::writeTevoResults(folder, "1", rows, error)) {
    std::cerr << "preparing the folder failed: " << error << '\n';
    return 1;
  }

  // Set to 1 by a PDF that was not written or by failed TEVO reports; a figure over its limit
  // leaves it as it is.
  int status = 0;
  {
    // The block ends before the folder is removed, so the window is destroyed first. The console
    // is declared ahead of the window that points to it, and so outlives it.
    bench::BenchConsole console;
    app::Ana ana(&console);
    bench::CancelledExportPrompt prompt;
    reports::ui::installReportScreens(ana, &prompt);
    if (!ana.start(folder)) return 1;
    store::WorkingState& state = ana.state();
    state.activeMode = store::Mode::Lumora;
    state.courseExamNumber = "1";
    state.courseSortChoice = "Adı Soyadı";

    for (const char* choice : {"Adı Soyadı", "Grup No"}) {
      state.courseSortChoice = choice;
      ana.runToolbarKey(QStringLiteral("karne"));
      auto* panel = ana.findChild<reports::ui::LumoraReportPanel*>(QStringLiteral("Frame9"));
      // Taken with the panel already open, so the growth up to the next reading belongs to the
      // list and its preview.
      const long before = bench::residentKb();
      // Events are processed inside the timed part because painting waits for them; the click
      // alone would leave out the first page.
      const double firstPage = bench::seconds([&] {
        panel->list->click();
        QCoreApplication::processEvents();
      });
      const char* window = reports::lumoraListWindow(state, false);
      reports::ui::PreviewWindows* previews = reports::ui::previewWindows(ana);
      reports::ui::PreviewWindow* preview = previews ? previews->window(window) : nullptr;
      // The console answers message boxes by itself, so a recorded message is the only trace of a
      // list that was refused.
      if (!preview || !console.messages.empty()) {
        std::cerr << "the preview did not open\n";
        return 1;
      }
      const long shown = bench::residentKb();

      std::atomic<bool> writing{true};
      // Starting from the memory already held keeps the reported growth from going below zero.
      // Only the sampler writes to it while the PDF is made, so its separate load and store lose
      // no value.
      std::atomic<long> peak{shown};
      std::thread sampler([&] {
        while (writing) {
          peak = std::max(peak.load(), bench::residentKb());
          // A rise that comes and goes between two samples is not seen.
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
      });
      bool written = false;
      const double pdf = bench::seconds([&] {
        written = reports::ui::writePdf(preview->report(), folder / "liste.pdf", &error);
      });
      // The sampler runs until this flag falls, and it must be joined before the peak is read and
      // before the thread object goes out of scope.
      writing = false;
      sampler.join();

      // Scaled so that lists of different lengths compare: 3 s for 20,000 rows is 1.5 s. An empty
      // list counts as 0.
      const double pdfPer10k = rows > 0 ? pdf * 10000 / rows : 0;
      std::cout << window << " (" << choice << "), " << rows << " rows, "
                << preview->report().pageCount() << " pages\n"
                << "  first page from the button press: " << firstPage << " s (limit 1 s)\n"
                << "  memory: " << before / 1024 << " MB before the press, " << shown / 1024
                << " MB with the preview (limit " << bench::kPreviewLimitMb << " MB up to "
                << bench::kBoundedRows << " rows)\n"
                << "  whole PDF: " << pdf << " s, " << pdfPer10k << " s per 10,000 rows (limit "
                << kPdfPer10kLimit << " s from " << kPdfLimitFromRows << " rows), "
                << std::filesystem::file_size(folder / "liste.pdf") / 1024 << " kB; memory peak "
                << peak / 1024 << " MB while it was written (+" << (peak - shown) / 1024
                << " MB)\n";
      bench::sayIfOver(firstPage >= 1, "first page");
      // The memory limit applies only up to kBoundedRows, and to whole megabytes, rounded down.
      bench::sayIfOver(rows <= bench::kBoundedRows && shown / 1024 >= bench::kPreviewLimitMb,
                       "memory");
      bench::sayIfOver(rows >= kPdfLimitFromRows && pdfPer10k >= kPdfPer10kLimit,
                       "PDF per 10,000 rows");
      if (!written) status = 1;
      preview->close();
      panel->close->click();
      // The closed window goes now, so that the next preview starts from
      // the memory held without it.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
    // Uses the same running window, after both Lumora lists, and the TEVO results written for exam
    // 1 during preparation.
    if (!bench::measureTevoReports(ana, "1", rows)) status = 1;
  }
  std::filesystem::remove_all(folder);
  return status;
}
