// Evaluations whose writes fail on real faults: a database that fills up
// part way, a read-only file or folder, another program's lock. Each run
// ends with one message naming what could not be stored and why, never as
// complete, and leaves the results table exactly as it was before the run.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "evaluation_fixture.h"
#include "scoring/lumora_evaluation.h"
#include "scoring/tevo_evaluation.h"
#include "store/startup_tables.h"
#include "support/real_faults.h"

namespace {

using scoring_testing::EvaluationTest;
using scoring_testing::lumoraLine;
using scoring_testing::tevoLine;
using testing_support::HeldLock;
using testing_support::storedRows;
using Texts = std::vector<std::string>;

const std::string kResultsFull = "Sonuç tablosuna yazılamadı: disk dolu.";
const std::string kSheetsFull = "Okunan kağıtlar tablosuna yazılamadı: disk dolu.";
const std::string kAgain =
    "Bu sınav daha önceden değerlendirilmiş.\rTekrar değerlendirmek için Tamam'ı vazgeçmek için "
    "İptal'i tıklatın.";

// Answers that differ from sheet to sheet, so that rows and ranks differ.
std::string answers(int sheet, int length) {
  // The start depends on sheet mod 6 and the step on sheet mod 5, so the texts repeat only after
  // 30 sheets. Sheet 1 starts at 7 % 6 = 1 and steps by 2, giving "BD BD "; sheet 0 runs through
  // "ABCDE ". The sixth character is a blank, so unanswered questions occur too.
  std::string out;
  for (int q = 0; q < length; ++q) out += "ABCDE "[(sheet * 7 + q * (sheet % 5 + 1)) % 6];
  return out;
}

class WriteFailureTest : public EvaluationTest {
 protected:
  // The exam numbers set here return in the names of the results tables the tests read, arv7 and
  // arv3, and in the s_no of each constants and key row. Changing one means changing all of them.
  void SetUp() override {
    EvaluationTest::SetUp();
    state.mainExamNumber = "7";
    state.courseExamNumber = "3";
    add(*open.main.constants, {{"s_no", "7"},
                               {"dy", 4},
                               {"aoobp", 90},
                               {"turss", 30},
                               {"matss", 30},
                               {"itass", 25},
                               {"cogss", 20},
                               {"tkuss", 5},
                               {"tyuss", 10},
                               {"gelss", 12},
                               {"ogrss", 30},
                               {"rehss", 18},
                               {"pross", 12},
                               {"ogyss", 30},
                               {"olcss", 18}});
    // The keys come from the same generator as the sheets, so some sheets match them: TEVO sheet 1
    // has exactly the sozel_a text, and Lumora sheet 3 the course key's.
    add(*open.main.keys,
        {{"s_no", "7"}, {"sozel_a", answers(1, 120)}, {"sayisal_a", answers(2, 120)}});
    add(*open.course.constants, {{"s_no", "3"}, {"dy", 4}, {"SOZ_SAP", 2}, {"Ders1", "FİZİK"}});
    add(*open.course.keys, {{"s_no", "3"}, {"sozel_a", answers(3, 100)}});
  }

  void writeTevo(const std::string& name, int sheets) {
    Texts lines;
    for (int i = 0; i < sheets; ++i) {
      lines.push_back(tevoLine("ADAY " + std::to_string(i), std::to_string(10000 + i),
                               answers(i, 120), answers(i + 3, 120)));
    }
    writeReader(name, lines);
  }
  void writeLumora(const std::string& name, int sheets) {
    Texts lines;
    for (int i = 0; i < sheets; ++i) {
      lines.push_back(lumoraLine("ÖĞRENCİ " + std::to_string(i), std::to_string(i % 4 + 1),
                                 std::to_string(i), "A", answers(i, 100)));
    }
    writeReader(name, lines);
  }

  // Resetting the console first drops the messages and statuses of the previous run, so what a
  // test reads afterwards belongs to this run alone. The file name has to be queued after the
  // reset, or it would be lost with the rest.
  void runTevo(int stage, const std::string& file) {
    console = {};
    state.evaluationStage = stage;
    console.inputs.push_back(file);
    scoring::evaluateMainExam(ctx);
  }
  void runLumora(const std::string& file) {
    console = {};
    console.inputs.push_back(file);
    scoring::evaluateCourseExam(ctx);
  }

  // The limit of the main or the course database, raised page by page from
  // its size until `run` completes. Every run short of that must fail with
  // one of `messages`, end without saying it completed and leave the
  // results table as it was. Returns the messages the failures showed and,
  // in `duringRanks`, whether one of them came while ranking.
  std::set<std::string> raiseLimitUntilComplete(db::Database& db, const std::string& results,
                                                const std::function<void()>& run,
                                                const std::string& question, bool& duringRanks) {
    // Read once before the loop, so each failed run is compared with the state before the first
    // one and small changes cannot add up unnoticed over many limits.
    const auto before = storedRows(db.file(), results);
    std::set<std::string> shown;
    duringRanks = false;
    // The first limit is the present size, which leaves the file no room to grow. Each further
    // page lets the run get a little further before it fails, so the fault visits different
    // writes, from the early ones to the last.
    for (long long limit = testing_support::pageCount(db);; ++limit) {
      testing_support::limitPages(db, limit);
      run();
      Texts failures = console.messages;
      // A repeated evaluation asks its question before it writes, and the question is recorded as
      // a message as well. Only a leading one is taken out: {question, disk full} becomes {disk
      // full}, and a question alone counts as a completed run.
      if (!question.empty() && !failures.empty() && failures.front() == question) {
        failures.erase(failures.begin());
      }
      if (failures.empty()) break;
      SCOPED_TRACE("limit " + std::to_string(limit));
      // These are EXPECT checks because googletest's ASSERT macros need a function that returns
      // void. Reading failures[0] is still valid, since an empty list has already left the loop.
      EXPECT_EQ(failures.size(), 1u);
      EXPECT_TRUE(failures[0] == kResultsFull || failures[0] == kSheetsFull) << failures[0];
      shown.insert(failures[0]);
      EXPECT_NE(console.lastStatus(), "Tamamlandı.");
      EXPECT_NE(console.lastStatus(), "Değerlendirme işlemi tamamlandı. ");
      EXPECT_EQ(storedRows(db.file(), results), before);
      // Reached only by failed runs, so a ranking status seen here means that the run got as far
      // as ranking and failed after it began. The flag stays set once any limit has shown this.
      for (const std::string& status : console.statuses) {
        duringRanks = duringRanks || status == "Sıralama yapılıyor...";
      }
      // Stops the search if no limit is ever enough, and also after the first failed check, which
      // would otherwise repeat for every following page.
      if (limit > 10000 || ::testing::Test::HasFailure()) break;
    }
    // Both ways out of the loop pass here, so later work on this connection is not held to the
    // last small limit.
    testing_support::limitPages(db, 1073741823);
    return shown;
  }
};

TEST_F(WriteFailureTest, AFirstTevoStageOnAFillingDiskLeavesTheEarlierResults) {
  writeTevo("few", 5);
  // Five results are stored first, so that the failed runs have earlier rows to preserve. The run
  // that completes must replace them: the table then holds 300 rows, not 305.
  runTevo(0, "few");
  ASSERT_TRUE(console.messages.empty()) << console.messages[0];
  writeTevo("many", 300);
  bool duringRanks = false;
  const auto shown = raiseLimitUntilComplete(
      *open.main.db, "arv7", [&] { runTevo(0, "many"); }, "", duringRanks);
  EXPECT_TRUE(shown.count(kResultsFull)) << "the disk fills while the sheets are scored";
  EXPECT_EQ(column(*open.main.db, "arv7", "E_Adi").size(), 300u) << "enough room completes";
}

TEST_F(WriteFailureTest, ASecondTevoStageOnAFillingDiskLeavesTheFirstStagesResults) {
  writeTevo("sheets", 300);
  runTevo(0, "sheets");
  ASSERT_TRUE(console.messages.empty()) << console.messages[0];
  bool duringRanks = false;
  // Stage 2 works on the results that stage 0 stored for the same 300 sheets, so the rows compared
  // after each failure are the first stage's.
  const auto shown = raiseLimitUntilComplete(
      *open.main.db, "arv7", [&] { runTevo(2, "sheets"); }, "", duringRanks);
  EXPECT_TRUE(shown.count(kResultsFull));
  EXPECT_TRUE(duringRanks) << "the standard scores and ranks also meet the full disk";
  EXPECT_EQ(column(*open.main.db, "arv7", "der_TEV").size(), 300u);
  EXPECT_EQ(console.lastStatus(), "Tamamlandı.");
}

TEST_F(WriteFailureTest, ALumoraRunOnAFillingDiskLeavesTheEarlierResults) {
  state.activeMode = store::Mode::Lumora;
  writeLumora("few", 5);
  runLumora("few");
  ASSERT_TRUE(console.messages.empty()) << console.messages[0];
  writeLumora("many", 300);
  bool duringRanks = false;
  // The run on "few" has already filled arv3, so each of these runs asks kAgain first and the
  // helper has to set it aside.
  const auto shown = raiseLimitUntilComplete(
      *open.course.db, "arv3", [&] { runLumora("many"); }, kAgain, duringRanks);
  EXPECT_TRUE(shown.count(kResultsFull));
  EXPECT_EQ(console.lastStatus(), "Değerlendirme işlemi tamamlandı. ");
}

TEST_F(WriteFailureTest, AReadOnlyFileOrFolderEndsTheRunWithItsReason) {
  writeTevo("sheets", 20);
  runTevo(0, "sheets");
  ASSERT_TRUE(console.messages.empty());
  writeTevo("other", 30);
  const struct {
    const char* name;
    bool folderOnly;
    std::string message;
  } cases[] = {
      {"read-only file", false, "Okunan kağıtlar tablosuna yazılamadı: dosya salt okunur."},
      {"read-only folder", true, "Okunan kağıtlar tablosuna yazılamadı: klasöre yazılamıyor."},
  };
  const auto file = folder / store::kMainDatabaseFile;
  const auto results = storedRows(file, "arv7");
  const auto sheets = storedRows(file, "ARGECICI");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The databases are closed before the permissions change and opened again under them, so the
      // run works on connections made while writing was already barred. They are closed once more
      // before readOnly goes out of scope at the end of the block.
      store::closeDatabases(open);
      const testing_support::ReadOnly readOnly(c.folderOnly ? folder.path() : file);
      ASSERT_TRUE(store::openStartupTables(folder.path(), open));
      runTevo(0, "other");
      EXPECT_EQ(console.messages, Texts{c.message});
      EXPECT_EQ(console.lastStatus(), "");
      store::closeDatabases(open);
    }
    // The file "other" has 30 sheets against the 20 stored, so even a partly stored run would show
    // in one of the two tables.
    EXPECT_EQ(storedRows(file, "arv7"), results);
    EXPECT_EQ(storedRows(file, "ARGECICI"), sheets);
    ASSERT_TRUE(store::openStartupTables(folder.path(), open));
  }
}

TEST_F(WriteFailureTest, AnotherProgramsLockIsReportedOnceWithinSeconds) {
  const std::string busy =
      "Okunan kağıtlar tablosuna yazılamadı: veritabanı başka bir program tarafından "
      "kullanılıyor.";
  writeTevo("sheets", 300);
  runTevo(0, "sheets");
  writeLumora("sheets", 300);
  runLumora("sheets");
  for (bool tevo : {true, false}) {
    SCOPED_TRACE(tevo ? "TEVO" : "Lumora");
    db::Database& db = *open.mode(tevo).db;
    const std::string table = tevo ? "arv7" : "arv3";
    const auto before = storedRows(db.file(), table);
    // Held to the end of this pass, so the comparison below reads the table while the lock is
    // still in place, and the next pass starts without it.
    const HeldLock lock(db.file(), HeldLock::Kind::Write);
    const auto start = std::chrono::steady_clock::now();
    if (tevo) {
      runTevo(0, "sheets");
    } else {
      runLumora("sheets");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // Both tables already hold results, but only the Lumora run asks before evaluating again;
    // TEVO's first stage goes straight to the write that fails.
    const Texts expected = tevo ? Texts{busy} : Texts{kAgain, busy};
    EXPECT_EQ(console.messages, expected);
    EXPECT_EQ(storedRows(db.file(), table), before);
  }
}

}  // namespace
