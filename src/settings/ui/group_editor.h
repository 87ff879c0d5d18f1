#pragma once
// frmGruplar "Kod Girişi": the modal record editor of gruplar in sinav.mdb,
// in either mode. One row at a time behind the picture buttons of the
// record editors; the window opens its own connection and closes it again.
#include <QDialog>
#include <memory>

#include "kit/record_button_set.h"
#include "settings/group_records.h"

class QLineEdit;

namespace kit {
class Host;
class PictureButton;
}  // namespace kit

namespace db {
class Database;
}

namespace settings::ui {

class GroupEditor : public QDialog {
 public:
  explicit GroupEditor(kit::Host& host);
  ~GroupEditor() override;

  QLineEdit* numberBox() const { return number_; }  // txtFields(1) "Grup No"
  QLineEdit* nameBox() const { return name_; }      // txtFields(0) "Grup Adı"
  kit::PictureButton* button(const char* name) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void build();
  void clearView();
  void showRecord();
  void move(store::RecordMove move);
  void search();
  void startNew();
  void save();
  void clear();
  void remove();
  void exit();

  kit::Host& host_;
  store::HeldTable table_;
  std::unique_ptr<GroupRecords> records_;
  QLineEdit* number_ = nullptr;
  QLineEdit* name_ = nullptr;
  kit::RecordButtonSet buttons_;
  bool viewCleared_ = true;  // the boxes show no row
};

}  // namespace settings::ui
