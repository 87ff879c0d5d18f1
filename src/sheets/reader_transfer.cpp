/*
 * Carries scanned sheets from the reader's text file into a database table and, after they have
 * been corrected, back into the file. Both directions use the field order of store::lineFields,
 * which ties a field's place in the line to a column position. The import is one transaction, and
 * the write-back goes through a replacement file that is committed last, so a failure part way
 * does not leave a half-done result. askAndImport and writeBackOrLeave wrap the two with the
 * questions, the busy state and the messages.
 */
#include "sheets/reader_transfer.h"

#include <vector>

#include "sheets/sheet_line.h"
#include "store/fault_wording.h"
#include "store/reader_file.h"
#include "store/replacement_file.h"

namespace sheets {

namespace {

// Looks the columns up once per run, so the loops over rows can go by index. Entry n belongs to
// field n of a sheet line, and this order must not change.
std::vector<int> fieldPositions(store::Mode mode, db::Table& sheets) {
  std::vector<int> positions;
  for (const store::LineField& f : store::lineFields(mode)) {
    positions.push_back(sheets.fieldIndex(f.name));
  }
  return positions;
}

// Lines of about this many bytes go to the file at once.
constexpr std::size_t kWriteChunk = 1 << 16;

// The review's own messages about the reader file, `name` being the file
// name with ".dat"; the shared ones are in store/reader_file.
std::string fileNotWrittenMessage(const std::string& name) {
  return name + " isimli dosyaya yazılamadı";
}
constexpr const char* kSheetsNotStored = "Okunan kağıtlar geçici tabloya yazılamadı";

// The review's end: rewrites the reader file `fileName` in `folder` from
// `sheets` (none counts as a failed write), the operator kept waiting; false
// after the message naming the file that could not be written and why,
// which stays as it was.
bool writeBackAndTell(store::Mode mode, store::OperatorConsole& console,
                      const std::filesystem::path& folder, const std::string& fileName,
                      db::Table* sheets) {
  console.setBusy(true);
  // Preset for the case without a table, where writeBackReaderFile is never called and cannot give
  // a reason.
  std::string reason = store::reasonText(db::Fault::Other);
  const bool written =
      sheets != nullptr &&
      writeBackReaderFile(mode, *sheets, store::readerFilePath(folder, fileName), &reason);
  console.setBusy(false);
  if (!written) {
    console.message(store::failureMessage(fileNotWrittenMessage(fileName), reason),
                    store::Buttons::Ok, store::Icon::Warning);
  }
  return written;
}

}  // namespace

ImportResult importReaderFile(store::Mode mode, db::Database& db, db::Table& sheets,
                              const std::filesystem::path& file) {
  ImportResult result;
  store::ReaderFile reader;
  if (!reader.open(file)) {
    result.outcome = ImportOutcome::Unreadable;
    return result;
  }
  const std::vector<int> positions = fieldPositions(mode, sheets);
  const auto notStored = [&](db::Database::Transaction& unit) {
    // Error and fault are copied before the rollback, which is itself a database operation and
    // could replace them.
    result.error = sheets.lastError();
    result.fault = sheets.fault();
    unit.rollback();
    result.outcome = ImportOutcome::NotStored;
    result.rows = 0;
    return result;
  };
  db::Database::Transaction unit(db);
  // Emptying the table belongs to the transaction, so a rollback brings back the sheets of the
  // previous import.
  if (!sheets.removeAll()) return notStored(unit);
  std::string line;
  std::vector<std::string> fields;
  while (reader.nextLine(line, store::lineWidth(mode))) {
    // A line that cannot be cut into fields is passed over without an error and is not counted: 30
    // lines with 2 such ones give 28 rows.
    if (!cutSheetLine(mode, line, fields)) continue;
    if (!sheets.addNew()) return notStored(unit);
    for (std::size_t f = 0; f < fields.size(); ++f) {
      if (!sheets.set(positions[f], db::Value(std::move(fields[f])))) return notStored(unit);
    }
    if (!sheets.update()) return notStored(unit);
    ++result.rows;
  }
  // nextLine ends the loop on a read error as well as at the end of the file, so the two must be
  // told apart before the commit.
  if (reader.failed()) {
    unit.rollback();
    result.outcome = ImportOutcome::Unreadable;
    result.rows = 0;
    return result;
  }
  if (!unit.commit()) {
    // The commit is the database's own step, so the reason comes from db and not from the table.
    result.error = db.lastError();
    result.fault = db.fault();
    result.outcome = ImportOutcome::NotStored;
    result.rows = 0;
  }
  return result;
}

bool writeBackReaderFile(store::Mode mode, db::Table& sheets, const std::filesystem::path& file,
                         std::string* reason) {
  const auto fail = [reason](const char* why) {
    if (reason != nullptr) *reason = why;
    return false;
  };
  store::ReplacementFile out(file);
  if (out.failed()) return fail(out.reason());
  const std::vector<int> positions = fieldPositions(mode, sheets);
  bool written = true;
  std::string chunk;
  std::vector<std::string> fields(positions.size());
  const bool walked = sheets.scanStoredOrder(positions, [&](const std::vector<db::Value>& row) {
    for (std::size_t f = 0; f < row.size(); ++f) fields[f] = row[f].text();
    appendSheetLine(mode, fields, chunk);
    // The test follows the append, so a piece may exceed 65536 bytes by part of a line. What is
    // left below the limit is written after the walk.
    if (chunk.size() >= kWriteChunk) {
      // After one failed write the walk goes on but writes nothing more; the chunk is still
      // cleared, so it does not grow.
      written = written && out.write(chunk);
      chunk.clear();
    }
  });
  // A walk the engine stopped part way must not pass for the whole table.
  if (!walked) return fail(store::reasonText(sheets.fault()));
  // The last chunk must go out before commit(), and && keeps a failed write from being committed.
  written = written && out.write(chunk) && out.commit();
  return written || fail(out.reason());
}

ReviewImport askAndImport(store::Mode mode, store::OperatorConsole& console,
                          const std::filesystem::path& folder, const std::string& defaultName,
                          std::string& fileName, db::DataControl& sheets) {
  ReviewImport outcome;
  // A cancelled input and an empty one are treated alike: nothing is imported and fileName keeps
  // its value.
  const std::string answer = console.input("Dosya Adını Giriniz", defaultName).value_or("");
  if (answer.empty()) return outcome;
  // Set before the file is looked for, so the caller's name changes even when the import is then
  // abandoned. The answer "sinif1" gives "sinif1.dat".
  fileName = answer + ".dat";
  const std::filesystem::path file = store::readerFilePath(folder, fileName);
  std::error_code ec;
  // The error_code form does not throw; a path that cannot be examined is reported as not found.
  if (!std::filesystem::exists(file, ec)) {
    console.message(store::fileNotFoundMessage(fileName));
    return outcome;
  }
  if (sheets.recordset() == nullptr) sheets.refresh();
  ImportResult result;
  // This preset result stands when the refresh above gave no database or recordset, and leads to
  // the NotStored message below.
  result.outcome = ImportOutcome::NotStored;
  result.fault = db::Fault::Other;
  console.setBusy(true);
  if (sheets.database() != nullptr && sheets.recordset() != nullptr) {
    result = importReaderFile(mode, *sheets.database(), *sheets.recordset(), file);
  }
  // Done after a failed import too, so that the control reads the table again as the import or its
  // rollback left it.
  sheets.refresh();
  console.setBusy(false);
  switch (result.outcome) {
    case ImportOutcome::Unreadable:
      console.message(store::fileUnreadableMessage(fileName));
      return outcome;
    case ImportOutcome::NotStored:
      console.message(store::failureMessage(kSheetsNotStored, result.fault), store::Buttons::Ok,
                      store::Icon::Warning);
      return outcome;
    case ImportOutcome::Imported:
      break;
  }
  // Reached after a completed import alone; the earlier returns leave abandoned at its initial
  // value.
  outcome.abandoned = false;
  outcome.rows = result.rows;
  return outcome;
}

bool writeBackOrLeave(store::Mode mode, store::OperatorConsole& console,
                      const std::filesystem::path& folder, const std::string& fileName,
                      db::Table* sheets) {
  // True means that the window may close: either the file was written, or the operator answered
  // Yes to leaving the corrections in the table.
  if (writeBackAndTell(mode, console, folder, fileName, sheets)) return true;
  const std::string question = "Düzeltilen kağıtlar " + fileName +
                               " dosyasına yazılamadı; geçici tabloda kalacaklar. Pencere "
                               "dosyaya yazılmadan kapatılsın mı?";
  return console.message(question, store::Buttons::YesNo, store::Icon::Question) ==
         store::Answer::Yes;
}

}  // namespace sheets
