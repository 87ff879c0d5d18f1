#pragma once
// The rows of gruplar as the group editor walks and changes them: in stored
// order, searched by group number from the first row, the stored or the next
// row becoming the current one. Group numbers need not be unique.
#include <filesystem>
#include <string>

#include "db/table.h"
#include "store/held_table.h"
#include "store/record_editor.h"

namespace settings {

// gruplar, which lives in sinav.mdb of `folder` in both modes.
store::HeldTable openGroupTable(const std::filesystem::path& folder);

class GroupRecords {
 public:
  explicit GroupRecords(db::Table& rows) : rows_(rows) {}

  bool empty() { return rows_.recordCount() == 0; }
  std::string number() { return rows_.get("E_Grno").text(); }
  std::string name() { return rows_.get("E_GrAd").text(); }

  // The first row whose E_Grno equals the text, compared as the database
  // compares it; on a miss the current row stays.
  bool find(const std::string& number);

  // New-row mode, as store::RecordChanges keeps it.
  void startNew() { changes_.startNewRow(); }
  void endNew() { changes_.endNewRow(); }

  // A new row in new-row mode, otherwise the current one changed; the
  // stored row becomes the current row and new-row mode ends. False when
  // the table refused it: the table and the mode are as before.
  bool store(const std::string& number, const std::string& name);

  using Removal = store::Removal;
  // Deletes the current row and moves to the row after it, or to the last
  // row when it was the last.
  Removal removeCurrent() { return store::RecordChanges::removeCurrent(&rows_); }

 private:
  db::Table& rows_;
  store::RecordChanges changes_;
};

}  // namespace settings
