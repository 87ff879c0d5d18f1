#pragma once
// GenSabit "Genel Sabitler": every line of sinav.ini in one window. No
// command of the main window opens it; the Load fills it from the file and
// from the working state's startMode, an option click sets startMode at
// once, and "&Tamam" rewrites the whole file and the two list settings. The
// close box writes nothing.
#include <QDialog>
#include <map>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace kit {
class Host;
}  // namespace kit

namespace store {
struct SettingsFile;
}  // namespace store

namespace settings::ui {

class GeneralSettingsWindow : public QDialog {
 public:
  explicit GeneralSettingsWindow(kit::Host& host);

  QLineEdit* field(int index) const { return fields_.at(index); }  // txtFields
  QLineEdit* text1(int index) const { return text1_.at(index); }   // Text1
  QRadioButton* option(int index) const { return options_[index]; }
  QCheckBox* namesCheck() const { return check2_; }
  QCheckBox* logoCheck() const { return check1_; }
  void pressTamam();

 private:
  void build();
  // What a frame holds besides its grids of boxes.
  void buildOwnContent(std::size_t frameIndex, QGroupBox* frame);
  void load();
  store::SettingsFile gathered() const;

  kit::Host& host_;
  std::map<int, QLineEdit*> fields_;
  std::map<int, QLineEdit*> text1_;
  QRadioButton* options_[3] = {};
  QCheckBox* check1_ = nullptr;
  QCheckBox* check2_ = nullptr;
};

}  // namespace settings::ui
