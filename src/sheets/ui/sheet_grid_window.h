#pragma once
// FrmGrid (TEVO) and FrmGridD (Lumora), "Son Kontrol": every sheet of
// ARGECICI in stored order, read-only, modal and maximised. The row current
// when the window closes, however it closes, goes back to the review screen
// through the working state's gridRowPosition (-1 without a row).
#include <QDialog>
#include <filesystem>

#include "sheets/sheet_grid.h"
#include "store/operator_console.h"
#include "store/working_state.h"

class QLabel;
class QPushButton;
class QTableView;

namespace sheets::ui {

class SheetGridModel;

class SheetGridWindow : public QDialog {
 public:
  // Opens its own recordset over ARGECICI of `databaseFile`.
  SheetGridWindow(store::Mode mode, const std::filesystem::path& databaseFile,
                  store::WorkingState& state, store::ModalDialogs& dialogs, QWidget* owner);
  ~SheetGridWindow() override;

  QTableView* grid() const { return grid_; }
  QLabel* recordCaption() const { return caption_; }
  QPushButton* chooseButton() const { return choose_; }
  // The data control's arrows: first, previous, next, last.
  void moveBy(int step);

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void moveTo(long long row);
  void buildControls(const QColor& colour);
  // The width a column needs to show `digits` digits whole; 0 for none.
  int wholeWidth(int digits) const;

  store::Mode mode_;
  store::WorkingState& state_;
  store::ModalDialogs& dialogs_;
  SheetGrid rows_;
  bool opened_ = false;
  bool activated_ = false;
  SheetGridModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  QWidget* buttonStrip_ = nullptr;  // picButtons
  QPushButton* choose_ = nullptr;   // cmdClose
  QWidget* dataControl_ = nullptr;  // datPrimaryRS
  QLabel* caption_ = nullptr;
};

}  // namespace sheets::ui
