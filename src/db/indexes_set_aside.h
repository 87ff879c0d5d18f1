#pragma once
// Indexes of one table put aside while a bulk step writes the fields they
// cover, and built again afterwards. A row written into a table without an
// index costs that index no search for its place, and an index built at once
// from the stored rows costs far less than one grown row by row. Built again
// they hold the same entries, under the same names and definitions, and the
// table lists them in the order it did before.
//
// Everything happens inside the caller's unit of work: a step that fails or
// is stopped rolls back, and the rollback puts the indexes back as well. A
// recordset must not walk along an index while it is set aside.
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"

namespace db {

class IndexesSetAside {
 public:
  // Remembers the table's indexes, in the order the table lists them.
  IndexesSetAside(Database& db, std::string_view table);

  // Whether the table had the index, set aside or not.
  bool has(std::string_view name) const;

  // Drops the named indexes (named as Database::indexes names them); a name
  // the table has no index of is passed over.
  [[nodiscard]] bool setAside(const std::vector<std::string_view>& names);
  [[nodiscard]] bool setAsideAll();
  // Builds the named ones of those set aside again, and those set aside
  // that the table listed before them, so that each takes its old place.
  [[nodiscard]] bool build(const std::vector<std::string_view>& names);
  // Builds every index still set aside, and again those the earlier builds
  // put out of their place in the list, so that the table lists its indexes
  // as it did when this was made.
  [[nodiscard]] bool restore();

 private:
  struct Entry {
    std::string name;    // as Database::indexes names it
    std::string stored;  // the engine's name
    std::string sql;     // as the engine keeps it, so that it is made again word for word
    bool present = true;
  };
  const Entry* find(std::string_view name) const;
  Entry* find(std::string_view name) {
    return const_cast<Entry*>(static_cast<const IndexesSetAside*>(this)->find(name));
  }
  bool drop(Entry& entry);
  bool create(Entry& entry);
  // The engine's names of the table's indexes, in listed order.
  std::vector<std::string> listed();

  Database& db_;
  std::string table_;
  std::vector<Entry> entries_;
};

}  // namespace db
