/*
 * Closes a frame over the main window without leaving the keyboard focus inside it.
 */
#include "reports/ui/working_frame.h"

#include "app/ana.h"

namespace reports::ui {

void closeWorkingFrame(app::Ana& ana, QWidget* frame) {
  ana.unlockMenus();
  // Asked before hide(), since hiding a widget takes the focus away from its controls.
  const bool heldFocus = frame->isAncestorOf(ana.focusWidget());
  frame->hide();
  if (heldFocus) ana.setFocus();
}

}  // namespace reports::ui
