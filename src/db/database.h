#pragma once
// Our layer over SQLite in the terms the program's operations are written in:
// databases opened by file name, table-type recordsets with named indexes, and
// table definitions. Every identifier is quoted and every value bound, since
// table names carry exam numbers exactly as the operator typed them.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/fault.h"
#include "db/table_def.h"

namespace db {

class Connection;
class Table;

class Database {
 public:
  // Opens an existing database for reading and writing; nullptr when the file
  // is missing or is not a database.
  static std::unique_ptr<Database> open(const std::filesystem::path& file,
                                        std::string* error = nullptr);
  // Creates a new, empty database; nullptr when the file exists already.
  static std::unique_ptr<Database> create(const std::filesystem::path& file,
                                          std::string* error = nullptr);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::filesystem::path& file() const;
  // Closes the file; tables opened through it fail from then on.
  void close();
  bool isOpen() const;
  // The last failure of anything done through this database, its tables'
  // refusals included: the message, and the fault for the operator.
  const std::string& lastError() const;
  Fault fault() const;

  bool hasTable(std::string_view name) const;
  std::vector<std::string> tableNames() const;
  // A table-type recordset positioned on the first row, without a current
  // index; nullptr when the table does not exist.
  std::unique_ptr<Table> openTable(std::string_view name);
  // A recordset over all rows of a table in stored order, with absolute
  // positions and find-first/find-next; nullptr when the table is missing.
  std::unique_ptr<Table> openDynaset(std::string_view table);

  // Table definitions. Each call is one step that either happens or fails;
  // appending a name that exists fails (with Fault::Other, as do the other
  // refusals of ours; the engine's own refusals carry its fault).
  [[nodiscard]] bool appendTable(const TableDef& def);  // fields only; indexes follow
  [[nodiscard]] bool appendIndex(std::string_view table, const IndexDef& index);
  [[nodiscard]] bool appendField(std::string_view table, const FieldDef& field);
  [[nodiscard]] bool deleteField(std::string_view table, std::string_view field);
  [[nodiscard]] bool dropTable(std::string_view name);
  std::vector<FieldDef> fields(std::string_view table) const;
  std::vector<IndexDef> indexes(std::string_view table) const;
  bool hasIndex(std::string_view table, std::string_view index) const;

  // Gives the page cache's unused pages back to the heap, after a long
  // operation that filled it.
  void releaseMemory();

  // Writes a compacted copy of the database into a new file.
  [[nodiscard]] bool compactInto(const std::filesystem::path& destination);
  // SQLite's own check of the file's structure.
  bool integrityCheck();

  // A unit of work: rolled back unless committed. Nests. Writes report
  // their failures by value, and commit() fails too once a write inside the
  // unit failed in a way that made the engine drop the whole transaction.
  class Transaction {
   public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    [[nodiscard]] bool commit();
    void rollback();

   private:
    Database& db_;
    std::string name_;
    bool open_ = false;
  };

  // Open connections to a file across the whole program, so that an
  // operation that replaces a file can refuse while somebody still holds it.
  static int openConnectionCount(const std::filesystem::path& file);

  Connection& connection() { return *connection_; }

 private:
  Database() = default;
  bool initialize(const std::filesystem::path& file, int flags, std::string* error);
  // Files made before index names started with their separator may hold an
  // index named as a table now wanted; that index takes its current name.
  bool renameEarlierIndexNamed(std::string_view name);

  std::shared_ptr<Connection> connection_;
  std::filesystem::path file_;
  std::string registryKey_;
  int savepointCounter_ = 0;
};

}  // namespace db
