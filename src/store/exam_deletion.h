#pragma once
// "Sına&v Sil": deleting one exam of the active mode, its results table, its
// answer-key row and its constants row, without a confirmation.
#include "store/open_databases.h"
#include "store/operator_console.h"
#include "store/working_state.h"

namespace store {

// Asks for the exam number and takes it exactly as typed (Cancel is the
// empty text, which deletes nothing). The current exam of the active mode is
// refused with a message. A number without a sabit row deletes nothing, even
// when it has a results table or a cevap row. Otherwise the results table is
// dropped when there is one, then the cevap row (when there is one) and the
// sabit row are deleted; the three go together in one unit of work. When one
// of them cannot be written the unit is rolled back, the exam stays whole,
// and a message says that it could not be deleted and why.
void deleteExam(OpenDatabases& open, const WorkingState& state, ModalDialogs& dialogs);

}  // namespace store
