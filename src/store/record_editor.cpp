#include "store/record_editor.h"

namespace store {

MoveOutcome moveRecord(db::Table& rows, RecordMove move, bool viewCleared, ModalDialogs& dialogs) {
  if (rows.recordCount() == 0) {
    dialogs.message(record_messages::kEmptyTable, Buttons::Ok, Icon::Warning);
    return MoveOutcome::Refused;
  }
  const auto atEnd = [&](bool last, const char* message) {
    if (last) {
      rows.moveLast();
    } else {
      rows.moveFirst();
    }
    dialogs.message(message);
    return viewCleared ? MoveOutcome::ShowRow : MoveOutcome::KeepBoxes;
  };
  switch (move) {
    case RecordMove::First:
      rows.moveFirst();
      return MoveOutcome::ShowRow;
    case RecordMove::Last:
      rows.moveLast();
      return MoveOutcome::ShowRow;
    case RecordMove::Previous:
      if (!rows.movePrevious() || !rows.hasCurrentRow()) {
        return atEnd(false, record_messages::kFirstRecord);
      }
      return MoveOutcome::ShowRow;
    case RecordMove::Next:
      if (!rows.moveNext() || !rows.hasCurrentRow()) {
        return atEnd(true, record_messages::kLastRecord);
      }
      return MoveOutcome::ShowRow;
  }
  return MoveOutcome::Refused;
}

bool RecordChanges::store(db::Table* rows, const std::function<bool(db::Table&)>& setFields) {
  if (rows == nullptr || !(newRow_ ? rows->addNew() : rows->edit())) return false;
  if (!setFields(*rows) || !rows->update()) {
    rows->cancelUpdate();
    return false;
  }
  if (newRow_) rows->moveLast();
  newRow_ = false;
  return true;
}

Removal RecordChanges::removeCurrent(db::Table* rows) {
  if (rows == nullptr || !rows->remove()) return Removal::Refused;
  if (rows->recordCount() == 0) return Removal::Emptied;
  if (!rows->moveNext() || !rows->hasCurrentRow()) rows->moveLast();
  return Removal::Moved;
}

}  // namespace store
