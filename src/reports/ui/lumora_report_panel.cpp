/*
 * Lays out the Lumora controls on top of SortPanel, whose helpers make the combo and the buttons
 * and wire the close button. The constructor tells the base by member pointer that the sort choice
 * belongs to courseSortChoice in the working state. Both list buttons share openList and differ in
 * one flag.
 */
#include "reports/ui/lumora_report_panel.h"

#include <QLabel>
#include <QPushButton>

#include "kit/frame_look.h"
#include "kit/host.h"
#include "kit/twips.h"
#include "reports/lumora_list_order.h"
#include "reports/ui/preview_windows.h"

namespace reports::ui {

using kit::px;

LumoraReportPanel::LumoraReportPanel(kit::Host& host, PreviewWindows& previews)
    : SortPanel(host, previews, &store::WorkingState::courseSortChoice) {
  setObjectName(QStringLiteral("Frame9"));
  resize(px(6015), px(2895));
  // The hex value has blue in its high byte, then green and red, while QColor takes red first: C0,
  // C0, 00 becomes 00, C0, C0.
  kit::setFrameColour(this, QColor(0x00, 0xC0, 0xC0));  // &HC0C000

  auto* label = new QLabel(QStringLiteral("Sıralama Şeklini Seçin :"), this);
  label->setGeometry(px(120), px(360), px(2700), px(315));
  QPalette black = label->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(black);

  QStringList choices;
  for (const reports::LumoraSortChoice& c : reports::kLumoraSortChoices) {
    choices << QString::fromUtf8(c.text);
  }
  addCombo("Combo6", choices, 2880, 360, 2175, 315);

  list = addButton("Command22", "&Liste", 240, 960, 1455, 615);
  numberList = addButton("Command37", "Sadece &Numara Olan Liste", 2160, 960, 1455, 615);
  close = addButton("Command20", "&Kapat", 4080, 960, 1455, 615);
  listFile = addButton("Command28", "Liste &Dosya", 240, 1800, 1455, 615);
  printedCards = addButton("Command23", "&Matbu Karne", 4080, 1800, 1455, 615);
  printedCards->setVisible(false);
  printedCards->setEnabled(false);

  connect(list, &QPushButton::clicked, this, [this] { openList(false); });
  connect(numberList, &QPushButton::clicked, this, [this] { openList(true); });
  closeWith(close);
  hide();
}

// The window name is worked out from the state after the order has been set there, so keep these
// calls in sequence.
void LumoraReportPanel::openList(bool numbersOnly) {
  host_.console().setBusy(true);
  reports::setCourseListOrder(comboText(), host_.state());
  previews_.open(reports::lumoraListWindow(host_.state(), numbersOnly));
}

}  // namespace reports::ui
