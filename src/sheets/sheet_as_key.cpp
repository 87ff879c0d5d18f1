#include "sheets/sheet_as_key.h"

#include <string>
#include <utility>
#include <vector>

#include "text/utf8.h"

namespace sheets {

namespace {

using Columns = std::vector<std::pair<std::string, std::string>>;

std::string padded(const std::string& text, std::size_t width) {
  const std::size_t length = text::utf8Length(text);
  return length >= width ? text : text + std::string(width - length, ' ');
}

// The key columns the boxes give: each answer box padded to its width, the
// two halves of a section joined.
Columns keyColumns(SheetReview& review) {
  const auto& layout = sheetBoxes(review.mode());
  const auto& boxes = review.boxes();
  const std::size_t a = firstAnswerBox(review.mode());
  const auto section = [&](std::size_t first) {
    return padded(boxes[first], layout[first].width) +
           padded(boxes[first + 1], layout[first + 1].width);
  };
  if (review.mode() == store::Mode::Tevo) {
    return {{"sozel_a", section(a)}, {"sayisal_a", section(a + 2)}};
  }
  const std::string& booklet = boxes[bookletBox(store::Mode::Lumora)];
  return {{"sozel_" + std::string(1, static_cast<char>(booklet[0] - 'A' + 'a')), section(a)}};
}

bool writeColumns(db::Table& table, const Columns& columns) {
  for (const auto& [name, value] : columns) {
    if (!table.set(name, db::Value(value))) return false;
  }
  return table.update();
}

bool storeInKeys(db::Table* keys, const std::string& exam, const Columns& columns) {
  if (keys == nullptr) return false;
  const bool found = keys->findFirst({{"s_no", db::Criterion::Op::Equal, db::Value(exam)}});
  const bool ready = found ? keys->edit() : keys->addNew() && keys->set("s_no", db::Value(exam));
  if (ready && writeColumns(*keys, columns)) return true;
  keys->cancelUpdate();
  return false;
}

bool storeInCurrentKeys(db::Table* currentKeys, const Columns& columns) {
  if (currentKeys == nullptr) return false;
  if (currentKeys->moveFirst() && currentKeys->edit() && writeColumns(*currentKeys, columns)) {
    return true;
  }
  currentKeys->cancelUpdate();
  return false;
}

}  // namespace

void storeSheetAsKey(SheetReview& review, store::WorkingState& state,
                     store::ModalDialogs& dialogs, db::Table* keys, db::Table* currentKeys) {
  // Blank boxes after Temizle or of a new sheet would cancel every question
  // of the key, and the delete offer would name a row that is not shown.
  if (!review.showsCurrentRow()) return;
  const bool tevo = review.mode() == store::Mode::Tevo;
  if (!tevo) {
    const std::string& booklet = review.boxes()[bookletBox(store::Mode::Lumora)];
    if (booklet.size() != 1 || booklet[0] < 'A' || booklet[0] > 'E') return;
  }
  const std::string& exam = state.examNumber(review.mode());
  if (exam.empty()) {
    dialogs.message(kNoExamMessage);
    return;
  }
  const Columns columns = keyColumns(review);
  if (!storeInKeys(keys, exam, columns) || (tevo && !storeInCurrentKeys(currentKeys, columns))) {
    dialogs.message(kKeyNotStoredMessage);
    return;
  }
  state.deletePromptPrefix = std::string(kKeyStoredPrefix) + state.lineBreak;
  review.remove();
}

}  // namespace sheets
