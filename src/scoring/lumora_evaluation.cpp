/*
 * Scores the sheets of one reader file against the exam's five booklet keys and stores a ranked
 * results row for each. A run goes from the constants row to the reader file, the results table,
 * the transfer into ARGECICI, the keys, and then scoring and ranking, and the first step that does
 * not end in Done ends it. The transfer is stored before the unit that replaces the results
 * begins, so a later stop undoes the results but not the sheets. Keys, coefficient and the list of
 * unknown booklets live in one object made for the run.
 */
#include "scoring/lumora_evaluation.h"

#include <array>
#include <optional>
#include <string>

#include "scoring/answer_test.h"
#include "scoring/evaluation_steps.h"
#include "scoring/evaluation_unit.h"
#include "scoring/ranking.h"
#include "scoring/sheet_line_fields.h"
#include "store/result_tables.h"
#include "text/utf8.h"

namespace scoring {

namespace {

constexpr int kLumoraQuestions = 100;

// Column positions looked up once per table, so that the walk over the sheets does not search by
// name for every row.
struct SheetFields {
  explicit SheetFields(const db::Table& t)
      : name(t.fieldIndex("E_Adi")),
        group(t.fieldIndex("E_Grno")),
        number(t.fieldIndex("E_DERNO")),
        booklet(t.fieldIndex("E_Kt")),
        answers(t.fieldIndex("E_CevSos")) {}
  int name, group, number, booklet, answers;
};

struct ResultFields {
  explicit ResultFields(const db::Table& t)
      : examNumber(t.fieldIndex("s_no")),
        name(t.fieldIndex("E_Adi")),
        group(t.fieldIndex("E_Grno")),
        number(t.fieldIndex("E_DERNO")),
        booklet(t.fieldIndex("E_KT")),
        right(t.fieldIndex("E_SD")),
        wrong(t.fieldIndex("E_SY")),
        marked(t.fieldIndex("E_CEVSOS")),
        net(t.fieldIndex("E_SN")),
        score(t.fieldIndex("E_SOSPUAN")) {}
  int examNumber, name, group, number, booklet, right, wrong, marked, net, score;
};

class LumoraEvaluation {
 public:
  explicit LumoraEvaluation(EvaluationContext& ctx)
      : ctx_(ctx), state_(ctx.state), console_(ctx.console) {}

  // NotStored when a write failed.
  Step run() {
    console_.setStatus("");
    db::Table* constants = ctx_.open.course.constants.get();
    if (!findConstantsRow(constants, state_.courseExamNumber, ctx_)) {
      ctx_.openConstantsWindow();
      return Step::Stopped;
    }
    // Needs the row findConstantsRow has just moved to, as do the two reads below. An empty dy
    // gives 0 here and does not stop the run.
    state_.penaltyDivisor = wholeNumberOf(constants->get("dy"));
    // Without a coefficient the scores stay empty.
    coefficient_ = numberOf(constants->get("SOZ_SAP"));
    state_.courseName = constants->get("Ders1").text();

    const auto file = askReaderFile(ctx_, "LUM");
    if (!file) return Step::Stopped;
    // Comes before the transfer, so that an operator who declines to overwrite the earlier
    // evaluation also keeps the sheets already in ARGECICI.
    if (const Step opened = openTables(); opened != Step::Done) return opened;
    db::Database& db = *ctx_.open.course.db;
    db::Table& sheets = *ctx_.open.course.sheets;
    const SheetFields fields(sheets);
    LumoraSheetLine line;
    const Step transferred =
        transferSheets(ctx_, db, sheets, *file, kLumoraLineWidth, [&](std::string_view text) {
          // A line that cannot be cut into a sheet is skipped: true tells transferSheets to go on,
          // while false would mean a failed write and undo the whole transfer.
          if (!cutLumoraSheetLine(text, line)) return true;
          return sheets.addNew() && sheets.set(fields.name, db::Value(line.name)) &&
                 sheets.set(fields.group, db::Value(line.group)) &&
                 sheets.set(fields.number, db::Value(line.number)) &&
                 sheets.set(fields.booklet, db::Value(line.booklet)) &&
                 sheets.set(fields.answers, db::Value(line.answers)) && sheets.update();
        });
    if (transferred != Step::Done) return transferred;

    console_.setStatus("Değerlendiriliyor....");
    db::Table* keys = ctx_.open.course.keys.get();
    if (!findKeyRow(keys, state_.courseExamNumber)) {
      console_.message(kKeysMissingMessage);
      return Step::Stopped;
    }
    // Read once: nothing can change the keys while the menus stay locked.
    for (int b = 0; b < 5; ++b) {
      // Index b matches what bookletKey returns: 0 reads sozel_a, 2 reads sozel_c and 4 reads
      // sozel_e.
      keys_[b] = text::toU32(keys->get(std::string("sozel_") + static_cast<char>('a' + b)).text());
    }

    // Emptying, scoring and ranking are one unit, so that a stopped run
    // leaves the results of the previous evaluation as they were.
    EvaluationUnit unit(db, console_);
    db::Table& results = *ctx_.open.results;
    // The rows go into the table without its indexes, which are built
    // again from them once (see db::IndexesSetAside).
    db::IndexesSetAside indexes(db, results.name());
    // If emptying the table fails, the indexes are not touched. From here on failures are kept in
    // `step` instead of returned, so that every outcome passes through unit.end below.
    Step step = results.removeAll() && indexes.setAsideAll() ? Step::Done : Step::NotStored;
    if (step == Step::Done) step = scoreSheets(sheets, results);
    if (step == Step::Done) {
      // Gets the same `indexes`, already set aside, and has them all built again before it gives
      // Done, so the commit below stores rows and indexes together.
      step = rankCourseResults(db, results, indexes, state_.transferCount, console_);
    }
    step = unit.end(step);
    if (step == Step::Done) {
      // Only after the commit, so that completion is not announced for results that were not
      // stored.
      console_.setStatus("Değerlendirme işlemi tamamlandı. ");
      unknownBooklets_.report(console_, state_.lineBreak);
    }
    return step;
  }

 private:
  // The results table, after the operator agreed to overwrite an earlier
  // evaluation, or created on the first one as one unit. Stopped when the
  // operator declined, and after its message when it or ARGECICI cannot be
  // had or it lacks a field.
  Step openTables() {
    store::ModeTables& mode = ctx_.open.course;
    std::unique_ptr<db::Table> table;
    if (mode.db) {
      db::Database& db = *mode.db;
      const std::string name = store::resultTableName(state_.courseExamNumber);
      // No table under the exam's name is taken as a first evaluation, and the table is then
      // created below.
      table = db.openTable(name);
      if (table) {
        if (const auto lacking = store::missingCourseResultField(db, name)) {
          console_.message(*lacking);
          return Step::Stopped;
        }
        const store::Answer answer = console_.message(
            "Bu sınav daha önceden değerlendirilmiş." + state_.lineBreak +
                "Tekrar değerlendirmek için Tamam'ı vazgeçmek için İptal'i tıklatın.",
            store::Buttons::OkCancel);
        if (answer == store::Answer::Cancel) return Step::Stopped;
      } else {
        // Committed on its own before the sheets are read, so a run stopped later leaves an empty
        // results table, and the next run asks whether to overwrite it.
        EvaluationUnit unit(db, console_, kResultsNotCreated);
        const bool created = store::createCourseResultTable(db, name);
        if (unit.end(created ? Step::Done : Step::NotStored) != Step::Done) return Step::NotStored;
        table = db.openTable(name);
      }
    }
    // Also reached with a null table, when the database is not open or the new table cannot be
    // opened; the message for that is shown there.
    return takeResultsTable(ctx_, mode, std::move(table));
  }

  Step scoreSheets(db::Table& sheets, db::Table& results) {
    const SheetFields in(sheets);
    const ResultFields out(results);
    // The total counts the lines read plus one, including lines skipped as no sheet, so the walk
    // can end before the display is full.
    RowProgress progress(console_, state_.transferCount);
    for (sheets.moveFirst(); !sheets.eof(); sheets.moveNext()) {
      if (!progress.next()) return Step::Stopped;
      const int keyIndex = bookletKey(sheets.get(in.booklet).text());
      // A view into keys_, not a copy; an unknown booklet letter gets an empty key, and the sheet
      // is still scored and stored.
      const std::u32string_view key = keyIndex >= 0 ? keys_[keyIndex] : std::u32string_view();
      answersOf(sheets.get(in.answers), answers_);
      scoreSection(key, answers_, kLumoraQuestions, nullptr, score_);
      // One faulty key entry ends the run at the first sheet that meets it, and the rows added so
      // far go with the rollback.
      if (score_.stopped()) {
        console_.message(faultyKeyMessage(state_.lineBreak));
        return Step::Stopped;
      }
      const AnswerTally tally = score_.tally[0];
      const double sheetNet = net(tally.right, tally.wrong, state_.penaltyDivisor);
      // The chain stops at the first refused value, so update() is not called for an incomplete
      // row. With a coefficient of 1.5, a net of 40 is stored as a score of 60; without one, the
      // score field is not set at all.
      const bool stored =
          results.addNew() && results.set(out.examNumber, db::Value(state_.courseExamNumber)) &&
          results.set(out.name, sheets.get(in.name)) &&
          results.set(out.group, sheets.get(in.group)) &&
          results.set(out.number, sheets.get(in.number)) &&
          results.set(out.booklet, sheets.get(in.booklet)) &&
          results.set(out.right, db::Value(tally.right)) &&
          results.set(out.wrong, db::Value(tally.wrong)) &&
          results.set(out.marked, db::Value(score_.marked)) &&
          results.set(out.net, db::Value(sheetNet)) &&
          (!coefficient_ || results.set(out.score, db::Value(sheetNet * *coefficient_))) &&
          results.update();
      if (!stored) return Step::NotStored;
      // Noted once the row is stored, and reported by run() only after the commit.
      if (keyIndex < 0) {
        unknownBooklets_.note(sheets.get(in.name).text(), sheets.get(in.number).text());
      }
    }
    return Step::Done;
  }

  EvaluationContext& ctx_;
  store::WorkingState& state_;
  store::OperatorConsole& console_;
  std::optional<double> coefficient_;
  std::array<std::u32string, 5> keys_;
  UnknownBooklets unknownBooklets_;
  // Reused from sheet to sheet.
  std::u32string answers_;
  SectionScore score_;
};

}  // namespace

// The object is made inside the lambda, so nothing is set up when another evaluation is running,
// and each run starts with no keys and no noted booklets.
void evaluateCourseExam(EvaluationContext& ctx) {
  // The run's own status line stays as it ended.
  runEvaluation(
      ctx, ctx.open.course, [&] { return LumoraEvaluation(ctx).run(); }, nullptr);
}

}  // namespace scoring
