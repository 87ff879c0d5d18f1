/*
 * Hides a report frame, checking for the focus first because hiding a widget makes Qt move it.
 */
#include "reports/ui/working_frame.h"

#include <QWidget>

#include "kit/host.h"

namespace reports::ui {

void closeWorkingFrame(kit::Host& host, QWidget* frame) {
  host.releaseMenus(frame);
  const bool heldFocus = frame->isAncestorOf(host.mainWindow()->focusWidget());
  frame->hide();
  if (heldFocus) host.mainWindow()->setFocus();
}

}  // namespace reports::ui
