/*
 * Gives a cursor over the rows of one SQLite table, in rowid order or along an index, with changes
 * gathered field by field and stored by one statement. A position is a rowid plus the values of
 * the current index's keys. A walk from either end runs on one open stream; when that has ended,
 * each step is a query built from the position. Moves fetch the fields read on the row before, and
 * the whole row is loaded when another field is asked for. A write counter held by the connection
 * tells walks that the table has changed.
 */
#include "db/table.h"

#include <algorithm>
#include <cmath>

#include "db/connection.h"
#include "text/decimal_number.h"
#include "text/utf8.h"

namespace db {

namespace {

std::string trimmed(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return std::string(s.substr(b, e - b));
}

// A text stored into a number field must be a number as a whole.
std::optional<double> wholeNumber(std::string_view text) {
  const std::string t = trimmed(text);
  const auto d = text::decimalNumber(t);
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return d;
}

}  // namespace

std::unique_ptr<Table> Table::open(std::shared_ptr<Connection> connection, std::string_view name,
                                   bool dynaset) {
  std::unique_ptr<Table> table(new Table());
  if (!connection->describe(name, table->name_, table->fields_)) return nullptr;
  table->connection_ = std::move(connection);
  table->dynaset_ = dynaset;
  table->quotedName_ = quoteIdentifier(table->name_);
  // Column 0 is the rowid and column i + 1 is fields_[i]; loadRow reads by these places, so the
  // order of the list must not change.
  table->selectList_ = "SELECT rowid";
  for (const FieldDef& f : table->fields_) table->selectList_ += ", " + quoteIdentifier(f.name);
  table->selectList_ += " FROM " + table->quotedName_;
  table->statementGeneration_ = table->connection_->generation();
  // The address of the counter is kept, not its value, so that later writes counted by the
  // connection are seen here too.
  table->writes_ = &table->connection_->writeCounter(table->name_);
  for (const FieldDef& f : table->fields_) table->foldedNames_.push_back(foldName(f.name));
  table->row_.resize(table->fields_.size());
  table->readOnRow_.assign(table->fields_.size(), 0);
  table->fetched_.assign(table->fields_.size(), 0);
  table->selectKeys_ = "SELECT rowid FROM " + table->quotedName_;
  table->pending_.resize(table->fields_.size());
  // Comes after the vectors are sized and selectKeys_ is set, because the move uses them. An empty
  // table makes it fail, which is no failure of opening, so the error text is cleared.
  table->moveEnd(false);
  table->lastError_.clear();
  return table;
}

Table::~Table() {
  if (connection_) endStream();
}

bool Table::fail(std::string message) {
  // The connection hears of it too, so that it always holds the last
  // failure of anything done through it.
  if (connection_) connection_->setError(message);
  lastError_ = std::move(message);
  fault_ = Fault::Other;
  return false;
}

bool Table::failFromEngine() {
  connection_->setErrorFromEngine();
  return failAsConnection();
}

// For failures the connection has already recorded: it copies text and kind, where fail would set
// the kind to Fault::Other.
bool Table::failAsConnection() {
  lastError_ = connection_->lastError();
  fault_ = connection_->fault();
  return false;
}

bool Table::ensureOpen() {
  if (!connection_->isOpen()) return fail("database is closed");
  return true;
}

bool Table::ensureWritable() { return connection_->writable() || failAsConnection(); }

// Linear search over the names folded once in open. Returns -1 when none matches, which get
// answers with an empty value and set with a failure.
int Table::fieldIndex(std::string_view field) const {
  const std::string folded = foldName(field);
  for (std::size_t i = 0; i < foldedNames_.size(); ++i) {
    if (foldedNames_[i] == folded) return static_cast<int>(i);
  }
  return -1;
}

// The maps hold bare statement pointers, to be used only while the generation stays the same. The
// maps and both shortcuts go together, since a shortcut left behind would hand out an old pointer.
void Table::dropStaleStatements() {
  if (statementGeneration_ == connection_->generation()) return;
  statements_.clear();
  inserts_.clear();
  updates_.clear();
  lastInsert_ = {};
  lastUpdate_ = {};
  statementGeneration_ = connection_->generation();
}

// On a hit build is not run, so the key must settle the whole SQL text. What changes the text
// without being in the key must clear the cache, as setIndex does.
template <class Cache, class Build>
sqlite3_stmt* Table::cached(Cache& cache, const typename Cache::key_type& key, const Build& build) {
  dropStaleStatements();
  auto it = cache.find(key);
  if (it != cache.end()) {
    sqlite3_reset(it->second);
    // Texts are bound without a copy: none of a run before may stay bound.
    sqlite3_clear_bindings(it->second);
    return it->second;
  }
  sqlite3_stmt* stmt = connection_->statement(build());
  if (stmt != nullptr) cache.emplace(key, stmt);
  return stmt;
}

// A run of equal masks costs one string comparison instead of a hash lookup. The stale check must
// come first, as it also empties the shortcut.
template <class Build>
sqlite3_stmt* Table::rowStatement(std::unordered_map<std::string, sqlite3_stmt*>& cache,
                                  LastStatement& last, const std::string& key, const Build& build) {
  dropStaleStatements();
  // Row after row of a bulk step stores the same fields: the statement of
  // the row before is looked at first. Its caller binds every parameter it
  // has, so the bindings of the row before need no clearing.
  if (last.stmt != nullptr && last.key == key) {
    sqlite3_reset(last.stmt);
    return last.stmt;
  }
  sqlite3_stmt* stmt = cached(cache, key, build);
  if (stmt == nullptr) return nullptr;
  last.key = key;
  last.stmt = stmt;
  return stmt;
}

// Keys before fromKey are left out because the caller's WHERE pins them to one value. The rowid
// comes last, so rows of equal keys have a fixed order. With keys A and B, fromKey 1 and backward
// give B DESC, rowid DESC.
std::string Table::orderBy(std::size_t fromKey, bool backward, bool limited) const {
  const char* dir = backward ? " DESC" : "";
  std::string sql = " ORDER BY ";
  for (std::size_t k = fromKey; k < keyFields_.size(); ++k) {
    sql += quoteIdentifier(fields_[static_cast<std::size_t>(keyFields_[k])].name) + dir + ", ";
  }
  sql += "rowid";
  sql += dir;
  if (limited) sql += " LIMIT 1";
  return sql;
}

// On a row the statement stays unreset, since its columns must still be read, and the caller
// resets it. False covers both the end and an error.
bool Table::stepped(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) failFromEngine();
  sqlite3_reset(stmt);
  return false;
}

// The columns are the rowid, then the n index keys, then the fields of the fetch set, as takeFetch
// lays them out. With two keys the second fetched field is column 4.
void Table::readPosition(sqlite3_stmt* stmt, std::uint32_t fetch) {
  rowId_ = sqlite3_column_int64(stmt, 0);
  const std::size_t n = keyFields_.size();
  keys_.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    keys_[k] = columnValue(stmt, static_cast<int>(k) + 1,
                           fields_[static_cast<std::size_t>(keyFields_[k])].type);
  }
  std::fill(fetched_.begin(), fetched_.end(), 0);
  if (fetch > 0) {
    const std::vector<int>& wanted = fetchFields_[fetch - 1];
    for (std::size_t j = 0; j < wanted.size(); ++j) {
      const auto f = static_cast<std::size_t>(wanted[j]);
      row_[f] = columnValue(stmt, static_cast<int>(n + j) + 1, fields_[f].type);
      fetched_[f] = 1;
    }
  }
  rowLoaded_ = false;
  state_ = State::OnRow;
}

bool Table::load(sqlite3_stmt* stmt, std::uint32_t fetch) {
  if (!stepped(stmt)) return false;
  readPosition(stmt, fetch);
  sqlite3_reset(stmt);
  return true;
}

// A stream from an earlier epoch has been finalized by the connection, so its pointer is only
// forgotten, not handed back.
void Table::endStream() {
  if (stream_.stmt != nullptr && stream_.epoch == connection_->streamEpoch()) {
    connection_->endStream(stream_.stmt);
  }
  stream_.stmt = nullptr;
}

// The condition for going on from the current row compares the rowid alone, so fromCurrent is
// right only while no index is set; streamed checks that before it asks.
bool Table::startStream(bool backward, std::uint32_t fetch, bool fromCurrent) {
  endStream();
  std::string sql = selectFor(fetch);
  if (fromCurrent) sql += backward ? " WHERE rowid < ?1" : " WHERE rowid > ?1";
  sql += orderBy(0, backward, false);
  sqlite3_stmt* stmt = connection_->beginStream(sql);
  if (stmt == nullptr) return false;
  if (fromCurrent) sqlite3_bind_int64(stmt, 1, rowId_);
  stream_ = Stream{stmt, backward, fetch, connection_->streamEpoch(), *writes_};
  return true;
}

// Returns 1 for a row, 0 at the end and -1 when the caller must query from the position instead.
// The epoch is compared before anything touches the statement, because a finalized one must not be
// stepped.
int Table::streamed(bool backward, std::uint32_t fetch) {
  if (stream_.stmt == nullptr) return -1;
  if (stream_.epoch != connection_->streamEpoch()) {
    stream_.stmt = nullptr;  // the connection finalized it
    return -1;
  }
  // A turn of direction or a counted write ends the walk. After that, steps run as queries until a
  // move to either end starts a new stream.
  if (stream_.backward != backward || stream_.writes != *writes_) {
    endStream();
    return -1;
  }
  if (stream_.fetch != fetch) {
    // The first rows of a walk settle which fields it reads. In stored
    // order the walk goes on from here on a statement that fetches them;
    // along an index it goes on one query per row.
    if (!keyFields_.empty() || !startStream(backward, fetch, true)) {
      endStream();
      return -1;
    }
  }
  const int rc = sqlite3_step(stream_.stmt);
  if (rc == SQLITE_ROW) {
    readPosition(stream_.stmt, fetch);
    return 1;
  }
  endStream();
  // An error is met again, and reported, by the query of the move itself.
  return rc == SQLITE_DONE ? 0 : -1;
}

bool Table::loadRow(sqlite3_stmt* stmt) {
  if (!stepped(stmt)) return false;
  rowId_ = sqlite3_column_int64(stmt, 0);
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    row_[i] = columnValue(stmt, static_cast<int>(i) + 1, fields_[i].type);
  }
  sqlite3_reset(stmt);
  keys_.resize(keyFields_.size());
  for (std::size_t k = 0; k < keyFields_.size(); ++k) {
    keys_[k] = row_[static_cast<std::size_t>(keyFields_[k])];
  }
  rowLoaded_ = true;
  state_ = State::OnRow;
  return true;
}

// Serves a read of a field that the move did not fetch. It has a statement of its own, so a
// running stream keeps its place, and the loaded row then serves later reads.
void Table::ensureRow() {
  if (rowLoaded_ || state_ != State::OnRow || !connection_->isOpen()) return;
  sqlite3_stmt* stmt =
      prepared({StatementKey::Kind::ReadRow}, [&] { return selectList_ + " WHERE rowid = ?1"; });
  if (stmt == nullptr) return;
  sqlite3_bind_int64(stmt, 1, rowId_);
  const State state = state_;
  if (!loadRow(stmt)) state_ = state;
}

std::size_t Table::StatementKeyHash::operator()(const StatementKey& k) const {
  std::size_t h = static_cast<std::size_t>(k.kind);
  h = h * 31 + k.level;
  h = h * 8 + (k.backward ? 4 : 0) + (k.nullPivot ? 2 : 0) + (k.nullKeys ? 1 : 0);
  return h * 1000003 + k.fetch;
}

// Turns the fields read on the row being left into the set the next move fetches, and returns its
// number; 0 means that no read was noted. With four fields and reads of 1 and 3 the mask is 0101;
// as the first set it gets number 1, and fetchFields_[0] holds 1 and 3.
std::uint32_t Table::takeFetch() {
  if (readCount_ == 0) return 0;
  readCount_ = 0;
  std::string& mask = fetchMask_;
  mask.assign(fields_.size(), '0');
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (readOnRow_[i]) {
      mask[i] = '1';
      readOnRow_[i] = 0;
    }
  }
  if (lastFetch_ > 0 && lastFetchMask_ == mask) return lastFetch_;
  auto [it, added] = fetchIds_.try_emplace(mask, static_cast<std::uint32_t>(fetchIds_.size() + 1));
  if (added) {
    std::vector<int> wanted;
    std::string sql = "SELECT rowid";
    for (int key : keyFields_) {
      sql += ", " + quoteIdentifier(fields_[static_cast<std::size_t>(key)].name);
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (mask[i] == '1') {
        wanted.push_back(static_cast<int>(i));
        sql += ", " + quoteIdentifier(fields_[i].name);
      }
    }
    fetchFields_.push_back(std::move(wanted));
    fetchSelects_.push_back(sql + " FROM " + quotedName_);
  }
  lastFetchMask_ = mask;
  lastFetch_ = it->second;
  return it->second;
}

bool Table::setIndex(std::string_view index) {
  if (!ensureOpen()) return false;
  if (dynaset_) return fail("a dynaset walks its rows in stored order");
  for (const IndexDef& def : connection_->indexes(name_)) {
    if (foldName(def.name) != foldName(index)) continue;
    // Collected in a local list, so a missing field fails before any member changes and the index
    // in use stays.
    std::vector<int> keys;
    for (const std::string& key : def.fields) {
      const int pos = fieldIndex(key);
      if (pos < 0) return fail("index field missing: " + key);
      keys.push_back(pos);
    }
    indexName_ = def.name;
    keyFields_ = std::move(keys);
    statements_.clear();  // their SQL names the previous index's keys
    // Fetch ids are places in the lists emptied below, so all go at once, and lastFetch_ at 0
    // keeps takeFetch from handing out an old id. Insert and update statements name no keys of the
    // walk and stay.
    fetchIds_.clear();
    lastFetch_ = 0;
    fetchFields_.clear();
    fetchSelects_.clear();
    selectKeys_ = "SELECT rowid";
    for (int key : keyFields_) {
      selectKeys_ += ", " + quoteIdentifier(fields_[static_cast<std::size_t>(key)].name);
    }
    selectKeys_ += " FROM " + quotedName_;
    moveFirst();
    return true;
  }
  return fail("no index named " + std::string(index) + " on " + name_);
}

bool Table::moveEnd(bool last) {
  cancelUpdate();
  endStream();
  if (!ensureOpen()) return false;
  const std::uint32_t fetch = takeFetch();
  // A walk from either end goes on one statement while nothing changes its
  // table (see streamed); a stepped statement is far cheaper per row than
  // a query per move.
  if (startStream(last, fetch, false)) {
    const int first = streamed(last, fetch);
    if (first > 0) return true;
    if (first == 0) {
      state_ = State::Empty;
      return fail("no current row");
    }
  }
  StatementKey key{StatementKey::Kind::End};
  key.backward = last;
  key.fetch = fetch;
  sqlite3_stmt* stmt = prepared(key, [&] { return selectFor(fetch) + orderBy(0, last); });
  if (stmt == nullptr) return failAsConnection();
  if (load(stmt, fetch)) return true;
  state_ = State::Empty;
  return fail("no current row");
}

bool Table::moveFirst() { return moveEnd(false); }
bool Table::moveLast() { return moveEnd(true); }

// Before the first row the next one is the first, so a walk that ran off the start can turn round.
// A deleted row still serves as a starting place, since remove leaves rowId_ and the keys as they
// were.
bool Table::moveNext() {
  if (state_ == State::BeforeFirst) return moveFirst();
  if (state_ == State::AfterLast || state_ == State::Empty) return fail("no current row");
  return step(false);
}

bool Table::movePrevious() {
  if (state_ == State::AfterLast) return moveLast();
  if (state_ == State::BeforeFirst || state_ == State::Empty) return fail("no current row");
  return step(true);
}

// The neighbour of the current position in (keys..., rowid) order, found by
// one indexed query per key level: same keys with a further rowid, then the
// same leading keys with a further next key, and so on outwards.
bool Table::step(bool backward) {
  cancelUpdate();
  if (!ensureOpen()) return false;
  const std::uint32_t fetch = takeFetch();
  if (const int next = streamed(backward, fetch); next >= 0) {
    if (next > 0) return true;
    state_ = backward ? State::BeforeFirst : State::AfterLast;
    return false;
  }
  // With an index on A and B, at A = 3, B = 7, rowid 20, the queries forwards are: A = 3, B = 7,
  // rowid > 20; then A = 3, B > 7; then A > 3. Each covers rows further off than the one before,
  // so the first row found is the nearest.
  int found = stepSameKeys(backward, fetch);
  for (std::size_t level = keyFields_.size(); found == 0 && level-- > 0;) {
    found = stepPastLevel(level, backward, fetch);
  }
  if (found < 0) return false;
  if (found > 0) return true;
  state_ = backward ? State::BeforeFirst : State::AfterLast;
  return false;
}

// The text ends in AND, so the caller must add a condition. IS in place of = lets a Null key match
// itself; with = a row with a Null key would find none of its equals.
std::string Table::keyPrefix(std::size_t count) const {
  std::string where = " WHERE ";
  for (std::size_t k = 0; k < count; ++k) {
    where += quoteIdentifier(fields_[static_cast<std::size_t>(keyFields_[k])].name) + " IS ?" +
             std::to_string(k + 1) + " AND ";
  }
  return where;
}

void Table::bindKeyPrefix(sqlite3_stmt* stmt, std::size_t count) const {
  for (std::size_t k = 0; k < count; ++k) bindValue(stmt, static_cast<int>(k) + 1, keys_[k]);
}

// The keys use ?1 to ?n and the rowid ?n+1. Without an index n is 0 and the rowid alone is
// compared, which is the step in stored order.
int Table::stepSameKeys(bool backward, std::uint32_t fetch) {
  const std::size_t n = keyFields_.size();
  StatementKey key{StatementKey::Kind::SameKeys, static_cast<std::uint32_t>(n), backward};
  key.fetch = fetch;
  sqlite3_stmt* stmt = prepared(key, [&] {
    return selectFor(fetch) + keyPrefix(n) + "rowid" + (backward ? " < " : " > ") + "?" +
           std::to_string(n + 1) + orderBy(n, backward);
  });
  if (stmt == nullptr) {
    failAsConnection();
    return -1;
  }
  bindKeyPrefix(stmt, n);
  sqlite3_bind_int64(stmt, static_cast<int>(n) + 1, rowId_);
  return load(stmt, fetch) ? 1 : 0;
}

// Keeps the keys before level equal and goes past the one at level. Deeper keys are left free but
// sorted, so the row found is the nearest of the next group.
int Table::stepPastLevel(std::size_t level, bool backward, std::uint32_t fetch) {
  const Value& pivot = keys_[level];
  const bool pivotNull = pivot.isNull();
  // Forwards past a Null key come the keys that are not Null; backwards
  // from any other key come the smaller keys, then the Null ones.
  const int conditions = pivotNull ? (backward ? 0 : 1) : (backward ? 2 : 1);
  // SQLite sorts Null before all other values, so nothing lies behind a Null pivot going
  // backwards. From a pivot of 5 the first query backwards takes keys below 5, and as < never
  // matches Null, a second one looks for the Null keys.
  for (int condition = 0; condition < conditions; ++condition) {
    StatementKey key{StatementKey::Kind::PastLevel,
                     static_cast<std::uint32_t>(level),
                     backward,
                     pivotNull,
                     condition == 1,
                     fetch};
    const bool bindsPivot = !pivotNull && condition == 0;
    sqlite3_stmt* stmt = prepared(key, [&] {
      const std::string column =
          quoteIdentifier(fields_[static_cast<std::size_t>(keyFields_[level])].name);
      std::string where = keyPrefix(level);
      if (pivotNull) {
        where += column + " IS NOT NULL";
      } else if (bindsPivot) {
        where += column + (backward ? " < " : " > ") + "?" + std::to_string(level + 1);
      } else {
        where += column + " IS NULL";
      }
      return selectFor(fetch) + where + orderBy(level, backward);
    });
    if (stmt == nullptr) {
      failAsConnection();
      return -1;
    }
    bindKeyPrefix(stmt, level);
    if (bindsPivot) bindValue(stmt, static_cast<int>(level) + 1, pivot);
    if (load(stmt, fetch)) return 1;
  }
  return 0;
}

// Surplus values are ignored, and fewer than the index has are enough: on an index over A and B, a
// seek for 5 alone finds the row with A = 5 that has the lowest B, then the lowest rowid. A Null
// value matches Null keys.
bool Table::seek(const std::vector<Value>& keys) {
  cancelUpdate();
  endStream();
  noMatch_ = true;
  if (!ensureOpen()) return false;
  if (keyFields_.empty()) return fail("no current index");
  const std::size_t n = std::min(keys.size(), keyFields_.size());
  if (n == 0) return fail("no key value");
  const std::uint32_t fetch = takeFetch();
  StatementKey key{StatementKey::Kind::Seek, static_cast<std::uint32_t>(n)};
  key.fetch = fetch;
  sqlite3_stmt* stmt = prepared(key, [&] {
    std::string where = " WHERE ";
    for (std::size_t k = 0; k < n; ++k) {
      if (k > 0) where += " AND ";
      where += quoteIdentifier(fields_[static_cast<std::size_t>(keyFields_[k])].name) + " IS ?" +
               std::to_string(k + 1);
    }
    return selectFor(fetch) + where + orderBy(0, false);
  });
  if (stmt == nullptr) return failAsConnection();
  for (std::size_t k = 0; k < n; ++k) bindValue(stmt, static_cast<int>(k) + 1, keys[k]);
  // Keep the current row when nothing matches, so the caller's view stays.
  const State state = state_;
  const long long rowId = rowId_;
  // Assigned, not made: seek after seek reuses its room.
  savedKeys_ = keys_;
  const bool rowLoaded = rowLoaded_;
  if (load(stmt, fetch)) {
    noMatch_ = false;
    return true;
  }
  state_ = state;
  rowId_ = rowId;
  keys_.swap(savedKeys_);
  rowLoaded_ = rowLoaded;
  return false;
}

long long Table::recordCount() {
  if (!ensureOpen()) return 0;
  sqlite3_stmt* stmt =
      prepared({StatementKey::Kind::Count}, [&] { return "SELECT count(*) FROM " + quotedName_; });
  if (stmt == nullptr) return 0;
  long long count = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
  sqlite3_reset(stmt);
  return count;
}

Value Table::get(std::string_view field) { return get(fieldIndex(field)); }

// A pending value wins over the stored one, so a caller reads back what it has just set. During an
// add the fields not yet set are empty, whatever row is current.
Value Table::get(int field) {
  if (field < 0 || static_cast<std::size_t>(field) >= fields_.size()) return {};
  const auto i = static_cast<std::size_t>(field);
  if (mode_ != Mode::None && pending_[i].has_value()) return *pending_[i];
  if (mode_ == Mode::Add || state_ != State::OnRow) return {};
  // A key of the current index came with the move; a walk that reads
  // nothing else never loads the row.
  if (!rowLoaded_) {
    for (std::size_t k = 0; k < keyFields_.size(); ++k) {
      if (static_cast<std::size_t>(keyFields_[k]) == i) return keys_[k];
    }
  }
  // Each field is noted once, so that the next move fetches it along with the row. Index keys
  // returned above are not noted, as they are selected anyway.
  if (!readOnRow_[i]) {
    readOnRow_[i] = 1;
    ++readCount_;
  }
  if (!rowLoaded_ && !fetched_[i]) ensureRow();
  return row_[i];
}

bool Table::addNew() {
  if (!ensureOpen()) return false;
  cancelUpdate();
  mode_ = Mode::Add;
  return true;
}

bool Table::edit() {
  if (!ensureOpen()) return false;
  cancelUpdate();
  if (state_ != State::OnRow) return fail("no current row");
  mode_ = Mode::Edit;
  return true;
}

namespace {

// Whether a text has more characters than a field of `size` holds. A text
// of no more bytes than that has no more characters either, which spares
// counting the characters of most values.
bool tooLong(const std::string& text, int size) {
  const auto limit = static_cast<std::size_t>(size);
  // A size of 0 sets no limit. Five letters, two of them of two bytes each, make 7 bytes: for size
  // 5 they go on to be counted and then fit.
  return size > 0 && text.size() > limit && text::utf8Length(text) > limit;
}

}  // namespace

// Checks and converts when a value is assigned, not when the row is stored. A refused value leaves
// the slot as it was, since each failure returns before writing to it.
bool Table::assignPending(int field, Value&& value) {
  const FieldDef& def = fields_[static_cast<std::size_t>(field)];
  // Written in place: a bulk step stores tens of values a row.
  std::optional<Value>& slot = pending_[static_cast<std::size_t>(field)];
  // Null skips the type and size checks. A slot holding Null is not an empty slot: the first
  // stores Null, the second leaves the field out of the statement.
  if (value.isNull()) {
    slot = std::move(value);
    return true;
  }
  if (def.type == FieldType::Text) {
    if (const std::string* text = value.textIf()) {
      if (tooLong(*text, def.size)) return fail("value too long for " + def.name);
      slot = std::move(value);
      return true;
    }
    Value text(value.text());
    if (tooLong(text.text(), def.size)) return fail("value too long for " + def.name);
    slot = std::move(text);
    return true;
  }
  double number = 0;
  if (value.isNumber()) {
    number = value.number();
  } else if (auto parsed = wholeNumber(value.text())) {
    number = *parsed;
  } else {
    return fail("not a number for " + def.name);
  }
  switch (def.type) {
    case FieldType::Single:
      slot = Value::single(number);
      return true;
    case FieldType::Integer:
    case FieldType::Long:
    case FieldType::Byte: {
      const double whole = std::nearbyint(number);  // halves go to the even neighbour
      const double lo = def.type == FieldType::Byte      ? 0
                        : def.type == FieldType::Integer ? -32768.0
                                                         : -2147483648.0;
      const double hi = def.type == FieldType::Byte      ? 255
                        : def.type == FieldType::Integer ? 32767.0
                                                         : 2147483647.0;
      // The range is tested after rounding: for a Byte, 255.4 becomes 255 and is taken, while
      // 255.5 becomes 256 and is refused.
      if (whole < lo || whole > hi) return fail("number out of range for " + def.name);
      slot = Value(whole);
      return true;
    }
    case FieldType::Double:
    case FieldType::Text:
      break;
  }
  slot = Value(number);
  return true;
}

bool Table::set(std::string_view field, Value value) {
  const int pos = fieldIndex(field);
  if (pos < 0) return fail("no field named " + std::string(field));
  return set(pos, std::move(value));
}

bool Table::set(int field, Value value) {
  if (mode_ == Mode::None) return fail("no add or edit pending");
  if (field < 0 || static_cast<std::size_t>(field) >= fields_.size()) return fail("no such field");
  return assignPending(field, std::move(value));
}

// Stores the assigned fields in one statement, chosen by their mask. With fields 1 and 2 of four
// assigned, the mask is 0110, and an edit binds them as ?1 and ?2 and the rowid as ?3. If the
// statement fails, mode and pending values stay, so the caller can correct them and try again or
// cancel.
bool Table::update() {
  if (!ensureOpen() || !ensureWritable()) return false;
  if (mode_ == Mode::None) return fail("no add or edit pending");
  // Members, so that storing row after row allocates nothing here.
  std::vector<std::size_t>& changed = changed_;
  std::string& mask = mask_;
  changed.clear();
  mask.assign(pending_.size(), '0');
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (pending_[i].has_value()) {
      changed.push_back(i);
      mask[i] = '1';
    }
  }
  if (mode_ == Mode::Edit) {
    if (state_ != State::OnRow) return fail("no current row");
    // With nothing assigned an UPDATE would have an empty SET list, so the edit ends here without
    // a write and without ending any walk.
    if (changed.empty()) {
      cancelUpdate();
      return true;
    }
  }
  auto buildInsert = [&] {
    if (changed.empty()) return "INSERT INTO " + quotedName_ + " DEFAULT VALUES";
    std::string sql = "INSERT INTO " + quotedName_ + " (";
    std::string values;
    for (std::size_t k = 0; k < changed.size(); ++k) {
      if (k > 0) {
        sql += ", ";
        values += ", ";
      }
      sql += quoteIdentifier(fields_[changed[k]].name);
      values += "?" + std::to_string(k + 1);
    }
    return sql + ") VALUES (" + values + ")";
  };
  auto buildUpdate = [&] {
    std::string sql = "UPDATE " + quotedName_ + " SET ";
    for (std::size_t k = 0; k < changed.size(); ++k) {
      if (k > 0) sql += ", ";
      sql += quoteIdentifier(fields_[changed[k]].name) + " = ?" + std::to_string(k + 1);
    }
    return sql + " WHERE rowid = ?" + std::to_string(changed.size() + 1);
  };
  sqlite3_stmt* stmt = mode_ == Mode::Add ? rowStatement(inserts_, lastInsert_, mask, buildInsert)
                                          : rowStatement(updates_, lastUpdate_, mask, buildUpdate);
  if (stmt == nullptr) return failAsConnection();
  for (std::size_t k = 0; k < changed.size(); ++k) {
    bindValue(stmt, static_cast<int>(k) + 1, *pending_[changed[k]]);
  }
  if (mode_ == Mode::Edit) sqlite3_bind_int64(stmt, static_cast<int>(changed.size()) + 1, rowId_);
  // Editing the row a walk in stored order stands on leaves the rows ahead
  // of it as they were; any other write may change what a walk would meet.
  const bool ownRow = mode_ == Mode::Edit && keyFields_.empty() && stream_.stmt != nullptr &&
                      stream_.writes == *writes_;
  // Raised before the statement runs, so other walks on this table are given up even if the write
  // fails. ownRow compares with the old count and must be worked out first.
  ++*writes_;
  if (ownRow) stream_.writes = *writes_;
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) failFromEngine();
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) return false;
  if (mode_ == Mode::Edit) {
    // The stored row now holds the assigned values; no need to read it back.
    for (std::size_t i : changed) {
      if (rowLoaded_ || fetched_[i]) row_[i] = *pending_[i];
    }
    // The keys follow the new values, so the next step starts from the row's new place in the
    // index: after a key goes from 3 to 9, moveNext looks beyond 9.
    for (std::size_t k = 0; k < keyFields_.size(); ++k) {
      const auto& assigned = pending_[static_cast<std::size_t>(keyFields_[k])];
      if (assigned.has_value()) keys_[k] = *assigned;
    }
  }
  // The pending values may go only now, because bound texts are not copied and the statement
  // needed them while it ran. An add leaves the position on the row that was current before.
  cancelUpdate();
  return true;
}

void Table::cancelUpdate() {
  if (mode_ == Mode::None) return;
  mode_ = Mode::None;
  for (auto& p : pending_) p.reset();
}

bool Table::remove() {
  if (!ensureOpen() || !ensureWritable()) return false;
  cancelUpdate();
  if (state_ != State::OnRow) return fail("no current row");
  sqlite3_stmt* stmt = prepared({StatementKey::Kind::DeleteRow},
                                [&] { return "DELETE FROM " + quotedName_ + " WHERE rowid = ?1"; });
  if (stmt == nullptr) return failAsConnection();
  sqlite3_bind_int64(stmt, 1, rowId_);
  ++*writes_;
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) failFromEngine();
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) return false;
  // rowId_ and the keys stay, so a following step goes on from where the row was. In this state
  // reads give empty values, and edit and remove are refused.
  state_ = State::Deleted;
  return true;
}

bool Table::removeAll() {
  if (!ensureOpen() || !ensureWritable()) return false;
  cancelUpdate();
  endStream();
  sqlite3_stmt* stmt =
      prepared({StatementKey::Kind::DeleteAll}, [&] { return "DELETE FROM " + quotedName_; });
  if (stmt == nullptr) return failAsConnection();
  ++*writes_;
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) failFromEngine();
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) return false;
  // Unlike Deleted, this state leaves no place to step from: moveNext and movePrevious fail until
  // a row is reached another way.
  state_ = State::Empty;
  rowLoaded_ = false;
  return true;
}

// Zero-based place in stored order, even with an index set: among rowids 3, 7 and 9, row 7 has
// position 1. Each call counts the rows before it, so the cost grows with the position. -1 means
// no current row or a failure.
long long Table::absolutePosition() {
  if (!ensureOpen() || state_ != State::OnRow) return -1;
  sqlite3_stmt* stmt =
      connection_->statement("SELECT count(*) FROM " + quotedName_ + " WHERE rowid < ?1");
  if (stmt == nullptr) return -1;
  sqlite3_bind_int64(stmt, 1, rowId_);
  long long pos = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
  sqlite3_reset(stmt);
  return pos;
}

// Position 1 among rowids 3, 7 and 9 skips one row and lands on 7. The keys are loaded with the
// row, so a later step follows the current index if one is set.
bool Table::setAbsolutePosition(long long position) {
  cancelUpdate();
  endStream();
  if (!ensureOpen()) return false;
  if (position < 0) return fail("no row at that position");
  sqlite3_stmt* stmt = connection_->statement(selectList_ + " ORDER BY rowid LIMIT 1 OFFSET ?1");
  if (stmt == nullptr) return failAsConnection();
  sqlite3_bind_int64(stmt, 1, position);
  const State state = state_;
  if (loadRow(stmt)) return true;
  state_ = state;
  return fail("no row at that position");
}

bool Table::scanStoredOrder(const std::vector<int>& fields,
                            const std::function<void(const std::vector<Value>&)>& row) {
  return scan(fields, " ORDER BY rowid", row);
}

bool Table::scanIndexOrder(const std::vector<int>& fields,
                           const std::function<void(const std::vector<Value>&)>& row) {
  return scan(fields, orderBy(0, false, false), row);
}

// Leaves the position, the pending values and the walk of this table alone. Fields may come in any
// order and repeat; values[k] belongs to fields[k].
bool Table::scan(const std::vector<int>& fields, const std::string& order,
                 const std::function<void(const std::vector<Value>&)>& row) {
  if (!ensureOpen()) return false;
  std::string sql = "SELECT rowid";
  for (int f : fields) {
    if (f < 0 || static_cast<std::size_t>(f) >= fields_.size()) return fail("no such field");
    sql += ", " + quoteIdentifier(fields_[static_cast<std::size_t>(f)].name);
  }
  sqlite3_stmt* stmt = connection_->statement(sql + " FROM " + quotedName_ + order);
  if (stmt == nullptr) return fail(connection_->lastError());
  // One vector serves all rows, so a callback that wants to keep values must copy them.
  std::vector<Value> values(fields.size());
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    for (std::size_t k = 0; k < fields.size(); ++k) {
      values[k] = columnValue(stmt, static_cast<int>(k) + 1,
                              fields_[static_cast<std::size_t>(fields[k])].type);
    }
    row(values);
  }
  if (rc != SQLITE_DONE) connection_->setErrorFromEngine();
  sqlite3_reset(stmt);
  return rc == SQLITE_DONE || fail(connection_->lastError());
}

bool Table::readField(long long rowId, int field, Value& value) {
  if (!ensureOpen()) return false;
  if (field < 0 || static_cast<std::size_t>(field) >= fields_.size()) return fail("no such field");
  const auto f = static_cast<std::size_t>(field);
  StatementKey key{StatementKey::Kind::ReadField, static_cast<std::uint32_t>(field)};
  sqlite3_stmt* stmt = prepared(key, [&] {
    return "SELECT " + quoteIdentifier(fields_[f].name) + " FROM " + quotedName_ +
           " WHERE rowid = ?1";
  });
  if (stmt == nullptr) return failAsConnection();
  sqlite3_bind_int64(stmt, 1, rowId);
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) value = columnValue(stmt, 0, fields_[f].type);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) failFromEngine();
  sqlite3_reset(stmt);
  if (rc == SQLITE_DONE) return fail("no such row");
  return rc == SQLITE_ROW;
}

bool Table::findFirst(const std::vector<Criterion>& criteria) { return find(criteria, true); }
bool Table::findNext(const std::vector<Criterion>& criteria) { return find(criteria, false); }

// Searches in stored order even when an index is set. Going on starts after the current rowid,
// also that of a deleted row, or from the top when the position is before the first row.
bool Table::find(const std::vector<Criterion>& criteria, bool fromStart) {
  cancelUpdate();
  endStream();
  noMatch_ = true;
  if (!ensureOpen()) return false;
  std::string where = " WHERE ";
  int parameter = 0;
  std::vector<const Value*> bound;
  if (!fromStart) {
    if (state_ == State::AfterLast || state_ == State::Empty) return false;
    if (state_ != State::BeforeFirst) {
      where += "rowid > ?" + std::to_string(++parameter) + " AND ";
    }
  }
  // This is 1 when the rowid takes ?1, else 0, and the criteria are numbered after it. With two
  // criteria findNext on a row binds them as ?2 and ?3, and findFirst as ?1 and ?2.
  const int rowParameter = parameter;
  where += "1";
  // The 1 put in before lets each criterion begin with AND, and no criteria match every row. Equal
  // with a Null value matches nothing, unlike seek, and NotEqual passes over rows where the field
  // is Null.
  for (const Criterion& c : criteria) {
    const int pos = fieldIndex(c.field);
    if (pos < 0) return fail("no field named " + c.field);
    const std::string column = quoteIdentifier(fields_[static_cast<std::size_t>(pos)].name);
    const std::string p = "?" + std::to_string(++parameter);
    bound.push_back(&c.value);
    switch (c.op) {
      case Criterion::Op::Equal:
        where += " AND " + column + " = " + p;
        break;
      case Criterion::Op::NotEqual:
        where += " AND " + column + " <> " + p;
        break;
      case Criterion::Op::Less:
        where += " AND " + column + " < " + p;
        break;
      case Criterion::Op::LessOrEqual:
        where += " AND " + column + " <= " + p;
        break;
      case Criterion::Op::Greater:
        where += " AND " + column + " > " + p;
        break;
      case Criterion::Op::GreaterOrEqual:
        where += " AND " + column + " >= " + p;
        break;
      // Case counts here: Ab finds Abc but not abc. The numbered parameter stands twice in the
      // text and is bound once.
      case Criterion::Op::StartsWith:
        where += " AND substr(" + column + ", 1, length(" + p + ")) = " + p;
        break;
      // tr_starts_with is not built into SQLite, so it must be registered on the connection before
      // this statement can be prepared.
      case Criterion::Op::StartsWithAnyCase:
        where += " AND tr_starts_with(" + column + ", " + p + ")";
        break;
    }
  }
  sqlite3_stmt* stmt = connection_->statement(selectList_ + where + " ORDER BY rowid LIMIT 1");
  if (stmt == nullptr) return failAsConnection();
  if (rowParameter > 0) sqlite3_bind_int64(stmt, rowParameter, rowId_);
  for (std::size_t k = 0; k < bound.size(); ++k) {
    bindValue(stmt, rowParameter + static_cast<int>(k) + 1, *bound[k]);
  }
  const State state = state_;
  const long long rowId = rowId_;
  const bool rowLoaded = rowLoaded_;
  std::vector<Value> row = row_;
  if (loadRow(stmt)) {
    noMatch_ = false;
    return true;
  }
  state_ = state;
  rowId_ = rowId;
  rowLoaded_ = rowLoaded;
  row_ = std::move(row);
  return false;
}

}  // namespace db
