#include "sheets/sheet_review.h"

#include "sheets/sheet_line.h"
#include "text/utf8.h"

namespace sheets {

namespace {

const std::vector<SheetBox> kMainBoxes = {
    {"E_Adi", 0, 20, true},      {"E_Grno", 0, 11, true},     {"E_Kit", 0, 1, false},
    {"E_CevSos", 0, 60, false},  {"E_CevSos", 60, 60, false}, {"E_CevFen", 0, 60, false},
    {"E_CevFen", 60, 60, false},
};
const std::vector<SheetBox> kCourseBoxes = {
    {"E_Adi", 0, 20, true},  {"E_Grno", 0, 3, true},     {"E_DERNO", 0, 5, true},
    {"E_Kt", 0, 1, true},    {"E_CevSos", 0, 50, false}, {"E_CevSos", 50, 50, false},
};

std::string padded(const std::string& text, std::size_t width) {
  const std::size_t length = text::utf8Length(text);
  return length >= width ? text : text + std::string(width - length, ' ');
}

}  // namespace

const std::vector<SheetBox>& sheetBoxes(store::Mode mode) {
  return mode == store::Mode::Tevo ? kMainBoxes : kCourseBoxes;
}

std::size_t bookletBox(store::Mode mode) { return mode == store::Mode::Tevo ? 2 : 3; }
std::size_t firstAnswerBox(store::Mode mode) { return mode == store::Mode::Tevo ? 3 : 4; }

SheetReview::SheetReview(store::Mode mode, store::ModalDialogs& dialogs,
                         store::WorkingState& state, std::function<db::Table*()> recordset)
    : mode_(mode),
      dialogs_(dialogs),
      state_(state),
      recordset_(std::move(recordset)),
      boxes_(sheetBoxes(mode).size()) {}

bool SheetReview::isEmpty() {
  db::Table* t = table();
  return t == nullptr || t->recordCount() == 0;
}

void SheetReview::clearSheetView() {
  for (std::string& box : boxes_) box.clear();
  nameSearchActive_ = false;
  searchText_.clear();
  buttons_ = ReviewButtons{};
  boxesCleared_ = true;
}

void SheetReview::showSheetRecord() {
  db::Table* t = table();
  if (t == nullptr || !t->hasCurrentRow()) return;
  const auto& layout = sheetBoxes(mode_);
  for (std::size_t b = 0; b < layout.size(); ++b) {
    boxes_[b] = codePointSlice(t->get(layout[b].field).text(), layout[b].offset, layout[b].width);
  }
  newSheetMode_ = false;
  boxesCleared_ = false;
  buttons_ = ReviewButtons{true, true, true, true, true};
}

void SheetReview::afterMove() {
  buttons_.remove = true;
  buttons_.save = true;
  buttons_.search = false;
  buttons_.newSheet = false;
}

void SheetReview::moveFirst() {
  if (isEmpty()) {
    dialogs_.message(kNoRowsMessage, store::Buttons::Ok, store::Icon::Warning);
    return;
  }
  table()->moveFirst();
  showSheetRecord();
  afterMove();
}

void SheetReview::moveLast() {
  if (isEmpty()) {
    dialogs_.message(kNoRowsMessage, store::Buttons::Ok, store::Icon::Warning);
    return;
  }
  table()->moveLast();
  showSheetRecord();
  afterMove();
}

void SheetReview::movePrevious() { stepOrStop(false); }
void SheetReview::moveNext() { stepOrStop(true); }

// At either end the row the boxes show stays current: typed changes stay,
// and boxes that had been emptied are filled with that row, so that Sil and
// Kaydet never stand beside another row's boxes.
void SheetReview::stepOrStop(bool forward) {
  if (isEmpty()) {
    dialogs_.message(kNoRowsMessage, store::Buttons::Ok, store::Icon::Warning);
    return;
  }
  db::Table* t = table();
  if (forward) {
    t->moveNext();
  } else {
    t->movePrevious();
  }
  if (t->hasCurrentRow()) {
    showSheetRecord();
  } else {
    if (forward) {
      t->moveLast();
    } else {
      t->moveFirst();
    }
    dialogs_.message(forward ? kLastRowMessage : kFirstRowMessage);
    if (boxesCleared_) showSheetRecord();
  }
  afterMove();
}

void SheetReview::searchFailed() {
  dialogs_.message(kNotFoundMessage);
  nameSearchActive_ = false;
}

void SheetReview::searchByName() {
  if (!nameSearchActive_) searchText_ = boxes_[kNameBox];
  if (searchText_.empty()) return;
  if (isEmpty()) {
    dialogs_.message(kNoRowsSearchMessage);
    nameSearchActive_ = false;
    clearSheetView();
    return;
  }
  db::Table* t = table();
  // The prefix is plain text, compared without regard to case; a miss
  // leaves the row that was current before the search current.
  const std::vector<db::Criterion> criterion = {
      {"E_Adi", db::Criterion::Op::StartsWithAnyCase, db::Value(searchText_)}};
  const bool found = nameSearchActive_ ? t->findNext(criterion) : t->findFirst(criterion);
  nameSearchActive_ = true;
  if (!found) {
    searchFailed();
    return;
  }
  showSheetRecord();
}

void SheetReview::searchByNumber() {
  const std::string number = boxes_[kStudentNumberBox];
  if (number.empty()) return;
  if (isEmpty()) {
    dialogs_.message(kNoRowsSearchMessage);
    clearSheetView();
    return;
  }
  if (!table()->findFirst({{"E_DERNO", db::Criterion::Op::Equal, db::Value(number)}})) {
    dialogs_.message(kNotFoundMessage);
    return;
  }
  showSheetRecord();
}

void SheetReview::startNewSheet() {
  clearSheetView();
  newSheetMode_ = true;
  buttons_ = ReviewButtons{false, true, false, false, false};
}

void SheetReview::clear() {
  newSheetMode_ = false;
  clearSheetView();
}

bool SheetReview::save() {
  const auto& layout = sheetBoxes(mode_);
  bool incomplete = false;
  for (std::size_t b = 0; b < layout.size(); ++b) {
    if (layout[b].required && boxes_[b].empty()) incomplete = true;
  }
  for (std::size_t b = firstAnswerBox(mode_); b < layout.size(); ++b) {
    if (boxes_[b].empty()) boxes_[b] = std::string(layout[b].width, ' ');
  }
  if (mode_ == store::Mode::Tevo && boxes_[bookletBox(mode_)].empty()) {
    boxes_[bookletBox(mode_)] = "A";
  }
  if (incomplete) {
    dialogs_.message(kIncompleteMessage);
    return false;
  }

  db::Table* t = table();
  bool stored = t != nullptr && (newSheetMode_ ? t->addNew() : t->edit());
  for (std::size_t b = 0; stored && b < layout.size(); ++b) {
    const bool half = b + 1 < layout.size() && layout[b + 1].field == layout[b].field;
    std::string value = half ? padded(boxes_[b], layout[b].width) +
                                   padded(boxes_[b + 1], layout[b + 1].width)
                             : boxes_[b];
    stored = t->set(layout[b].field, db::Value(std::move(value))) ;
    if (half) ++b;
  }
  stored = stored && t->update();
  if (!stored) {
    if (t != nullptr) t->cancelUpdate();
    dialogs_.message(kSheetNotStoredMessage);
    return false;
  }
  // An added row comes last in stored order.
  if (newSheetMode_) t->moveLast();
  newSheetMode_ = false;
  buttons_ = ReviewButtons{false, false, true, true, true};
  return true;
}

bool SheetReview::remove() {
  const store::Answer answer = dialogs_.message(state_.deletePromptPrefix + kDeleteQuestion,
                                                store::Buttons::OkCancel, store::Icon::Warning);
  state_.deletePromptPrefix.clear();
  if (answer != store::Answer::Ok) return false;
  db::Table* t = table();
  if (t == nullptr || !t->remove()) {
    dialogs_.message(kSheetNotDeletedMessage);
    return false;
  }
  if (t->recordCount() == 0) {
    clearSheetView();
    return true;
  }
  t->moveNext();
  if (!t->hasCurrentRow()) t->moveLast();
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
  if (!t->setAbsolutePosition(state_.gridRowPosition) && lastRowWhenInvalid) t->moveLast();
  showSheetRecord();
}

}  // namespace sheets
