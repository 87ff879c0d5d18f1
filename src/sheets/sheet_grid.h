#pragma once
// The rows of the grid views "Son Kontrol": ARGECICI of one database in
// stored order, read-only, read a row at a time when the view asks for it,
// with the current row that the view hands back to its review screen.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/database.h"
#include "db/table.h"
#include "store/working_state.h"

namespace sheets {

struct GridColumn {
  const char* header;
  const char* field;  // nullptr: a column bound to nothing
  int width;          // design width; only the proportions count
  // Digits the column shows whole, however narrow its design width: the
  // TEVO "Grup" column holds the 11-digit TC number.
  int wholeDigits = 0;
};

// TEVO (FrmGrid): "Dersane No", "Ad Soyad", "Grup", "No", "Kitap", "Sözel",
// "Sayisal". Lumora (FrmGridD): "Ad Soyad", "Grup", "No", "Kit", "Test" and
// an empty unbound column.
const std::vector<GridColumn>& gridColumns(store::Mode mode);

class SheetGrid {
 public:
  SheetGrid(store::Mode mode) : mode_(mode) {}

  // Opens the grid's own recordset over ARGECICI of `databaseFile`; false
  // when the file or the table cannot be opened (the grid is then empty).
  bool open(const std::filesystem::path& databaseFile);

  long long rowCount() const { return rows_; }
  int columnCount() const { return static_cast<int>(gridColumns(mode_).size()); }
  // Empty for a column whose field the table lacks, matched without regard
  // to case, and for an unbound column.
  std::string cell(long long row, int column);

  // The current row, -1 without one.
  long long position() const { return rows_ > 0 ? current_ : -1; }
  // False, and the current row stays, for a position that names no row.
  bool moveTo(long long row);
  // "Record: " and the position counted from 1.
  std::string caption() const;

 private:
  const std::vector<std::string>& rowTexts(long long row);

  store::Mode mode_;
  std::unique_ptr<db::Database> database_;
  std::unique_ptr<db::Table> table_;
  std::vector<int> fields_;  // per column, -1 when unbound
  long long rows_ = 0;
  long long current_ = 0;
  long long cursor_ = -1;  // the recordset's row
  std::unordered_map<long long, std::vector<std::string>> cache_;
};

inline constexpr const char* kGridOpenFailedMessage = "Bu sınav değerlendirilmemiş";

}  // namespace sheets
