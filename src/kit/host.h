#pragma once
// What a window of an area needs of the program's main window: the operator
// console, the working state, the program folder, the data controls and the
// open databases, the frames' place in the client area, and locking the
// menus. The main window is the one host of the program; tests put their own
// in where a window needs no main window.
#include <filesystem>

#include "store/data_controls.h"
#include "store/open_databases.h"
#include "store/operator_console.h"
#include "store/working_state.h"

class QObject;
class QWidget;

namespace kit {

class Host {
 public:
  // The parent of the area's dialogs, and the window the focus goes back to
  // when a frame that held it closes.
  virtual QWidget* mainWindow() = 0;

  // The client area below the menu bar; frames are its children, placed in
  // twips from its corner.
  virtual QWidget* clientArea() const = 0;
  virtual void placeFrame(QWidget* frame, int leftTwips, int topTwips) = 0;

  virtual store::OperatorConsole& console() = 0;
  virtual store::WorkingState& state() = 0;
  virtual const std::filesystem::path& folder() const = 0;
  virtual store::DataControls& dataControls() = 0;
  virtual store::OpenDatabases& databases() = 0;

  // Around every working frame and window. A command that unlocks at its
  // end also ends the holds of the screens it opened.
  virtual void lockMenus() = 0;
  virtual void unlockMenus() = 0;
  // A working frame or window opened under the lock holds it while it stays
  // open; when it closes the menus unlock only once no other screen holds
  // them, so that closing one screen never unlocks the menus under another.
  virtual void holdMenus(QObject* screen) = 0;
  virtual void releaseMenus(QObject* screen) = 0;

  // Esc ends the program; any other character comes back upper-cased by the
  // Turkish rules. The sheet and key boxes pass every typed character here.
  virtual char32_t filterKey(char32_t code) = 0;

  virtual void updateCaption() = 0;

  // One of the area's windows hands the activation back to the main window.
  virtual void activatedByOurWindow() = 0;

 protected:
  ~Host() = default;
};

}  // namespace kit
