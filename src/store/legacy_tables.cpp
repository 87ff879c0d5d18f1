#include "store/legacy_tables.h"

#include "store/fault_wording.h"
#include "store/result_tables.h"

namespace store {

db::TableDef fourSubjectResultTableDef(std::string_view name) {
  db::TableDef def;
  def.name = std::string(name);
  def.text("s_no", 4).text("E_Adi", 20).text("E_Grno", 3).text("E_DERNO", 5).text("E_KT", 1);
  // Four subjects with three parts each give twelve fields: E_FD, E_FY, E_FN, then E_MD and so on
  // up to E_SN.
  for (const char* subject : {"F", "M", "T", "S"}) {
    for (const char* part : {"D", "Y", "N"}) def.single(std::string("E_") + subject + part);
  }
  const char* subjects[] = {"FEN", "MAT", "TUR", "SOS", "TOP"};
  for (const char* s : subjects) def.single(std::string("E_") + s + "PUAN");
  for (const char* s : {"fen", "mat", "tur", "sos", "top"}) def.single(std::string("der_") + s);
  for (const char* s : {"fen", "mat", "tur", "sos", "top"}) def.single(std::string("gder_") + s);
  for (const char* s : {"FEN", "MAT", "TUR", "SOS"}) def.text(std::string("E_CEV") + s, 30);
  for (const char* s : {"FEN", "MAT", "TUR", "SOS"}) def.text(std::string("D") + s, 30);
  def.single("tt");
  for (const char* s : {"fen", "mat", "tur", "sos", "top"}) def.single(std::string(s) + "bas");
  for (const char* s : subjects) def.single(std::string("E_") + s + "PUANT");
  // Four subjects, three parts and three kinds give 36 fields, from fen1d to sos3n.
  for (const char* s : {"fen", "mat", "tur", "sos"}) {
    for (int part = 1; part <= 3; ++part) {
      for (const char* kind : {"d", "y", "n"}) def.single(s + std::to_string(part) + kind);
    }
  }
  def.single("E_Top_Der").single("E_Top_Gr_Der").text("GrupAdi", 50);

  def.index("E_Adi", {"E_Adi"});
  for (const char* s : subjects) {
    const std::string f = std::string("E_") + s + "PUAN";
    def.index(f, {f});
  }
  def.index("E_DERNO", {"E_DERNO"});
  for (const char* s : {"fen", "mat", "tur", "sos", "top"}) {
    const std::string f = std::string("der_") + s;
    def.index(f, {f});
  }
  for (const char* s : {"Fen", "Mat", "Tur", "Sos", "Top"}) {
    // "Fen" becomes "fen", so GrupFen is keyed on E_Grno and then der_fen. The arithmetic needs an
    // ASCII capital as first letter, so a new entry must start with one.
    std::string lower(s);
    lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    def.index(std::string("Grup") + s, {"E_Grno", "der_" + lower});
  }
  def.index("E_TOPPUANT", {"E_TOPPUANT"});
  def.index("E_Top_Der", {"E_Top_Der"});
  def.index("E_Top_Gr_Der", {"E_Grno", "E_Top_Der"});
  return def;
}

std::vector<db::FieldDef> subjectDetailFields() {
  std::vector<db::FieldDef> fields;
  fields.push_back({"DFEN", db::FieldType::Text, 120});
  fields.push_back({"DSOS", db::FieldType::Text, 120});
  for (const char* f : {"fenbas", "sosbas", "eabas"}) {
    fields.push_back({f, db::FieldType::Single, 0});
  }
  const std::pair<const char*, int> subjects[] = {{"MAT", 5}, {"FIZ", 4}, {"KIM", 4}, {"BIY", 4},
                                                  {"TUR", 5}, {"TAR", 4}, {"COG", 4}, {"FEL", 4}};
  for (const auto& [code, parts] : subjects) {
    for (int part = 1; part <= parts; ++part) {
      for (const char* kind : {"D", "Y", "N"}) {
        fields.push_back({code + std::to_string(part) + kind, db::FieldType::Single, 0});
      }
    }
  }
  return fields;
}

bool createFourSubjectResultTable(db::Database& mainDb, std::string_view name) {
  return createTableWithIndexes(mainDb, fourSubjectResultTableDef(name));
}

namespace {

// The refusals these tools pass over in silence are the definition's own
// (a name that exists, a field that does not); a write the engine could not
// make (a full disk, a read-only file, a lock) is not one of them.
bool notWritten(db::Database& db) { return db.fault() != db::Fault::Other; }

}  // namespace

bool addSubjectDetailFields(db::Database& mainDb, std::string_view table) {
  for (const db::FieldDef& field : subjectDetailFields()) {
    // A refusal, such as a field that already exists, moves on to the next field, so a second run
    // adds just what is still lacking. After a failed write, the fields appended earlier are not
    // removed here.
    if (!mainDb.appendField(table, field) && notWritten(mainDb)) return false;
  }
  return true;
}

void appendDeleteField(const TableRef* tableDef, std::string_view command, std::string_view name,
                       int typeCode, int size, OperatorConsole& console) {
  if (tableDef == nullptr || tableDef->db == nullptr || !tableDef->db->isOpen() ||
      !tableDef->db->hasTable(tableDef->table)) {
    console.message("TableDef not Updatable! Unable to complete task.");
    return;
  }
  db::Database& db = *tableDef->db;
  bool changed = true;
  if (command == "APPEND") {
    db::FieldDef field{std::string(name), db::FieldType::Text, size};
    if (!db::fieldTypeFromCode(typeCode, field.type)) return;
    changed = db.appendField(tableDef->table, field);
  } else if (command == "DELETE") {
    changed = db.deleteField(tableDef->table, name);
  }
  if (!changed && notWritten(db)) {
    console.message(store::failureMessage("Tablo tanımı değiştirilemedi", db.fault()));
  }
}

}  // namespace store
