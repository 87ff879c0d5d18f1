#pragma once
// What every window of the program shares, set once on the application
// before the first window opens. The program and the window tests both call
// it, so the tests see the windows as the operator does.
class QApplication;

namespace kit {

// - Arial and Courier New, or where they are missing their metric twins
//   Liberation Sans and Liberation Mono (Debian's fonts-liberation).
// - Qt's own texts (the standard buttons "Tamam", "İptal", "Evet", "Hayır")
//   in Turkish, whatever the system's language; without Qt's Turkish
//   translation (Debian's qt6-translations-l10n) they read in English.
// - Enter on a focused push button presses that button; Enter elsewhere is
//   left to the window's default button.
void setUpApplication(QApplication& application);

}  // namespace kit
