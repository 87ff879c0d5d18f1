#include "sheets/ui/lumora_review_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "kit/frame_look.h"
#include "kit/host.h"
#include "kit/mode_look.h"
#include "kit/picture_button.h"
#include "kit/qt_dialogs.h"
#include "kit/return_activation.h"
#include "kit/twips.h"
#include "sheets/reader_transfer.h"
#include "sheets/sheet_as_key.h"
#include "sheets/ui/review_controls.h"
#include "sheets/ui/sheet_grid_window.h"
#include "store/open_databases.h"

namespace sheets::ui {

namespace {

constexpr int kClientWidth = 8460;
constexpr int kClientHeight = 5070;

}  // namespace

LumoraReviewWindow::LumoraReviewWindow(kit::Host& host)
    : QDialog(host.mainWindow()),
      host_(host),
      review_(store::Mode::Lumora, host.console(), host.state(),
              [this] { return sheets_.recordset(); }),
      controls_(new ReviewControls(this, review_, kit::upperCaseKey, QColor(Qt::black))) {
  setObjectName(QStringLiteral("frmLUMGECICI"));
  setWindowTitle(QStringLiteral("Okunan Kağıtların Kontrolü"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kit::px(kClientWidth), kit::px(kClientHeight));
  kit::setFrameColour(this, kit::modeColour(store::Mode::Lumora));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  connect(controls_->exitButton(), &kit::PictureButton::clicked, this, [this] { close(); });
  connect(controls_->gridButton(), &kit::PictureButton::clicked, this, [this] { openGrid(); });
  connect(controls_->keyButton(), &QPushButton::clicked, this, [this] { storeAsKey(); });

  sheets_.setDatabaseName(host.folder() / store::kCourseDatabaseFile);
  sheets_.refresh();
  controls_->run([this] { review_.clear(); });
  new kit::ReturnActivation(this, host.mainWindow(), [this] { activate(); });
  host.holdMenus(this);
}

void LumoraReviewWindow::activate() {
  importAbandoned_ = false;
  if (!firstActivationPending_) {
    // While a new sheet is being typed the boxes stay as they are; any
    // other return shows the row the grid view or the window left current.
    if (!review_.newSheetMode()) controls_->run([this] { review_.moveToGridPosition(true); });
    return;
  }
  firstActivationPending_ = false;
  const ReviewImport imported = askAndImport(store::Mode::Lumora, host_.console(), host_.folder(),
                                             "LUM", readerFileName_, sheets_);
  if (imported.abandoned) {
    importAbandoned_ = true;
    // Not from inside the showing that activated the window.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  controls_->run([this] {
    if (db::Table* sheets = sheets_.recordset()) sheets->moveFirst();
    review_.showSheetRecord();
  });
  // A return that follows (the closing prompt hands the focus back through
  // the main window) must find the first sheet, not the row an earlier
  // review's grid left.
  host_.state().gridRowPosition = review_.currentPosition();
}

void LumoraReviewWindow::closeEvent(QCloseEvent* event) {
  store::OperatorConsole& console = host_.console();
  if (!importAbandoned_) {
    // The question follows the failure's message at once: both stand over
    // this window, and the focus comes back to the box it was in.
    const kit::BoxesOver over(this);
    if (!writeBackOrLeave(store::Mode::Lumora, console, host_.folder(), readerFileName_,
                          sheets_.recordset())) {
      // The operator may free the disk or the folder and close again.
      activateWindow();
      event->ignore();
      return;
    }
    controls_->run([this] { review_.clearSheetView(); });
  }
  // Form Unload.
  console.setBusy(false);
  host_.releaseMenus(this);
  event->accept();
}

void LumoraReviewWindow::keyPressEvent(QKeyEvent* event) {
  // Esc of the window itself; in one of its boxes or on its button it does
  // nothing.
  if (event->key() == Qt::Key_Escape) {
    QWidget* focused = focusWidget();
    if (focused == nullptr || focused == this) {
      controls_->run([this] { review_.clearSheetView(); });
      close();
    }
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void LumoraReviewWindow::openGrid() {
  store::WorkingState& state = host_.state();
  state.gridRowPosition = review_.currentPosition();
  {
    SheetGridWindow grid(store::Mode::Lumora, host_.folder() / store::kCourseDatabaseFile, state,
                         host_.console(), this);
    grid.exec();
  }
  controls_->run([this] { review_.moveToGridPosition(true); });
}

void LumoraReviewWindow::storeAsKey() {
  controls_->run([this] {
    storeSheetAsKey(review_, host_.state(), host_.console(),
                    host_.dataControls().courseKeys.recordset(), nullptr);
  });
}

}  // namespace sheets::ui
