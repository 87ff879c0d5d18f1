/*
 * Wraps one SQLite connection: it caches prepared statements by their SQL text, tracks open row
 * streams, nests units of work as savepoints, and translates table and index definitions to and
 * from the schema. Work runs between beginUnit() and commitUnit() or rollbackUnit(), counted in
 * units_. If the engine drops the transaction by itself, the first fault is remembered and
 * writable() refuses further writes until the outermost unit has ended. Statements handed out
 * belong to the connection, which finalizes them on a schema change or on closing.
 */
#include "db/connection.h"

#include <charconv>

namespace db {

// Doubles each quote inside the name, as SQL requires: a"b becomes "a""b".
std::string quoteIdentifier(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 2);
  out.push_back('"');
  for (char c : name) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

Connection::~Connection() { close(); }

void Connection::close() {
  // Statements go first, since sqlite3_close_v2 keeps the connection alive as long as one is left.
  // A second close finds db_ null and closes nothing.
  schemaChanged();
  if (db_ != nullptr) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
}

// Every pointer got from statement() or beginStream() is invalid afterwards; the raised
// generation_ marks the change.
void Connection::schemaChanged() {
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  statements_.clear();
  endStreams();
  ++generation_;
}

void Connection::endStreams() {
  for (sqlite3_stmt* stmt : streams_) sqlite3_finalize(stmt);
  streams_.clear();
  ++streamEpoch_;
}

// Compiles only the first statement in `sql`. The caller owns the result; the error is read before
// another engine call can replace it.
sqlite3_stmt* Connection::prepare(const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) !=
      SQLITE_OK) {
    setErrorFromEngine();
    sqlite3_finalize(stmt);
    return nullptr;
  }
  return stmt;
}

// Streams exist only inside a unit of work. Without one, or when closed, the result is null and no
// error is set. The connection keeps ownership, so the caller ends the stream with endStream() and
// does not finalize it.
sqlite3_stmt* Connection::beginStream(const std::string& sql) {
  if (db_ == nullptr || units_ == 0) return nullptr;
  sqlite3_stmt* stmt = prepare(sql);
  if (stmt != nullptr) streams_.insert(stmt);
  return stmt;
}

void Connection::endStream(sqlite3_stmt* stmt) {
  // endStreams() may have finalized the statement already; it is then no longer in the set and is
  // not finalized twice.
  if (streams_.erase(stmt) > 0) sqlite3_finalize(stmt);
}

// The same text gives the same statement, rewound and with its bindings cleared. Asking again for
// SQL whose rows are still being read therefore restarts that reading.
sqlite3_stmt* Connection::statement(const std::string& sql) {
  if (db_ == nullptr) {
    setError("database is closed");
    return nullptr;
  }
  auto it = statements_.find(sql);
  if (it != statements_.end()) {
    sqlite3_reset(it->second);
    sqlite3_clear_bindings(it->second);
    return it->second;
  }
  sqlite3_stmt* stmt = prepare(sql);
  if (stmt != nullptr) statements_.emplace(sql, stmt);
  return stmt;
}

bool Connection::exec(const std::string& sql) {
  // The engine drops no index or table while a statement reads.
  endStreams();
  return writable() && run(sql);
}

// Skips the writable() check, which the savepoint and rollback commands issued here must not go
// through.
bool Connection::run(const std::string& sql) {
  if (db_ == nullptr) {
    setError("database is closed");
    return false;
  }
  char* message = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    setErrorFromEngine();
    if (message != nullptr) lastError_ = message;
    sqlite3_free(message);
    return false;
  }
  return true;
}

void Connection::setErrorFromEngine() {
  if (db_ == nullptr) {
    setError("database is closed");
    return;
  }
  lastError_ = sqlite3_errmsg(db_);
  fault_ = faultOf(sqlite3_extended_errcode(db_));
  // Autocommit being on while a unit is open means that the engine has rolled the transaction back
  // itself, as it can on a full disk. Only the first such fault is kept, because later errors are
  // mere consequences.
  if (units_ > 0 && sqlite3_get_autocommit(db_) != 0 && lostFault_ == Fault::None) {
    lostFault_ = fault_;
    lostError_ = lastError_;
  }
}

bool Connection::writable() {
  if (db_ == nullptr) {
    setError("database is closed");
    return false;
  }
  // With the transaction lost, each further write would commit on its own and leave half a unit
  // behind.
  if (units_ == 0 || sqlite3_get_autocommit(db_) == 0) return true;
  lastError_ = lostError_.empty() ? "the unit of work was rolled back" : lostError_;
  fault_ = lostFault_ == Fault::None ? Fault::Other : lostFault_;
  return false;
}

// A savepoint outside a transaction begins one. `name` goes into the SQL unquoted, so it must be a
// plain identifier. units_ rises only on success, so a failed begin must not be followed by a
// commit or rollback.
bool Connection::beginUnit(const std::string& name) {
  if (!writable() || !run("SAVEPOINT " + name)) return false;
  ++units_;
  return true;
}

// The unit is over whatever the result: false means it has been rolled back already. A further
// rollbackUnit() by the caller would hit the enclosing unit.
bool Connection::commitUnit(const std::string& name) {
  if (!writable()) {
    rollbackUnit(name);
    return false;
  }
  // Releasing an inner savepoint leaves the streams open; the outermost release ends the
  // transaction they live in.
  if (units_ == 1) endStreams();
  if (!run("RELEASE " + name)) {
    const std::string message = lastError_;
    const Fault fault = fault_;
    rollbackUnit(name);
    lastError_ = message;
    fault_ = fault;
    return false;
  }
  if (--units_ == 0) {
    lostFault_ = Fault::None;
    lostError_.clear();
  }
  return true;
}

void Connection::rollbackUnit(const std::string& name) {
  if (units_ == 0) return;
  // A walk's statement would go on over rows the rollback takes back.
  endStreams();
  // The rollback's own commands may fail and overwrite the error, while the caller needs the one
  // that led here.
  const std::string message = lastError_;
  const Fault fault = fault_;
  // When the engine has rolled the transaction back, the savepoint is gone
  // with it and there is nothing left to undo.
  if (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) {
    if (units_ == 1) {
      // The outermost unit began the transaction. Ending it by ROLLBACK
      // cannot fail, while a RELEASE still needs the lock a reader withholds.
      run("ROLLBACK");
    } else {
      // ROLLBACK TO undoes the changes but leaves the savepoint on the stack; RELEASE then removes
      // it, so the enclosing unit is on top again.
      run("ROLLBACK TO " + name);
      run("RELEASE " + name);
    }
  }
  lastError_ = message;
  fault_ = fault;
  // Counted down even when the engine had already dropped the transaction, so nested callers
  // unwind evenly. The last one clears the remembered fault for the next unit.
  if (--units_ == 0) {
    lostFault_ = Fault::None;
    lostError_.clear();
  }
}

// Finds the table whatever the case of its ASCII letters and returns the schema's own spelling,
// with the fields in column order.
bool Connection::describe(std::string_view table, std::string& storedName,
                          std::vector<FieldDef>& fields) {
  sqlite3_stmt* find =
      statement("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
  if (find == nullptr) return false;
  sqlite3_bind_text(find, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(find) != SQLITE_ROW) {
    // An unfinished SELECT would keep its read lock, so it is reset on this path too.
    sqlite3_reset(find);
    setError("no table named " + std::string(table));
    return false;
  }
  storedName = reinterpret_cast<const char*>(sqlite3_column_text(find, 0));
  sqlite3_reset(find);

  sqlite3_stmt* info = statement("SELECT name, type FROM pragma_table_info(?1) ORDER BY cid");
  if (info == nullptr) return false;
  sqlite3_bind_text(info, 1, storedName.data(), static_cast<int>(storedName.size()),
                    SQLITE_TRANSIENT);
  fields.clear();
  while (sqlite3_step(info) == SQLITE_ROW) {
    std::string name = reinterpret_cast<const char*>(sqlite3_column_text(info, 0));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
    fields.push_back(parseDeclaredType(std::move(name), type != nullptr ? type : ""));
  }
  sqlite3_reset(info);
  return true;
}

std::vector<IndexDef> Connection::indexes(std::string_view table) {
  std::vector<IndexDef> out;
  std::string storedName;
  std::vector<FieldDef> fields;
  if (!describe(table, storedName, fields)) return out;
  // tbl_name is compared exactly here, hence the stored spelling from describe(). Indexes that
  // SQLite makes itself for UNIQUE or PRIMARY KEY have no SQL and are left out.
  sqlite3_stmt* list = statement(
      "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1 "
      "AND sql IS NOT NULL ORDER BY rowid");
  if (list == nullptr) return out;
  sqlite3_bind_text(list, 1, storedName.data(), static_cast<int>(storedName.size()),
                    SQLITE_TRANSIENT);
  std::vector<std::string> names;
  while (sqlite3_step(list) == SQLITE_ROW) {
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
  }
  sqlite3_reset(list);
  for (const std::string& stored : names) {
    auto name = indexNameOf(stored, storedName);
    if (!name) continue;
    IndexDef def;
    def.name = std::move(*name);
    sqlite3_stmt* info = statement("SELECT name FROM pragma_index_info(?1) ORDER BY seqno");
    if (info == nullptr) return out;
    sqlite3_bind_text(info, 1, stored.data(), static_cast<int>(stored.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(info) == SQLITE_ROW) {
      def.fields.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)));
    }
    sqlite3_reset(info);
    out.push_back(std::move(def));
  }
  return out;
}

// Parameters count from 1. Text is bound without a copy, so `value` must stay alive and unchanged
// until the statement has run or is bound anew.
void bindValue(sqlite3_stmt* stmt, int index, const Value& value) {
  if (value.isNull()) {
    sqlite3_bind_null(stmt, index);
  } else if (value.isNumber()) {
    sqlite3_bind_double(stmt, index, value.number());
  } else if (const std::string* text = value.textIf()) {
    sqlite3_bind_text(stmt, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
  }
}

// The kind of the stored value decides first, then the field's type: a number in a Text field
// comes back as text, but text in a numeric field stays text.
Value columnValue(sqlite3_stmt* stmt, int column, FieldType type) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
      const double d = sqlite3_column_double(stmt, column);
      if (type == FieldType::Single) return Value::single(d);
      if (type == FieldType::Text) return Value(Value(d).text());
      return Value(d);
    }
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      // Asked for after the text, because fetching the text may convert the value and change its
      // length.
      const int bytes = sqlite3_column_bytes(stmt, column);
      return Value(std::string(text != nullptr ? text : "", static_cast<std::size_t>(bytes)));
    }
  }
}

// Index names are unique across an SQLite database, so the table's name is added. Writing the
// separator as |, index No of table Isim becomes |No|Isim.
std::string storedIndexName(std::string_view table, std::string_view index) {
  std::string name(1, kIndexNameSeparator);
  name.append(index);
  name.push_back(kIndexNameSeparator);
  name.append(table);
  return name;
}

// Reads two forms: with | for the separator, both |No|Isim and Isim|No give No for table Isim. The
// first form needs the table's exact spelling. A name without a separator gives nullopt.
std::optional<std::string> indexNameOf(std::string_view stored, std::string_view table) {
  if (!stored.empty() && stored.front() == kIndexNameSeparator) {
    const auto cut = stored.find(kIndexNameSeparator, 1);
    if (cut != std::string_view::npos && stored.substr(cut + 1) == table) {
      return std::string(stored.substr(1, cut - 1));
    }
  }
  const auto cut = stored.rfind(kIndexNameSeparator);
  if (cut == std::string_view::npos) return std::nullopt;
  return std::string(stored.substr(cut + 1));
}

std::string declaredType(const FieldDef& field) {
  switch (field.type) {
    case FieldType::Text:
      // TR is not built into SQLite, so the collation must be registered on the connection before
      // such a column is compared or indexed.
      return "TEXT(" + std::to_string(field.size) + ") COLLATE TR";
    case FieldType::Single:
      return "SINGLE";
    case FieldType::Double:
      return "DOUBLE";
    case FieldType::Integer:
      return "SHORT";
    case FieldType::Long:
      return "LONG";
    case FieldType::Byte:
      return "BYTE";
  }
  return "SINGLE";
}

// Reverses declaredType(): TEXT(50) gives Text of size 50. TEXT without a readable length gets
// 255, and an unknown type is taken as Double.
FieldDef parseDeclaredType(std::string name, std::string_view declared) {
  FieldDef def;
  def.name = std::move(name);
  // Only a to z are raised, by hand, so the result does not depend on a locale's rule for i.
  const std::string upper = [&] {
    std::string s(declared);
    for (char& c : s) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
  }();
  if (upper.rfind("TEXT", 0) == 0) {
    def.type = FieldType::Text;
    int size = 255;
    if (upper.rfind("TEXT(", 0) == 0) {
      std::from_chars(upper.data() + 5, upper.data() + upper.size(), size);
    }
    def.size = size;
  } else if (upper == "SINGLE") {
    def.type = FieldType::Single;
  } else if (upper == "DOUBLE") {
    def.type = FieldType::Double;
  } else if (upper == "SHORT") {
    def.type = FieldType::Integer;
  } else if (upper == "LONG") {
    def.type = FieldType::Long;
  } else if (upper == "BYTE") {
    def.type = FieldType::Byte;
  } else {
    def.type = FieldType::Double;
  }
  return def;
}

}  // namespace db
