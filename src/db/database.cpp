/*
 * Opens SQLite files and turns table, field and index definitions into quoted SQL. open and create
 * both go through initialize, which sets up the connection and counts it in a program-wide
 * registry; close takes the count back. Recordsets share the connection object, so they find it
 * closed rather than gone. The schema methods check their own refusals first, then call
 * schemaChanged, then exec. Failures are left in the connection, where lastError and fault read
 * them. Transaction wraps a named unit of the connection.
 */
#include "db/database.h"

#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "db/connection.h"
#include "db/table.h"
#include "text/turkish_text.h"

namespace db {

namespace {

// Guards the counts below, which are shared by the Database objects of the whole program. An entry
// exists only while its count is above zero.
std::mutex registryMutex;
std::map<std::string, int>& registry() {
  static std::map<std::string, int> counts;
  return counts;
}

// Brings different spellings of one path to one key, so that "a.db" and "x/../a.db" are counted
// together. When the path cannot be resolved on disk, the key is made from its text alone.
std::string registryKeyFor(const std::filesystem::path& file) {
  std::error_code ec;
  auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(file, ec), ec);
  return ec ? std::filesystem::absolute(file).lexically_normal().string() : canonical.string();
}

// The engine passes lengths in bytes and text without a terminator, so the views must be built
// from the lengths.
int turkishCollation(void*, int lengthA, const void* a, int lengthB, const void* b) {
  return text::turkishCompare(
      std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(lengthA)),
      std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lengthB)));
}

// tr_starts_with(value, prefix): 1 when the value begins with the prefix,
// both upper-cased by the Turkish rules; 0 for a Null on either side.
void turkishStartsWith(sqlite3_context* context, int, sqlite3_value** args) {
  if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
    sqlite3_result_int(context, 0);
    return;
  }
  // The text is fetched before its length: the fetch may convert the value (a number, say) to
  // UTF-8, and the byte count must be that of the converted text.
  const auto textOf = [](sqlite3_value* v) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return std::string_view(bytes != nullptr ? bytes : "",
                            static_cast<std::size_t>(sqlite3_value_bytes(v)));
  };
  // Both sides are converted whole before comparing, since upper-casing can change a text's length
  // in bytes. An empty prefix matches any value that is not Null.
  const std::string value = text::turkishUpper(textOf(args[0]));
  const std::string prefix = text::turkishUpper(textOf(args[1]));
  sqlite3_result_int(context, value.starts_with(prefix) ? 1 : 0);
}

// An index over A and B of table T ends in ON "T" ("A", "B"), under a stored name that carries
// both index and table name. The field list must not be empty, or the SQL would not parse.
std::string createIndexSql(std::string_view table, const IndexDef& index) {
  std::string sql = "CREATE INDEX " + quoteIdentifier(storedIndexName(table, index.name)) + " ON " +
                    quoteIdentifier(table) + " (";
  for (std::size_t i = 0; i < index.fields.size(); ++i) {
    if (i > 0) sql += ", ";
    sql += quoteIdentifier(index.fields[i]);
  }
  return sql + ")";
}

}  // namespace

// Counts Database objects, not recordsets, and includes the caller's own if it has the file open.
int Database::openConnectionCount(const std::filesystem::path& file) {
  std::lock_guard lock(registryMutex);
  auto it = registry().find(registryKeyFor(file));
  return it == registry().end() ? 0 : it->second;
}

std::unique_ptr<Database> Database::open(const std::filesystem::path& file, std::string* error) {
  std::unique_ptr<Database> db(new Database());
  // Without the create flag a missing file fails here instead of coming into being. NOMUTEX leaves
  // out the engine's lock on the connection, so a Database and its recordsets must not be used by
  // two threads at once.
  if (!db->initialize(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, error)) return nullptr;
  // Opening does not read the file; a query proves that it is a database.
  if (!db->connection_->exec("SELECT count(*) FROM sqlite_master")) {
    // The connection is already counted at this point; destroying db on return closes it and takes
    // the count back.
    if (error != nullptr) *error = db->connection_->lastError();
    return nullptr;
  }
  return db;
}

std::unique_ptr<Database> Database::create(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  // The create flag alone would quietly open a file that exists already.
  if (std::filesystem::exists(file, ec)) {
    if (error != nullptr) *error = "file exists: " + file.string();
    return nullptr;
  }
  std::unique_ptr<Database> db(new Database());
  if (!db->initialize(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      error)) {
    return nullptr;
  }
  return db;
}

bool Database::initialize(const std::filesystem::path& file, int flags, std::string* error) {
  // Allocation statistics cost a global lock on every allocation, and
  // nothing reads them; this has to be said before the engine starts.
  static const bool configured = [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
  }();
  (void)configured;
  sqlite3* handle = nullptr;
  const int rc = sqlite3_open_v2(file.string().c_str(), &handle, flags, nullptr);
  // The engine usually hands back a handle even when opening fails, and that handle has to be
  // closed too, so the Connection takes it before rc is looked at. The message is copied before
  // close, because it belongs to the handle.
  connection_ = std::make_shared<Connection>(handle);
  if (rc != SQLITE_OK) {
    if (error != nullptr) *error = handle != nullptr ? sqlite3_errmsg(handle) : "cannot open";
    connection_->close();
    return false;
  }
  // A step that meets another connection's lock keeps trying for up to two seconds before it
  // reports busy.
  sqlite3_busy_timeout(handle, 2000);
  // A double-quoted name that matches no column must be an error, never a
  // string: every identifier we write is double-quoted.
  sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  // A results table of a large batch is tens of megabytes; the default page
  // cache of 2 MB makes every index walk re-read it from the file.
  sqlite3_exec(handle, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
  // Deleted content is overwritten on the pages a write changes anyway, but
  // pages that fall empty are not rewritten with zeros: emptying a results
  // table of a large batch before scoring it again would otherwise journal
  // and write every page it had once more.
  sqlite3_exec(handle, "PRAGMA secure_delete = FAST", nullptr, nullptr, nullptr);
  // Collations and functions belong to one connection and are not stored in the file, so they are
  // registered at every opening. SQL that names them fails on a connection without them.
  sqlite3_create_collation_v2(handle, "TR", SQLITE_UTF8, nullptr, turkishCollation, nullptr);
  sqlite3_create_function_v2(handle, "tr_starts_with", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                             nullptr, turkishStartsWith, nullptr, nullptr, nullptr);
  file_ = file;
  // The key is kept rather than worked out again in close, so the same entry is found even if the
  // working directory or the file's name has changed by then. A failed opening returns before this
  // and is never counted.
  registryKey_ = registryKeyFor(file);
  std::lock_guard lock(registryMutex);
  ++registry()[registryKey_];
  return true;
}

Database::~Database() { close(); }

void Database::close() {
  // Makes a second close, such as the destructor's after an explicit one, do nothing, so the count
  // goes down once per opening.
  if (!connection_ || !connection_->isOpen()) return;
  connection_->close();
  std::lock_guard lock(registryMutex);
  auto it = registry().find(registryKey_);
  if (it != registry().end() && --it->second <= 0) registry().erase(it);
}

bool Database::isOpen() const { return connection_ && connection_->isOpen(); }
const std::filesystem::path& Database::file() const { return file_; }
const std::string& Database::lastError() const { return connection_->lastError(); }
Fault Database::fault() const { return connection_->fault(); }

bool Database::hasTable(std::string_view name) const {
  std::string stored;
  std::vector<FieldDef> fields;
  return connection_->describe(name, stored, fields);
}

std::vector<std::string> Database::tableNames() const {
  std::vector<std::string> out;
  // The underscore is escaped because LIKE takes a bare one for any character, which would also
  // hide a table named "sqliteX1". An error gives an empty list, as a database without tables
  // does.
  sqlite3_stmt* list = connection_->statement(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
      "ESCAPE '\\' ORDER BY rowid");
  if (list == nullptr) return out;
  while (sqlite3_step(list) == SQLITE_ROW) {
    out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
  }
  // The statement is shared and cached; it must be reset to be reusable and to let go of its read
  // lock.
  sqlite3_reset(list);
  return out;
}

std::unique_ptr<Table> Database::openTable(std::string_view name) {
  return Table::open(connection_, name, false);
}

std::unique_ptr<Table> Database::openDynaset(std::string_view table) {
  return Table::open(connection_, table, true);
}

bool Database::appendTable(const TableDef& def) {
  if (def.fields.empty()) {
    connection_->setError("a table needs at least one field");
    return false;
  }
  if (hasTable(def.name)) {
    connection_->setError("table exists: " + def.name);
    return false;
  }
  // Stored index names start with the separator and share one namespace with tables, so this keeps
  // the two from colliding.
  if (!def.name.empty() && def.name.front() == kIndexNameSeparator) {
    connection_->setError("a table name cannot start with the index name separator");
    return false;
  }
  // Has to come before CREATE TABLE, which the engine refuses while an index holds the name.
  if (!renameEarlierIndexNamed(def.name)) return false;
  std::string sql = "CREATE TABLE " + quoteIdentifier(def.name) + " (";
  for (std::size_t i = 0; i < def.fields.size(); ++i) {
    if (i > 0) sql += ", ";
    sql += quoteIdentifier(def.fields[i].name) + " " + declaredType(def.fields[i]);
  }
  sql += ")";
  // Cached statements are dropped before the change runs, so none compiled for the old layout
  // survives it. If exec then fails, they are simply prepared again.
  connection_->schemaChanged();
  return connection_->exec(sql);
}

bool Database::appendIndex(std::string_view table, const IndexDef& index) {
  std::string stored;
  std::vector<FieldDef> fields;
  if (!connection_->describe(table, stored, fields)) return false;
  if (index.fields.empty()) {
    connection_->setError("an index needs at least one field");
    return false;
  }
  // With separator s, index "AsB" on table "T" and index "A" on table "BsT" would both be stored
  // as "sAsBsT".
  if (index.name.find(kIndexNameSeparator) != std::string::npos) {
    connection_->setError("an index name cannot hold the index name separator");
    return false;
  }
  // Every key must match a field by folded name; the first that does not is named in the error,
  // before the schema is touched.
  for (const std::string& key : index.fields) {
    bool found = false;
    for (const FieldDef& f : fields) found = found || foldName(f.name) == foldName(key);
    if (!found) {
      connection_->setError("no field named " + key);
      return false;
    }
  }
  if (hasIndex(stored, index.name)) {
    connection_->setError("index exists: " + index.name);
    return false;
  }
  connection_->schemaChanged();
  return connection_->exec(createIndexSql(stored, index));
}

// Returns true when the name is free or has been freed. Indexes without SQL text are the engine's
// own for its constraints and are passed over.
bool Database::renameEarlierIndexNamed(std::string_view name) {
  sqlite3_stmt* find = connection_->statement(
      "SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
      "AND name = ?1 COLLATE NOCASE");
  if (find == nullptr) return false;
  sqlite3_bind_text(find, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(find) != SQLITE_ROW) {
    sqlite3_reset(find);
    return true;
  }
  // Both names are copied before the reset, which invalidates the column pointers.
  const std::string stored = reinterpret_cast<const char*>(sqlite3_column_text(find, 0));
  const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(find, 1));
  sqlite3_reset(find);
  // In the earlier form index X of table T is stored as T, separator, X, which a new table may
  // want as its name. An index in neither form is not ours, so the call is refused and the index
  // kept.
  std::optional<std::string> indexName = indexNameOf(stored, table);
  if (!indexName) {
    connection_->setError("an index holds the name " + std::string(name));
    return false;
  }
  IndexDef def{std::move(*indexName), {}};
  for (const IndexDef& existing : connection_->indexes(table)) {
    if (existing.name == def.name) def.fields = existing.fields;
  }
  // Drop and creation form one unit: if either or the commit fails, the old index is still there
  // afterwards.
  Transaction unit(*this);
  connection_->schemaChanged();
  return connection_->exec("DROP INDEX " + quoteIdentifier(stored)) &&
         connection_->exec(createIndexSql(table, def)) && unit.commit();
}

bool Database::appendField(std::string_view table, const FieldDef& field) {
  std::string stored;
  std::vector<FieldDef> fields;
  if (!connection_->describe(table, stored, fields)) return false;
  for (const FieldDef& f : fields) {
    if (foldName(f.name) == foldName(field.name)) {
      connection_->setError("field exists: " + field.name);
      return false;
    }
  }
  connection_->schemaChanged();
  return connection_->exec("ALTER TABLE " + quoteIdentifier(stored) + " ADD COLUMN " +
                           quoteIdentifier(field.name) + " " + declaredType(field));
}

bool Database::deleteField(std::string_view table, std::string_view field) {
  std::string stored;
  std::vector<FieldDef> fields;
  if (!connection_->describe(table, stored, fields)) return false;
  // Whether the field exists is left to the engine, which also refuses to drop a column that an
  // index uses; such indexes have to be dropped first.
  connection_->schemaChanged();
  return connection_->exec("ALTER TABLE " + quoteIdentifier(stored) + " DROP COLUMN " +
                           quoteIdentifier(field));
}

bool Database::dropTable(std::string_view name) {
  std::string stored;
  std::vector<FieldDef> fields;
  if (!connection_->describe(name, stored, fields)) return false;
  connection_->schemaChanged();
  // The engine drops the table's indexes along with it.
  return connection_->exec("DROP TABLE " + quoteIdentifier(stored));
}

std::vector<FieldDef> Database::fields(std::string_view table) const {
  std::string stored;
  std::vector<FieldDef> fields;
  connection_->describe(table, stored, fields);
  return fields;
}

std::vector<IndexDef> Database::indexes(std::string_view table) const {
  return connection_->indexes(table);
}

// Takes the index's own name, not its stored one, and compares folded names.
bool Database::hasIndex(std::string_view table, std::string_view index) const {
  const std::string wanted = foldName(index);
  for (const IndexDef& def : connection_->indexes(table)) {
    if (foldName(def.name) == wanted) return true;
  }
  return false;
}

void Database::releaseMemory() {
  if (isOpen()) sqlite3_db_release_memory(connection_->handle());
}

bool Database::compactInto(const std::filesystem::path& destination) {
  std::error_code ec;
  if (std::filesystem::exists(destination, ec)) {
    connection_->setError("file exists: " + destination.string());
    return false;
  }
  // A prepared statement lets the path be bound instead of quoted. The engine refuses VACUUM
  // inside a transaction or while another statement is in the middle of its rows, so no unit or
  // walk may be open.
  sqlite3_stmt* stmt = connection_->statement("VACUUM INTO ?1");
  if (stmt == nullptr) return false;
  const std::string target = destination.string();
  sqlite3_bind_text(stmt, 1, target.data(), static_cast<int>(target.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(stmt);
  // Taken before the reset, while the failed step is still the connection's latest result.
  if (rc != SQLITE_DONE) connection_->setErrorFromEngine();
  sqlite3_reset(stmt);
  return rc == SQLITE_DONE;
}

bool Database::integrityCheck() {
  sqlite3_stmt* stmt = connection_->statement("PRAGMA integrity_check");
  if (stmt == nullptr) return false;
  // A sound file yields the single row "ok"; otherwise the rows describe problems, and only the
  // first is read.
  bool ok = sqlite3_step(stmt) == SQLITE_ROW &&
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
  if (!ok) connection_->setError("integrity check failed");
  sqlite3_reset(stmt);
  return ok;
}

Database::Transaction::Transaction(Database& db) : db_(db) {
  // The counter only grows, so nested units have different names and a commit or rollback reaches
  // its own savepoint. If beginUnit fails, open_ stays false and commit reports failure.
  name_ = "unit" + std::to_string(++db_.savepointCounter_);
  open_ = db_.connection_->beginUnit(name_);
}

Database::Transaction::~Transaction() { rollback(); }

bool Database::Transaction::commit() {
  if (!open_) return false;
  // Cleared before the attempt because commitUnit rolls back by itself when it fails; the
  // destructor must not do so again.
  open_ = false;
  return db_.connection_->commitUnit(name_);
}

void Database::Transaction::rollback() {
  if (!open_) return;
  open_ = false;
  db_.connection_->rollbackUnit(name_);
}

}  // namespace db
