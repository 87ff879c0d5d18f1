#pragma once
// frmSABITLER (TEVO) and frmSABITd (Lumora), "Sabitlerin Girilmesi": the
// modeless windows in which the current exam's constants are entered. Each
// opens its mode's database by file name while it is open; each Activate
// (the first showing, every return from the main window, and any return
// while the boxes show another exam than the current one) reloads the boxes
// from the row of the exam that is current at that moment.
#include <QDialog>
#include <QPointer>
#include <map>
#include <memory>

#include "settings/exam_constants.h"

class QPushButton;

namespace kit {
class Host;
class FilteredLineEdit;
}  // namespace kit

namespace db {
class Database;
class Table;
}  // namespace db

namespace settings::ui {

class ConstantsWindow : public QDialog {
 public:
  ConstantsWindow(kit::Host& host, ConstantsLayout layout);
  ~ConstantsWindow() override;

  // The menu command after Ana::lockMenus(): a new window, or the open one brought
  // to the front (which runs its Activate).
  static void showFor(kit::Host& host, ConstantsLayout layout, QPointer<ConstantsWindow>& open);

  kit::FilteredLineEdit* box(int index) const { return boxes_.at(index); }
  QPushButton* saveButton() const { return save_; }
  QPushButton* exitButton() const { return exit_; }
  QPushButton* defaultsButton() const { return defaults_; }  // TEVO only

 private:
  void build();
  void activate();
  void save();
  void fillDefaults();
  void applyChangeRule();
  void unload();
  int examNumberBox() const;
  bool showsAnotherExam() const;
  void tellNotCreated();
  BoxTexts boxTexts() const;
  void setBoxTexts(const BoxTexts& texts);
  const std::string& examNumber() const;

  kit::Host& host_;
  const ConstantsLayout layout_;
  store::HeldTable sabit_;
  std::map<int, kit::FilteredLineEdit*> boxes_;
  QPushButton* save_ = nullptr;
  QPushButton* exit_ = nullptr;
  QPushButton* defaults_ = nullptr;
};

}  // namespace settings::ui
