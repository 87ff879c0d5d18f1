#pragma once
// The answer-key screens of the main window: Frame1 (TEVO) and Frame8
// (Lumora). Each edits the cevap row of the active mode's current exam one
// booklet at a time; the booklet combo loads a booklet, "Kay&det" stores it,
// "Çı&kış" hides the frame and unlocks the menus.
#include <QGroupBox>
#include <array>

#include "sheets/answer_keys.h"

class QComboBox;
class QPushButton;

namespace app {
class Ana;
class FilteredLineEdit;
}  // namespace app

namespace db {
class Table;
}

namespace sheets::ui {

class AnswerKeyFrame : public QGroupBox {
 public:
  AnswerKeyFrame(app::Ana& ana, KeyLayout layout);

  // The menu command after LockMenus: shows the frame, creates the exam's
  // row when it is missing and loads booklet "A".
  void open();

  QComboBox* booklet() const { return booklet_; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* exitButton() const { return exit_; }
  // Section 1's two boxes, then section 2's (TEVO only).
  app::FilteredLineEdit* box(int n) const { return boxes_[static_cast<std::size_t>(n)]; }

 private:
  void buildBoxes();
  void buildLegend();
  void buildControls();
  void loadBooklet();
  void saveBooklet();
  void close();
  db::Table* keys() const;
  const std::string& examNumber() const;
  KeyBoxes typed() const;

  app::Ana& ana_;
  const KeyLayout layout_;
  std::array<app::FilteredLineEdit*, 4> boxes_{};
  QComboBox* booklet_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* exit_ = nullptr;
};

}  // namespace sheets::ui
