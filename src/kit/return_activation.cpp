/*
 * Decides when a modeless window's Activate runs, from two sources: the window's first Show event
 * and the application's changes of focus window. Both keep lastFocus_ current, which tells where
 * the operator came from.
 */
#include "kit/return_activation.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace kit {

ReturnActivation::ReturnActivation(QWidget* window, QWidget* mainWindow,
                                   std::function<void()> activate, std::function<bool()> stale)
    : QObject(window),
      window_(window),
      mainWindow_(mainWindow),
      activate_(std::move(activate)),
      stale_(std::move(stale)),
      lastFocus_(QGuiApplication::focusWindow()) {
  window_->installEventFilter(this);
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
          &ReturnActivation::focusWindowChanged);
}

bool ReturnActivation::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Show && !shown_) {
    shown_ = true;
    // The window system's activation that follows the first showing is this
    // same activation, not a return from the main window.
    lastFocus_ = window_->windowHandle();
    activate_();
  }
  return QObject::eventFilter(watched, event);
}

void ReturnActivation::focusWindowChanged(QWindow* now) {
  // Main window, another application, then this window still counts as a return, because the null
  // in between leaves lastFocus_ alone.
  if (now == nullptr) return;
  const QWindow* previous = lastFocus_.data();
  lastFocus_ = now;
  if (!shown_ || now != window_->windowHandle()) return;
  // Without the null test, a forgotten previous window would equal a main window that has no
  // handle yet.
  if ((previous != nullptr && previous == mainWindow_->windowHandle()) || (stale_ && stale_())) {
    activate_();
  }
}

}  // namespace kit
