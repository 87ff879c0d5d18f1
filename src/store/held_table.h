#pragma once
// A table with the database it was opened from, for a window that holds its
// own handles while it is open rather than the main window's.
#include <filesystem>
#include <memory>

#include "db/database.h"
#include "db/table.h"

namespace store {

class HeldTable {
 public:
  HeldTable() = default;
  // Opens `table` of `databaseFile`; get() is nullptr when the file or the
  // table cannot be opened.
  HeldTable(const std::filesystem::path& databaseFile, const char* table);
  HeldTable(HeldTable&& other) noexcept;
  HeldTable& operator=(HeldTable&& other) noexcept;
  ~HeldTable() { release(); }

  db::Table* get() const { return table_.get(); }
  // Closes the table and then its database.
  void release();

 private:
  std::unique_ptr<db::Database> database_;
  std::unique_ptr<db::Table> table_;
};

}  // namespace store
