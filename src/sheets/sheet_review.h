#pragma once
// What a review screen does with its boxes and the current row of its
// recordset over ARGECICI, without its widgets: the moves, the two
// searches, new sheets, storing, deleting and which picture buttons show.
// The window copies the boxes to and from its controls around each call.
// A plain class that links no widgets: the moves, button states and the
// store and remove flow it shares with the group editor are in
// store/record_editor.h.
#include <functional>
#include <string>
#include <vector>

#include "db/table.h"
#include "store/operator_console.h"
#include "store/record_editor.h"
#include "store/working_state.h"

namespace sheets {

// One sheet box. `half` boxes come in pairs that hold an answer section:
// the section's two halves, each padded to `width` before they are joined.
struct SheetBox {
  const char* field;
  std::size_t width;
  bool half;
  bool required;
};

// TEVO (txtFi 0, 1, 2, 4, 5, 6, 7): name, TC number, booklet and the four
// answer halves of 60. Lumora (txtFields 0-5): name, group, student number,
// booklet and the two answer halves of 50.
const std::vector<SheetBox>& sheetBoxes(store::Mode mode);
constexpr std::size_t kNameBox = 0;
constexpr std::size_t kStudentNumberBox = 2;  // Lumora only
std::size_t bookletBox(store::Mode mode);
std::size_t firstAnswerBox(store::Mode mode);

class SheetReview {
 public:
  // `recordset` gives the screen's recordset afresh at each use (its data
  // control may have been refreshed); nullptr counts as an empty table.
  SheetReview(store::Mode mode, store::ModalDialogs& dialogs, store::WorkingState& state,
              std::function<db::Table*()> recordset);

  store::Mode mode() const { return mode_; }
  std::vector<std::string>& boxes() { return boxes_; }
  const store::RecordButtons& buttons() const { return buttons_; }
  bool newSheetMode() const { return changes_.newRowMode(); }

  void clearSheetView();
  // Fills the boxes from the current row and shows every button; with no
  // current row the boxes keep what they show. Replacing the boxes ends
  // new-sheet mode, so that Kaydet never adds a copy of a shown sheet.
  void showSheetRecord();

  void move(store::RecordMove move);
  void searchByName();
  void searchByNumber();  // Lumora
  void startNewSheet();   // Yeni Kayıt
  void clear();           // Temizle
  // Kaydet. False when nothing was stored: the boxes were incomplete, or
  // the store failed, and then boxes, mode and row are as they were.
  bool save();
  // Sil: asks the working state's deletePromptPrefix + "Bu kayıt silinecek",
  // clears the prefix, and deletes the current row on OK.
  bool remove();

  // Tablo: the position handed to the grid view, -1 without a current row.
  long long currentPosition();
  // Back from the grid view (either mode) or from the main window (Lumora):
  // the row at the working state's gridRowPosition, or, with
  // `lastRowWhenInvalid`, the last row when that position names none; then
  // showSheetRecord().
  void moveToGridPosition(bool lastRowWhenInvalid);

  // The boxes were filled from the current row, or stored into it by
  // Kaydet, and have not been emptied since; typing into them does not
  // change that.
  bool showsStoredRow() const { return showsStoredRow_; }

 private:
  db::Table* table() { return recordset_(); }
  bool isEmpty();

  store::Mode mode_;
  store::ModalDialogs& dialogs_;
  store::WorkingState& state_;
  std::function<db::Table*()> recordset_;
  std::vector<std::string> boxes_;
  store::RecordButtons buttons_ = store::RecordButtons::cleared();
  store::RecordChanges changes_;  // new-sheet mode
  bool nameSearchActive_ = false;
  std::string searchText_;
  // clearSheetView() emptied the boxes and no row has filled them since.
  bool viewCleared_ = true;
  bool showsStoredRow_ = false;
};

// What could not be done when a sheet could not be stored or deleted; the
// operator is told this and the engine's reason.
inline constexpr const char* kSheetNotStored = "Kağıt kaydedilemedi";
inline constexpr const char* kSheetNotDeleted = "Kağıt silinemedi";

}  // namespace sheets
