/*
 * Searches, stores and deletes group rows through the table's current row, which is the only
 * position kept between calls.
 */
#include "settings/group_records.h"

namespace settings {

bool GroupRecords::find(const std::string& number) {
  return rows_.findFirst({{"E_Grno", db::Criterion::Op::Equal, db::Value(number)}});
}

bool GroupRecords::store(bool adding, const std::string& number, const std::string& name) {
  if (!(adding ? rows_.addNew() : rows_.edit())) return false;
  if (!rows_.set("E_GrAd", db::Value(name)) || !rows_.set("E_Grno", db::Value(number)) ||
      !rows_.update()) {
    rows_.cancelUpdate();
    return false;
  }
  // A new row is the last in stored order.
  if (adding) rows_.moveLast();
  return true;
}

GroupRecords::Removal GroupRecords::removeCurrent() {
  if (!rows_.remove()) return Removal::Refused;
  if (empty()) return Removal::Emptied;
  // When the last row was deleted there is no next one, so the row that is now last becomes
  // current.
  if (!rows_.moveNext() || !rows_.hasCurrentRow()) rows_.moveLast();
  return Removal::Moved;
}

}  // namespace settings
