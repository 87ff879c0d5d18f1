#pragma once
// What the two report panels share: a frame over the main window with the
// sort combo, whose choice the working state keeps for the next opening, and
// command buttons whose captions break over two lines where they are wider
// than the button.
#include <QFrame>
#include <QStringList>
#include <string>

#include "store/working_state.h"

class QComboBox;
class QPushButton;

namespace kit {
class Host;
}  // namespace kit

namespace reports::ui {

class PreviewWindows;

class SortPanel : public QFrame {
 public:
  // Shows the panel with the kept choice in the combo (nothing before any
  // exam has been chosen), at its place.
  void open();

  QComboBox* combo = nullptr;

 protected:
  // `choice` is the working state's text that keeps the combo's choice.
  SortPanel(kit::Host& host, PreviewWindows& previews, std::string store::WorkingState::*choice);

  // The combo, listing `texts`, at its place; geometry in twips.
  void addCombo(const char* name, const QStringList& texts, int left, int top, int width,
                int height);
  QPushButton* addButton(const char* name, const char* caption, int left, int top, int width,
                         int height);
  // "Kapat": unlocks the menus, then hides the panel.
  void closeWith(QPushButton* close);

  std::string comboText() const;

  kit::Host& host_;
  PreviewWindows& previews_;

 private:
  std::string store::WorkingState::*choice_;
};

}  // namespace reports::ui
