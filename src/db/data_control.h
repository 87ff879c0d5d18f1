#pragma once
// A data-bound screen's source of rows: a database file by name and a table
// walked in stored order. Each control holds its own connection, so it must
// be bound elsewhere before its file can be replaced.
#include <filesystem>
#include <memory>
#include <string>

#include "db/database.h"
#include "db/table.h"

namespace db {

class DataControl {
 public:
  explicit DataControl(std::string recordSource) : recordSource_(std::move(recordSource)) {}

  void setDatabaseName(const std::filesystem::path& file) { databaseName_ = file; }
  const std::filesystem::path& databaseName() const { return databaseName_; }
  const std::string& recordSource() const { return recordSource_; }

  // Opens the recordset again at its first row, releasing the previous one.
  bool refresh();
  // nullptr until a refresh succeeded.
  Table* recordset() { return recordset_.get(); }
  Database* database() { return database_.get(); }

 private:
  std::string recordSource_;
  std::filesystem::path databaseName_;
  std::unique_ptr<Database> database_;
  std::unique_ptr<Table> recordset_;
};

}  // namespace db
