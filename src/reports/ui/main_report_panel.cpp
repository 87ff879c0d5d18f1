#include "reports/ui/main_report_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/ana.h"
#include "app/frame_look.h"
#include "app/mode_look.h"
#include "app/twips.h"
#include "reports/ui/working_frame.h"
#include "reports/main_list_order.h"
#include "reports/ui/preview_windows.h"
#include "reports/ui/wrapping_button.h"

namespace reports_ui {

using app::px;

MainReportPanel::MainReportPanel(QWidget* parent)
    : QFrame(parent),
      label(new QLabel(QStringLiteral("Sıralama Şeklini Seçin :"), this)),
      sortChoice(new QComboBox(this)),
      cards(new QPushButton(QStringLiteral("Kar&ne"), this)),
      list(new QPushButton(QStringLiteral("&Liste"), this)),
      // The two long captions break over two lines.
      gygkList(new WrappingButton(QStringLiteral("G &Yetenek ve   G Kültür Listesi"), this)),
      ebList(new WrappingButton(QStringLiteral("Eğitim &Bilimleri Listesi"), this)),
      close(new QPushButton(QStringLiteral("&Kapat"), this)),
      nameList(new QPushButton(QStringLiteral("İ&sim Listesi"), this)) {
  setObjectName(QStringLiteral("Frame3"));
  resize(px(7575), px(2655));
  app::setFrameColour(this, app::modeColour(store::Mode::Tevo));

  app::setFrameTextColour(label, app::kFrameCaptionYellow);
  label->adjustSize();
  label->move(px(600), px(240) + 3);

  sortChoice->setObjectName(QStringLiteral("Combo2"));
  for (const auto& choice : reports::kMainSortChoices)
    sortChoice->addItem(QString::fromUtf8(choice.text.data(), choice.text.size()));
  sortChoice->setGeometry(px(2640), px(240), px(2415), px(315));

  const struct {
    QPushButton* button;
    const char* name;
    int left, top;
  } buttons[] = {
      {cards, "Command4", 240, 720},      {list, "Command3", 1680, 720},
      {gygkList, "Command13", 3120, 720}, {ebList, "Command10", 4560, 720},
      {close, "Command5", 6000, 720},     {nameList, "Command14", 1680, 1680},
  };
  for (const auto& b : buttons) {
    b.button->setObjectName(QString::fromLatin1(b.name));
    b.button->setGeometry(px(b.left), px(b.top), px(1335), px(735));
  }
  hide();
}

void MainReportPanel::showSortChoice(const std::string& choice) {
  sortChoice->setCurrentIndex(sortChoice->findText(QString::fromStdString(choice)));
}

void installMainReportPanel(app::Ana& ana, PreviewWindows& previews) {
  auto* panel = new MainReportPanel(ana.clientArea());
  ana.screens().mainReports = [&ana, panel] {
    panel->showSortChoice(ana.state().mainSortChoice);
    ana.placeFrame(panel, 60, 840);
    panel->show();
  };
  QObject::connect(panel->sortChoice, &QComboBox::activated, panel, [&ana, panel] {
    ana.state().mainSortChoice = panel->sortChoice->currentText().toStdString();
  });

  const struct {
    QPushButton* button;
    bool hourglass;
    const char* window;
  } lists[] = {
      {panel->cards, true, "PreKarne"},        {panel->list, true, "PreListe1"},
      {panel->gygkList, false, "PreGYGKListe"}, {panel->ebList, false, "PreEBListe"},
      {panel->nameList, true, "PreIsimListe"},
  };
  for (const auto& l : lists) {
    QObject::connect(l.button, &QPushButton::clicked, panel,
                     [&ana, &previews, panel, hourglass = l.hourglass, window = std::string(l.window)] {
                       if (hourglass) ana.console().setBusy(true);
                       reports::setMainListOrder(panel->sortChoice->currentText().toStdString(),
                                                 ana.state());
                       previews.open(window);
                     });
  }
  QObject::connect(panel->close, &QPushButton::clicked, panel, [&ana, panel] {
    closeWorkingFrame(ana, panel);
  });
}

}  // namespace reports_ui
