/*
 * Sets out the sort combo and the buttons at positions given in twips, and leads each list button
 * to one preview. The list buttons share openList, which puts the sort order into the working
 * state before the preview opens, because the opening works from that state. The panel starts
 * hidden until the base class's open shows it.
 */
#include "reports/ui/tevo_report_panel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "kit/frame_look.h"
#include "kit/host.h"
#include "kit/mode_look.h"
#include "kit/twips.h"
#include "reports/tevo_list_order.h"
#include "reports/ui/preview_windows.h"

namespace reports::ui {

using kit::px;

TevoReportPanel::TevoReportPanel(kit::Host& host, PreviewWindows& previews)
    : SortPanel(host, previews, &store::WorkingState::mainSortChoice) {
  setObjectName(QStringLiteral("Frame3"));
  resize(px(7575), px(2655));
  kit::setFrameColour(this, kit::modeColour(store::Mode::Tevo));

  auto* label = new QLabel(QStringLiteral("Sıralama Şeklini Seçin :"), this);
  kit::setFrameTextColour(label, kit::kFrameCaptionYellow);
  // The designed label fills the room up to the combo; a smaller type keeps
  // the whole text there where the screen font is wider than the designed one.
  label->setGeometry(px(600), px(240), px(2640 - 600) - 4, px(315));
  QFont font = label->font();
  // Shrinks by half a point until the text fits or 6 points are reached. A font sized in pixels
  // reports -1 points and skips the loop.
  while (font.pointSizeF() > 6 &&
         QFontMetrics(font).horizontalAdvance(label->text()) > label->width()) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  label->setFont(font);

  QStringList choices;
  for (const auto& choice : reports::kTevoSortChoices) {
    // Pointer and length are passed together, so the text needs no terminating zero.
    choices << QString::fromUtf8(choice.text.data(), static_cast<int>(choice.text.size()));
  }
  addCombo("Combo2", choices, 2640, 240, 2415, 315);

  // The letter after & is the Alt shortcut. The six buttons use n, L, Y, B, K and s; a repeated
  // letter would be ambiguous.
  cards = addButton("Command4", "Kar&ne", 240, 720, 1335, 735);
  list = addButton("Command3", "&Liste", 1680, 720, 1335, 735);
  subjectList = addButton("Command13", "G &Yetenek ve   G Kültür Listesi", 3120, 720, 1335, 735);
  sciencesList = addButton("Command10", "Eğitim &Bilimleri Listesi", 4560, 720, 1335, 735);
  close = addButton("Command5", "&Kapat", 6000, 720, 1335, 735);
  nameList = addButton("Command14", "İ&sim Listesi", 1680, 1680, 1335, 735);

  connect(cards, &QPushButton::clicked, this, [this] { openList(true, "PreKarne"); });
  connect(list, &QPushButton::clicked, this, [this] { openList(true, "PreListe1"); });
  connect(subjectList, &QPushButton::clicked, this, [this] { openList(false, "PreGYGKListe"); });
  connect(sciencesList, &QPushButton::clicked, this, [this] { openList(false, "PreEBListe"); });
  connect(nameList, &QPushButton::clicked, this, [this] { openList(true, "PreIsimListe"); });
  closeWith(close);
  hide();
}

void TevoReportPanel::openList(bool hourglass, const char* window) {
  // Not reset here: PreviewWindows::open sets the pointer back before it returns.
  if (hourglass) host_.console().setBusy(true);
  // A preview that is already open keeps the order it was opened with.
  reports::setMainListOrder(comboText(), host_.state());
  previews_.open(window);
}

}  // namespace reports::ui
