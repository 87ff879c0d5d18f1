// Holds what the evaluations store to digests taken from an earlier build:
// a generated batch of sheets is evaluated in both modes, the TEVO stages in
// the orders an operator runs them, first evaluations and re-evaluations,
// and after each run every row of the results table and of ARGECICI (rowid
// and each value with its storage type, in stored order), the table's
// indexes in the order the database lists them, and the texts the run
// showed are digested. A change that makes the runs faster must leave all
// of it as it was.
//
// The batch comes from a generator of our own (bench::Random), not the
// standard library's distributions, so the digests hold on any toolchain.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "evaluation_fixture.h"
#include "scoring/lumora_evaluation.h"
#include "scoring/tevo_evaluation.h"
#include "sheet_batch.h"

namespace scoring_testing {
namespace {

constexpr long long kSheets = 20000;

// FNV-1a, 64 bits: enough to tell two tables apart, and the same on every
// machine for the same bytes.
class Digest {
 public:
  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= bytes[i];
      hash_ *= 1099511628211ULL;
    }
  }
  void add(std::string_view text) {
    const std::uint64_t size = text.size();
    add(&size, sizeof size);
    add(text.data(), text.size());
  }
  void add(std::int64_t number) { add(&number, sizeof number); }
  std::string hex() const {
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash_));
    return out;
  }

 private:
  std::uint64_t hash_ = 14695981039346656037ULL;
};

// Reads the file through a connection of its own, so that nothing of our
// database layer stands between the stored bytes and the digest.
class RawFile {
 public:
  explicit RawFile(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "cannot open " << file;
    }
  }
  ~RawFile() { sqlite3_close(db_); }

  void addRows(const std::string& table, Digest& digest) {
    std::string quoted = "\"";
    for (char c : table) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    quoted += '"';
    each("SELECT rowid, * FROM " + quoted + " ORDER BY rowid", "", [&](sqlite3_stmt* row) {
      for (int c = 0; c < sqlite3_column_count(row); ++c) {
        const int type = sqlite3_column_type(row, c);
        digest.add(static_cast<std::int64_t>(type));
        switch (type) {
          case SQLITE_INTEGER:
            digest.add(static_cast<std::int64_t>(sqlite3_column_int64(row, c)));
            break;
          case SQLITE_FLOAT: {
            const double d = sqlite3_column_double(row, c);
            std::int64_t bits;
            std::memcpy(&bits, &d, sizeof bits);
            digest.add(bits);
            break;
          }
          case SQLITE_TEXT:
          case SQLITE_BLOB:
            digest.add(std::string_view(static_cast<const char*>(sqlite3_column_blob(row, c)),
                                        static_cast<std::size_t>(sqlite3_column_bytes(row, c))));
            break;
          default:
            break;
        }
      }
    });
  }

  // The table's own entry and its indexes', in the order they are listed.
  void addSchema(const std::string& table, Digest& digest) {
    each("SELECT type, name, sql FROM sqlite_master WHERE tbl_name = ?1 ORDER BY rowid", table,
         [&](sqlite3_stmt* row) {
           for (int c = 0; c < 3; ++c) {
             const unsigned char* text = sqlite3_column_text(row, c);
             digest.add(text ? std::string_view(reinterpret_cast<const char*>(text)) : "<null>");
           }
         });
  }

 private:
  template <class Row>
  void each(const std::string& sql, const std::string& parameter, const Row& row) {
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db_);
    if (!parameter.empty()) {
      sqlite3_bind_text(stmt, 1, parameter.c_str(), -1, SQLITE_TRANSIENT);
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) row(stmt);
    sqlite3_finalize(stmt);
  }

  sqlite3* db_ = nullptr;
};

struct Step {
  const char* what;
  bool tevo;
  int stage;  // TEVO only
  const char* digest;
};

class ResultsDigestTest : public EvaluationTest {
 protected:
  void SetUp() override {
    folder.shipAll();
    bench::Random random(1);
    std::string error;
    ASSERT_TRUE(bench::addExam(folder.path(), "1", random, error)) << error;
    bench::writeReaderFile(folder.path(), "tevo", true, kSheets, random);
    bench::writeReaderFile(folder.path(), "lum", false, kSheets, random);
    ASSERT_TRUE(store::openStartupTables(folder.path(), open));
  }

  // Runs one step and digests what it left behind.
  std::string run(const Step& step) {
    state.activeMode = step.tevo ? store::Mode::Tevo : store::Mode::Lumora;
    state.examNumber(state.activeMode) = "1";
    state.evaluationStage = step.stage;
    console.inputs = {std::string(step.tevo ? "tevo" : "lum")};
    console.messages.clear();
    console.statuses.clear();
    console.prompts.clear();
    if (step.tevo) {
      evaluateMainExam(ctx);
    } else {
      evaluateCourseExam(ctx);
    }
    Digest digest;
    RawFile file(folder / (step.tevo ? store::kMainDatabaseFile : store::kCourseDatabaseFile));
    for (const char* table : {"arv1", "ARGECICI"}) {
      file.addSchema(table, digest);
      file.addRows(table, digest);
    }
    for (const auto* texts : {&console.messages, &console.statuses, &console.prompts}) {
      digest.add(static_cast<std::int64_t>(texts->size()));
      for (const std::string& text : *texts) digest.add(text);
    }
    return digest.hex();
  }
};

// Each step starts from what the steps before it left. Once both sections
// are scored and ranked the rows are the same whichever came first. The
// first second stage lists the indexes it builds again after E_Adi and
// Numara, and the evaluations after it keep that order: so a later first
// stage stores what the first one did under another index order.
TEST_F(ResultsDigestTest, EveryStoredValueAndMessageIsAsBefore) {
  const Step steps[] = {
      {"lumora, first evaluation", false, 0, "b713b53f8a77e07d"},
      {"lumora, re-evaluation", false, 0, "796efced9ecd0298"},
      {"tevo stage 0, first evaluation", true, 0, "1f20f5af45f67989"},
      {"tevo stage 2 after 0", true, 2, "7442f8de3463a258"},
      {"tevo stage 1, re-evaluation", true, 1, "ebdebdad056915fd"},
      {"tevo stage 3 after 1", true, 3, "7442f8de3463a258"},
      {"tevo stage 2 again", true, 2, "7442f8de3463a258"},
      {"tevo stage 0, re-evaluation", true, 0, "788baeedfefd393d"},
      {"tevo stage 2 after a re-evaluation", true, 2, "7442f8de3463a258"},
  };
  for (const Step& step : steps) EXPECT_EQ(run(step), step.digest) << step.what;
}

}  // namespace
}  // namespace scoring_testing
