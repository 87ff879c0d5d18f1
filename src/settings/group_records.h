#pragma once
// The rows of gruplar as the group editor walks and changes them: in stored
// order, searched by group number from the first row, the stored or the next
// row becoming the current one. Group numbers need not be unique.
#include <string>

#include "db/table.h"

namespace settings {

class GroupRecords {
 public:
  explicit GroupRecords(db::Table& rows) : rows_(rows) {}

  bool empty() { return rows_.recordCount() == 0; }
  std::string number() { return rows_.get("E_Grno").text(); }
  std::string name() { return rows_.get("E_GrAd").text(); }

  // The first row whose E_Grno equals the text, compared as the database
  // compares it; on a miss the current row stays.
  bool find(const std::string& number);

  // A new row, or the current one changed; the stored row becomes the
  // current row. False when the table refused it: the table is as before.
  bool store(bool adding, const std::string& number, const std::string& name);

  enum class Removal { Refused, Emptied, Moved };
  // Deletes the current row and moves to the row after it, or to the last
  // row when it was the last.
  Removal removeCurrent();

 private:
  db::Table& rows_;
};

}  // namespace settings
