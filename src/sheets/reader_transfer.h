#pragma once
// The reader file into ARGECICI for the review, and ARGECICI back into the
// reader file when the review ends.
#include <filesystem>
#include <string>

#include "db/data_control.h"
#include "db/database.h"
#include "db/table.h"
#include "store/operator_console.h"
#include "store/working_state.h"

namespace sheets {

enum class ImportOutcome {
  Imported,    // the table holds the file's sheets (possibly none)
  Unreadable,  // the file could not be read to its end; the table is untouched
  NotStored,   // a row could not be written; the table is untouched
};

struct ImportResult {
  ImportOutcome outcome = ImportOutcome::Imported;
  long long rows = 0;
  std::string error;  // the engine's reason when NotStored
  db::Fault fault = db::Fault::None;
};

// Empties `sheets` (ARGECICI of `db`) and adds one row per non-empty line of
// `file` in file order, by the mode's line rules, as one transaction that is
// committed only once the whole file has been read and stored.
ImportResult importReaderFile(store::Mode mode, db::Database& db, db::Table& sheets,
                              const std::filesystem::path& file);

// Rewrites `file` from every row of `sheets` in stored order, one line of
// the mode's layout per row. The old file is replaced only once the new one
// is complete, and never when its mode lets no one write it; false (and
// `reason` says why, in the operator's words) leaves it as it was.
bool writeBackReaderFile(store::Mode mode, db::Table& sheets, const std::filesystem::path& file,
                         std::string* reason = nullptr);

// The review's import: asks "Dosya Adını Giriniz" (Cancel counts as an
// empty answer), sets `fileName` to the answer + ".dat" and imports that
// file into ARGECICI through `sheets` (the data control is refreshed after
// it). Abandoned, ARGECICI untouched, for an empty answer, and after its
// message for a missing or unreadable file or rows that could not be stored.
struct ReviewImport {
  bool abandoned = true;
  long long rows = 0;
};
ReviewImport askAndImport(store::Mode mode, store::OperatorConsole& console,
                          const std::filesystem::path& folder, const std::string& defaultName,
                          std::string& fileName, db::DataControl& sheets);

// The review's end: rewrites the reader file `fileName` in `folder` from
// `sheets` (none counts as a failed write), the operator kept waiting. When
// that fails, after the message naming the file and why, it asks whether
// the review may close without it, the corrections staying in ARGECICI and
// the file as it was. True when the review may close: written, or Evet.
bool writeBackOrLeave(store::Mode mode, store::OperatorConsole& console,
                      const std::filesystem::path& folder, const std::string& fileName,
                      db::Table* sheets);

}  // namespace sheets
