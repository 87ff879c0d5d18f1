#pragma once
// A value per row of a table, by the row's engine number. The rows of a
// results table are numbered 1, 2, 3 ... as they were added after the table
// was emptied, so a plain array serves; a table with wide gaps in its
// numbering gets a map instead.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace scoring {

template <class T>
class PerRow {
 public:
  // Prepares for rows numbered up to `lastRowId` of a table of `rows` rows.
  void prepare(long long lastRowId, long long rows) {
    dense_.clear();
    sparse_.clear();
    isDense_ = lastRowId >= 0 && lastRowId <= 4 * rows + 1024;
    if (isDense_) dense_.assign(static_cast<std::size_t>(lastRowId) + 1, T{});
  }
  void set(long long rowId, T value) {
    if (!isDense_) {
      sparse_[rowId] = value;
    } else if (rowId >= 0 && static_cast<std::size_t>(rowId) < dense_.size()) {
      dense_[static_cast<std::size_t>(rowId)] = value;
    }
  }
  // T{} for a row that was given nothing.
  T get(long long rowId) const {
    if (!isDense_) {
      auto it = sparse_.find(rowId);
      return it == sparse_.end() ? T{} : it->second;
    }
    return rowId >= 0 && static_cast<std::size_t>(rowId) < dense_.size()
               ? dense_[static_cast<std::size_t>(rowId)]
               : T{};
  }

 private:
  std::vector<T> dense_;
  std::unordered_map<long long, T> sparse_;
  bool isDense_ = true;
};

// Ranks and run numbers, 0 for none.
using RowNumbers = PerRow<std::int32_t>;

}  // namespace scoring
