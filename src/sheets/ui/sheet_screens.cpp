/*
 * Fills the main window's screen slots with callbacks; the key frames and the TEVO review are
 * built once and reused by every call.
 */
#include "sheets/ui/sheet_screens.h"

#include "app/ana.h"
#include "sheets/ui/answer_key_frame.h"
#include "sheets/ui/lumora_review_window.h"
#include "sheets/ui/tevo_review_frame.h"

namespace sheets::ui {

void installSheetScreens(app::Ana& ana) {
  auto* mainKeys = new AnswerKeyFrame(ana, KeyLayout::Tevo);
  auto* courseKeys = new AnswerKeyFrame(ana, KeyLayout::Lumora);
  ana.screens().mainAnswerKeys = [mainKeys] { mainKeys->open(); };
  ana.screens().courseAnswerKeys = [courseKeys] { courseKeys->open(); };

  // Its constructor makes it a child of the client area, which deletes it, so the lambdas can hold
  // the bare pointer.
  auto* mainReview = new TevoReviewFrame(ana);
  ana.screens().mainReview = [mainReview] { mainReview->importAndShow(); };
  // isHidden() tells only whether the frame itself was hidden, so a hidden main window does not
  // change the answer.
  ana.screens().mainReviewVisible = [mainReview] { return !mainReview->isHidden(); };
  ana.screens().showSheetRecord = [mainReview] { mainReview->showSheetRecord(); };
  // Loaded afresh at every "&Kontrol"; it unloads itself when it closes.
  ana.screens().courseReview = [&ana] { (new LumoraReviewWindow(ana))->show(); };
}

}  // namespace sheets::ui
