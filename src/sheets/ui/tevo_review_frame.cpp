#include "sheets/ui/tevo_review_frame.h"

#include <QPushButton>

#include "kit/frame_look.h"
#include "kit/host.h"
#include "kit/mode_look.h"
#include "kit/picture_button.h"
#include "kit/qt_dialogs.h"
#include "kit/twips.h"
#include "sheets/reader_transfer.h"
#include "sheets/sheet_as_key.h"
#include "sheets/ui/review_controls.h"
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

TevoReviewFrame::TevoReviewFrame(kit::Host& host)
    : QGroupBox(host.clientArea()),
      host_(host),
      review_(store::Mode::Tevo, host.console(), host.state(),
              [&host] { return host.dataControls().sheets.recordset(); }),
      controls_(new ReviewControls(
          this, review_, [this](char32_t code) { return filterKey(code); }, kLabelYellow)) {
  setObjectName(QStringLiteral("Frame2"));
  resize(kit::px(kFrameWidth), kit::px(kFrameHeight));
  kit::setFrameColour(this, kit::modeColour(store::Mode::Tevo));
  kit::setFrameTextColour(this, kCaptionCyan);
  connect(controls_->exitButton(), &kit::PictureButton::clicked, this,
          [this] { writeBackAndClose(); });
  connect(controls_->gridButton(), &kit::PictureButton::clicked, this, [this] { openGrid(); });
  connect(controls_->keyButton(), &QPushButton::clicked, this, [this] { storeAsKey(); });
  hide();
}

void TevoReviewFrame::abandon() {
  hide();
  host_.updateCaption();
  host_.releaseMenus(this);
}

void TevoReviewFrame::importAndShow() {
  store::WorkingState& state = host_.state();
  controls_->run([this] { review_.clear(); });
  const ReviewImport imported = askAndImport(store::Mode::Tevo, host_.console(), host_.folder(), "",
                                             state.readerFileName, host_.dataControls().sheets);
  if (imported.abandoned) return abandon();
  setTitle(QString::fromStdString(state.readerFileName));
  if (imported.rows == 0) {
    host_.console().message("Dosyada bilgi bulunmamaktadır");
    return abandon();
  }
  host_.placeFrame(this, 10, 840);
  show();
  host_.holdMenus(this);
  controls_->run([this] {
    if (db::Table* sheets = host_.dataControls().sheets.recordset()) sheets->moveFirst();
    review_.showSheetRecord();
  });
}

void TevoReviewFrame::showSheetRecord() {
  controls_->run([this] { review_.showSheetRecord(); });
}

char32_t TevoReviewFrame::filterKey(char32_t code) {
  // Esc in a box ends the program at once. The sheets stored with Kaydet live
  // only in ARGECICI until the write-back, and the next import or evaluation
  // reads the file again, so they are written back first; when that fails
  // the program ends only if the operator chooses to leave without it.
  if (code == kEscape && !writeBackOrLeave()) return 0;
  return host_.filterKey(code);
}

bool TevoReviewFrame::writeBackOrLeave() {
  // The review is a frame of the main window: its boxes stand over it, and
  // after Hayır the operator goes on in the box they were in.
  const kit::BoxesOver over(this);
  return sheets::writeBackOrLeave(store::Mode::Tevo, host_.console(), host_.folder(),
                                  host_.state().readerFileName,
                                  host_.dataControls().sheets.recordset());
}

void TevoReviewFrame::writeBackAndClose() {
  // Kept open, the old file stays and the corrections stay in ARGECICI, so
  // that nothing is lost without a word; the operator may free the folder
  // and leave again.
  if (!writeBackOrLeave()) return;
  controls_->run([this] { review_.clearSheetView(); });
  host_.releaseMenus(this);
  if (isAncestorOf(focusWidget())) host_.mainWindow()->setFocus();
  hide();
  host_.updateCaption();
}

void TevoReviewFrame::openGrid() {
  store::WorkingState& state = host_.state();
  state.gridRowPosition = review_.currentPosition();
  {
    SheetGridWindow grid(store::Mode::Tevo, host_.folder() / store::kMainDatabaseFile, state,
                         host_.console(), host_.mainWindow());
    grid.exec();
  }
  host_.activatedByOurWindow();
}

void TevoReviewFrame::storeAsKey() {
  controls_->run([this] {
    storeSheetAsKey(review_, host_.state(), host_.console(),
                    host_.dataControls().mainKeys.recordset(),
                    host_.databases().main.currentKeys.get());
  });
}

}  // namespace sheets::ui
