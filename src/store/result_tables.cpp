#include "store/result_tables.h"

#include "db/name_folding.h"
#include "store/table_fields.h"

namespace store {

std::string resultTableName(std::string_view examNumber) { return "arv" + std::string(examNumber); }

db::TableDef mainResultTableDef(std::string_view name) {
  db::TableDef def;
  def.name = std::string(name);
  // E_Grno holds eleven characters here, against three in the course and student tables.
  def.text("s_no", 4).text("E_Adi", 20).text("E_Grno", 11);
  for (const char* f : {"E_GYD", "E_GYY", "E_GYN", "E_GKD", "E_GKY", "E_GKN", "E_EBD", "E_EBY",
                        "E_EBN", "E_GYPUAN", "E_GKPUAN", "E_EBPUAN", "E_TVPUAN"}) {
    def.single(f);
  }
  for (const char* subject :
       {"TUR", "MAT", "ITA", "COG", "TKU", "TYU", "GEL", "OGR", "REH", "PRO", "OGY", "OLC"}) {
    // Twelve subjects with three parts each give 36 fields, from E_TURD to E_OLCN.
    for (const char* part : {"D", "Y", "N"}) def.single(std::string("E_") + subject + part);
  }
  for (const char* f : {"E_ASP", "der_GYE", "der_GKU", "der_EBI", "der_TEV"}) def.single(f);
  def.text("E_CEVFEN", 120).text("E_CEVSOS", 120).single("tt").text("E_Kit", 1);
  def.text("E_KitFen", 1);
  for (const char* f : {"E_Adi", "E_GYPUAN", "E_GKPUAN", "E_EBPUAN", "E_TVPUAN", "der_GYE",
                        "der_GKU", "der_EBI", "der_TEV"}) {
    def.index(f, {f});
  }
  // The one index here not named after its field. ensureNumaraIndex adds the same definition to
  // tables without it, so both must change together.
  def.index("Numara", {"E_Grno"});
  return def;
}

db::TableDef courseResultTableDef(std::string_view name) {
  db::TableDef def;
  def.name = std::string(name);
  def.text("s_no", 4).text("E_Adi", 20).text("E_Grno", 3).text("E_DERNO", 5).text("E_KT", 1);
  for (const char* f :
       {"E_FD", "E_FY", "E_FN", "E_SD", "E_SY", "E_SN", "E_FENPUAN", "E_SOSPUAN", "E_EAPUAN"}) {
    def.single(f);
  }
  for (const char* subject : {"MAT", "FIZ", "KIM", "BIY", "TUR", "TAR", "COG", "FEL"}) {
    for (const char* part : {"D", "Y", "N"}) def.single(std::string("E_") + subject + part);
  }
  for (const char* f : {"der_fen", "der_sos", "der_ea", "gder_fen", "gder_sos", "gder_ea"}) {
    def.single(f);
  }
  def.text("E_CEVFEN", 100).text("E_CEVSOS", 100);
  for (const char* f :
       {"tt", "E_FENALAN", "E_SOSALAN", "E_EAALAN", "E_FENAD", "E_SOSAD", "E_EAAD"}) {
    def.single(f);
  }
  def.index("E_Adi", {"E_Adi"})
      .index("E_SOSPUAN", {"E_SOSPUAN"})
      .index("E_DERNO", {"E_DERNO"})
      .index("der_sos", {"der_sos"})
      .index("GrupSos", {"E_Grno", "der_sos"});
  return def;
}

db::TableDef studentTableDef() {
  db::TableDef def;
  def.name = "Ogrenci";
  def.text("s_no", 4).text("E_Adi", 20).text("E_Grno", 3).text("E_DERNO", 5);
  def.index("E_DERNO", {"E_DERNO"})
      .index("E_Adi", {"E_Adi"})
      .index("E_Grno", {"E_Grno", "E_DERNO"});
  return def;
}

bool createTableWithIndexes(db::Database& db, const db::TableDef& def) {
  // The table has to exist before an index can be appended to it. The first failing index ends the
  // loop, and nothing here undoes the earlier steps; a caller wanting all or nothing needs a
  // transaction around the call.
  if (!db.appendTable(def)) return false;
  for (const db::IndexDef& index : def.indexes) {
    if (!db.appendIndex(def.name, index)) return false;
  }
  return true;
}

bool createMainResultTable(db::Database& mainDb, std::string_view name) {
  return createTableWithIndexes(mainDb, mainResultTableDef(name));
}

bool createCourseResultTable(db::Database& courseDb, std::string_view name) {
  return createTableWithIndexes(courseDb, courseResultTableDef(name));
}

bool createStudentTable(db::Database& courseDb) {
  return createTableWithIndexes(courseDb, studentTableDef());
}

namespace {

bool ensureOneLetterField(db::Database& mainDb, std::string_view table, const char* name) {
  if (!mainDb.hasTable(table)) return true;
  // Both names are folded before comparing, so a field whose spelling differs only in what
  // foldName evens out counts as present and is not appended again.
  const std::string wanted = db::foldName(name);
  for (const db::FieldDef& field : mainDb.fields(table)) {
    if (db::foldName(field.name) == wanted) return true;
  }
  return mainDb.appendField(table, db::FieldDef{name, db::FieldType::Text, 1});
}

}  // namespace

bool ensureBookletField(db::Database& mainDb, std::string_view table) {
  return ensureOneLetterField(mainDb, table, "E_Kit");
}

bool ensureResultBookletFields(db::Database& mainDb, std::string_view table) {
  // E_KitFen is tried only once E_Kit is in place; a failure in between can leave the first field
  // added alone.
  return ensureBookletField(mainDb, table) && ensureOneLetterField(mainDb, table, "E_KitFen");
}

bool ensureNumaraIndex(db::Database& mainDb, std::string_view table) {
  // An absent table counts as success, which lets an exam without results yet be chosen.
  if (!mainDb.hasTable(table) || mainDb.hasIndex(table, "Numara")) return true;
  return mainDb.appendIndex(table, db::IndexDef{"Numara", {"E_Grno"}});
}

std::optional<std::string> missingMainResultField(const db::Database& mainDb,
                                                  std::string_view table) {
  return missingFieldMessage(mainDb, table, mainResultTableDef(table).fields,
                             {"E_Kit", "E_KitFen"});
}

std::optional<std::string> missingCourseResultField(const db::Database& courseDb,
                                                    std::string_view table) {
  return missingFieldMessage(courseDb, table, courseResultTableDef(table).fields);
}

}  // namespace store
