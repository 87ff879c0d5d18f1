/*
 * Finds a per-exam row or appends one holding the number alone; a failed field write cancels the
 * pending row before returning.
 */
#include "store/exam_rows.h"

namespace store {

bool findExamRow(db::Table& rows, const std::string& examNumber) {
  return rows.findFirst({{"s_no", db::Criterion::Op::Equal, db::Value(examNumber)}});
}

bool addExamRow(db::Table& rows, const std::string& examNumber) {
  if (!rows.addNew()) return false;
  if (!rows.set("s_no", db::Value(examNumber))) {
    rows.cancelUpdate();
    return false;
  }
  return rows.update();
}

}  // namespace store
