/*
 * Builds the TEVO report panel and opens one of five previews from it. Each list button passes
 * openList a window name, which is the name of a row built by tevoPreviews(). Those rows read the
 * sort index and exam details from the working state, so the state links this panel to the printed
 * list. The panel is made hidden and comes up through open().
 */
#include "reports/ui/main_report_panel.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "app/ana.h"
#include "app/frame_look.h"
#include "app/mode_look.h"
#include "app/twips.h"
#include "reports/main_list_order.h"
#include "reports/ui/preview_windows.h"
#include "reports/ui/working_frame.h"
#include "reports/ui/wrapping_button.h"

namespace reports_ui {

using app::px;

MainReportPanel::MainReportPanel(app::Ana& ana, PreviewWindows& previews)
    : QFrame(ana.clientArea()), ana_(ana), previews_(previews) {
  setObjectName(QStringLiteral("Frame3"));
  resize(px(7575), px(2655));
  app::setFrameColour(this, app::modeColour(store::Mode::Tevo));

  auto* label = new QLabel(QStringLiteral("Sıralama Şeklini Seçin :"), this);
  app::setFrameTextColour(label, app::kFrameCaptionYellow);
  // The designed label fills the room up to the combo; a smaller type keeps
  // the whole text there where the screen font is wider than the designed one.
  label->setGeometry(px(600), px(240), px(2640 - 600) - 4, px(315));
  QFont font = label->font();
  // Drops half a point at a time and measures again, since QFontMetrics describes the font it was
  // built from. The test stops at 6 points or less: 8.25 goes down to 6.25 at the lowest passing
  // test and can end at 5.75. A font sized in pixels reports -1 points and is left alone.
  while (font.pointSizeF() > 6 &&
         QFontMetrics(font).horizontalAdvance(label->text()) > label->width()) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  label->setFont(font);

  combo = new QComboBox(this);
  combo->setObjectName(QStringLiteral("Combo2"));
  // The length goes along with the pointer, so the text needs no terminating null.
  for (const auto& choice : reports::kMainSortChoices)
    combo->addItem(QString::fromUtf8(choice.text.data(), static_cast<int>(choice.text.size())));
  combo->setGeometry(px(2640), px(240), px(2415), px(315));
  connect(combo, &QComboBox::activated, this,
          [this](int) { ana_.state().mainSortChoice = combo->currentText().toStdString(); });

  // The captions break over two lines where they are wider than the button.
  auto button = [this](const char* name, const char* caption, int left, int top) {
    QPushButton* b = new WrappingButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(px(left), px(top), px(1335), px(735));
    return b;
  };
  // Columns step by 1440 twips, a width of 1335 and a gap of 105. The last one ends at 6000 + 1335
  // = 7335, leaving 240 of the 7575 wide frame, the same as the left margin.
  cards = button("Command4", "Kar&ne", 240, 720);
  list = button("Command3", "&Liste", 1680, 720);
  subjectList = button("Command13", "G &Yetenek ve   G Kültür Listesi", 3120, 720);
  sciencesList = button("Command10", "Eğitim &Bilimleri Listesi", 4560, 720);
  close = button("Command5", "&Kapat", 6000, 720);
  nameList = button("Command14", "İ&sim Listesi", 1680, 1680);

  connect(cards, &QPushButton::clicked, this, [this] { openList(true, "PreKarne"); });
  connect(list, &QPushButton::clicked, this, [this] { openList(true, "PreListe1"); });
  connect(subjectList, &QPushButton::clicked, this, [this] { openList(false, "PreGYGKListe"); });
  connect(sciencesList, &QPushButton::clicked, this, [this] { openList(false, "PreEBListe"); });
  connect(nameList, &QPushButton::clicked, this, [this] { openList(true, "PreIsimListe"); });
  connect(close, &QPushButton::clicked, this, [this] { closeWorkingFrame(ana_, this); });
  hide();
}

void MainReportPanel::open() {
  // Text that matches no item gives index -1, which leaves the combo blank.
  combo->setCurrentIndex(combo->findText(QString::fromStdString(ana_.state().mainSortChoice)));
  ana_.placeFrame(this, 60, 840);
  show();
}

// The order must be set before the preview opens, because the list rows look up their index
// through the state. The hourglass is left out for the subject and sciences lists, whose buttons
// pass false.
void MainReportPanel::openList(bool hourglass, const char* window) {
  if (hourglass) ana_.console().setBusy(true);
  reports::setMainListOrder(combo->currentText().toStdString(), ana_.state());
  previews_.open(window);
}

}  // namespace reports_ui
