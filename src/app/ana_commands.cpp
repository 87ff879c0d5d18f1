// The commands of the main window's menus, toolbar and frames. Each does the
// steps around its work; the work itself is in store, scoring and the
// screens that plug in through Screens.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QToolBar>

#include "app/ana.h"
#include "app/evaluation_stage_frame.h"
#include "app/exam_chooser_frame.h"
#include "app/exam_picker_frame.h"
#include "app/tips_window.h"
#include "app/toolbar_dispatch.h"
#include "app/window_console.h"
#include "kit/frame_look.h"
#include "kit/mode_look.h"
#include "kit/path_text.h"
#include "scoring/lumora_evaluation.h"
#include "scoring/tevo_evaluation.h"
#include "store/compaction.h"
#include "store/exam_deletion.h"
#include "store/exam_selection.h"

namespace app {

namespace {

// The selected entry of a list, -1 for none.
int selectedRow(const QListWidget* list) {
  // A list can have a current item that is not selected, for example when it merely gained the
  // focus, so both are checked and such an item counts as none.
  const QListWidgetItem* item = list->currentItem();
  return item != nullptr && item->isSelected() ? list->row(item) : -1;
}

}  // namespace

void Ana::runToolbarKey(const QString& key) {
  if (!toolbar_->isEnabled()) return;
  const auto command = toolbarCommand(key.toStdString());
  // A key that toolbarCommand does not know gives an empty result and is dropped without a
  // message.
  if (!command) return;
  switch (*command) {
    case ToolbarCommand::Tips:
      ipucuClick();
      break;
    case ToolbarCommand::Tevo:
      switchToTevo();
      break;
    case ToolbarCommand::Lumora:
      switchToLumora();
      break;
    case ToolbarCommand::ChangeExam:
      showExamNumberChooser();
      break;
    case ToolbarCommand::AnswerKeys:
      cevapClick();
      break;
    case ToolbarCommand::Constants:
      openConstantsWindow();
      break;
    case ToolbarCommand::Check:
      kontrolClick();
      break;
    case ToolbarCommand::Evaluate:
      degerlendirmeClick();
      break;
    case ToolbarCommand::Reports:
      karnelisteClick();
      break;
    case ToolbarCommand::ExamPicker:
      showExamPicker();
      break;
    case ToolbarCommand::Compact:
      dosduzClick();
      break;
    case ToolbarCommand::Exit:
      endProgram();
      break;
    case ToolbarCommand::OpticalReader:
      optikClick();
      break;
    case ToolbarCommand::WindowSize:
      toggleWindowSize();
      break;
  }
}

// Exam chooser (Frame13).

void Ana::showExamNumberChooser() {
  // repaint() draws the toolbar at once instead of waiting for the event loop, so it is up to date
  // before the list is rebuilt.
  toolbar_->repaint();
  chooser_->combo->clear();
  hideFrame(chooser_);
  const bool tevo = state_.activeMode == store::Mode::Tevo;
  // When the active mode's constants table is not open the list stays empty, but the frame still
  // opens and a number can be typed.
  if (db::Table* constants = (tevo ? open_.main.constants : open_.course.constants).get()) {
    for (const std::string& number : store::examNumbersInDateOrder(*constants)) {
      chooser_->combo->addItem(QString::fromStdString(number));
    }
  }
  kit::setFrameColour(chooser_, kit::modeColour(state_.activeMode));
  placeFrame(chooser_, 60, 840);
  // Qt makes the first item added to an empty combo box the current one. Index -1 and an empty
  // text undo that, so pressing Tamam at once does not offer an exam the operator never chose.
  chooser_->combo->setCurrentIndex(-1);
  chooser_->combo->setEditText(QString());
  chooser_->show();
  // Only the start mode's activation opens it over a working frame: the
  // return from the TEVO review's grid before any exam was accepted.
  disableFramesUnderChooser();
  chooser_->combo->setFocus();
}

// The candidate is the text of the edit field, whether typed or picked from the list, and it stays
// readable after the frame is hidden. Only the Loaded outcome refreshes the caption and the
// picker's lists; after any other they stay as they were.
void Ana::examChooserAccepted() {
  hideFrame(chooser_);
  const std::string candidate = chooser_->combo->currentText().toStdString();
  if (store::acceptExamNumber(candidate, open_, state_, &pickerModel_, console_.get()) ==
      store::ExamChoice::Loaded) {
    updateCaption();
    picker_->showModel(pickerModel_);
  }
}

// Sınav menu.

void Ana::grupgirClick() {
  if (!screens_.groupEditor) return;
  screens_.groupEditor();
  // The main window takes the activation back only after the editor's call has returned.
  activatedByOurWindow();
}

// The work runs to its end between the two calls, so no screen has to hold the lock. The same goes
// for sinavsilClick.
void Ana::dosduzClick() {
  lockMenus();
  store::compactDatabases(folder_, open_, controls_, *console_);
  unlockMenus();
}

void Ana::sinavsilClick() {
  lockMenus();
  store::deleteExam(open_, state_, *console_);
  unlockMenus();
}

// The inner block destroys the dialog before activatedByOurWindow runs, so the tips window is gone
// when the start mode or the review row is applied.
void Ana::ipucuClick() {
  {
    TipsWindow tips(this);
    tips.exec();
  }
  activatedByOurWindow();
}

void Ana::gensabClick() { console().message("Bu bölüm henüz hazırlanmadı"); }

// Bilgi menu.

void Ana::cevapClick() { openExamScreen(screens_.mainAnswerKeys, screens_.courseAnswerKeys); }

void Ana::openConstantsWindow() {
  openExamScreen(screens_.mainConstants, screens_.courseConstants);
}

void Ana::openExamScreen(const std::function<void()>& mainScreen,
                         const std::function<void()>& courseScreen) {
  // The old status text goes even when one of the checks below ends the command.
  setStatus("");
  if (state_.currentExamNumber().empty()) return;
  const auto& screen = state_.activeMode == store::Mode::Tevo ? mainScreen : courseScreen;
  if (!screen) return;
  // Nothing here unlocks again: the lock outlasts this call and is left to the opened screen. That
  // is why every early return stands above this line.
  lockMenus();
  screen();
}

void Ana::optikClick() {
  setStatus("");
  // The reader program writes the reader file of the mode it is started for.
  const QString readerFile =
      state_.activeMode == store::Mode::Tevo ? QStringLiteral("TEVO") : QStringLiteral("LUM");
  // The reader is started detached and not waited for, with the program's folder as its working
  // directory. False means only that it could not be started; how its run ends is not seen here.
  if (!QProcess::startDetached(kit::pathText(folder_ / "zimbar.exe"), {readerFile},
                               kit::pathText(folder_))) {
    console().message("Optik Okuyucu Programı bulunamadı.");
  }
}

// Unlike openExamScreen this does not ask for a current exam number, so the review opens without
// one too. karnelisteClick does the same for the reports.
void Ana::kontrolClick() {
  const auto& screen =
      state_.activeMode == store::Mode::Tevo ? screens_.mainReview : screens_.courseReview;
  if (!screen) {
    setStatus("");
    return;
  }
  lockMenus();
  setStatus("");
  screen();
}

// The callback captures this window, so a context must not outlive it. Both callers keep theirs as
// a local for a single run.
scoring::EvaluationContext Ana::evaluationContext() {
  return scoring::EvaluationContext{folder_, open_, state_, *console_,
                                    [this] { openConstantsWindow(); }};
}

// A Lumora evaluation runs to its end inside this call. For TEVO the call only opens the stage
// frame and returns with the menus locked; evaluationStageAccepted or evaluationStageCancelled
// finishes the command later.
void Ana::degerlendirmeClick() {
  lockMenus();
  resetProgress();
  if (state_.activeMode == store::Mode::Lumora) {
    auto ctx = evaluationContext();
    scoring::evaluateCourseExam(ctx);
    unlockMenus();
    return;
  }
  // The frame is reused, so the choice of the previous run is cleared before it is shown.
  stageFrame_->clearOptions();
  placeFrame(stageFrame_, 60, 840);
  stageFrame_->show();
  holdMenus(stageFrame_);
}

// Evaluation stage (Frame6).

void Ana::evaluationStageAccepted() {
  // The stage goes into the working state first, because the run receives it through the context's
  // state and not as an argument. With the third option checked it is 2; with none it is 5, and
  // the return below leaves the frame open and the menus locked for another try.
  state_.evaluationStage = stageFrame_->chosenStage();
  if (state_.evaluationStage == EvaluationStageFrame::kNoStage) {
    console().message("Lütfen seçeneklerden birini seçiniz");
    return;
  }
  // The run lets window events through between sheets; with the buttons
  // disabled none of them can start a second run or unlock the menus.
  stageFrame_->setButtonsEnabled(false);
  auto ctx = evaluationContext();
  scoring::evaluateMainExam(ctx);
  unlockMenus();
  hideProgress();
  hideFrame(stageFrame_);
  // The buttons come back only after the frame is hidden, ready for its next opening.
  stageFrame_->setButtonsEnabled(true);
}

// This cannot interrupt a run through the İptal button, which is disabled while one is under way.
void Ana::evaluationStageCancelled() {
  unlockMenus();
  hideFrame(stageFrame_);
  hideProgress();
}

// Raporlar menu.

void Ana::karnelisteClick() {
  setStatus("");
  const auto& screen =
      state_.activeMode == store::Mode::Tevo ? screens_.mainReports : screens_.courseReports;
  if (!screen) return;
  lockMenus();
  screen();
}

// The two item analyses have one screen each for both modes, and the menus are not locked here.
void Ana::fre1Click() {
  if (screens_.itemAnalysis) screens_.itemAnalysis();
}

void Ana::fre2Click() {
  if (screens_.groupItemAnalysis) screens_.groupItemAnalysis();
}

void Ana::degrgrafClick() { setStatus(""); }

// Multi-exam picker (Frame4).

void Ana::showExamPicker() {
  lockMenus();
  setStatus("");
  // The order of the two tests matters: the table is dereferenced only once it is known to be
  // open.
  if (!open_.main.constants ||
      !pickerModel_.open(state_.activeMode, *open_.main.constants, state_)) {
    // Without the TARIH index there is nothing to pick from; the operator
    // must not be left with locked menus.
    unlockMenus();
    return;
  }
  picker_->showModel(pickerModel_);
  if (state_.activeMode == store::Mode::Tevo) {
    kit::setFrameColour(picker_, kit::modeColour(store::Mode::Tevo));
    kit::setFrameColour(picker_->heading, kit::modeColour(store::Mode::Tevo));
  }
  placeFrame(picker_, 1080, 840);
  picker_->show();
  holdMenus(picker_);
}

// showModel fills the lists in the model's order, so a list row is also the model's index. The
// lists must be refreshed after each change to keep the two in step. Without a selection the model
// is given -1.
void Ana::examPickerAdd() {
  pickerModel_.add(selectedRow(picker_->available));
  picker_->showModel(pickerModel_);
}

void Ana::examPickerRemove() {
  pickerModel_.remove(selectedRow(picker_->chosen));
  picker_->showModel(pickerModel_);
}

// Only the lock and the frame end here; the picker model is not touched.
void Ana::examPickerClose() {
  unlockMenus();
  hideFrame(picker_);
}

}  // namespace app
