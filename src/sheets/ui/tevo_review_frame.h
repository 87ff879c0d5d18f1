#pragma once
// Frame2 of the main window: the TEVO review of the sheets that "&Kontrol"
// imported into ARGECICI of sinav.mdb, shown at 10, 840 with the reader
// file's name as its caption. "Çıkış" and Esc in a box write the reader file
// back; while that fails the operator may leave without it.
#include <QGroupBox>

#include "sheets/sheet_review.h"

namespace kit {
class Host;
}  // namespace kit

namespace sheets::ui {

class ReviewControls;

class TevoReviewFrame : public QGroupBox {
 public:
  explicit TevoReviewFrame(kit::Host& host);

  // The "&Kontrol" command in the TEVO mode, after Ana::lockMenus(): asks for the
  // reader file, imports it and shows the first sheet, or ends with the menus
  // unlocked.
  void importAndShow();
  // The main window's activation after the grid view: the boxes from the
  // current row of Data1.
  void showSheetRecord();

  SheetReview& review() { return review_; }
  ReviewControls& controls() { return *controls_; }

 private:
  void abandon();
  // The boxes' key filter: the main window's, with the review written back
  // before Esc ends the program.
  char32_t filterKey(char32_t code);
  // The reader file from ARGECICI; when that fails, the operator told, true
  // only if they choose to leave the review without it.
  bool writeBackOrLeave();
  void writeBackAndClose();
  void openGrid();
  void storeAsKey();

  kit::Host& host_;
  SheetReview review_;
  ReviewControls* controls_;
};

}  // namespace sheets::ui
