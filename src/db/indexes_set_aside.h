#pragma once
// Indexes of one table put aside while a bulk step writes the fields they
// cover, and built again afterwards. A row written into a table without an
// index costs that index no search for its place, and an index built at once
// from the stored rows costs far less than one grown row by row. Built again
// they hold the same entries, under the same names and definitions. Nothing
// reads a table's indexes by their place in its list, so an index that was
// not set aside stays where it is, and those built again come after it, in
// the order they had among themselves.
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
  // that the table listed before them, so that those built again keep the
  // order they had.
  [[nodiscard]] bool build(const std::vector<std::string_view>& names);
  // Builds every index still set aside.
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

  Database& db_;
  std::string table_;
  std::vector<Entry> entries_;
};

}  // namespace db
