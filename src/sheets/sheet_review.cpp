/*
 * Moves sheets between the boxes of a review screen and the current row of its recordset. Moves,
 * searches and the return from the grid position the recordset first and then fill the boxes
 * through one common method; saving goes the other way and joins the answer halves. The recordset
 * is requested anew for each use, so no pointer outlives a call. Two flags follow the boxes: one
 * tells a move that they were cleared, the other tells whether they stand for a stored row.
 * New-sheet mode lives in the shared change tracker.
 */
#include "sheets/sheet_review.h"

#include "store/fault_wording.h"

#include "sheets/key_strings.h"

namespace sheets {

namespace {

namespace messages = store::record_messages;

// Two neighbouring entries with the same field are the halves of one section. The loops that read
// and write rows rely on this and skip the second entry, so a pair must stay together.
const std::vector<SheetBox> kTevoBoxes = {
    {"E_Adi", 20, false, true},    {"E_Grno", 11, false, true},   {"E_Kit", 1, false, false},
    {"E_CevSos", 60, true, false}, {"E_CevSos", 60, true, false}, {"E_CevFen", 60, true, false},
    {"E_CevFen", 60, true, false},
};
const std::vector<SheetBox> kLumoraBoxes = {
    {"E_Adi", 20, false, true}, {"E_Grno", 3, false, true},    {"E_DERNO", 5, false, true},
    {"E_Kt", 1, false, true},   {"E_CevSos", 50, true, false}, {"E_CevSos", 50, true, false},
};

}  // namespace

const std::vector<SheetBox>& sheetBoxes(store::Mode mode) {
  return mode == store::Mode::Tevo ? kTevoBoxes : kLumoraBoxes;
}

std::size_t bookletBox(store::Mode mode) { return mode == store::Mode::Tevo ? 2 : 3; }
std::size_t firstAnswerBox(store::Mode mode) { return mode == store::Mode::Tevo ? 3 : 4; }

SheetReview::SheetReview(store::Mode mode, store::ModalDialogs& dialogs, store::WorkingState& state,
                         std::function<db::Table*()> recordset)
    : mode_(mode),
      dialogs_(dialogs),
      state_(state),
      recordset_(std::move(recordset)),
      boxes_(sheetBoxes(mode).size()) {}

bool SheetReview::isEmpty() {
  db::Table* t = table();
  return t == nullptr || t->recordCount() == 0;
}

// Leaves new-sheet mode alone, because startNewSheet() and a failed search use it too; clear()
// ends that mode itself.
void SheetReview::clearSheetView() {
  for (std::string& box : boxes_) box.clear();
  nameSearchActive_ = false;
  searchText_.clear();
  buttons_ = store::RecordButtons::cleared();
  viewCleared_ = true;
  showsStoredRow_ = false;
}

void SheetReview::showSheetRecord() {
  db::Table* t = table();
  if (t == nullptr || !t->hasCurrentRow()) return;
  const auto& layout = sheetBoxes(mode_);
  for (std::size_t b = 0; b < layout.size(); ++b) {
    const std::string value = t->get(layout[b].field).text();
    if (layout[b].half) {
      const auto halves = splitHalves(value, layout[b].width);
      boxes_[b] = halves[0];
      // The extra step uses up the second half. In TEVO, box 3 fills boxes 3 and 4 from E_CevSos,
      // and the loop goes on at box 5 with E_CevFen.
      boxes_[++b] = halves[1];
    } else {
      boxes_[b] = value;
    }
  }
  changes_.endNewRow();
  viewCleared_ = false;
  showsStoredRow_ = true;
  buttons_ = store::RecordButtons::showingRow();
}

void SheetReview::move(store::RecordMove move) {
  db::Table* t = table();
  if (t == nullptr) {
    dialogs_.message(messages::kEmptyTable, store::Buttons::Ok, store::Icon::Warning);
    return;
  }
  const store::MoveOutcome outcome = store::moveRecord(*t, move, viewCleared_, dialogs_);
  if (outcome == store::MoveOutcome::Refused) return;
  if (outcome == store::MoveOutcome::ShowRow) showSheetRecord();
  // Has to follow showSheetRecord(), which sets its own button state. A refused move returns
  // earlier and leaves the buttons as they were.
  buttons_ = store::RecordButtons::moved();
}

void SheetReview::searchByName() {
  // A hit overwrites the name box with the full name, so the typed prefix is kept for the next
  // call. Typing "AB" may show "ABC"; the next search still looks for "AB".
  if (!nameSearchActive_) searchText_ = boxes_[kNameBox];
  if (searchText_.empty()) return;
  if (isEmpty()) {
    dialogs_.message(messages::kEmptyTableOnSearch);
    clearSheetView();
    return;
  }
  db::Table* t = table();
  // The prefix is plain text, compared without regard to case. A miss
  // leaves current the row that was current before the search, which the
  // boxes still show.
  const std::vector<db::Criterion> criterion = {
      {"E_Adi", db::Criterion::Op::StartsWithAnyCase, db::Value(searchText_)}};
  const bool found = nameSearchActive_ ? t->findNext(criterion) : t->findFirst(criterion);
  // A miss ends the running search, so the next call takes its text from the name box again and
  // starts with findFirst.
  nameSearchActive_ = found;
  if (!found) {
    dialogs_.message(messages::kNotFound);
    return;
  }
  showSheetRecord();
}

void SheetReview::searchByNumber() {
  const std::string number = boxes_[kStudentNumberBox];
  if (number.empty()) return;
  if (isEmpty()) {
    dialogs_.message(messages::kEmptyTableOnSearch);
    clearSheetView();
    return;
  }
  // There is no continued search here: each call uses findFirst, so repeating it does not step
  // through rows that share a number.
  if (!table()->findFirst({{"E_DERNO", db::Criterion::Op::Equal, db::Value(number)}})) {
    dialogs_.message(messages::kNotFound);
    return;
  }
  showSheetRecord();
}

void SheetReview::startNewSheet() {
  clearSheetView();
  changes_.startNewRow();
  // Set last, since clearSheetView() puts the buttons into their cleared state.
  buttons_ = store::RecordButtons::adding();
}

void SheetReview::clear() {
  changes_.endNewRow();
  clearSheetView();
}

bool SheetReview::save() {
  const auto& layout = sheetBoxes(mode_);
  bool incomplete = false;
  for (std::size_t b = 0; b < layout.size(); ++b) {
    if (layout[b].required && boxes_[b].empty()) incomplete = true;
    // An empty half becomes blanks, 60 in TEVO and 50 in Lumora, and does not count as incomplete.
    if (layout[b].half && boxes_[b].empty()) boxes_[b] = std::string(layout[b].width, ' ');
  }
  // The TEVO booklet box is not marked required, so an empty one gets this default; in Lumora an
  // empty booklet makes the sheet incomplete.
  if (mode_ == store::Mode::Tevo && boxes_[bookletBox(mode_)].empty()) {
    boxes_[bookletBox(mode_)].assign(1, 'A');
  }
  if (incomplete) {
    dialogs_.message(messages::kIncomplete);
    return false;
  }

  const bool stored = changes_.store(table(), [&](db::Table& t) {
    for (std::size_t b = 0; b < layout.size(); ++b) {
      // Both halves go into the field as one value, two of 60 giving 120 characters in TEVO. The
      // first field that cannot be set ends the callback with false.
      const std::string value =
          layout[b].half ? joinHalves(boxes_[b], boxes_[b + 1], layout[b].width) : boxes_[b];
      if (!t.set(layout[b].field, db::Value(value))) return false;
      if (layout[b].half) ++b;
    }
    return true;
  });
  if (!stored) {
    const db::Table* t = table();
    dialogs_.message(
        store::failureMessage(kSheetNotStored, t != nullptr ? t->fault() : db::Fault::Other));
    return false;
  }
  buttons_ = store::RecordButtons::saved();
  showsStoredRow_ = true;
  return true;
}

bool SheetReview::remove() {
  const store::Answer answer =
      dialogs_.message(state_.deletePromptPrefix + messages::kDeleteQuestion,
                       store::Buttons::OkCancel, store::Icon::Warning);
  // Cleared before the answer is looked at, so a Cancel uses the prefix up too and it cannot
  // appear in a later delete question.
  state_.deletePromptPrefix.clear();
  if (answer != store::Answer::Ok) return false;
  switch (store::RecordChanges::removeCurrent(table())) {
    case store::Removal::Refused: {
      const db::Table* t = table();
      dialogs_.message(
          store::failureMessage(kSheetNotDeleted, t != nullptr ? t->fault() : db::Fault::Other));
      return false;
    }
    case store::Removal::Emptied:
      clearSheetView();
      return true;
    case store::Removal::Moved:
      break;
  }
  // Another row is current after the deletion, so the boxes are refilled from it.
  showSheetRecord();
  return true;
}

long long SheetReview::currentPosition() {
  db::Table* t = table();
  return t == nullptr ? -1 : t->absolutePosition();
}

void SheetReview::moveToGridPosition(bool lastRowWhenInvalid) {
  db::Table* t = table();
  if (t == nullptr) return;
  // Without the fallback, a position that names no row still goes on to showSheetRecord(), which
  // keeps the boxes if no row is current.
  if (!t->setAbsolutePosition(state_.gridRowPosition) && lastRowWhenInvalid) t->moveLast();
  showSheetRecord();
}

}  // namespace sheets
