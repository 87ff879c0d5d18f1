/*
 * Opens the two database files of a folder and fills an OpenDatabases with their tables: databases
 * first, then tables, then, at start-up, the check of fields against the schema text. Tables go
 * through openIn, which turns a missing database or table into a null pointer and a lowered flag,
 * so one flag answers for a whole group of opens. Start-up has two such groups: the first must
 * open completely, while a gap in the second only leads to createStudentTable. reopenTables makes
 * a single group of its tables and checks no fields.
 */
#include "store/startup_tables.h"

#include <optional>
#include <utility>
#include <vector>

#include "store/result_tables.h"
#include "store/schema_text.h"
#include "store/shipped_schemas.h"
#include "store/table_fields.h"

namespace store {

namespace {

// The message for the first field that a shipped table of `db` lacks, of
// those its schema text gives. Only the presence of arvgenel matters, no
// operation reads the rows of Ogrenci, and E_Kit is appended by start-up
// itself (silently, also where it cannot be).
std::optional<std::string> missingShippedField(const db::Database& db,
                                               std::string_view schemaText) {
  std::vector<SchemaTable> tables;
  // The build made the shipped databases from this text, so it parses.
  parseSchemaText(schemaText, tables);
  for (const SchemaTable& table : tables) {
    if (table.def.name == "arvgenel" || table.def.name == "Ogrenci") continue;
    // A table the database does not have passes here, since missingFieldMessage gives nothing for
    // it; its absence shows only in openIn's flag.
    if (auto message = missingFieldMessage(db, table.def.name, table.def.fields, {"E_Kit"})) {
      return message;
    }
  }
  return std::nullopt;
}

// Only ever lowers `ok`, so a caller sets it once and tests it after many calls: a later success
// cannot hide an earlier failure.
std::unique_ptr<db::Table> openIn(ModeTables& mode, const char* table, bool& ok) {
  auto t = mode.db ? mode.db->openTable(table) : nullptr;
  if (!t) ok = false;
  return t;
}

void openDatabasesOf(const std::filesystem::path& folder, OpenDatabases& open) {
  open.main.db = db::Database::open(folder / kMainDatabaseFile);
  open.course.db = db::Database::open(folder / kCourseDatabaseFile);
}

}  // namespace

bool openStartupTables(const std::filesystem::path& folder, OpenDatabases& open,
                       std::string* failure) {
  const auto fail = [&](std::string message) {
    if (failure != nullptr) *failure = std::move(message);
    return false;
  };
  openDatabasesOf(folder, open);
  // Comes before the required tables are known to be there, so the field can be added even in a
  // start-up that then fails.
  if (open.main.db) ensureBookletField(*open.main.db, "ARGECICI");

  bool required = true;
  open.main.constants = openIn(open.main, "sabit", required);
  open.course.constants = openIn(open.course, "sabit", required);
  open.main.keys = openIn(open.main, "cevap", required);
  open.course.keys = openIn(open.course, "cevap", required);
  open.main.currentKeys = openIn(open.main, "gecicicevap", required);
  open.course.currentKeys = openIn(open.course, "gecicicevap", required);
  open.main.frequency = openIn(open.main, "Frekans", required);
  open.main.groupFrequency = openIn(open.main, "Frekans1", required);
  open.course.frequency = openIn(open.course, "Frekans", required);
  open.course.groupFrequency = openIn(open.course, "Frekans1", required);
  open.main.general = openIn(open.main, "arvgenel", required);
  open.course.general = openIn(open.course, "arvgenel", required);
  // A database that did not open has lowered the flag too, so past this line both db pointers can
  // be dereferenced.
  if (!required) return fail(kFileDeletedMessage);
  // Before anything else is written: the tables open, and a missing field
  // would read as empty.
  const std::pair<const db::Database*, std::string_view> shipped[] = {
      {open.main.db.get(), kMainSchemaText}, {open.course.db.get(), kCourseSchemaText}};
  for (const auto& [db, schemaText] : shipped) {
    if (auto message = missingShippedField(*db, schemaText)) return fail(std::move(*message));
  }

  bool sheetsAndStudents = true;
  open.main.sheets = openIn(open.main, "ARGECICI", sheetsAndStudents);
  open.course.sheets = openIn(open.course, "ARGECICI", sheetsAndStudents);
  open.students = openIn(open.course, "Ogrenci", sheetsAndStudents);
  // Start-up succeeds either way, and whichever of the three tables could not be opened stays null
  // in `open`.
  if (!sheetsAndStudents) createStudentTable(*open.course.db);
  return true;
}

// Stricter than start-up about the sheet tables: a missing ARGECICI makes the result false here.
// The remaining opens still run after a failure.
bool reopenTables(const std::filesystem::path& folder, OpenDatabases& open) {
  openDatabasesOf(folder, open);
  bool ok = open.main.db && open.course.db;
  open.main.keys = openIn(open.main, "cevap", ok);
  open.course.keys = openIn(open.course, "cevap", ok);
  open.main.constants = openIn(open.main, "sabit", ok);
  open.course.constants = openIn(open.course, "sabit", ok);
  open.main.frequency = openIn(open.main, "Frekans", ok);
  open.main.groupFrequency = openIn(open.main, "Frekans1", ok);
  open.course.frequency = openIn(open.course, "Frekans", ok);
  open.course.groupFrequency = openIn(open.course, "Frekans1", ok);
  open.main.currentKeys = openIn(open.main, "gecicicevap", ok);
  open.course.currentKeys = openIn(open.course, "gecicicevap", ok);
  open.main.sheets = openIn(open.main, "ARGECICI", ok);
  open.course.sheets = openIn(open.course, "ARGECICI", ok);
  return ok;
}

// Either database may be null, as after a failed open.
void closeDatabases(OpenDatabases& open) {
  if (open.main.db) open.main.db->close();
  if (open.course.db) open.course.db->close();
}

}  // namespace store
