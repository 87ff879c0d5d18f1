#pragma once
// Ana: the program's main window. It holds both databases and the working
// state for the whole run, carries the menus, the toolbar and the status
// line, and shows the working frames over its client area.
#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/screens.h"
#include "kit/host.h"
#include "scoring/evaluation_context.h"
#include "store/data_controls.h"
#include "store/exam_picker.h"
#include "store/open_databases.h"
#include "store/operator_console.h"
#include "store/working_state.h"

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace app {

class EvaluationStageFrame;
class ExamChooserFrame;
class ExamPickerFrame;
class ProgressDisplay;
class WindowConsole;

class Ana : public QMainWindow, public kit::Host {
  Q_OBJECT

 public:
  // `dialogs` answers the message and input boxes; nullptr for the real
  // ones. It must outlive the window.
  explicit Ana(store::ModalDialogs* dialogs = nullptr);
  ~Ana() override;

  // The program's start in `folder`. False when another copy runs on the
  // folder, its lock cannot be held, or a database or a table every exam
  // needs is missing: the operator has been told and the program has been
  // ended, so the window must not be shown.
  bool start(const std::filesystem::path& folder);

  // One of the program's windows has handed the activation back to the main
  // window (a modal window closed, or the window was first shown). While the
  // start mode is pending this applies it again; otherwise it brings the TEVO
  // review back to the row its grid view chose.
  void activatedByOurWindow() override;

  // Ending the program. The default quits the event loop; tests put their
  // own in. After an end request the running evaluation stops between rows.
  void setProgramEnd(std::function<void()> end) { programEnd_ = std::move(end); }
  void endProgram();
  bool endRequested() const { return endRequested_; }

  // The main menus and the toolbar, around every working frame and window.
  // No counter: one unlock ends any number of locks, and a command that
  // unlocks at its end also ends the holds of the screens it opened. The
  // menu bar itself is disabled with them, so that the Alt letters of the
  // locked menus leave those of the working frames free. The exam chooser,
  // which locks nothing, closes when a screen that locks opens over it.
  void lockMenus() override;
  void unlockMenus() override;
  bool menusLocked() const;
  // A working frame or window opened under the lock holds it while it stays
  // open; when it closes the menus unlock only once no other screen holds
  // them, so that closing one screen never unlocks the menus under another.
  void holdMenus(QObject* screen) override;
  void releaseMenus(QObject* screen) override;

  void updateCaption() override;

  char32_t filterKey(char32_t code) override;

  void setStatus(const std::string& text);
  std::string status() const;

  void resetProgress();
  void showProgress(double done, double total);
  void hideProgress();

  // The mode switches (the "&TEVO" and "&Lumora" items).
  void switchToTevo();
  void switchToLumora();
  void showExamNumberChooser();

  // Runs the command of a toolbar button's key; ignored while the toolbar is
  // disabled.
  void runToolbarKey(const QString& key);
  // Button `number` of the toolbar, counted from 1 as it is laid out.
  QAction* toolbarButton(int number) const;

  // "&Sabit bilgiler": also what an evaluation opens when the exam's
  // constants are missing.
  void openConstantsWindow();

  QWidget* mainWindow() override { return this; }
  store::WorkingState& state() override { return state_; }
  store::OpenDatabases& databases() override { return open_; }
  store::DataControls& dataControls() override { return controls_; }
  store::OperatorConsole& console() override;
  const std::filesystem::path& folder() const override { return folder_; }
  Screens& screens() { return screens_; }

  // The client area below the menu bar, toolbar strip included; frames of
  // the other screens are its children, placed in twips from its corner.
  QWidget* clientArea() const override { return client_; }
  void placeFrame(QWidget* frame, int leftTwips, int topTwips) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The client area as designed, below the menu bar.
  QSize designSize() const;
  void buildClientArea();
  void buildMenus();
  void buildToolbar();
  QAction* addMenuItem(QMenu* menu, const char* name, const char* caption,
                       void (Ana::*handler)() = nullptr);

  // Hides a frame; the window itself takes the focus when the frame held it,
  // so that keys then reach the window and not a hidden control.
  void hideFrame(QWidget* frame);
  void switchMode(store::Mode mode);
  void setModeChecks(store::Mode mode);
  void applyModeColour();
  void applyStartMode();
  void keepWindowSizeTip();
  // No control of the window holds the focus, so a key is the window's own.
  bool keyForWindow() const;
  // The working frames shown under the exam chooser take no keys while it
  // stands over them, their buttons' Alt letters included.
  void disableFramesUnderChooser();
  void enableFramesUnderChooser();

  // Menu and toolbar commands.
  void grupgirClick();
  void dosduzClick();
  void sinavsilClick();
  void ipucuClick();
  void gensabClick();
  void cevapClick();
  // The screen of the active mode's current exam: none without an exam
  // number, and the menus locked only when the screen is there to unlock them.
  void openExamScreen(const std::function<void()>& mainScreen,
                      const std::function<void()>& courseScreen);
  void optikClick();
  void kontrolClick();
  void degerlendirmeClick();
  void karnelisteClick();
  void fre1Click();
  void fre2Click();
  void degrgrafClick();
  void toggleWindowSize();
  void showExamPicker();
  void examPickerAdd();
  void examPickerRemove();
  void examPickerClose();

  // Frame13 and Frame6 buttons.
  void examChooserAccepted();
  void evaluationStageAccepted();
  void evaluationStageCancelled();
  scoring::EvaluationContext evaluationContext();

  store::WorkingState state_;
  store::OpenDatabases open_;
  store::DataControls controls_;
  std::filesystem::path folder_;
  Screens screens_;

  std::unique_ptr<store::ModalDialogs> ownDialogs_;
  std::unique_ptr<WindowConsole> console_;

  std::vector<QPointer<QObject>> menuHolders_;
  std::vector<QPointer<QWidget>> underChooser_;

  std::function<void()> programEnd_;
  bool endRequested_ = false;
  bool firstShown_ = false;
  // An Esc press that pressed İptal of Frame6 ends there; its release is not
  // a fresh Esc for the window.
  bool escapeTakenByCancel_ = false;
  // The key whose press reached the window itself; 0 when the last press
  // went to one of its controls or to another window.
  int pressedHere_ = 0;

  QWidget* client_ = nullptr;
  QToolBar* toolbar_ = nullptr;  // Toolbar1
  std::vector<QAction*> toolbarButtons_;
  QMenu* sinavMenu_ = nullptr;
  QMenu* bilgiMenu_ = nullptr;
  QMenu* raporlarMenu_ = nullptr;
  QAction* arvItem_ = nullptr;
  QAction* lumItem_ = nullptr;
  QWidget* statusBar_ = nullptr;  // Picture1
  QLabel* staLabel_ = nullptr;
  ProgressDisplay* progress_ = nullptr;         // Frame5
  ExamChooserFrame* chooser_ = nullptr;         // Frame13
  EvaluationStageFrame* stageFrame_ = nullptr;  // Frame6
  ExamPickerFrame* picker_ = nullptr;           // Frame4
  store::ExamPicker pickerModel_;
};

}  // namespace app
