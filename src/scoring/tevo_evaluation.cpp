#include "scoring/tevo_evaluation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "scoring/answer_test.h"
#include "scoring/evaluation_steps.h"
#include "scoring/evaluation_unit.h"
#include "scoring/ranking.h"
#include "scoring/sheet_line_fields.h"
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

// A group of a section's subjects whose counts and net the results row
// holds as well: Genel Yetenek (the first two subjects) and Genel Kültür
// (the other four) in section 1, Eğitim Bilimleri (all six) in section 2.
struct SubjectGroup {
  const char* code;
  int from, to;  // subjects, `to` excluded
};
constexpr SubjectGroup kGroups[] = {
    {"GY", 0, 2}, {"GK", 2, kSubjectCount}, {"EB", kSubjectCount, kSubjects}};

struct GroupFields {
  int from = 0, to = 0;
  int right = -1, wrong = -1, score = -1;
};

// The fields a stage writes for one section.
struct SectionFields {
  std::vector<GroupFields> groups;
  int firstSubject = 0;
  int marked = -1;
};

struct ResultFields {
  explicit ResultFields(const db::Table& t)
      : examNumber(t.fieldIndex("s_no")),
        name(t.fieldIndex("E_Adi")),
        number(t.fieldIndex("E_Grno")),
        booklet1(t.fieldIndex("E_Kit")),
        booklet2(t.fieldIndex("E_KitFen")),
        weighted(t.fieldIndex("E_ASP")) {
    for (int s = 0; s < kSubjects; ++s) {
      const std::string prefix = std::string("E_") + kSubjectCodes[s];
      right[s] = t.fieldIndex(prefix + "D");
      wrong[s] = t.fieldIndex(prefix + "Y");
      net[s] = t.fieldIndex(prefix + "N");
    }
    sections[0].marked = t.fieldIndex("E_CEVSOS");
    sections[1].marked = t.fieldIndex("E_CEVFEN");
    sections[1].firstSubject = kSubjectCount;
    for (const SubjectGroup& g : kGroups) {
      const std::string prefix = std::string("E_") + g.code;
      sections[g.from < kSubjectCount ? 0 : 1].groups.push_back(
          {g.from, g.to, t.fieldIndex(prefix + "D"), t.fieldIndex(prefix + "Y"),
           t.fieldIndex(prefix + "PUAN")});
    }
    gyScore = sections[0].groups[0].score;
    gkScore = sections[0].groups[1].score;
    ebScore = sections[1].groups[0].score;
  }
  int examNumber, name, number, booklet1, booklet2, weighted;
  int gyScore = -1, gkScore = -1, ebScore = -1;
  std::array<int, kSubjects> right{}, wrong{}, net{};
  std::array<SectionFields, 2> sections;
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

class TevoEvaluation {
 public:
  explicit TevoEvaluation(EvaluationContext& ctx)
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
    TevoSheetLine line;
    const Step transferred =
        transferSheets(ctx_, db, sheets, *file, kTevoLineWidth, [&](std::string_view text) {
          if (!cutTevoSheetLine(text, line)) return true;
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
      EvaluationUnit unit(db, console_);
      const Step ranked = computeStandardScoresAndRanks(db, results, state_.topWeightedScore,
                                                        state_.transferCount, console_);
      return unit.end(ranked, Step::Stopped);
    }
    readKeys(*ctx_.open.main.keys);

    // Emptying, scoring and ranking are one unit, so that a stopped run
    // leaves the results of the previous evaluation as they were.
    EvaluationUnit unit(db, console_);
    if (stage_ < 2 && !results.removeAll()) return unit.end(Step::NotStored);
    // The sheets' values go into the table without the indexes over them,
    // which are built again from the stored rows (see db::IndexesSetAside);
    // a second stage finds its rows by Numara.
    db::IndexesSetAside indexes(db, results.name());
    const bool setAside = stage_ < 2
                              ? indexes.setAsideAll()
                              : indexes.setAside({"E_GYPUAN", "E_GKPUAN", "E_EBPUAN", "E_TVPUAN",
                                                  "der_GYE", "der_GKU", "der_EBI", "der_TEV"});
    if (!setAside) return unit.end(Step::NotStored);
    if (const Step scored = scoreSheets(sheets, results); scored != Step::Done) {
      return unit.end(scored);
    }
    const Step ranked =
        stage_ >= 2 ? computeStandardScoresAndRanks(db, results, indexes, state_.topWeightedScore,
                                                    state_.transferCount, console_)
                    : (indexes.restore() ? Step::Done : Step::NotStored);
    const Step committed = unit.end(ranked);
    if (committed == Step::Done) unknownBooklets_.report(console_, state_.lineBreak);
    return committed;
  }

 private:
  enum class Outcome { Stored, Skipped, Stop, NotStored };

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
  // message, when it or ARGECICI cannot be had; Stopped, before anything is
  // written, when it lacks a field.
  Step openTables() {
    store::ModeTables& mode = ctx_.open.main;
    std::unique_ptr<db::Table> table;
    if (mode.db) {
      db::Database& db = *mode.db;
      const std::string name = store::resultTableName(state_.mainExamNumber);
      if (const auto lacking = store::missingMainResultField(db, name)) {
        console_.message(*lacking);
        return Step::Stopped;
      }
      const bool exists = db.hasTable(name);
      EvaluationUnit unit(db, console_, exists ? kResultsNotStored : kResultsNotCreated);
      const bool ready =
          exists ? store::ensureResultBookletFields(db, name) && store::ensureNumaraIndex(db, name)
                 : store::createMainResultTable(db, name);
      if (unit.end(ready ? Step::Done : Step::NotStored) != Step::Done) return Step::NotStored;
      table = db.openTable(name);
    }
    return takeResultsTable(ctx_, mode, std::move(table));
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
        const std::string typed = console_
                                      .input(sheets.get(in.name).text() + " " + candidate +
                                             state_.lineBreak + "Lütfen doğru numarayı giriniz")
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

    // A second stage finds the row by these, so they mostly hold their
    // values already; rewriting a value would cost its index an update.
    const auto setChanged = [&](int field, const db::Value& value) {
      if (!(results.get(field) == value)) set(field, value);
    };
    setChanged(out.examNumber, db::Value(state_.mainExamNumber));
    setChanged(out.name, sheets.get(in.name));
    setChanged(out.number, db::Value(candidate));
    // Stages 2 and 3 leave the other stage's section as it is stored.
    if (stage_ != 3) stored = setSection(results, out, 0, subjects, !second) && stored;
    if (stage_ != 2) stored = setSection(results, out, 1, subjects, second) && stored;
    // A section's net comes from its own counts, not from its subjects'
    // nets, which differ once a subject's net is cut to 0.
    const int dy = state_.penaltyDivisor;
    const double gyNet = net(gy.right, gy.wrong, dy);
    const double gkNet = net(gk.right, gk.wrong, dy);
    const double ebNet = net(eb.right, eb.wrong, dy);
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

  // Section `section`'s counts, nets and marks into the row; `scored` when
  // it is the section this stage scored, otherwise its counts are the
  // zeros of `subjects` and its marks one blank.
  bool setSection(db::Table& results, const ResultFields& out, int section,
                  const std::array<AnswerTally, kSubjects>& subjects, bool scored) const {
    const SectionFields& fields = out.sections[section];
    const int dy = state_.penaltyDivisor;
    bool stored = true;
    const auto set = [&](int field, const db::Value& value) {
      stored = results.set(field, value) && stored;
    };
    for (const GroupFields& g : fields.groups) {
      const AnswerTally total = sum(subjects, g.from, g.to);
      set(g.right, db::Value(total.right));
      set(g.wrong, db::Value(total.wrong));
      set(g.score, db::Value(net(total.right, total.wrong, dy)));
    }
    for (int s = fields.firstSubject; s < fields.firstSubject + kSubjectCount; ++s) {
      set(out.right[s], db::Value(subjects[s].right));
      set(out.wrong[s], db::Value(subjects[s].wrong));
      set(out.net[s], db::Value(net(subjects[s].right, subjects[s].wrong, dy)));
    }
    const bool blank = !scored || score_.marked.empty();
    set(fields.marked, db::Value(blank ? std::string(" ") : score_.marked));
    return stored;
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
  const int stage = ctx.state.evaluationStage;
  if (stage < 0 || stage > 3) return;
  runEvaluation(
      ctx, ctx.open.main, [&] { return TevoEvaluation(ctx).run(); }, "Tamamlandı.");
}

}  // namespace scoring
