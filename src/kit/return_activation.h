#pragma once
// The Activate of a modeless window: it runs when the window is first shown
// and each time the operator comes back to it from the main window, so that
// the window can reload what the main window may have changed meanwhile. It
// does not run when one of the window's own message boxes closes, nor when
// the operator comes back from another application to this same window.
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>

class QWidget;

namespace kit {

class ReturnActivation : public QObject {
 public:
  // Lives as long as `window`, which becomes its parent. With `stale`, any
  // return to the window while it answers true runs the Activate too,
  // whichever of the program's windows had the focus before.
  ReturnActivation(QWidget* window, QWidget* mainWindow, std::function<void()> activate,
                   std::function<bool()> stale = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void focusWindowChanged(QWindow* now);

  QWidget* window_;
  QWidget* mainWindow_;
  std::function<void()> activate_;
  std::function<bool()> stale_;
  bool shown_ = false;
  // The program's window that had the focus last; a stretch without any
  // (another application in front) does not count.
  QPointer<QWindow> lastFocus_;
};

}  // namespace kit
