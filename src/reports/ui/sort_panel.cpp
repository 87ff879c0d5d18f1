/*
 * Keeps a panel's sort combo and one text of the working state in step: open reads the text into
 * the combo, and a pick by the user writes it back. The subclass names that text through a member
 * pointer. It must call addCombo before open or comboText runs, since both use the combo.
 */
#include "reports/ui/sort_panel.h"

#include <QComboBox>
#include <QPushButton>

#include "kit/host.h"
#include "kit/twips.h"
#include "reports/ui/working_frame.h"
#include "reports/ui/wrapping_button.h"

namespace reports::ui {

using kit::px;

SortPanel::SortPanel(kit::Host& host, PreviewWindows& previews,
                     std::string store::WorkingState::*choice)
    : QFrame(host.clientArea()), host_(host), previews_(previews), choice_(choice) {}

void SortPanel::open() {
  // findText gives -1 for a text that is not in the list, and index -1 leaves the combo blank.
  combo->setCurrentIndex(combo->findText(QString::fromStdString(host_.state().*choice_)));
  host_.placeFrame(this, 60, 840);
  show();
  host_.holdMenus(this);
}

void SortPanel::addCombo(const char* name, const QStringList& texts, int left, int top, int width,
                         int height) {
  combo = new QComboBox(this);
  combo->setObjectName(QString::fromLatin1(name));
  combo->addItems(texts);
  combo->setGeometry(px(left), px(top), px(width), px(height));
  connect(combo, &QComboBox::activated, this,
          [this](int) { host_.state().*choice_ = comboText(); });
}

QPushButton* SortPanel::addButton(const char* name, const char* caption, int left, int top,
                                  int width, int height) {
  auto* b = new WrappingButton(QString::fromUtf8(caption), this);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(px(left), px(top), px(width), px(height));
  return b;
}

void SortPanel::closeWith(QPushButton* close) {
  connect(close, &QPushButton::clicked, this, [this] { closeWorkingFrame(host_, this); });
}

std::string SortPanel::comboText() const { return combo->currentText().toStdString(); }

}  // namespace reports::ui
