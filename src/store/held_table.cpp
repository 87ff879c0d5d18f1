#include "store/held_table.h"

#include <utility>

namespace store {

HeldTable::HeldTable(const std::filesystem::path& databaseFile, const char* table)
    : database_(db::Database::open(databaseFile)) {
  if (database_) table_ = database_->openTable(table);
}

HeldTable::HeldTable(HeldTable&& other) noexcept
    : database_(std::move(other.database_)), table_(std::move(other.table_)) {}

HeldTable& HeldTable::operator=(HeldTable&& other) noexcept {
  if (this != &other) {
    release();
    database_ = std::move(other.database_);
    table_ = std::move(other.table_);
  }
  return *this;
}

void HeldTable::release() {
  table_.reset();
  if (database_) database_->close();
}

}  // namespace store
