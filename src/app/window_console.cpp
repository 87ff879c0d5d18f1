/*
 * Passes each call straight on to the dialogs or the window, and keeps no state of its own but the
 * busy flag. setBusy and the destructor share that flag, so the application's pointer is
 * overridden once at most and is given back when the console goes away.
 */
#include "app/window_console.h"

#include <QApplication>

#include "app/ana.h"

namespace app {

// An operation that ends early while busy still gives the pointer back here. When not busy the
// call returns at once, so an override set elsewhere is not popped.
WindowConsole::~WindowConsole() { setBusy(false); }

store::Answer WindowConsole::message(const std::string& text, store::Buttons buttons,
                                     store::Icon icon, const std::string& title) {
  return dialogs_.message(text, buttons, icon, title);
}

std::optional<std::string> WindowConsole::input(const std::string& prompt,
                                                const std::string& defaultText,
                                                const std::string& title) {
  return dialogs_.input(prompt, defaultText, title);
}

void WindowConsole::setStatus(const std::string& text) { window_.setStatus(text); }
void WindowConsole::resetProgress() { window_.resetProgress(); }
void WindowConsole::showProgress(double done, double total) { window_.showProgress(done, total); }
void WindowConsole::hideProgress() { window_.hideProgress(); }

void WindowConsole::setBusy(bool busy) {
  // The override cursor stacks; keep exactly one while busy.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void WindowConsole::processEvents() { QCoreApplication::processEvents(); }

bool WindowConsole::endRequested() const { return window_.endRequested(); }

}  // namespace app
