/*
 * Deletes an exam in two stages: checks that return before anything is written, then one
 * transaction over the results table, the key row and the constants row.
 */
#include "store/exam_deletion.h"

#include "store/fault_wording.h"
#include "store/result_tables.h"

namespace store {

void deleteExam(OpenDatabases& open, const WorkingState& state, ModalDialogs& dialogs) {
  const std::string number = dialogs.input("Silinecek sınav numarasını giriniz").value_or("");
  if (number.empty()) return;
  if (number == state.currentExamNumber()) {
    dialogs.message("Şu an aktif olan dosyayı silmeye çalıştınız." + state.lineBreak +
                    "Sınav No Değiştirdikten sonra deneyiniz.");
    return;
  }

  ModeTables& mode = open.mode(state.activeMode == Mode::Tevo);
  if (!mode.db || !mode.constants) return;
  db::Table& sabit = *mode.constants;
  // The seek also leaves sabit on the row that remove() deletes further down.
  if (!sabit.setIndex("S_NO") || !sabit.seek(db::Value(number)) || sabit.noMatch()) return;

  db::Database& db = *mode.db;
  db::Database::Transaction unit(db);
  // A never-evaluated exam has no results table; its rows go all the same.
  const std::string results = resultTableName(number);
  bool deleted = !db.hasTable(results) || db.dropTable(results);
  // Without a matching cevap row `deleted` stays true, and the deletion goes on.
  if (db::Table* cevap = mode.keys.get(); deleted && cevap != nullptr && cevap->setIndex("S_No") &&
                                          cevap->seek(db::Value(number)) && !cevap->noMatch()) {
    deleted = cevap->remove();
  }
  // The && chain reaches commit() only when every removal before it succeeded.
  deleted = deleted && sabit.remove() && unit.commit();
  if (!deleted) {
    // Read before the rollback, so that the message names the failure that caused it.
    const db::Fault fault = db.fault();
    unit.rollback();
    dialogs.message(store::failureMessage("Sınav silinemedi", fault));
  }
}

}  // namespace store
