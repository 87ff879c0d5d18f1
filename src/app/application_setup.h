#pragma once
// What every window of the program shares, set once on the application
// before the first window opens. The program and the window tests both call
// it, so the tests see the windows as the operator does.
class QApplication;

namespace app {

// Qt's own texts (the standard buttons "Tamam", "İptal", "Evet", "Hayır") in
// Turkish, whatever the system's language; and Enter on a focused push button
// presses that button, so Enter elsewhere is left to the window's default
// button. Without Qt's Turkish translation (Debian's qt6-translations-l10n)
// the standard buttons read in English.
void setUpApplication(QApplication& application);

}  // namespace app
