#include "app/ana.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include "app/evaluation_stage_frame.h"
#include "app/exam_chooser_frame.h"
#include "app/exam_picker_frame.h"
#include "app/program_startup.h"
#include "app/progress_display.h"
#include "app/window_console.h"
#include "kit/mode_look.h"
#include "kit/qt_dialogs.h"
#include "kit/twips.h"
#include "text/turkish_text.h"

namespace app {

namespace {

// The client area as designed: toolbar strip at the top, status bar at the
// bottom, the working frames in between.
constexpr int kClientWidth = 11115;
// In twips, like its neighbours; px() turns them into pixels. Toolbar strip and status bar take
// 660 and 375 of the height, which leaves 6960 for the working frames.
constexpr int kClientHeight = 7995;
constexpr int kToolbarHeight = 660;
constexpr int kStatusBarHeight = 375;

constexpr char32_t kEscape = 27;

}  // namespace

Ana::Ana(store::ModalDialogs* dialogs) {
  setObjectName(QStringLiteral("Ana"));
  if (dialogs == nullptr) {
    ownDialogs_ = std::make_unique<kit::QtModalDialogs>(this);
    dialogs = ownDialogs_.get();
  }
  console_ = std::make_unique<WindowConsole>(*this, *dialogs);
  programEnd_ = [] { QCoreApplication::exit(0); };

  buildClientArea();
  buildMenus();
  buildToolbar();
  resize(designSize());
  applyModeColour();
}

// Defined here, where WindowConsole is a complete type, because the unique_ptr to it must be able
// to delete it.
Ana::~Ana() = default;

store::OperatorConsole& Ana::console() { return *console_; }

QSize Ana::designSize() const {
  return {kit::px(kClientWidth), kit::px(kClientHeight) + menuBar()->sizeHint().height()};
}

void Ana::buildClientArea() {
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  client_->setAutoFillBackground(true);
  client_->installEventFilter(this);
  setCentralWidget(client_);

  statusBar_ = new QWidget(client_);
  statusBar_->setObjectName(QStringLiteral("Picture1"));
  statusBar_->setAutoFillBackground(true);
  QPalette face = statusBar_->palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  statusBar_->setPalette(face);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(9.75);
  staLabel_ = new QLabel(statusBar_);
  staLabel_->setObjectName(QStringLiteral("staLabel"));
  staLabel_->setFont(arial);
  staLabel_->setGeometry(0, 0, kit::px(6975), kit::px(255));
  auto* version = new QLabel(QStringLiteral("Sürüm 2.01"), statusBar_);
  version->setObjectName(QStringLiteral("Label33"));
  version->setGeometry(kit::px(9240), 0, kit::px(1815), kit::px(255));

  progress_ = new ProgressDisplay(client_);
  placeFrame(progress_, 120, 5640);

  chooser_ = new ExamChooserFrame(client_);
  chooser_->installEventFilter(this);
  connect(chooser_->accept, &QPushButton::clicked, this, &Ana::examChooserAccepted);
  connect(chooser_->cancel, &QPushButton::clicked, this, [this] { hideFrame(chooser_); });
  // Tamam is the window's default button: Enter in the chooser presses it.
  connect(chooser_->combo->lineEdit(), &QLineEdit::returnPressed, chooser_->accept,
          &QPushButton::click);

  stageFrame_ = new EvaluationStageFrame(client_);
  connect(stageFrame_->accept, &QPushButton::clicked, this, &Ana::evaluationStageAccepted);
  connect(stageFrame_->cancel, &QPushButton::clicked, this, &Ana::evaluationStageCancelled);

  picker_ = new ExamPickerFrame(client_);
  connect(picker_->add, &QPushButton::clicked, this, &Ana::examPickerAdd);
  connect(picker_->remove, &QPushButton::clicked, this, &Ana::examPickerRemove);
  connect(picker_->accept, &QPushButton::clicked, this, [this] { console_->setBusy(true); });
  connect(picker_->close, &QPushButton::clicked, this, &Ana::examPickerClose);
}

void Ana::placeFrame(QWidget* frame, int leftTwips, int topTwips) {
  frame->move(kit::px(leftTwips), kit::px(topTwips));
  frame->raise();
}

bool Ana::eventFilter(QObject* watched, QEvent* event) {
  if (toolbar_ == nullptr) return QMainWindow::eventFilter(watched, event);
  if (watched == chooser_ && event->type() == QEvent::Hide) {
    enableFramesUnderChooser();
  } else if (watched == client_ && event->type() == QEvent::Resize) {
    const int w = client_->width();
    toolbar_->setGeometry(0, 0, w, kit::px(kToolbarHeight));
    statusBar_->setGeometry(0, client_->height() - kit::px(kStatusBarHeight), w,
                            kit::px(kStatusBarHeight));
  } else if (event->type() == QEvent::MouseMove || event->type() == QEvent::HoverMove) {
    // Every movement over the toolbar, its buttons included.
    if (watched == toolbar_ ||
        (watched->isWidgetType() && toolbar_->isAncestorOf(static_cast<QWidget*>(watched)))) {
      keepWindowSizeTip();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

bool Ana::start(const std::filesystem::path& folder) {
  folder_ = folder;
  move(0, 0);
  if (const std::string refusal = loadProgram(folder, open_, controls_, state_); !refusal.empty()) {
    console().message(refusal);
    endProgram();
    return false;
  }
  setModeChecks(store::Mode::Tevo);
  // The review and key screens work on these; a failure shows when they are
  // used, and the required tables have been checked already.
  controls_.refreshAll();
  return true;
}

void Ana::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Show events come again, for instance after the window was minimised, and must not repeat the
  // first activation.
  if (!firstShown_) {
    firstShown_ = true;
    activatedByOurWindow();
  }
}

void Ana::activatedByOurWindow() {
  if (endRequested_) return;
  statusBar_->repaint();
  if (state_.ilkgecis) {
    applyStartMode();
    return;
  }
  // The screen callbacks may be unset, so they are tested before the call. The record is moved
  // first, so that showSheetRecord() finds the chosen row current.
  if (screens_.mainReviewVisible && screens_.mainReviewVisible()) {
    if (db::Table* sheets = controls_.sheets.recordset()) {
      sheets->setAbsolutePosition(state_.gridRowPosition);
    }
    if (screens_.showSheetRecord) screens_.showSheetRecord();
  }
}

void Ana::applyStartMode() {
  // Only 3 means Lumora; any other value, 0 included, starts in TEVO.
  if (state_.startMode == 3) {
    switchToLumora();
  } else {
    switchToTevo();
  }
}

void Ana::endProgram() {
  // A running evaluation sees the request between two rows, rolls back what
  // it had not committed and returns; the event loop then ends.
  endRequested_ = true;
  if (programEnd_) programEnd_();
}

void Ana::closeEvent(QCloseEvent* event) {
  // ignore() keeps the window open while a working frame or window holds the menus locked.
  if (menusLocked()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

void Ana::keyPressEvent(QKeyEvent* event) {
  escapeTakenByCancel_ = false;
  const int key = event->key();
  pressedHere_ = keyForWindow() ? key : 0;
  // Keys the window's controls leave unused come here. Esc presses the
  // window's cancel button, İptal of Frame6, while it is shown; Enter its
  // default button, Tamam of the exam chooser, only when typed in the
  // chooser: an Enter that a box of another frame leaves unused is no
  // choice of an exam.
  if (key == Qt::Key_Escape && stageFrame_->isVisible()) {
    escapeTakenByCancel_ = true;
    if (stageFrame_->cancel->isEnabled()) stageFrame_->cancel->click();
    return;
  }
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && chooser_->isVisible() &&
      chooser_->isAncestorOf(focusWidget())) {
    chooser_->accept->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void Ana::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && escapeTakenByCancel_) {
    escapeTakenByCancel_ = false;
    return;
  }
  // Only keys that reach the window itself, with none of its controls
  // holding the focus: the window does not preview its controls' keys. A
  // release whose press went to another window (a message box that Esc
  // closed, a window that closed on the press) is no key for this one.
  const bool pressedHere = pressedHere_ == event->key();
  if (!event->isAutoRepeat()) pressedHere_ = 0;
  if (!keyForWindow() || !pressedHere) {
    QMainWindow::keyReleaseEvent(event);
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    filterKey(kEscape);
  } else if (!event->text().isEmpty()) {
    filterKey(event->text().toUcs4().value(0));
  }
}

bool Ana::keyForWindow() const {
  const QWidget* focused = focusWidget();
  return focused == nullptr || focused == this;
}

// Esc comes back unchanged after the end request. The type is char32_t because Turkish capitals
// such as İ (U+0130) do not fit a char.
char32_t Ana::filterKey(char32_t code) {
  if (code == kEscape) {
    endProgram();
    return code;
  }
  return text::turkishUpper(code);
}

void Ana::lockMenus() {
  bilgiMenu_->menuAction()->setEnabled(false);
  sinavMenu_->menuAction()->setEnabled(false);
  raporlarMenu_->menuAction()->setEnabled(false);
  toolbar_->setEnabled(false);
  // A disabled menu keeps its Alt letter: Alt+B would open nothing and press
  // nothing in the frame. Only a disabled bar gives the letters up.
  menuBar()->setEnabled(false);
  // The chooser locks nothing; a screen opened over it would leave it taking
  // the keys typed in the screen, so it closes as İptal closes it.
  hideFrame(chooser_);
}

void Ana::unlockMenus() {
  menuHolders_.clear();
  bilgiMenu_->menuAction()->setEnabled(true);
  sinavMenu_->menuAction()->setEnabled(true);
  raporlarMenu_->menuAction()->setEnabled(true);
  toolbar_->setEnabled(true);
  menuBar()->setEnabled(true);
}

// No separate flag exists: the state is read off one menu's action, so lockMenus() and
// unlockMenus() must go on switching that menu.
bool Ana::menusLocked() const { return !sinavMenu_->menuAction()->isEnabled(); }

void Ana::holdMenus(QObject* screen) {
  if (!menusLocked()) return;  // a screen opened while nothing is locked holds nothing
  if (std::find(menuHolders_.begin(), menuHolders_.end(), screen) == menuHolders_.end()) {
    menuHolders_.emplace_back(screen);
  }
}

void Ana::releaseMenus(QObject* screen) {
  std::erase_if(menuHolders_,
                [screen](const QPointer<QObject>& h) { return h.isNull() || h.data() == screen; });
  if (menuHolders_.empty()) unlockMenus();
}

void Ana::updateCaption() {
  setWindowTitle(
      QString::fromStdString(kit::captionFor(state_.activeMode, state_.currentExamNumber())));
}

void Ana::setStatus(const std::string& text) {
  staLabel_->setText(QString::fromStdString(text));
  // Painted at once, because a long step may not return to the event loop before the next text.
  staLabel_->repaint();
}

std::string Ana::status() const { return staLabel_->text().toStdString(); }

void Ana::resetProgress() { progress_->reset(kit::modeColour(state_.activeMode)); }
void Ana::showProgress(double done, double total) { progress_->advance(done, total); }
void Ana::hideProgress() { progress_->hide(); }

void Ana::disableFramesUnderChooser() {
  for (QWidget* frame : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (frame == chooser_ || frame == toolbar_ || frame == statusBar_ || frame == progress_ ||
        frame->isHidden() || !frame->isEnabled()) {
      continue;
    }
    frame->setEnabled(false);
    underChooser_.emplace_back(frame);
  }
}

void Ana::enableFramesUnderChooser() {
  for (const QPointer<QWidget>& frame : underChooser_) {
    if (frame) frame->setEnabled(true);
  }
  underChooser_.clear();
}

void Ana::hideFrame(QWidget* frame) {
  // Asked before hide(), which moves the focus away and would make the answer false.
  const bool heldFocus = frame->isAncestorOf(focusWidget());
  frame->hide();
  if (heldFocus) setFocus();
}

// Both items are set together, so exactly one stays checked. Caption and colour are not refreshed
// here.
void Ana::setModeChecks(store::Mode mode) {
  arvItem_->setChecked(mode == store::Mode::Tevo);
  lumItem_->setChecked(mode == store::Mode::Lumora);
  state_.activeMode = mode;
}

void Ana::applyModeColour() {
  QPalette p = client_->palette();
  p.setColor(QPalette::Window, kit::modeColour(state_.activeMode));
  client_->setPalette(p);
}

void Ana::switchToTevo() { switchMode(store::Mode::Tevo); }
void Ana::switchToLumora() { switchMode(store::Mode::Lumora); }

void Ana::switchMode(store::Mode mode) {
  // First, because updateCaption() and applyModeColour() read the active mode. The repaints show
  // the change before the chooser opens.
  setModeChecks(mode);
  updateCaption();
  applyModeColour();
  toolbar_->repaint();
  staLabel_->repaint();
  // The modes keep separate exam numbers. If a switch to Lumora without a number opened the
  // chooser, going back to TEVO with a number set hides it again.
  if (state_.examNumber(mode).empty()) {
    showExamNumberChooser();
  } else {
    hideFrame(chooser_);
  }
}

}  // namespace app
