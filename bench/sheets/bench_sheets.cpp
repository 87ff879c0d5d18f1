// Measures the review's reader-file import, its write-back and the opening
// of its grid view on generated batches, against the evaluation benchmark's
// baseline for the same file: reading it and inserting one row per sheet,
// in one transaction, into a fresh table with the mode's results layout.
//
//   bench_sheets --generate N [--folder DIR] [--repeat K]
//       builds a program folder (DIR, or a temporary one removed afterwards)
//       with reader files of N sheets per mode and reports, per mode, the
//       fastest of K rounds of each step and the process's memory.
#include <QApplication>
#include <QTableView>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "baseline.h"
#include "db/database.h"
#include "sheet_batch.h"
#include "sheets/reader_transfer.h"
#include "sheets/sheet_grid.h"
#include "sheets/ui/sheet_grid_window.h"
#include "store/file_size_limit.h"
#include "store/working_state.h"
#include "timing.h"

namespace {

namespace fs = std::filesystem;
using bench::seconds;

// The resident memory now, in megabytes.
double residentMegabytes() {
  // Linux only: the second field of statm counts resident pages, so 25600 pages of 4096 bytes come
  // out as 100 MB. If the file cannot be read, the result is 0.
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1048576.0);
}

// Lets the grid window run with nobody to answer it. Messages get Ok and are counted, so that
// measure can fail a round in which one appeared; input boxes return no value and are not counted.
class SilentDialogs : public store::ModalDialogs {
 public:
  int shown = 0;
  store::Answer message(const std::string&, store::Buttons, store::Icon,
                        const std::string&) override {
    ++shown;
    return store::Answer::Ok;
  }
  std::optional<std::string> input(const std::string&, const std::string&,
                                   const std::string&) override {
    return std::nullopt;
  }
};

struct Figures {
  double baseline = -1, import = -1, writeBack = -1, gridRows = -1, gridWindow = -1;
  double memoryAfterImport = 0, memoryAfterWriteBack = 0;
  void keep(double& best, double secs) {
    if (best < 0 || secs < best) best = secs;
  }
};

bool measure(const fs::path& folder, bool tevo, long long sheets, int repeat, Figures& f) {
  const store::Mode mode = tevo ? store::Mode::Tevo : store::Mode::Lumora;
  const fs::path reader = folder / (tevo ? "tevo.dat" : "lum.dat");
  const fs::path database = folder / (tevo ? "sinav.mdb" : "lum.mdb");
  for (int round = 0; round < repeat; ++round) {
    {
      const fs::path scratch = folder / "baseline.mdb";
      fs::remove(scratch);
      auto db = db::Database::create(scratch);
      if (!db || !bench::createBaselineTable(*db, tevo, "arvbaseline")) return false;
      long long rows = 0;
      f.keep(f.baseline,
             seconds([&] { rows = bench::insertSheets(*db, tevo, reader, "arvbaseline"); }));
      db->close();
      fs::remove(scratch);
      if (rows != sheets) return false;
    }
    auto db = db::Database::open(database);
    auto table = db ? db->openDynaset("ARGECICI") : nullptr;
    if (!table) return false;
    sheets::ImportResult result;
    f.keep(f.import,
           seconds([&] { result = sheets::importReaderFile(mode, *db, *table, reader); }));
    if (result.outcome != sheets::ImportOutcome::Imported || result.rows != sheets) return false;
    f.memoryAfterImport = residentMegabytes();
    const fs::path written = folder / "written.dat";
    bool ok = false;
    f.keep(f.writeBack, seconds([&] { ok = sheets::writeBackReaderFile(mode, *table, written); }));
    if (!ok || static_cast<long long>(fs::file_size(written)) != sheets * (tevo ? 274 : 131)) {
      return false;
    }
    f.memoryAfterWriteBack = residentMegabytes();
    // What a view shows first: a screenful of rows.
    f.keep(f.gridRows, seconds([&] {
             sheets::SheetGrid grid(mode);
             grid.open(database);
             for (int row = 0; row < 40; ++row) {
               for (int c = 0; c < grid.columnCount(); ++c) grid.cell(row, c);
             }
           }));
    store::WorkingState state;
    state.gridRowPosition = sheets / 2;
    SilentDialogs dialogs;
    f.keep(f.gridWindow, seconds([&] {
             sheets::ui::SheetGridWindow window(mode, database, state, dialogs, nullptr);
             window.show();
             window.grid()->repaint();
             QCoreApplication::processEvents();
           }));
    if (dialogs.shown != 0) return false;
  }
  return true;
}

void report(const char* mode, long long sheets, const Figures& f) {
  std::printf("%s, %lld sheets\n", mode, sheets);
  std::printf("  %-32s %8.3f s\n", "baseline (read + insert)", f.baseline);
  // The ratio compares the fastest import with the fastest baseline, which may come from different
  // rounds.
  std::printf("  %-32s %8.3f s  %5.2f x baseline\n", "import into ARGECICI", f.import,
              f.import / f.baseline);
  std::printf("  %-32s %8.3f s\n", "write-back", f.writeBack);
  std::printf("  %-32s %8.3f s\n", "grid rows, first screenful", f.gridRows);
  std::printf("  %-32s %8.3f s\n", "grid window opened and shown", f.gridWindow);
  std::printf("  %-32s %8.1f MB after import, %.1f MB after write-back\n", "resident memory",
              f.memoryAfterImport, f.memoryAfterWriteBack);
}

}  // namespace

int main(int argc, char** argv) {
  store::ignoreFileSizeSignal();
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) options[std::string(argv[i]).substr(2)] = argv[i + 1];
  const long long sheets = options.count("generate") ? std::atoll(options["generate"].c_str()) : 0;
  const int repeat = options.count("repeat") ? std::atoi(options["repeat"].c_str()) : 1;
  if (sheets <= 0 || repeat <= 0 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: bench_sheets --generate N [--folder DIR] [--repeat K]\n");
    return 2;
  }
  const bool temporary = options["folder"].empty();
  const fs::path folder = temporary ? fs::temp_directory_path() /
                                          ("bench-sheets-" + std::to_string(std::random_device{}()))
                                    : fs::path(options["folder"]);
  fs::create_directories(folder);
  std::string error;
  if (!bench::shipDatabases(folder, error)) {
    std::fprintf(stderr, "cannot prepare %s: %s\n", folder.string().c_str(), error.c_str());
    return 1;
  }
  bench::Random random(1);
  bench::writeReaderFile(folder, "tevo", true, sheets, random);
  bench::writeReaderFile(folder, "lum", false, sheets, random);
  bool ok = true;
  for (const bool tevo : {true, false}) {
    Figures f;
    if (!measure(folder, tevo, sheets, repeat, f)) {
      std::fprintf(stderr, "%s: a step did not handle every sheet\n", tevo ? "tevo" : "lumora");
      ok = false;
      continue;
    }
    report(tevo ? "tevo" : "lumora", sheets, f);
  }
  if (temporary) fs::remove_all(folder);
  return ok ? 0 : 1;
}
