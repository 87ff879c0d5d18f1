#pragma once
// "&Cevap Anahtarı Olarak Ata": the answers in a review screen's boxes become
// an answer key of the current exam, and the screen then offers to delete
// the sheet, so that it is not scored as a candidate.
#include "db/table.h"
#include "sheets/sheet_review.h"
#include "store/operator_console.h"
#include "store/working_state.h"

namespace sheets {

// Acts only while the boxes show a stored row (after a move, a search or
// Kaydet), and otherwise says why not. The boxes
// are taken as they stand, each half padded. TEVO stores booklet A, whatever
// the booklet box says, into `keys` (cevap) and `currentKeys` (gecicicevap);
// Lumora the booklet in the box into `keys` alone, and nothing at all,
// silently, for a booklet outside "A".."E". The exam's cevap row is created
// when it is missing. Only once every table was written does the
// confirmation come, as the first line of the delete question; otherwise
// the operator is told and the sheet stays.
void storeSheetAsKey(SheetReview& review, store::WorkingState& state, store::ModalDialogs& dialogs,
                     db::Table* keys, db::Table* currentKeys);

inline constexpr const char* kKeyStoredPrefix = "Cevap Anahtarı olarak atama tamam.";
inline constexpr const char* kNoStoredSheetMessage =
    "Kutular kayıtlı bir kağıdı göstermiyor: cevap anahtarı olarak atanacak kağıdı önce "
    "gösterin veya kaydedin.";
inline constexpr const char* kNoExamMessage = "Sınav no girilmedi";

}  // namespace sheets
