// Measures the item analyses headless on generated results tables:
//
//   bench_item_analysis [--lumora N] [--tevo N] [--tevo-groups N] [--seed S] [--folder DIR]
//
// Lumora: N results rows (100 questions, 30 groups, booklets A..E), the
// overall and the per-group analysis. TEVO: N results rows for the overall
// analysis, and --tevo-groups candidates for the per-group one, which
// writes 240 rows per candidate. Defaults 100000, 100000 and 10000.
//
// Each analysis runs in a child process of its own, once on a quarter of
// the rows and once on all of them, so that the peak memory of each run is
// its own and shows what grows with the rows. Before each analysis the
// child reads the fields the analysis reads from every results row, which
// fills the page cache as the analysis would, so that the peak memory
// beyond it is the analysis's own: the counts of its frequency rows, and
// the page cache of the rows it writes (at most 32 MB per database).
//
// Each analysis is held against a baseline in the same run: the rows it
// wrote, added again through the same layer in one transaction to a fresh
// table of the frequency table's layout with its index. The ratio of the
// two is printed.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "../bench_console.h"
#include "../peak_memory.h"
#include "../sheet_batch.h"
#include "../timing.h"
#include "db/table.h"
#include "reports/item_frequencies.h"
#include "store/file_size_limit.h"
#include "store/result_tables.h"
#include "store/startup_tables.h"

namespace {

namespace fs = std::filesystem;
using bench::peakRssMegabytes;

std::string randomAnswers(std::mt19937& random, int count) {
  // Mostly options, in both cases as the scorer marks right and wrong
  // answers, with blanks and a few invalid marks.
  static const char kMarks[] = "ABCDEabcde  *";
  std::uniform_int_distribution<int> mark(0, sizeof kMarks - 2);
  std::string out;
  for (int i = 0; i < count; ++i) out.push_back(kMarks[mark(random)]);
  return out;
}

std::string letter(std::mt19937& random) {
  return std::string(1, static_cast<char>('A' + std::uniform_int_distribution<int>(0, 4)(random)));
}

bool check(bool ok, const char* what) {
  if (!ok) std::fprintf(stderr, "cannot %s\n", what);
  return ok;
}

// Results table `name` of `rows` rows in the mode's layout.
bool addResults(db::Database& db, bool tevo, const std::string& name, long long rows,
                std::mt19937& random) {
  const bool created =
      tevo ? store::createMainResultTable(db, name) : store::createCourseResultTable(db, name);
  if (!check(created, "create a results table")) return false;
  auto table = db.openTable(name);
  db::Database::Transaction unit(db);
  for (long long r = 0; r < rows; ++r) {
    bool ok = table->addNew() && table->set("s_no", db::Value("1"));
    if (tevo) {
      ok = ok && table->set("E_Grno", db::Value(std::to_string(10000000000LL + r))) &&
           table->set("E_Kit", db::Value(letter(random))) &&
           table->set("E_KitFen", db::Value(letter(random))) &&
           table->set("E_CEVSOS", db::Value(randomAnswers(random, 120))) &&
           table->set("E_CEVFEN", db::Value(randomAnswers(random, 120)));
    } else {
      ok = ok && table->set("E_Grno", db::Value(std::to_string(101 + r % 30))) &&
           table->set("E_KT", db::Value(letter(random))) &&
           table->set("E_CEVSOS", db::Value(randomAnswers(random, 100)));
    }
    if (!check(ok && table->update(), "add a results row")) return false;
  }
  return check(unit.commit(), "store the results rows");
}

struct Analysis {
  const char* name;
  bool tevo;
  bool perGroup;
  const char* exam;
  long long rows;
};

// Runs `work` in a child process; whether it returned true.
bool inChild(const std::function<bool()>& work) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    const bool ok = work();
    std::fflush(stdout);
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The baseline's seconds for the rows of `frequency`, or -1 when it cannot
// run. The rows are read back in stored order as they are added; the time
// of reading them alone is taken off, so that what is left is the adding.
double baselineSeconds(db::Database& db, db::Table& frequency) {
  const std::string copy = frequency.name() + "_baseline";
  if (db.hasTable(copy) && !check(db.dropTable(copy), "drop the baseline table")) return -1;
  if (!check(db.appendTable({copy, db.fields(frequency.name()), {}}), "make the baseline table")) {
    return -1;
  }
  for (const db::IndexDef& index : db.indexes(frequency.name())) {
    if (!check(db.appendIndex(copy, index), "index the baseline table")) return -1;
  }
  auto target = db.openTable(copy);
  std::vector<int> fields(frequency.fields().size());
  std::iota(fields.begin(), fields.end(), 0);
  bool ok = true;
  const double reading = bench::seconds(
      [&] { ok = frequency.scanStoredOrder(fields, [](const std::vector<db::Value>&) {}); });
  const double both = bench::seconds([&] {
    db::Database::Transaction unit(db);
    ok = ok && frequency.scanStoredOrder(fields, [&](const std::vector<db::Value>& row) {
      ok = ok && target->addNew();
      for (std::size_t f = 0; ok && f < row.size(); ++f) {
        ok = target->set(static_cast<int>(f), row[f]);
      }
      ok = ok && target->update();
    });
    ok = ok && unit.commit();
  });
  target.reset();
  return check(ok && db.dropTable(copy), "add the baseline rows") ? both - reading : -1;
}

// One analysis: its time, the frequency rows it wrote and its peak memory.
bool measure(const fs::path& folder, const Analysis& a, const std::string& exam, long long rows) {
  return inChild([&] {
    store::OpenDatabases open;
    store::WorkingState state;
    bench::BenchConsole console;
    if (!check(store::openStartupTables(folder, open), "open the databases")) return false;
    std::mt19937 random(7);
    state.activeMode = a.tevo ? store::Mode::Tevo : store::Mode::Lumora;
    state.examNumber(state.activeMode) = exam;
    state.courseName = "FİZİK";
    state.courseQuestionCount = "100";
    for (auto& key : state.mainAnswerKeys) key = randomAnswers(random, 120);
    for (auto& key : state.courseAnswerKeys) key = randomAnswers(random, 100);
    reports::AnalysisContext ctx{open, state, console, [] {}, [] {}};
    reports::GroupKeyList keys;
    {
      auto results = open.mode(a.tevo).db->openTable(store::resultTableName(exam));
      if (!check(results != nullptr, "open the results")) return false;
      const char* fields[] = {"E_Grno", a.tevo ? "E_Kit" : "E_KT", "E_CEVSOS",
                              a.tevo ? "E_KitFen" : "E_KT", a.tevo ? "E_CEVFEN" : "E_CEVSOS"};
      std::size_t characters = 0;
      for (results->moveFirst(); !results->eof(); results->moveNext()) {
        for (const char* f : fields) characters += results->get(f).text().size();
      }
      if (!check(characters > 0, "read the results")) return false;
    }
    const double before = peakRssMegabytes();
    const double secs = bench::seconds([&] {
      if (a.perGroup) {
        a.tevo ? reports::buildGroupItemFrequencies(ctx, keys)
               : reports::buildCourseGroupItemFrequencies(ctx, keys);
      } else {
        a.tevo ? reports::buildItemFrequencies(ctx) : reports::buildCourseItemFrequencies(ctx);
      }
    });
    store::ModeTables& tables = open.mode(a.tevo);
    db::Table& frequency = *(a.perGroup ? tables.groupFrequency : tables.frequency);
    const long long written = frequency.recordCount();
    std::printf(
        "%-17s %7lld results %7.3f s %9lld rows  peak RSS %5.1f MB, %5.1f MB after reading\n",
        a.name, rows, secs, written, peakRssMegabytes(), before);
    for (const std::string& m : console.messages) std::printf("  message: %s\n", m.c_str());
    if (!state.analysisSucceeded || !console.messages.empty()) return false;
    const double baseline = baselineSeconds(*tables.db, frequency);
    if (baseline <= 0) return false;
    std::printf("%-17s baseline %7.3f s, ratio %.2fx\n", "", baseline, secs / baseline);
    return true;
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  store::ignoreFileSizeSignal();
  long long lumora = 100000, tevo = 100000, tevoGroups = 10000;
  unsigned seed = 1;
  fs::path folder;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const char* value = argv[i + 1];
    if (option == "--lumora") {
      lumora = std::atoll(value);
    } else if (option == "--tevo") {
      tevo = std::atoll(value);
    } else if (option == "--tevo-groups") {
      tevoGroups = std::atoll(value);
    } else if (option == "--seed") {
      seed = static_cast<unsigned>(std::atoll(value));
    } else if (option == "--folder") {
      folder = value;
    } else {
      std::fprintf(stderr, "unknown option %s\n", option.c_str());
      return 2;
    }
  }
  const bool temporary = folder.empty();
  if (temporary) {
    folder = fs::temp_directory_path() /
             ("bench-item-analysis-" + std::to_string(std::random_device{}()));
  }
  fs::create_directories(folder);
  std::string error;
  if (!bench::shipDatabases(folder, error)) {
    std::fprintf(stderr, "cannot prepare %s: %s\n", folder.string().c_str(), error.c_str());
    return 1;
  }
  const Analysis analyses[] = {
      {"lumora overall", false, false, "1", lumora},
      {"lumora per group", false, true, "1", lumora},
      {"tevo overall", true, false, "1", tevo},
      {"tevo per group", true, true, "2", tevoGroups},
  };
  // Generated in a child too, so that the page cache filled by writing the
  // results does not count in the peak memory the analyses inherit.
  bool ok = inChild([&] {
    std::mt19937 random(seed);
    auto main = db::Database::open(folder / "sinav.mdb");
    auto course = db::Database::open(folder / "lum.mdb");
    if (!check(main && course, "open the databases")) return false;
    // Each exam's results, and a quarter of them under the number with "q".
    const auto exam = [&](db::Database& db, bool isTevo, const char* number, long long rows) {
      return addResults(db, isTevo, store::resultTableName(number), rows, random) &&
             addResults(db, isTevo, store::resultTableName(std::string(number) + "q"), rows / 4,
                        random);
    };
    return exam(*course, false, "1", lumora) && exam(*main, true, "1", tevo) &&
           exam(*main, true, "2", tevoGroups);
  });
  for (const Analysis& a : analyses) {
    ok = ok && measure(folder, a, std::string(a.exam) + "q", a.rows / 4);
    ok = ok && measure(folder, a, a.exam, a.rows);
  }
  if (temporary) fs::remove_all(folder);
  if (!ok) std::fprintf(stderr, "an analysis did not complete\n");
  return ok ? 0 : 1;
}
