#pragma once
// Where the working screens of the other parts of the program plug into the
// main window. The main window's command does what belongs around a screen
// (clearing the status line, checking the exam number, locking the menus);
// the slot shows the screen and returns while it stays open, and the screen
// calls Ana::unlockMenus() when it closes. While a slot is empty its command
// does only the steps that need no screen and leaves the menus unlocked.
// Frames are children of Ana::clientArea() and put in place with
// Ana::placeFrame, at the places given below in twips.
#include <functional>

namespace app {

struct Screens {
  // "&Cevap Anahtarları": Frame1 (TEVO) and Frame8 (Lumora), both at 0, 840;
  // run only with an exam number in the active mode, after Ana::lockMenus().
  std::function<void()> mainAnswerKeys;
  std::function<void()> courseAnswerKeys;

  // "&Kontrol": reader-file import with the TEVO review Frame2 (at 10, 840),
  // and the Lumora review window; after Ana::lockMenus() and clearing the
  // status line. The TEVO review calls Ana::updateCaption() when it closes.
  std::function<void()> mainReview;
  std::function<void()> courseReview;

  // "&Sabit bilgiler": frmSABITLER and frmSABITd, modeless; run only with an
  // exam number in the active mode, after Ana::lockMenus().
  std::function<void()> mainConstants;
  std::function<void()> courseConstants;

  // "&Karne ve Listeler": Frame3 and Frame9, both at 60, 840, after
  // Ana::lockMenus().
  std::function<void()> mainReports;
  std::function<void()> courseReports;

  // "&Grup Bilgi Girişi": frmGruplar, modal; returns when it has closed, and
  // the main window then takes the activation back. It locks nothing: the
  // modal window blocks the main window.
  std::function<void()> groupEditor;

  // The invisible "&Soru Analizi (Genel)" and "Soru &Analizi (Grup)": the
  // whole command, which asks, locks and unlocks itself.
  std::function<void()> itemAnalysis;
  std::function<void()> groupItemAnalysis;

  // The TEVO review: whether Frame2 is on screen, and showing the current
  // row of the sheets' data control in its boxes. The main window's
  // activation first moves that row to the working state's gridRowPosition.
  std::function<bool()> mainReviewVisible;
  std::function<void()> showSheetRecord;
};

}  // namespace app
