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

namespace kit {
class Host;
class FilteredLineEdit;
}  // namespace kit

namespace db {
class Table;
}

namespace sheets::ui {

class AnswerKeyFrame : public QGroupBox {
 public:
  AnswerKeyFrame(kit::Host& host, KeyLayout layout);

  // The menu command after Ana::lockMenus(): shows the frame, creates the exam's
  // row when it is missing and loads booklet "A".
  void open();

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
  bool ensureRow();
  void emptyBoxes();

  kit::Host& host_;
  const KeyLayout layout_;
  // Section 1's two boxes, then section 2's (TEVO only).
  std::array<kit::FilteredLineEdit*, 4> boxes_{};
  QComboBox* booklet_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* exit_ = nullptr;
  // The exam whose keys the boxes show; Kaydet stores nothing while another
  // exam is current.
  std::string shownExam_;
  bool rowNotCreated_ = false;
};

}  // namespace sheets::ui
