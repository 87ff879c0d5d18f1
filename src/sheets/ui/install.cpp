/*
 * Builds the two answer-key frames once and registers in `ana.screens()` the callbacks that call
 * open() on them, so each command reuses its frame.
 */
#include "sheets/ui/install.h"

#include "app/ana.h"
#include "sheets/ui/answer_key_frame.h"

namespace sheets::ui {

void installSheetScreens(app::Ana& ana) {
  auto* mainKeys = new AnswerKeyFrame(ana, KeyLayout::Main);
  auto* courseKeys = new AnswerKeyFrame(ana, KeyLayout::Course);
  ana.screens().mainAnswerKeys = [mainKeys] { mainKeys->open(); };
  ana.screens().courseAnswerKeys = [courseKeys] { courseKeys->open(); };
}

}  // namespace sheets::ui
