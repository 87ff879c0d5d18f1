/*
 * Reopens the database and its recordset together, letting go of the recordset before the
 * connection it reads through.
 */
#include "db/data_control.h"

namespace db {

bool DataControl::refresh() {
  recordset_.reset();
  database_.reset();
  database_ = Database::open(databaseName_);
  if (!database_) return false;
  recordset_ = database_->openDynaset(recordSource_);
  return recordset_ != nullptr;
}

}  // namespace db
