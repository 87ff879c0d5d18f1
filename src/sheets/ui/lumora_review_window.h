#pragma once
// frmLUMGECICI "Okunan Kağıtların Kontrolü": the Lumora review, a modeless
// window over ARGECICI of lum.mdb through its own data control. It imports
// on its first activation and writes the reader file back once, whichever
// way it closes, unless the import was abandoned; a write-back that fails
// keeps it open unless the operator then chooses to close without it.
#include <QDialog>
#include <string>

#include "db/data_control.h"
#include "sheets/sheet_review.h"

namespace kit {
class Host;
}  // namespace kit

namespace sheets::ui {

class ReviewControls;

class LumoraReviewWindow : public QDialog {
 public:
  // Form Load. The window deletes itself when it has closed.
  explicit LumoraReviewWindow(kit::Host& host);

  SheetReview& review() { return review_; }
  ReviewControls& controls() { return *controls_; }
  const std::string& readerFileName() const { return readerFileName_; }

  // Closing goes through the write-back, never around it.
  void reject() override { close(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Form Activate: on the first showing and on every return from the main
  // window.
  void activate();
  void openGrid();
  void storeAsKey();

  kit::Host& host_;
  db::DataControl sheets_{"ARGECICI"};  // datPrimaryRS
  SheetReview review_;
  ReviewControls* controls_;
  std::string readerFileName_;
  bool firstActivationPending_ = true;
  bool importAbandoned_ = false;
};

}  // namespace sheets::ui
