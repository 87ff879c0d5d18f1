#pragma once
// The "Kapat" of the report frames over the main window.
class QWidget;

namespace kit {
class Host;
}  // namespace kit

namespace reports::ui {

// Ends the frame's hold on the menus, then hides the frame; the main window takes the focus
// when the frame held it, so that keys do not go to a hidden control.
void closeWorkingFrame(kit::Host& host, QWidget* frame);

}  // namespace reports::ui
