#include "scoring/tevo_evaluation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "scoring/answer_test.h"
#include "scoring/evaluation_steps.h"
#include "scoring/ranking.h"
#include "scoring/reader_file.h"
#include "scoring/subject_ranges.h"
#include "store/result_tables.h"
#include "text/utf8.h"

namespace scoring {

namespace {

// Section 1 holds the first six subjects, section 2 the last six, each in
// the order of its question ranges.
constexpr int kSubjects = 2 * kSubjectCount;
constexpr const char* kSubjectCodes[kSubjects] = {"TUR", "MAT", "ITA", "COG", "TKU", "TYU",
                                                  "GEL", "OGR", "REH", "PRO", "OGY", "OLC"};
constexpr const char* kCountFields[kSubjects] = {"turss", "matss", "itass", "cogss",
                                                 "tkuss", "tyuss", "gelss", "ogrss",
                                                 "rehss", "pross", "ogyss", "olcss"};

struct SheetFields {
  explicit SheetFields(const db::Table& t)
      : name(t.fieldIndex("E_Adi")),
        number(t.fieldIndex("E_Grno")),
        booklet(t.fieldIndex("E_Kit")),
        section1(t.fieldIndex("E_CevSos")),
        section2(t.fieldIndex("E_CevFen")) {}
  int name, number, booklet, section1, section2;
};

struct ResultFields {
  explicit ResultFields(const db::Table& t)
      : examNumber(t.fieldIndex("s_no")),
        name(t.fieldIndex("E_Adi")),
        number(t.fieldIndex("E_Grno")),
        booklet1(t.fieldIndex("E_Kit")),
        booklet2(t.fieldIndex("E_KitFen")),
        gyRight(t.fieldIndex("E_GYD")),
        gyWrong(t.fieldIndex("E_GYY")),
        gkRight(t.fieldIndex("E_GKD")),
        gkWrong(t.fieldIndex("E_GKY")),
        ebRight(t.fieldIndex("E_EBD")),
        ebWrong(t.fieldIndex("E_EBY")),
        gyScore(t.fieldIndex("E_GYPUAN")),
        gkScore(t.fieldIndex("E_GKPUAN")),
        ebScore(t.fieldIndex("E_EBPUAN")),
        weighted(t.fieldIndex("E_ASP")),
        marked1(t.fieldIndex("E_CEVSOS")),
        marked2(t.fieldIndex("E_CEVFEN")) {
    for (int s = 0; s < kSubjects; ++s) {
      const std::string prefix = std::string("E_") + kSubjectCodes[s];
      right[s] = t.fieldIndex(prefix + "D");
      wrong[s] = t.fieldIndex(prefix + "Y");
      net[s] = t.fieldIndex(prefix + "N");
    }
  }
  int examNumber, name, number, booklet1, booklet2;
  int gyRight, gyWrong, gkRight, gkWrong, ebRight, ebWrong;
  int gyScore, gkScore, ebScore, weighted, marked1, marked2;
  std::array<int, kSubjects> right{}, wrong{}, net{};
};

struct BookletKeys {
  std::u32string section1;
  std::u32string section2;
};

AnswerTally sum(const std::array<AnswerTally, kSubjects>& subjects, int from, int to) {
  AnswerTally total;
  for (int s = from; s < to; ++s) {
    total.right += subjects[s].right;
    total.wrong += subjects[s].wrong;
  }
  return total;
}

class MainEvaluation {
 public:
  explicit MainEvaluation(EvaluationContext& ctx)
      : ctx_(ctx), state_(ctx.state), console_(ctx.console), stage_(ctx.state.evaluationStage) {}

  // NotStored when a write failed; the run then says it did not complete.
  Step run() {
    console_.setStatus("");
    if (!readConstants()) {
      ctx_.openConstantsWindow();
      return Step::Stopped;
    }
    const auto file = askReaderFile(ctx_, "");
    if (!file) return Step::Stopped;
    if (const Step opened = openTables(); opened != Step::Done) return opened;
    db::Database& db = *ctx_.open.main.db;
    db::Table& sheets = *ctx_.open.main.sheets;
    const SheetFields fields(sheets);
    MainSheetLine line;
    const Step transferred =
        transferSheets(ctx_, db, sheets, *file, kMainLineWidth, [&](std::string_view text) {
          if (!cutMainSheetLine(text, line)) return true;
          return sheets.addNew() && sheets.set(fields.name, db::Value(line.name)) &&
                 sheets.set(fields.number, db::Value(line.number)) &&
                 sheets.set(fields.booklet, db::Value(line.booklet)) &&
                 sheets.set(fields.section1, db::Value(line.section1)) &&
                 sheets.set(fields.section2, db::Value(line.section2)) && sheets.update();
        });
    if (transferred != Step::Done) return transferred;

    console_.setStatus("Değerlendiriliyor....");
    db::Table& results = *ctx_.open.results;
    if (!findKeyRow(ctx_.open.main.keys.get(), state_.mainExamNumber)) {
      console_.message(kKeysMissingMessage);
      if (stage_ < 2) return Step::Stopped;
      db::Database::Transaction unit(db);
      const Step ranked = computeStandardScoresAndRanks(db, results, state_.topWeightedScore,
                                                        state_.transferCount, console_);
      return ranked == Step::Done ? commit(unit, db, Step::Stopped)
                                  : endUnit(unit, db, ranked);
    }
    readKeys(*ctx_.open.main.keys);

    // Emptying, scoring and ranking are one unit, so that a stopped run
    // leaves the results of the previous evaluation as they were.
    db::Database::Transaction unit(db);
    if (stage_ < 2 && !results.removeAll()) {
      return endUnit(unit, db, Step::NotStored);
    }
    if (const Step scored = scoreSheets(sheets, results); scored != Step::Done) {
      return endUnit(unit, db, scored);
    }
    if (stage_ >= 2) {
      const Step ranked = computeStandardScoresAndRanks(db, results, state_.topWeightedScore,
                                                        state_.transferCount, console_);
      if (ranked != Step::Done) return endUnit(unit, db, ranked);
    }
    const Step committed = commit(unit, db, Step::Done);
    if (committed == Step::Done) unknownBooklets_.report(console_, state_.lineBreak);
    return committed;
  }

 private:
  enum class Outcome { Stored, Skipped, Stop, NotStored };

  // Rolls the unit back; a failed write's message follows the rollback, so
  // that the file is not held while the operator reads it.
  Step endUnit(db::Database::Transaction& unit, db::Database& db, Step step) {
    if (step != Step::NotStored) return step;
    const db::Fault fault = db.fault();
    unit.rollback();
    return writeFailed(console_, kResultsNotStored, fault);
  }
  Step commit(db::Database::Transaction& unit, db::Database& db, Step step) {
    if (unit.commit()) return step;
    return writeFailed(console_, kResultsNotStored, db.fault());
  }

  bool readConstants() {
    db::Table* constants = ctx_.open.main.constants.get();
    if (!findConstantsRow(constants, state_.mainExamNumber, ctx_)) return false;
    const auto top = numberOf(constants->get("aoobp"));
    state_.topWeightedScore = top.value_or(0);
    if (!top || *top <= 0) {
      console_.message("En Yüksek ASP değerini kontrol edin!" + state_.lineBreak +
                       "Değeri girdikten sonra tekrar değerlendirin.");
      return false;
    }
    state_.penaltyDivisor = wholeNumberOf(constants->get("dy"));
    std::array<int, kSubjectCount> counts1{}, counts2{};
    for (int s = 0; s < kSubjects; ++s) {
      const int count = wholeNumberOf(constants->get(kCountFields[s]));
      (s < kSubjectCount ? counts1[s] : counts2[s - kSubjectCount]) = count;
    }
    ranges1_.emplace(counts1);
    ranges2_.emplace(counts2);
    return true;
  }

  // The results table, created on the exam's first evaluation and brought
  // up to date otherwise, each as one unit. Stopped or NotStored, after its
  // message, when it or ARGECICI cannot be had.
  Step openTables() {
    store::ModeTables& mode = ctx_.open.main;
    std::unique_ptr<db::Table> table;
    if (mode.db) {
      db::Database& db = *mode.db;
      const std::string name = store::resultTableName(state_.mainExamNumber);
      db::Database::Transaction unit(db);
      const bool exists = db.hasTable(name);
      const bool ready = exists ? store::ensureResultBookletFields(db, name) &&
                                      store::ensureNumaraIndex(db, name)
                                : store::createMainResultTable(db, name);
      if (!ready || !unit.commit()) {
        const db::Fault fault = db.fault();
        unit.rollback();
        return writeFailed(console_, exists ? kResultsNotStored : kResultsNotCreated, fault);
      }
      table = db.openTable(name);
    }
    if (!table) {
      console_.message(kResultsTableFailedMessage);
      return Step::Stopped;
    }
    ctx_.open.results = std::move(table);
    if (!mode.sheets) {
      console_.message("Okunan kağıtlar tablosu açılamadı.");
      return Step::Stopped;
    }
    return Step::Done;
  }

  // Read once: nothing can change the keys while the menus stay locked.
  void readKeys(db::Table& keys) {
    for (int b = 0; b < 5; ++b) {
      const std::string letter(1, static_cast<char>('a' + b));
      keys_[b].section1 = text::toU32(keys.get("sozel_" + letter).text());
      keys_[b].section2 = text::toU32(keys.get("sayisal_" + letter).text());
    }
  }

  Step scoreSheets(db::Table& sheets, db::Table& results) {
    const SheetFields in(sheets);
    const ResultFields out(results);
    if (stage_ >= 2) results.setIndex("Numara");
    RowProgress progress(console_, state_.transferCount);
    for (sheets.moveFirst(); !sheets.eof(); sheets.moveNext()) {
      if (!progress.next()) return Step::Stopped;
      switch (scoreSheet(sheets, in, results, out)) {
        case Outcome::Stop:
          console_.message(faultyKeyMessage(state_.lineBreak));
          return Step::Stopped;
        case Outcome::NotStored:
          return Step::NotStored;
        case Outcome::Stored:
        case Outcome::Skipped:
          break;
      }
    }
    return Step::Done;
  }

  Outcome scoreSheet(db::Table& sheets, const SheetFields& in, db::Table& results,
                     const ResultFields& out) {
    // Stages 0 and 3 score Eğitim Bilimleri, stages 1 and 2 the first section.
    const bool second = stage_ == 0 || stage_ == 3;
    const std::string booklet = sheets.get(in.booklet).text();
    const int keyIndex = bookletKey(booklet);
    std::u32string_view key;
    if (keyIndex >= 0) key = second ? keys_[keyIndex].section2 : keys_[keyIndex].section1;
    answersOf(sheets.get(second ? in.section2 : in.section1), answers_);
    scoreSection(key, answers_, kSectionQuestions, second ? &*ranges2_ : &*ranges1_, score_);
    if (score_.stopped()) return Outcome::Stop;

    std::array<AnswerTally, kSubjects> subjects{};
    std::copy(score_.tally.begin(), score_.tally.end(),
              subjects.begin() + (second ? kSubjectCount : 0));
    const AnswerTally gy = sum(subjects, 0, 2);
    const AnswerTally gk = sum(subjects, 2, kSubjectCount);
    const AnswerTally eb = sum(subjects, kSubjectCount, kSubjects);

    std::string candidate = sheets.get(in.number).text();
    if (stage_ >= 2) {
      while (!results.seek(db::Value(candidate))) {
        const std::string typed =
            console_
                .input(sheets.get(in.name).text() + " " + candidate + state_.lineBreak +
                       "Lütfen doğru numarayı giriniz")
                .value_or("");
        if (typed.empty()) return Outcome::Skipped;
        candidate = typed;
      }
      if (!results.edit()) return Outcome::NotStored;
    } else if (!results.addNew()) {
      return Outcome::NotStored;
    }

    bool stored = true;
    const auto set = [&](int field, const db::Value& value) {
      stored = results.set(field, value) && stored;
    };
    const auto setCount = [&set](int field, int count) { set(field, db::Value(count)); };
    // The section a stage does not score is stored as one blank.
    const std::string blank = " ";
    const std::string& marked = score_.marked.empty() ? blank : score_.marked;

    // A second stage finds the row by these, so they mostly hold their
    // values already; rewriting a value would cost its index an update.
    const auto setChanged = [&](int field, const db::Value& value) {
      if (!(results.get(field) == value)) set(field, value);
    };
    setChanged(out.examNumber, db::Value(state_.mainExamNumber));
    setChanged(out.name, sheets.get(in.name));
    setChanged(out.number, db::Value(candidate));
    if (stage_ != 3) {
      setCount(out.gyRight, gy.right);
      setCount(out.gyWrong, gy.wrong);
      setCount(out.gkRight, gk.right);
      setCount(out.gkWrong, gk.wrong);
      for (int s = 0; s < kSubjectCount; ++s) {
        setCount(out.right[s], subjects[s].right);
        setCount(out.wrong[s], subjects[s].wrong);
      }
      set(out.marked1, db::Value(second ? blank : marked));
    }
    if (stage_ != 2) {
      setCount(out.ebRight, eb.right);
      setCount(out.ebWrong, eb.wrong);
      for (int s = kSubjectCount; s < kSubjects; ++s) {
        setCount(out.right[s], subjects[s].right);
        setCount(out.wrong[s], subjects[s].wrong);
      }
      set(out.marked2, db::Value(second ? marked : blank));
    }
    // A section's net comes from its own counts, not from its subjects'
    // nets, which differ once a subject's net is cut to 0.
    const int dy = state_.penaltyDivisor;
    const double gyNet = net(gy.right, gy.wrong, dy);
    const double gkNet = net(gk.right, gk.wrong, dy);
    const double ebNet = net(eb.right, eb.wrong, dy);
    if (stage_ != 3) {
      set(out.gyScore, db::Value(gyNet));
      set(out.gkScore, db::Value(gkNet));
      for (int s = 0; s < kSubjectCount; ++s) {
        set(out.net[s], db::Value(net(subjects[s].right, subjects[s].wrong, dy)));
      }
    }
    if (stage_ != 2) {
      set(out.ebScore, db::Value(ebNet));
      for (int s = kSubjectCount; s < kSubjects; ++s) {
        set(out.net[s], db::Value(net(subjects[s].right, subjects[s].wrong, dy)));
      }
    }
    // The other section's score as the row holds it now: just written as 0
    // in a first stage, stored by the first stage in a second one.
    const double weighted =
        stage_ == 2 ? 0.4 * results.get(out.ebScore).number() + 0.3 * gkNet + 0.3 * gyNet
                    : 0.4 * ebNet + 0.3 * results.get(out.gkScore).number() +
                          0.3 * results.get(out.gyScore).number();
    set(out.weighted, db::Value(weighted));
    // A candidate's two sheets may carry different booklets: each section
    // keeps the one it was scored with.
    set(second ? out.booklet2 : out.booklet1, db::Value(booklet));
    if (!stored || !results.update()) return Outcome::NotStored;
    if (keyIndex < 0) unknownBooklets_.note(sheets.get(in.name).text(), candidate);
    return Outcome::Stored;
  }

  EvaluationContext& ctx_;
  store::WorkingState& state_;
  store::OperatorConsole& console_;
  const int stage_;
  std::optional<SubjectRanges> ranges1_, ranges2_;
  std::array<BookletKeys, 5> keys_;
  UnknownBooklets unknownBooklets_;
  // Reused from sheet to sheet.
  std::u32string answers_;
  SectionScore score_;
};

}  // namespace

void evaluateMainExam(EvaluationContext& ctx) {
  const ExclusiveRun exclusive;
  if (!exclusive.acquired()) return;
  const int stage = ctx.state.evaluationStage;
  if (stage < 0 || stage > 3) return;
  const Step end = MainEvaluation(ctx).run();
  // A large batch fills the page cache, and the database stays open for as
  // long as the program runs.
  if (ctx.open.main.db) ctx.open.main.db->releaseMemory();
  // Every end says "Tamamlandı." but a failed write's: its message said
  // what was not stored, and the status must not contradict it.
  ctx.console.setStatus(end == Step::NotStored ? "" : "Tamamlandı.");
  ctx.console.setBusy(false);
  ctx.console.hideProgress();
}

}  // namespace scoring
