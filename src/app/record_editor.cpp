/*
 * Moves a record editor's current row and tells the caller through MoveOutcome whether to show the
 * row, keep the boxes or treat the move as refused. An empty table is refused with a warning
 * before any move is tried.
 */
#include "app/record_editor.h"

#include "app/picture_button.h"

namespace app {

void RecordButtonSet::show(const RecordButtons& buttons) const {
  for (PictureButton* b : navigation) b->setVisible(buttons.navigation);
  for (PictureButton* b : search) b->setVisible(buttons.search);
  if (add != nullptr) add->setVisible(buttons.add);
  if (save != nullptr) save->setVisible(buttons.save);
  if (remove != nullptr) remove->setVisible(buttons.remove);
}

MoveOutcome moveRecord(db::Table& rows, RecordMove move, bool viewCleared,
                       store::ModalDialogs& dialogs) {
  if (rows.recordCount() == 0) {
    dialogs.message(record_messages::kEmptyTable, store::Buttons::Ok, store::Icon::Warning);
    return MoveOutcome::Refused;
  }
  // Running past an end puts the table back on its first or last row before the operator is told.
  // The row is shown again only if the view had been cleared; otherwise the boxes keep what they
  // hold.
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
      // A failed step and a step that leaves no current row both count as passing the end.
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

}  // namespace app
