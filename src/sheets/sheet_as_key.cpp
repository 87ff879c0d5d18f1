#include "sheets/sheet_as_key.h"

#include <string>
#include <utility>
#include <vector>

#include "sheets/key_strings.h"
#include "store/exam_rows.h"

namespace sheets {

namespace {

using Columns = std::vector<std::pair<std::string, std::string>>;

bool writeColumns(db::Table& table, const Columns& columns) {
  for (const auto& [name, value] : columns) {
    if (!table.set(name, db::Value(value))) {
      table.cancelUpdate();
      return false;
    }
  }
  return table.update();
}

bool storeInKeys(db::Table* keys, const std::string& exam, const Columns& columns) {
  if (keys == nullptr) return false;
  if (!store::findExamRow(*keys, exam) &&
      !(store::addExamRow(*keys, exam) && store::findExamRow(*keys, exam))) {
    return false;
  }
  return keys->edit() && writeColumns(*keys, columns);
}

bool storeInCurrentKeys(db::Table* currentKeys, const Columns& columns) {
  return currentKeys != nullptr && currentKeys->moveFirst() && currentKeys->edit() &&
         writeColumns(*currentKeys, columns);
}

}  // namespace

void storeSheetAsKey(SheetReview& review, store::WorkingState& state,
                     store::ModalDialogs& dialogs, db::Table* keys, db::Table* currentKeys) {
  // After Temizle or in new-sheet mode the boxes would store blanks (every
  // question cancelled) and the delete offer would name a row not shown.
  if (!review.showsCurrentRow()) return;
  const store::Mode mode = review.mode();
  const bool tevo = mode == store::Mode::Tevo;
  const auto booklet = bookletColumns(tevo ? "A" : review.boxes()[bookletBox(mode)]);
  if (!booklet) return;
  const std::string& exam = state.examNumber(mode);
  if (exam.empty()) {
    dialogs.message(kNoExamMessage);
    return;
  }
  const auto& boxes = review.boxes();
  const std::size_t a = firstAnswerBox(mode);
  const std::size_t width = sheetBoxes(mode)[a].width;
  Columns columns = {{booklet->section1, joinHalves(boxes[a], boxes[a + 1], width)}};
  if (tevo) columns.emplace_back(booklet->section2, joinHalves(boxes[a + 2], boxes[a + 3], width));
  if (!storeInKeys(keys, exam, columns) || (tevo && !storeInCurrentKeys(currentKeys, columns))) {
    dialogs.message(kKeyNotStoredMessage);
    return;
  }
  state.deletePromptPrefix = std::string(kKeyStoredPrefix) + state.lineBreak;
  review.remove();
}

}  // namespace sheets
