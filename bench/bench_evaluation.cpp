// Measures the TEVO and Lumora evaluations headless, as the main window runs
// them (the window's events are processed on every row), against a baseline
// of reading the same reader file and inserting one row per sheet.
//
//   bench_evaluation --generate N [--folder DIR] [--seed S] [--repeat K] [--kind first|again|both]
//       builds a program folder (DIR, or a temporary one removed afterwards)
//       with an exam and reader files of N sheets, then runs K rounds
//       (default 5) of a Lumora evaluation and a TEVO stage 0 followed by
//       stage 2, each with its baseline. A first evaluation finds no results
//       table; a re-evaluation finds the rows of the round before and
//       replaces them. The ratio of each round is reported as the median
//       and the spread of the rounds of each kind (default both).
//   bench_evaluation --folder DIR --file NAME --mode tevo|lumora --exam NUMBER [--stage S]
//       runs one evaluation on the folder's own databases (they are written
//       to) and reader file NAME.dat, and the mode's baseline in a fresh
//       database beside it.
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "baseline.h"
#include "bench_console.h"
#include "peak_memory.h"
#include "scoring/lumora_evaluation.h"
#include "scoring/tevo_evaluation.h"
#include "sheet_batch.h"
#include "store/file_size_limit.h"
#include "store/result_tables.h"
#include "store/startup_tables.h"
#include "timing.h"

namespace {

namespace fs = std::filesystem;
using bench::peakRssMegabytes;
using bench::seconds;

void report(const char* what, long long sheets, double secs) {
  std::printf("%-34s %9.3f s %12.0f sheets/s\n", what, secs, secs > 0 ? sheets / secs : 0.0);
}

long long rowCount(db::Database& db, const std::string& table) {
  auto t = db.openTable(table);
  return t ? t->recordCount() : -1;
}

struct Run {
  fs::path folder;
  store::OpenDatabases open;
  store::WorkingState state;
  bench::BenchConsole console;
  scoring::EvaluationContext ctx{folder, open, state, console, [] {}};

  explicit Run(fs::path f) : folder(std::move(f)) {}

  bool evaluate(bool tevo, const std::string& exam, int stage, const std::string& file) {
    state.activeMode = tevo ? store::Mode::Tevo : store::Mode::Lumora;
    state.examNumber(state.activeMode) = exam;
    state.evaluationStage = stage;
    console.inputs = {file};
    const std::size_t shown = console.messages.size();
    if (tevo) {
      scoring::evaluateMainExam(ctx);
    } else {
      scoring::evaluateCourseExam(ctx);
    }
    for (std::size_t m = shown; m < console.messages.size(); ++m) {
      std::string text = console.messages[m];
      for (char& c : text) {
        if (c == '\r') c = ' ';
      }
      std::printf("  message: %s\n", text.c_str());
    }
    return console.messages.size() == shown;
  }
};

// The baseline in a database of its own, so that the folder's files get no
// table they did not have, and in a child process, so that its page cache
// does not count in the evaluations' peak memory.
double baseline(const fs::path& folder, bool tevo, const fs::path& readerFile, long long& rows) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    close(pipeEnds[0]);
    const fs::path file = folder / (tevo ? "baseline-tevo.mdb" : "baseline-lumora.mdb");
    fs::remove(file);
    double result[2] = {-1, 0};
    auto db = db::Database::create(file);
    if (db && bench::createBaselineTable(*db, tevo, "arvbaseline")) {
      long long inserted = 0;
      result[0] =
          seconds([&] { inserted = bench::insertSheets(*db, tevo, readerFile, "arvbaseline"); });
      result[1] = static_cast<double>(inserted);
    }
    if (db) db->close();
    fs::remove(file);
    const ssize_t written = write(pipeEnds[1], result, sizeof result);
    _exit(written == static_cast<ssize_t>(sizeof result) ? 0 : 1);
  }
  close(pipeEnds[1]);
  double result[2] = {-1, 0};
  const ssize_t got = read(pipeEnds[0], result, sizeof result);
  close(pipeEnds[0]);
  waitpid(child, nullptr, 0);
  if (got != static_cast<ssize_t>(sizeof result)) return -1;
  rows = static_cast<long long>(result[1]);
  return result[0];
}

// One round of both modes: a baseline and an evaluation each, the TEVO
// stages timed in the same round so that their sum is one whole run.
struct Round {
  double lumoraBase = -1, lumora = -1, tevoBase = -1, stage0 = -1, stage2 = -1;
  double lumoraRatio() const { return lumora / lumoraBase; }
  double tevoRatio() const { return (stage0 + stage2) / tevoBase; }
};

struct Spread {
  double median, low, high;
};

Spread spreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

void reportRounds(const char* kind, const std::vector<Round>& rounds) {
  if (rounds.empty()) return;
  std::vector<double> lumora, lumoraRatio, tevo, tevoRatio;
  for (const Round& r : rounds) {
    lumora.push_back(r.lumora);
    lumoraRatio.push_back(r.lumoraRatio());
    tevo.push_back(r.stage0 + r.stage2);
    tevoRatio.push_back(r.tevoRatio());
  }
  const auto line = [](const char* what, const Spread& s, const char* unit) {
    std::printf("  %-28s median %7.3f%s  (%.3f .. %.3f)\n", what, s.median, unit, s.low, s.high);
  };
  std::printf("%s, %zu rounds:\n", kind, rounds.size());
  line("lumora evaluation", spreadOf(lumora), " s");
  line("lumora ratio to baseline", spreadOf(lumoraRatio), " x");
  line("tevo stages 0 + 2", spreadOf(tevo), " s");
  line("tevo ratio to baseline", spreadOf(tevoRatio), " x");
}

int generated(long long sheets, fs::path folder, unsigned seed, int repeat, bool first,
              bool again) {
  const bool temporary = folder.empty();
  if (temporary) {
    folder =
        fs::temp_directory_path() / ("bench-evaluation-" + std::to_string(std::random_device{}()));
  }
  fs::create_directories(folder);
  bench::Random random(seed);
  std::string error;
  if (!bench::shipDatabases(folder, error) || !bench::addExam(folder, "1", random, error)) {
    std::fprintf(stderr, "cannot prepare %s: %s\n", folder.string().c_str(), error.c_str());
    return 1;
  }
  bench::writeReaderFile(folder, "tevo", true, sheets, random);
  bench::writeReaderFile(folder, "lum", false, sheets, random);
  std::printf("%lld sheets in %s\n", sheets, folder.string().c_str());

  bool ok = true;
  {
    Run run(folder);
    if (!store::openStartupTables(folder, run.open)) {
      std::fprintf(stderr, "cannot open the databases of %s\n", folder.string().c_str());
      return 1;
    }
    const auto checkRows = [&](db::Database& db, long long baseRows) {
      const long long stored = rowCount(db, "arv1");
      if (baseRows != sheets || stored != sheets) {
        std::fprintf(stderr, "%lld sheets, %lld baseline rows, %lld results rows\n", sheets,
                     baseRows, stored);
        ok = false;
      }
      // Counting read the whole table into the cache the run had given back.
      db.releaseMemory();
    };
    // A first evaluation needs the exam's results table gone; dropping it
    // is not part of the run. The last run's recordset holds the table.
    const auto forget = [&](db::Database& db) {
      run.open.results.reset();
      if (db.hasTable("arv1") && !db.dropTable("arv1")) {
        std::fprintf(stderr, "cannot drop the results table: %s\n", db.lastError().c_str());
        ok = false;
      }
    };
    const auto round = [&](bool firstEvaluation) {
      Round r;
      long long baseRows = 0;
      if (firstEvaluation) forget(*run.open.course.db);
      r.lumoraBase = baseline(folder, false, folder / "lum.dat", baseRows);
      r.lumora = seconds([&] { ok = run.evaluate(false, "1", 0, "lum") && ok; });
      checkRows(*run.open.course.db, baseRows);
      if (firstEvaluation) forget(*run.open.main.db);
      r.tevoBase = baseline(folder, true, folder / "tevo.dat", baseRows);
      r.stage0 = seconds([&] { ok = run.evaluate(true, "1", 0, "tevo") && ok; });
      r.stage2 = seconds([&] { ok = run.evaluate(true, "1", 2, "tevo") && ok; });
      checkRows(*run.open.main.db, baseRows);
      return r;
    };
    std::vector<Round> firstRounds, againRounds;
    for (int k = 0; k < repeat && ok; ++k) {
      // The first round of all evaluates afresh whatever was asked for, so
      // that the re-evaluations have rows to replace.
      if (first || k == 0) {
        Round r = round(true);
        if (first) firstRounds.push_back(r);
      }
      if (again) againRounds.push_back(round(false));
    }
    reportRounds("first evaluation", firstRounds);
    reportRounds("re-evaluation", againRounds);
  }
  std::printf("peak RSS %.1f MB\n", peakRssMegabytes());
  if (temporary) fs::remove_all(folder);
  if (!ok) std::fprintf(stderr, "an evaluation did not score every sheet\n");
  return ok ? 0 : 1;
}

int given(const fs::path& folder, const std::string& file, bool tevo, const std::string& exam,
          int stage) {
  Run run(folder);
  if (!store::openStartupTables(folder, run.open)) {
    std::fprintf(stderr, "cannot open the databases of %s\n", folder.string().c_str());
    return 1;
  }
  long long rows = 0;
  const double base = baseline(folder, tevo, folder / (file + ".dat"), rows);
  report(tevo ? "tevo baseline (read + insert)" : "lumora baseline (read + insert)", rows, base);
  const double secs = seconds([&] { run.evaluate(tevo, exam, stage, file); });
  const std::string what = tevo ? "tevo stage " + std::to_string(stage) : "lumora evaluation";
  report(what.c_str(), rows, secs);
  std::printf("%-34s %9.2f x baseline\n", "", secs / base);
  std::printf("peak RSS %.1f MB\n", peakRssMegabytes());
  return 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: bench_evaluation --generate N [--folder DIR] [--seed S] [--repeat K] "
               "[--kind first|again|both]\n"
               "       bench_evaluation --folder DIR --file NAME --mode tevo|lumora --exam NUMBER "
               "[--stage S]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  store::ignoreFileSizeSignal();
  // The window's console processes the pending events on every row; the
  // benchmark's does the same, so it needs an application object.
  QCoreApplication application(argc, argv);
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name.rfind("--", 0) != 0) return usage();
    options[name.substr(2)] = argv[i + 1];
  }
  if (argc % 2 == 0) return usage();
  const auto option = [&](const char* name) {
    auto it = options.find(name);
    return it == options.end() ? std::string() : it->second;
  };
  if (!option("generate").empty()) {
    const long long sheets = std::atoll(option("generate").c_str());
    if (sheets <= 0) return usage();
    const std::string seed = option("seed");
    const std::string repeat = option("repeat");
    const int rounds = repeat.empty() ? 5 : std::atoi(repeat.c_str());
    const std::string kind = option("kind").empty() ? "both" : option("kind");
    if (rounds <= 0 || (kind != "first" && kind != "again" && kind != "both")) return usage();
    return generated(sheets, option("folder"), seed.empty() ? 1u : std::stoul(seed), rounds,
                     kind != "again", kind != "first");
  }
  const std::string mode = option("mode");
  if (option("folder").empty() || option("file").empty() || option("exam").empty() ||
      (mode != "tevo" && mode != "lumora")) {
    return usage();
  }
  const std::string stage = option("stage");
  return given(option("folder"), option("file"), mode == "tevo", option("exam"),
               stage.empty() ? 0 : std::atoi(stage.c_str()));
}
