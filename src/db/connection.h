#pragma once
// The SQLite connection behind a Database, shared with the recordsets opened
// through it so that a closed database leaves them failing instead of dangling.
#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "db/fault.h"
#include "db/name_folding.h"
#include "db/table_def.h"
#include "db/value.h"

namespace db {

// Quotes an identifier for SQL text, whatever characters it holds.
std::string quoteIdentifier(std::string_view name);

class Connection {
 public:
  explicit Connection(sqlite3* db) : db_(db) {}
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool isOpen() const { return db_ != nullptr; }
  void close();
  sqlite3* handle() const { return db_; }

  // A prepared statement kept for reuse, reset and unbound; nullptr on error.
  sqlite3_stmt* statement(const std::string& sql);
  // Runs SQL text; refused like any write while writable() is false.
  [[nodiscard]] bool exec(const std::string& sql);
  // Drops cached statements after the schema changed; recordsets that keep
  // statements of their own compare generations to know theirs are gone.
  void schemaChanged();
  unsigned generation() const { return generation_; }

  // A statement of its own for one walk that steps through many rows, kept
  // apart from the shared ones since it stays in the middle of its rows;
  // nullptr on error, and outside a unit of work, since a statement in the
  // middle of its rows holds a read lock on the file for as long as it
  // stays there. It is finalized by endStream, and with every other walk's
  // when the unit ends, when the schema changes and before exec (the engine
  // drops no index while a statement reads), each time advancing
  // streamEpoch.
  sqlite3_stmt* beginStream(const std::string& sql);
  void endStream(sqlite3_stmt* stmt);
  unsigned streamEpoch() const { return streamEpoch_; }

  // Counts the writes to a table through recordsets, so that a walk on one
  // statement knows whether its table changed under it. The counter lives
  // as long as the connection.
  unsigned long long& writeCounter(const std::string& storedTable) {
    return writes_[foldName(storedTable)];
  }

  const std::string& lastError() const { return lastError_; }
  Fault fault() const { return fault_; }
  // A refusal of ours, not the engine's.
  void setError(std::string message) {
    lastError_ = std::move(message);
    fault_ = Fault::Other;
  }
  // The engine's message and fault for the step that just failed.
  void setErrorFromEngine();

  // Units of work, as nested savepoints. On some faults (a full disk, an I/O
  // error) the engine rolls the whole transaction back by itself; a write
  // after that would run in autocommit and be stored at once, outside any
  // unit. So while a unit is open and its transaction is gone, writes are
  // refused with the fault that ended it, until every open unit has rolled
  // back.
  bool beginUnit(const std::string& name);
  // Rolls the unit back, keeping the failure's message and fault, when the
  // commit fails (the engine keeps a transaction whose commit found the file
  // busy).
  bool commitUnit(const std::string& name);
  void rollbackUnit(const std::string& name);
  // False, with the message and fault set, when a write must not run: the
  // connection is closed or its open unit was rolled back by the engine.
  bool writable();

  // Table layout as stored: the real (stored) table name and its fields.
  bool describe(std::string_view table, std::string& storedName, std::vector<FieldDef>& fields);
  std::vector<IndexDef> indexes(std::string_view table);

 private:
  sqlite3* db_;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
  std::unordered_set<sqlite3_stmt*> streams_;
  std::unordered_map<std::string, unsigned long long> writes_;
  // Runs SQL text without the checks of exec().
  bool run(const std::string& sql);

  std::string lastError_;
  Fault fault_ = Fault::None;
  int units_ = 0;  // open units of work
  // What ended the open units' transaction, when the engine rolled it back.
  Fault lostFault_ = Fault::None;
  std::string lostError_;
  unsigned generation_ = 0;
  unsigned streamEpoch_ = 0;
  void endStreams();
  sqlite3_stmt* prepare(const std::string& sql);
};

// Binds a value; numbers bind as reals, Null as NULL. A text is not copied:
// the value must outlive the statement's steps until it is reset.
void bindValue(sqlite3_stmt* stmt, int index, const Value& value);
// Reads a column as a value of the given field type.
Value columnValue(sqlite3_stmt* stmt, int column, FieldType type);

// The SQLite name of an index. Indexes belong to their table, while SQLite
// names them per database, in one namespace with the tables; so the stored
// name is the separator, the index's name, the separator and the table's
// name. An index name holds no separator, which makes the two names
// readable back whatever the table's name holds (an exam number may hold
// anything), and no table name starts with the separator.
std::string storedIndexName(std::string_view table, std::string_view index);
// The index's own name in the stored name of an index on `table`: in the
// form above, or in the earlier form (the table's name, the separator, the
// index's name) that older files hold. Nothing for an index not made by us.
std::optional<std::string> indexNameOf(std::string_view stored, std::string_view table);
constexpr char kIndexNameSeparator = '\x1F';

std::string declaredType(const FieldDef& field);
FieldDef parseDeclaredType(std::string name, std::string_view declared);

}  // namespace db
