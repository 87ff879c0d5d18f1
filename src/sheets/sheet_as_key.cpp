#include "sheets/sheet_as_key.h"

#include <string>

#include "store/fault_wording.h"

#include "sheets/answer_keys.h"
#include "sheets/key_strings.h"
#include "store/exam_rows.h"

namespace sheets {

namespace {

// The key into cevap, the exam's row created when it is missing; false
// with the table's fault.
bool storeInKeys(db::Table* keys, const std::string& exam, const BookletColumns& columns,
                 const std::string& section1, const std::string* section2) {
  if (keys == nullptr) return false;
  // A newly added row is searched for again, so that it is the current row when the columns are
  // written.
  if (!store::findExamRow(*keys, exam) &&
      !(store::addExamRow(*keys, exam) && store::findExamRow(*keys, exam))) {
    return false;
  }
  return writeBookletColumns(*keys, columns, section1, section2);
}

// Writes to the first row of the table; an empty table counts as a failure, since no row is
// created here.
bool storeInCurrentKeys(db::Table* currentKeys, const BookletColumns& columns,
                        const std::string& section1, const std::string& section2) {
  return currentKeys != nullptr && currentKeys->moveFirst() &&
         writeBookletColumns(*currentKeys, columns, section1, &section2);
}

db::Fault faultOf(const db::Table* table) {
  return table != nullptr ? table->fault() : db::Fault::Other;
}

}  // namespace

void storeSheetAsKey(SheetReview& review, store::WorkingState& state, store::ModalDialogs& dialogs,
                     db::Table* keys, db::Table* currentKeys) {
  // After Temizle or in new-sheet mode the boxes would store blanks (every
  // question cancelled) and the delete offer would name a row not shown.
  if (!review.showsStoredRow()) {
    dialogs.message(kNoStoredSheetMessage);
    return;
  }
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
  const std::string section1 = joinHalves(boxes[a], boxes[a + 1], width);
  const std::string section2 = tevo ? joinHalves(boxes[a + 2], boxes[a + 3], width) : std::string();
  const std::string* second = tevo ? &section2 : nullptr;
  if (!storeInKeys(keys, exam, *booklet, section1, second)) {
    dialogs.message(store::failureMessage(kKeyNotStored, faultOf(keys)));
    return;
  }
  if (tevo && !storeInCurrentKeys(currentKeys, *booklet, section1, section2)) {
    // cevap holds the key now; only the copy the report cards read is missing.
    dialogs.message(store::failureMessage(kKeyCopyNotStored, faultOf(currentKeys)));
    return;
  }
  state.deletePromptPrefix = std::string(kKeyStoredPrefix) + state.lineBreak;
  review.remove();
}

}  // namespace sheets
