// Measures the TEVO and Lumora evaluations headless, against a baseline of
// reading the same reader file and inserting one row per sheet.
//
//   bench_evaluation --generate N [--folder DIR] [--seed S] [--repeat K]
//       builds a program folder (DIR, or a temporary one removed afterwards)
//       with an exam and reader files of N sheets, then runs a Lumora
//       evaluation, a TEVO stage 0 followed by stage 2, and both baselines;
//       K times over (default 1), reporting the fastest time of each, since
//       on a shared machine the slower runs measure the neighbours.
//   bench_evaluation --folder DIR --file NAME --mode tevo|lumora --exam NUMBER [--stage S]
//       runs one evaluation on the folder's own databases (they are written
//       to) and reader file NAME.dat, and the mode's baseline in a fresh
//       database beside it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "baseline.h"
#include "bench_console.h"
#include "scoring/course_evaluation.h"
#include "scoring/tevo_evaluation.h"
#include "sheet_batch.h"
#include "timing.h"
#include "store/result_tables.h"
#include "store/startup_tables.h"

namespace {

namespace fs = std::filesystem;
using bench::seconds;

void report(const char* what, long long sheets, double secs) {
  std::printf("%-34s %9.3f s %12.0f sheets/s\n", what, secs, secs > 0 ? sheets / secs : 0.0);
}

double peakRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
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
    if (auto db = db::Database::create(file)) {
      long long inserted = 0;
      result[0] = seconds(
          [&] { inserted = bench::insertSheetsIntoFreshTable(*db, tevo, readerFile, "arvbaseline"); });
      result[1] = static_cast<double>(inserted);
      db->close();
    }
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

int generated(long long sheets, fs::path folder, unsigned seed, int repeat) {
  const bool temporary = folder.empty();
  if (temporary) {
    folder = fs::temp_directory_path() / ("bench-evaluation-" + std::to_string(std::random_device{}()));
  }
  fs::create_directories(folder);
  std::mt19937 random(seed);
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
    const auto fastest = [&](double& best, double secs) {
      if (best < 0 || secs < best) best = secs;
    };
    long long baseRows = 0;
    double lumoraBase = -1, lumora = -1, tevoBase = -1, first = -1, second = -1;
    for (int round = 0; round < repeat; ++round) {
      fastest(lumoraBase, baseline(folder, false, folder / "lum.dat", baseRows));
      fastest(lumora, seconds([&] { ok = run.evaluate(false, "1", 0, "lum") && ok; }));
      ok = ok && baseRows == sheets && rowCount(*run.open.course.db, "arv1") == sheets;
      // Counting read the whole table into the cache the run had given back.
      run.open.course.db->releaseMemory();
      fastest(tevoBase, baseline(folder, true, folder / "tevo.dat", baseRows));
      fastest(first, seconds([&] { ok = run.evaluate(true, "1", 0, "tevo") && ok; }));
      fastest(second, seconds([&] { ok = run.evaluate(true, "1", 2, "tevo") && ok; }));
      ok = ok && baseRows == sheets && rowCount(*run.open.main.db, "arv1") == sheets;
      run.open.main.db->releaseMemory();
    }
    report("lumora baseline (read + insert)", sheets, lumoraBase);
    report("lumora evaluation", sheets, lumora);
    std::printf("%-34s %9.2f x baseline\n", "", lumora / lumoraBase);
    report("tevo baseline (read + insert)", sheets, tevoBase);
    report("tevo stage 0", sheets, first);
    report("tevo stage 2 (standard score, ranks)", sheets, second);
    report("tevo stages 0 + 2", sheets, first + second);
    std::printf("%-34s %9.2f x baseline\n", "", (first + second) / tevoBase);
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
               "usage: bench_evaluation --generate N [--folder DIR] [--seed S] [--repeat K]\n"
               "       bench_evaluation --folder DIR --file NAME --mode tevo|lumora --exam NUMBER "
               "[--stage S]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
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
    const int rounds = repeat.empty() ? 1 : std::atoi(repeat.c_str());
    if (rounds <= 0) return usage();
    return generated(sheets, option("folder"), seed.empty() ? 1u : std::stoul(seed), rounds);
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
