#pragma once
// A table-type recordset: rows of one table walked in the order of a current
// index (or in stored order without one), with Seek on the index and row
// editing. Rows with equal keys keep the order in which they were added, so a
// walk from the last entry backwards meets equal keys newest first.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "db/fault.h"
#include "db/table_def.h"
#include "db/value.h"

struct sqlite3_stmt;

namespace db {

class Connection;

struct Criterion {
  // StartsWith compares the leading characters exactly; StartsWithAnyCase
  // upper-cases both sides by the Turkish rules first ("ay" finds "AYŞE",
  // "i" finds "İNCE" but not "IŞIK"). Both take the value as plain text.
  enum class Op {
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    StartsWith,
    StartsWithAnyCase
  };
  std::string field;
  Op op = Op::Equal;
  Value value;
};

class Table {
 public:
  static std::unique_ptr<Table> open(std::shared_ptr<Connection> connection, std::string_view name,
                                     bool dynaset);
  ~Table();
  // It owns the live statement of its walk through the table: two copies
  // would step one statement between them.
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<FieldDef>& fields() const { return fields_; }
  // Position of a field, matched without regard to case; -1 when missing.
  int fieldIndex(std::string_view field) const;
  const std::string& lastError() const { return lastError_; }
  // The last failure's fault: the engine's for a refused write, Other for a
  // refusal of ours (no current row, a value the field cannot hold).
  Fault fault() const { return fault_; }

  // Makes a named index of this table current and moves to its first row;
  // false (and nothing changes) when the table has no index of that name.
  bool setIndex(std::string_view index);
  const std::string& currentIndex() const { return indexName_; }

  bool moveFirst();
  bool moveLast();
  bool moveNext();
  bool movePrevious();
  bool bof() const { return state_ == State::BeforeFirst || state_ == State::Empty; }
  bool eof() const { return state_ == State::AfterLast || state_ == State::Empty; }
  bool hasCurrentRow() const { return state_ == State::OnRow; }
  // The engine's number of the current row; it never changes while the row
  // exists, so it names a row across recordsets of the same table.
  long long rowId() const { return rowId_; }

  // "=" on the current index: the first row in index order whose leading
  // key fields equal the values. On a miss the position does not change.
  bool seek(const std::vector<Value>& keys);
  bool seek(const Value& key) { return seek(std::vector<Value>{key}); }
  bool noMatch() const { return noMatch_; }

  long long recordCount();

  // Reading gives the value assigned in a pending add or edit, otherwise
  // the stored value of the current row (Null without one).
  Value get(std::string_view field);
  Value get(int field);

  [[nodiscard]] bool addNew();
  [[nodiscard]] bool edit();
  // Fails for a missing field, a text longer than its field or a value the
  // field's type cannot hold; the field then keeps its value.
  [[nodiscard]] bool set(std::string_view field, Value value);
  [[nodiscard]] bool set(int field, Value value);
  // Stores the pending add or edit. The writes (update, remove, removeAll)
  // report a failure by value, with lastError() and fault(); a pending add
  // or edit stays pending when its update fails.
  [[nodiscard]] bool update();
  void cancelUpdate();
  bool editPending() const { return mode_ != Mode::None; }
  // Deletes the current row; moving on from there goes to its neighbour.
  [[nodiscard]] bool remove();
  // Deletes every row of the table at once; the recordset is then empty.
  [[nodiscard]] bool removeAll();

  // Stored-order positions, counted from 0, for recordsets without an index.
  long long absolutePosition();
  bool setAbsolutePosition(long long position);
  // Hands every row in stored order, its `fields` read, to `row`, through
  // one statement: for a whole-table walk that needs no current row. The
  // current row does not change. False (and lastError says why) when the
  // engine stopped the walk part way.
  bool scanStoredOrder(const std::vector<int>& fields,
                       const std::function<void(const std::vector<Value>&)>& row);
  // One field of the row with the engine's number `rowId`, read without
  // moving the current row. False when the table holds no such row or the
  // engine stopped the read (lastError says which).
  bool readField(long long rowId, int field, Value& value);
  // The same walk in the order of the current index (stored order without
  // one), as a walk from moveFirst meets the rows.
  bool scanIndexOrder(const std::vector<int>& fields,
                      const std::function<void(const std::vector<Value>&)>& row);
  bool findFirst(const std::vector<Criterion>& criteria);
  bool findNext(const std::vector<Criterion>& criteria);

 private:
  // Empty: a move found no rows at all, so both ends meet.
  enum class State { BeforeFirst, AfterLast, OnRow, Deleted, Empty };
  enum class Mode { None, Add, Edit };

  Table() = default;
  bool fail(std::string message);
  // Takes the engine's message and fault for the step that just failed.
  bool failFromEngine();
  // Takes the connection's last message and fault.
  bool failAsConnection();
  bool ensureOpen();
  bool ensureWritable();
  // The connection's statement for the SQL that build() gives, remembered
  // in `cache` under a small key so that walking a table builds no SQL text
  // per row. build() is called only for a statement not prepared yet; a
  // template, so that a cached statement costs no function object per row.
  template <class Cache, class Build>
  sqlite3_stmt* cached(Cache& cache, const typename Cache::key_type& key, const Build& build);
  // An insert or update statement by the fields it stores.
  struct LastStatement {
    std::string key;
    sqlite3_stmt* stmt = nullptr;
  };
  template <class Build>
  sqlite3_stmt* rowStatement(std::unordered_map<std::string, sqlite3_stmt*>& cache,
                             LastStatement& last, const std::string& key, const Build& build);
  // Which of the table's own statements: what it does and, for the moves,
  // the key level its condition starts at, the direction, the fetch set
  // and which of a level's conditions it is.
  struct StatementKey {
    enum class Kind : std::uint8_t {
      End,        // moveFirst, moveLast
      SameKeys,   // step: the current keys, a further rowid
      PastLevel,  // step: the leading keys, a further key at `level`
      Seek,       // the first `level` keys equal
      Count,
      ReadRow,
      ReadField,  // one field (`level` is its position) of a row by its rowid
      DeleteRow,
      DeleteAll,
    };
    Kind kind;
    std::uint32_t level = 0;
    bool backward = false;
    bool nullPivot = false;  // PastLevel: the key at `level` is Null
    bool nullKeys = false;   // PastLevel backwards: the Null keys after the smaller ones
    std::uint32_t fetch = 0;
    bool operator==(const StatementKey&) const = default;
  };
  struct StatementKeyHash {
    std::size_t operator()(const StatementKey& k) const;
  };
  template <class Build>
  sqlite3_stmt* prepared(const StatementKey& key, const Build& build) {
    return cached(statements_, key, build);
  }
  void dropStaleStatements();
  std::string orderBy(std::size_t fromKey, bool backward, bool limited = true) const;
  // Positions on the first row a statement yields: load reads its rowid,
  // current keys and the fields of `fetch` (moves need nothing more, and
  // rank walks write without reading), loadRow every field. False when it
  // yields none.
  bool load(sqlite3_stmt* stmt, std::uint32_t fetch);
  bool loadRow(sqlite3_stmt* stmt);
  // The row the statement stands on, as load reads it.
  void readPosition(sqlite3_stmt* stmt, std::uint32_t fetch);
  bool stepped(sqlite3_stmt* stmt);
  // Reads the current row's fields once a caller asks for one.
  void ensureRow();
  // The fields the next move fetches with the row's position: those the
  // caller read on the row it is leaving, so that a walk that reads a few
  // fields of every row runs one narrow query per row. 0 means keys only.
  std::uint32_t takeFetch();
  const std::string& selectFor(std::uint32_t fetch) const {
    return fetch == 0 ? selectKeys_ : fetchSelects_[fetch - 1];
  }
  bool step(bool backward);
  // step's queries: the rows after the current one with the same keys, and
  // those past the current key at `level` with the same keys before it.
  // Each gives 1 when it found the row, 0 for none, -1 after a failure.
  int stepSameKeys(bool backward, std::uint32_t fetch);
  int stepPastLevel(std::size_t level, bool backward, std::uint32_t fetch);
  // " WHERE " and `count` leading key conditions, bound from ?1 on.
  std::string keyPrefix(std::size_t count) const;
  void bindKeyPrefix(sqlite3_stmt* stmt, std::size_t count) const;
  // A walk from moveFirst or moveLast runs on one statement, stepped row by
  // row, for as long as it goes the same way and nothing writes its table
  // but an edit of the row a walk in stored order stands on. startStream
  // begins one (in stored order it may go on from the current row);
  // streamed takes its next row: 1 a row, 0 no more rows, -1 when the move
  // must run its own query.
  bool startStream(bool backward, std::uint32_t fetch, bool fromCurrent);
  int streamed(bool backward, std::uint32_t fetch);
  void endStream();
  bool moveEnd(bool last);
  bool find(const std::vector<Criterion>& criteria, bool fromStart);
  bool scan(const std::vector<int>& fields, const std::string& order,
            const std::function<void(const std::vector<Value>&)>& row);
  // The value as the field stores it, into the pending row; false, and the
  // pending row as it was, when the field cannot hold it.
  bool assignPending(int field, Value&& value);

  std::shared_ptr<Connection> connection_;
  std::string name_;
  std::string quotedName_;
  std::string selectList_;  // SELECT rowid, every field FROM the table
  std::string selectKeys_;  // SELECT rowid, the current index's keys FROM the table
  std::vector<FieldDef> fields_;
  std::vector<std::string> foldedNames_;
  bool dynaset_ = false;

  std::string indexName_;
  std::vector<int> keyFields_;  // positions in fields_ of the current index's keys

  State state_ = State::BeforeFirst;
  long long rowId_ = 0;
  std::vector<Value> keys_;       // the current row's key values, in key order
  std::vector<Value> savedKeys_;  // seek's copy, kept for when nothing matches
  std::vector<Value> row_;
  bool rowLoaded_ = false;
  std::vector<char> readOnRow_;  // fields the caller read on the current row
  std::size_t readCount_ = 0;    // how many of them
  std::vector<char> fetched_;    // fields that came with the current row's move
  // Fetch sets met so far, numbered from 1, with their field lists and SQL.
  std::unordered_map<std::string, std::uint32_t> fetchIds_;
  std::vector<std::vector<int>> fetchFields_;
  std::vector<std::string> fetchSelects_;
  // A walk reads the same fields row after row: its last set is looked at
  // before the table of sets.
  std::string fetchMask_;
  std::string lastFetchMask_;
  std::uint32_t lastFetch_ = 0;
  bool noMatch_ = false;

  Mode mode_ = Mode::None;
  std::vector<std::optional<Value>> pending_;
  std::vector<std::size_t> changed_;  // update()'s fields assigned
  std::string mask_;                  // and its statement cache key

  std::string lastError_;

  struct Stream {
    sqlite3_stmt* stmt = nullptr;
    bool backward = false;
    std::uint32_t fetch = 0;
    unsigned epoch = 0;             // the connection's stream epoch when it began
    unsigned long long writes = 0;  // the table's write count it has seen
  };
  Stream stream_;
  unsigned long long* writes_ = nullptr;  // the table's count in the connection
  Fault fault_ = Fault::None;

  unsigned statementGeneration_ = 0;
  std::unordered_map<StatementKey, sqlite3_stmt*, StatementKeyHash> statements_;
  std::unordered_map<std::string, sqlite3_stmt*> inserts_;
  std::unordered_map<std::string, sqlite3_stmt*> updates_;
  LastStatement lastInsert_, lastUpdate_;
};

}  // namespace db
