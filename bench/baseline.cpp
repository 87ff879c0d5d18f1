/*
 * Fills a fresh results table with one row per sheet cut from a reader file, without scoring
 * anything. The table must exist before the rows go in, since insertSheets only opens it by name.
 * Both calls need the same mode flag: it picks the table layout, the line width, the cutter and
 * the columns.
 */
#include "baseline.h"

#include "db/table.h"
#include "scoring/sheet_line_fields.h"
#include "store/result_tables.h"

namespace bench {

bool createBaselineTable(db::Database& db, bool tevo, const std::string& table) {
  return tevo ? store::createMainResultTable(db, table) : store::createCourseResultTable(db, table);
}

long long insertSheets(db::Database& db, bool tevo, const std::filesystem::path& readerFile,
                       const std::string& table) {
  auto results = db.openTable(table);
  store::ReaderFile reader;
  if (!results || !reader.open(readerFile)) return -1;

  // Columns are looked up once here, so the loop sets each value by index and not by name.
  const int examNumber = results->fieldIndex("s_no");
  const int name = results->fieldIndex("E_Adi");
  const int number = results->fieldIndex("E_Grno");
  const int student = results->fieldIndex("E_DERNO");
  // The booklet column is named differently in the two layouts.
  const int booklet = results->fieldIndex(tevo ? "E_Kit" : "E_KT");
  const int section1 = results->fieldIndex("E_CEVSOS");
  const int section2 = results->fieldIndex("E_CEVFEN");
  const db::Value exam("1");

  db::Database::Transaction unit(db);
  long long rows = 0;
  std::string text;
  scoring::TevoSheetLine main;
  scoring::LumoraSheetLine course;
  while (reader.nextLine(text, tevo ? scoring::kTevoLineWidth : scoring::kLumoraLineWidth)) {
    bool stored = results->addNew() && results->set(examNumber, exam);
    if (tevo) {
      if (!scoring::cutTevoSheetLine(text, main)) continue;
      stored = stored && results->set(name, db::Value(main.name)) &&
               results->set(number, db::Value(main.number)) &&
               results->set(booklet, db::Value(main.booklet)) &&
               results->set(section1, db::Value(main.section1)) &&
               results->set(section2, db::Value(main.section2));
    } else {
      // Here E_Grno takes the group and E_DERNO the student number, while the other mode puts the
      // candidate's number in E_Grno.
      if (!scoring::cutLumoraSheetLine(text, course)) continue;
      stored = stored && results->set(name, db::Value(course.name)) &&
               results->set(number, db::Value(course.group)) &&
               results->set(student, db::Value(course.number)) &&
               results->set(booklet, db::Value(course.booklet)) &&
               results->set(section1, db::Value(course.answers));
    }
    if (stored && results->update()) ++rows;
  }
  // A failed commit also gives -1, whatever was counted.
  return unit.commit() ? rows : -1;
}

}  // namespace bench
