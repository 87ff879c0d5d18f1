#pragma once
// A one-line box whose typed characters pass a key filter before they enter
// it, as the sheet, key and constants boxes need: the filter returns the
// character to insert, 0 to drop the key. Control keys other than Esc
// (backspace, Enter, Tab, shortcuts such as paste) are not filtered; an Esc
// the filter hands back unchanged goes on to the window, so that a dialog's
// cancel button can take it. MaxLength still bounds typing and pasting.
#include <QLineEdit>
#include <functional>

namespace kit {

class FilteredLineEdit : public QLineEdit {
 public:
  using KeyFilter = std::function<char32_t(char32_t)>;

  explicit FilteredLineEdit(QWidget* parent) : QLineEdit(parent) {}
  void setKeyFilter(KeyFilter filter) { filter_ = std::move(filter); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  KeyFilter filter_;
};

// The filter of the constants windows and of the Lumora sheet boxes: every
// character upper-cased by the Turkish rules, Esc left to the window.
char32_t upperCaseKey(char32_t code);

}  // namespace kit
