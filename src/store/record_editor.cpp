/*
 * Moves the table's current row and tells the caller whether to refill the boxes. Running off an
 * end puts the cursor back on the edge row before the message appears.
 */
#include "store/record_editor.h"

namespace store {

MoveOutcome moveRecord(db::Table& rows, RecordMove move, bool viewCleared,
                       ModalDialogs& dialogs) {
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
      // A move may report success yet leave no current row, so both are tested.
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
  // Reached only with a value outside the enum, since each case returns.
  return MoveOutcome::Refused;
}

}  // namespace store
