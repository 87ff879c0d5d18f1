/*
 * Drops a table's indexes and later creates them again from the SQL text they were stored with.
 * The constructor records them in the order of their schema rows, and present tells which are in
 * the file now. Dropping goes through drop, rebuilding through build, which restore uses as well.
 */
#include "db/indexes_set_aside.h"

#include "db/connection.h"

namespace db {

namespace {

// The page cache while an index is built: the engine sorts the keys in as
// much memory as the cache may hold and spills the rest to a temporary file,
// so the full cache would add its size again to the program's memory.
constexpr const char* kBuildCache = "PRAGMA cache_size = -4096";

}  // namespace

IndexesSetAside::IndexesSetAside(Database& db, std::string_view table) : db_(db) {
  Connection& connection = db_.connection();
  std::vector<FieldDef> fields;
  // For a missing table the list stays empty, and the later calls succeed without changing an
  // index.
  if (!connection.describe(table, table_, fields)) return;
  sqlite3_stmt* list = connection.statement(
      "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1 "
      "AND sql IS NOT NULL ORDER BY rowid");
  if (list == nullptr) return;
  sqlite3_bind_text(list, 1, table_.data(), static_cast<int>(table_.size()), SQLITE_TRANSIENT);
  while (sqlite3_step(list) == SQLITE_ROW) {
    Entry entry;
    entry.stored = reinterpret_cast<const char*>(sqlite3_column_text(list, 0));
    entry.sql = reinterpret_cast<const char*>(sqlite3_column_text(list, 1));
    // An index not made by us goes by its full stored name, so it is set aside and restored too.
    entry.name = indexNameOf(entry.stored, table_).value_or(entry.stored);
    entries_.push_back(std::move(entry));
  }
  sqlite3_reset(list);
}

bool IndexesSetAside::has(std::string_view name) const { return find(name) != nullptr; }

const IndexesSetAside::Entry* IndexesSetAside::find(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (foldName(entry.name) == foldName(name)) return &entry;
  }
  return nullptr;
}

bool IndexesSetAside::drop(Entry& entry) {
  Connection& connection = db_.connection();
  connection.schemaChanged();
  if (!connection.exec("DROP INDEX " + quoteIdentifier(entry.stored))) return false;
  // Changed only once the engine has dropped the index, so after a failure the entry still counts
  // as present.
  entry.present = false;
  return true;
}

bool IndexesSetAside::create(Entry& entry) {
  Connection& connection = db_.connection();
  connection.schemaChanged();
  if (!connection.exec(entry.sql)) return false;
  entry.present = true;
  return true;
}

// Unknown names and indexes already dropped are skipped. A failure stops the loop, leaving the
// earlier ones dropped.
bool IndexesSetAside::setAside(const std::vector<std::string_view>& names) {
  for (std::string_view name : names) {
    Entry* entry = find(name);
    if (entry != nullptr && entry->present && !drop(*entry)) return false;
  }
  return true;
}

bool IndexesSetAside::setAsideAll() {
  for (Entry& entry : entries_) {
    if (entry.present && !drop(entry)) return false;
  }
  return true;
}

bool IndexesSetAside::build(const std::vector<std::string_view>& names) {
  // Absent indexes are built up to the last one wanted, to keep the recorded order: with A, B, C,
  // D all absent, asking for C gives 3 and creates A, B and C.
  std::size_t through = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    for (std::string_view name : names) {
      if (foldName(entries_[i].name) == foldName(name)) through = i + 1;
    }
  }
  Connection& connection = db_.connection();
  sqlite3_stmt* size = connection.statement("PRAGMA cache_size");
  if (size == nullptr) return false;
  const long long cache = sqlite3_step(size) == SQLITE_ROW ? sqlite3_column_int64(size, 0) : 0;
  // Reset before the loop, since create drops the cached statements, this one included.
  sqlite3_reset(size);
  // Pragmas, not writes: they change nothing stored.
  sqlite3_exec(connection.handle(), kBuildCache, nullptr, nullptr, nullptr);
  bool ok = true;
  for (std::size_t i = 0; ok && i < through; ++i) {
    if (!entries_[i].present) ok = create(entries_[i]);
  }
  // Runs after a failed creation too, so the connection does not keep the small cache.
  const std::string restored = "PRAGMA cache_size = " + std::to_string(cache);
  sqlite3_exec(connection.handle(), restored.c_str(), nullptr, nullptr, nullptr);
  return ok;
}

bool IndexesSetAside::restore() {
  std::vector<std::string_view> again;
  for (const Entry& entry : entries_) {
    if (!entry.present) again.push_back(entry.name);
  }
  return build(again);
}

}  // namespace db
