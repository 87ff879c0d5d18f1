#pragma once
// A main window started in a fresh program folder with the shipped
// databases, its message boxes answered by script and its end recorded.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>

#include "app/ana.h"
#include "support/scripted_console.h"
#include "support/temp_folder.h"

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{';
  for (const QString& s : l) *os << " \"" << s.toStdString() << '"';
  *os << " }";
}

namespace app_testing {

struct ProgramFolder {
  testing_support::TempFolder folder;
  ProgramFolder() { folder.shipAll(); }
};

// Declared in this order so the window closes its databases before the
// folder goes.
struct StartedWindow {
  testing_support::TempFolder& folder;
  testing_support::ScriptedConsole dialogs;
  app::Ana ana{&dialogs};
  int ended = 0;
  bool started = false;

  explicit StartedWindow(testing_support::TempFolder& f, bool show = true) : folder(f) {
    ana.setProgramEnd([this] { ++ended; });
    started = ana.start(folder.path());
    if (started && show) ana.show();
  }

  template <class T>
  T* child(const char* name) const {
    return ana.findChild<T*>(QString::fromLatin1(name));
  }
};

// Runs `act` on the modal window that the next call opens, once it is up,
// and closes that window afterwards if `act` left it open.
inline void whenModalOpens(std::function<void(QWidget*)> act) {
  QTimer::singleShot(0, [act] {
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    act(modal.data());
    if (modal && modal->isVisible()) modal->close();
  });
}

}  // namespace app_testing
