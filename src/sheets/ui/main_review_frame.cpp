#include "sheets/ui/main_review_frame.h"

#include <QPushButton>

#include "app/ana.h"
#include "app/frame_look.h"
#include "app/mode_look.h"
#include "app/picture_button.h"
#include "app/twips.h"
#include "sheets/reader_transfer.h"
#include "sheets/ui/review_controls.h"
#include "sheets/sheet_as_key.h"
#include "sheets/ui/sheet_grid_window.h"
#include "store/open_databases.h"

namespace sheets::ui {

namespace {

constexpr int kFrameWidth = 11085;
constexpr int kFrameHeight = 6240;
const QColor kCaptionCyan{0x00, 0xFF, 0xFF};
const QColor kLabelYellow{0xFF, 0xFF, 0x00};
constexpr char32_t kEscape = 27;

}  // namespace

MainReviewFrame::MainReviewFrame(app::Ana& ana)
    : QGroupBox(ana.clientArea()),
      ana_(ana),
      review_(store::Mode::Tevo, ana.console(), ana.state(),
              [&ana] { return ana.dataControls().sheets.recordset(); }),
      controls_(new ReviewControls(
          this, review_, [this](char32_t code) { return filterKey(code); }, kLabelYellow)) {
  setObjectName(QStringLiteral("Frame2"));
  resize(app::px(kFrameWidth), app::px(kFrameHeight));
  app::setFrameColour(this, app::modeColour(store::Mode::Tevo));
  app::setFrameTextColour(this, kCaptionCyan);
  connect(controls_->exitButton(), &app::PictureButton::clicked, this,
          [this] { writeBackAndClose(); });
  connect(controls_->gridButton(), &app::PictureButton::clicked, this, [this] { openGrid(); });
  connect(controls_->keyButton(), &QPushButton::clicked, this, [this] { storeAsKey(); });
  hide();
}

// Ends the command without a review. The menus were locked before it started, so each early exit
// has to come through here.
void MainReviewFrame::abandon() {
  hide();
  ana_.updateCaption();
  ana_.unlockMenus();
}

void MainReviewFrame::importAndShow() {
  store::WorkingState& state = ana_.state();
  // Emptied before the operator is asked, so an abandoned import leaves no sheet of an earlier
  // review in the boxes.
  controls_->run([this] { review_.clear(); });
  const ReviewImport imported = askAndImport(store::Mode::Tevo, ana_.console(), ana_.folder(), "",
                                             state.readerFileName, ana_.dataControls().sheets);
  if (imported.abandoned) return abandon();
  setTitle(QString::fromStdString(state.readerFileName));
  // A file without rows is not shown at all: the operator gets the message and the menus are
  // unlocked again.
  if (imported.rows == 0) {
    ana_.console().message("Dosyada bilgi bulunmamaktadır");
    return abandon();
  }
  ana_.placeFrame(this, 10, 840);
  show();
  controls_->run([this] {
    if (db::Table* sheets = ana_.dataControls().sheets.recordset()) sheets->moveFirst();
    review_.showSheetRecord();
  });
}

void MainReviewFrame::showSheetRecord() {
  controls_->run([this] { review_.showSheetRecord(); });
}

char32_t MainReviewFrame::filterKey(char32_t code) {
  // Esc in a box ends the program at once. The sheets stored with Kaydet live
  // only in ARGECICI until the write-back, and the next import or evaluation
  // reads the file again, so they are written back first; when that fails the
  // operator has been told and the program goes on.
  if (code == kEscape && !writeBack()) return 0;
  return ana_.filterKey(code);
}

bool MainReviewFrame::writeBack() {
  return writeBackAndTell(store::Mode::Tevo, ana_.console(), ana_.folder(),
                          ana_.state().readerFileName, ana_.dataControls().sheets.recordset());
}

void MainReviewFrame::writeBackAndClose() {
  if (!writeBack()) {
    // The old file stays; the corrections stay in ARGECICI and the review
    // stays open, so that nothing is lost without a word.
    return;
  }
  controls_->run([this] { review_.clearSheetView(); });
  ana_.unlockMenus();
  if (isAncestorOf(focusWidget())) ana_.setFocus();
  hide();
  ana_.updateCaption();
}

void MainReviewFrame::openGrid() {
  store::WorkingState& state = ana_.state();
  state.gridRowPosition = review_.currentPosition();
  {
    SheetGridWindow grid(store::Mode::Tevo, ana_.folder() / store::kMainDatabaseFile, state,
                         ana_.console(), &ana_);
    grid.exec();
  }
  // The boxes are not filled here as in the course window: the main window handles the return and
  // shows the current row through its showSheetRecord slot.
  ana_.activatedByOurWindow();
}

void MainReviewFrame::storeAsKey() {
  controls_->run([this] {
    storeSheetAsKey(review_, ana_.state(), ana_.console(), ana_.dataControls().mainKeys.recordset(),
                    ana_.databases().main.currentKeys.get());
  });
}

}  // namespace sheets::ui
