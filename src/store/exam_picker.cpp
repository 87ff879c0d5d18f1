/*
 * Moves exams between an available and a chosen list, both kept as display lines. A line is also
 * the only record of its exam: number and date are cut back out of it by position, so the builder
 * and the two readers must agree on the columns. open() comes first, as it supplies the state that
 * add() and remove() update through syncChosen().
 */
#include "store/exam_picker.h"

#include "text/utf8.h"

namespace store {

namespace {

std::string trimBlanks(std::u32string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == U' ') ++b;
  while (e > b && text[e - 1] == U' ') --e;
  return text::toUtf8(text.substr(b, e - b));
}

}  // namespace

std::string ExamPicker::entryText(const std::string& examNumber, const std::string& date) {
  // Counts characters, not bytes, to right-align the number in four columns: "12" with "01.02.99"
  // becomes "  12  01.02.99". An empty date becomes eight blanks, which entryDate trims back to
  // empty text.
  const std::size_t width = text::utf8Length(examNumber);
  std::string entry(width < 4 ? 4 - width : 0, ' ');
  entry += examNumber;
  entry += "  ";
  entry += date.empty() ? std::string(8, ' ') : date;
  return entry;
}

std::string ExamPicker::entryExamNumber(const std::string& entry) {
  return trimBlanks(std::u32string_view(text::toU32(entry)).substr(0, 4));
}

std::string ExamPicker::entryDate(const std::string& entry) {
  const std::u32string text = text::toU32(entry);
  // Starts at the second separating blank, which trimming drops. The size check keeps substr from
  // throwing on a short entry.
  return text.size() > 5 ? trimBlanks(std::u32string_view(text).substr(5)) : std::string();
}

bool ExamPicker::open(Mode mode, db::Table& mainConstants, WorkingState& state) {
  state_ = &state;
  clearLists();
  if (mode == Mode::Tevo) {
    if (!mainConstants.setIndex("TARIH")) return false;
    if (mainConstants.recordCount() > 0) {
      for (mainConstants.moveFirst(); !mainConstants.eof(); mainConstants.moveNext()) {
        const std::string number = mainConstants.get("s_no").text();
        // The main exam cannot be chosen beside itself, and a row without a number could not be
        // identified later.
        if (number.empty() || number == state.mainExamNumber) continue;
        available_.push_back(entryText(number, mainConstants.get("tarih").text()));
        if (available_.size() >= kMaxListed) break;
      }
    }
  }
  // With the chosen list just emptied, this also clears every slot and the count in the state.
  syncChosen();
  addEnabled_ = true;
  removeEnabled_ = false;
  return true;
}

void ExamPicker::add(int selected) {
  if (state_ == nullptr || !addEnabled_) return;
  if (selected < 0 || static_cast<std::size_t>(selected) >= available_.size()) return;
  // Copied before the erase, which shifts the later entries down.
  chosen_.push_back(available_[static_cast<std::size_t>(selected)]);
  available_.erase(available_.begin() + selected);
  syncChosen();
  if (state_->chosenExamCount >= kMaxChosen) addEnabled_ = false;
  removeEnabled_ = true;
}

void ExamPicker::remove(int selected) {
  if (state_ == nullptr || !removeEnabled_) return;
  if (selected < 0 || static_cast<std::size_t>(selected) >= chosen_.size()) return;
  // A chosen exam goes back to the end of the list, not to its former place.
  available_.push_back(chosen_[static_cast<std::size_t>(selected)]);
  chosen_.erase(chosen_.begin() + selected);
  syncChosen();
  if (state_->chosenExamCount == 0) removeEnabled_ = false;
  addEnabled_ = true;
}

// The count follows the chosen list, so the record cannot drift from it even
// when somebody else reset the count while the list was kept.
void ExamPicker::syncChosen() {
  const int count = static_cast<int>(chosen_.size());
  // Slots are numbered from 1 and the list from 0. With two exams chosen, slots 1 and 2 are filled
  // and the rest blanked, so a removed exam leaves no stale number behind.
  for (int i = 1; i <= kMaxChosen; ++i) {
    const bool used = i <= count;
    state_->chosenExamNumbers[i] = used ? entryExamNumber(chosen_[i - 1]) : std::string();
    state_->chosenExamDates[i] = used ? entryDate(chosen_[i - 1]) : std::string();
  }
  state_->chosenExamCount = count;
}

void ExamPicker::clearLists() {
  available_.clear();
  chosen_.clear();
}

}  // namespace store
