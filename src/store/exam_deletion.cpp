#include "store/exam_deletion.h"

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
  if (!sabit.setIndex("S_NO") || !sabit.seek(db::Value(number)) || sabit.noMatch()) return;

  db::Database::Transaction unit(*mode.db);
  // A never-evaluated exam has no results table; its rows go all the same.
  mode.db->dropTable(resultTableName(number));
  if (db::Table* cevap = mode.keys.get();
      cevap != nullptr && cevap->setIndex("S_No") && cevap->seek(db::Value(number)) &&
      !cevap->noMatch()) {
    cevap->remove();
  }
  sabit.remove();
  unit.commit();
}

}  // namespace store
