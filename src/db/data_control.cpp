/*
 * Reopens the database and table behind each control and reports whether rows can be read.
 */
#include "db/data_control.h"

namespace db {

bool DataControl::refresh() {
  // The recordset is released before its database, and both before the new open, so a failed
  // refresh leaves no old rows behind.
  recordset_.reset();
  database_.reset();
  database_ = Database::open(databaseName_);
  if (!database_) return false;
  recordset_ = database_->openDynaset(recordSource_);
  return recordset_ != nullptr;
}

void DataControls::bind(const std::filesystem::path& mainFile,
                        const std::filesystem::path& courseFile) {
  sheets.setDatabaseName(mainFile);
  courseKeys.setDatabaseName(courseFile);
  mainKeys.setDatabaseName(mainFile);
}

bool DataControls::refreshAll() {
  // Each result is stored first; a chain of && calls would skip the controls after a failure.
  const bool a = sheets.refresh();
  const bool b = courseKeys.refresh();
  const bool c = mainKeys.refresh();
  return a && b && c;
}

}  // namespace db
