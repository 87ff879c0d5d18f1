/*
 * Serves a grid view from its own recordset over ARGECICI. Opening resolves each column's field to
 * an index and takes the row count once. After that a cell request is checked against those bounds
 * and answered from a cache of row texts, which reads a row the first time it is asked for. The
 * current row handed back to the review screen is kept apart from the recordset's cursor, so
 * painting cells does not move it.
 */
#include "sheets/sheet_grid.h"

namespace sheets {

namespace {

const std::vector<GridColumn> kTevoColumns = {
    {"Dersane No", "E_DERNO", 1799}, {"Ad Soyad", "E_Adi", 2884}, {"Grup", "E_Grno", 953, 11},
    {"No", "E_DERNO", 1402},         {"Kitap", "E_KT", 1270},     {"Sözel", "E_CEVSOS", 2725},
    {"Sayisal", "E_CEVFEN", 2725},
};
const std::vector<GridColumn> kLumoraColumns = {
    {"Ad Soyad", "E_ADI", 2725}, {"Grup", "E_GRNO", 2725},   {"No", "E_DERNO", 2725},
    {"Kit", "E_KT", 2725},       {"Test", "E_CEVSOS", 2725}, {"", nullptr, 2725},
};

// Rows kept after they were read; a view shows a few dozen at a time.
constexpr std::size_t kCachedRows = 2048;

}  // namespace

const std::vector<GridColumn>& gridColumns(store::Mode mode) {
  return mode == store::Mode::Tevo ? kTevoColumns : kLumoraColumns;
}

bool SheetGrid::open(const std::filesystem::path& databaseFile) {
  database_ = db::Database::open(databaseFile);
  table_ = database_ ? database_->openDynaset("ARGECICI") : nullptr;
  fields_.clear();
  for (const GridColumn& c : gridColumns(mode_)) {
    fields_.push_back(table_ && c.field != nullptr ? table_->fieldIndex(c.field) : -1);
  }
  rows_ = table_ ? table_->recordCount() : 0;
  current_ = 0;
  cursor_ = table_ && table_->hasCurrentRow() ? 0 : -1;
  return table_ != nullptr;
}

const std::vector<std::string>& SheetGrid::rowTexts(long long row) {
  if (auto it = cache_.find(row); it != cache_.end()) return it->second;
  if (cache_.size() >= kCachedRows) cache_.clear();
  // The lookup adds the row before it is read, so a row the recordset cannot reach is also cached,
  // with an empty text for every column. The cache is emptied before this reference is taken;
  // emptying it afterwards would leave the reference dangling.
  std::vector<std::string>& texts = cache_[row];
  texts.resize(fields_.size());
  // Views ask row after row; the next row is one step on.
  bool there = false;
  // With the cursor at 4, row 5 takes one moveNext, row 4 needs no move and row 9 is positioned
  // absolutely. A cursor of -1 also forces absolute positioning, even for row 0.
  if (cursor_ >= 0 && row == cursor_ + 1) {
    there = table_->moveNext() && table_->hasCurrentRow();
  } else if (row != cursor_) {
    there = table_->setAbsolutePosition(row);
  } else {
    there = table_->hasCurrentRow();
  }
  cursor_ = there ? row : -1;
  if (there) {
    for (std::size_t c = 0; c < fields_.size(); ++c) {
      if (fields_[c] >= 0) texts[c] = table_->get(fields_[c]).text();
    }
  }
  return texts;
}

std::string SheetGrid::cell(long long row, int column) {
  if (!table_ || row < 0 || row >= rows_ || column < 0 ||
      static_cast<std::size_t>(column) >= fields_.size()) {
    return {};
  }
  return rowTexts(row)[static_cast<std::size_t>(column)];
}

bool SheetGrid::moveTo(long long row) {
  if (row < 0 || row >= rows_) return false;
  current_ = row;
  return true;
}

std::string SheetGrid::caption() const { return "Record: " + std::to_string(position() + 1); }

}  // namespace sheets
