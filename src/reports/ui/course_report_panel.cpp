/*
 * Builds the panel from which a course list is previewed, and turns a button click into a preview
 * window. The constructor makes the controls once and leaves the panel hidden; open() then sets
 * the combo from the working state and shows it. A list button goes through openList, which hands
 * the sort order to that same state before the preview opens.
 */
#include "reports/ui/course_report_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/ana.h"
#include "app/frame_look.h"
#include "app/twips.h"
#include "reports/course_list_order.h"
#include "reports/ui/preview_windows.h"
#include "reports/ui/working_frame.h"
#include "reports/ui/wrapping_button.h"

namespace reports_ui {

using app::px;

namespace {

QPushButton* panelButton(QWidget* parent, const char* name, const char* caption, int left, int top) {
  auto* b = new WrappingButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(px(left), px(top), px(1455), px(615));
  return b;
}

}  // namespace

CourseReportPanel::CourseReportPanel(app::Ana& ana, PreviewWindows& previews)
    : QFrame(ana.clientArea()), ana_(ana), previews_(previews) {
  setObjectName(QStringLiteral("Frame9"));
  resize(px(6015), px(2895));
  app::setFrameColour(this, QColor(0x00, 0xC0, 0xC0));  // &HC0C000

  auto* label = new QLabel(QStringLiteral("Sıralama Şeklini Seçin :"), this);
  label->setGeometry(px(120), px(360), px(2700), px(315));
  QPalette black = label->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(black);

  combo = new QComboBox(this);
  combo->setObjectName(QStringLiteral("Combo6"));
  combo->setGeometry(px(2880), px(360), px(2175), px(315));
  for (const reports::SortChoice& c : reports::kCourseSortChoices) combo->addItem(QString::fromUtf8(c.text));
  // The signal activated comes from the user's choice, not from setCurrentIndex, so open() can set
  // the combo without writing back to the state. The text is stored, not the index, and open()
  // finds the item again by that text.
  connect(combo, &QComboBox::activated, this,
          [this](int) { ana_.state().courseSortChoice = combo->currentText().toStdString(); });

  list = panelButton(this, "Command22", "&Liste", 240, 960);
  numberList = panelButton(this, "Command37", "Sadece &Numara Olan Liste", 2160, 960);
  close = panelButton(this, "Command20", "&Kapat", 4080, 960);
  listFile = panelButton(this, "Command28", "Liste &Dosya", 240, 1800);
  printedCards = panelButton(this, "Command23", "&Matbu Karne", 4080, 1800);
  // A child hidden explicitly stays hidden when open() shows the panel.
  printedCards->setVisible(false);
  printedCards->setEnabled(false);

  connect(list, &QPushButton::clicked, this, [this] { openList("PreListeD", "PreListeD1"); });
  connect(numberList, &QPushButton::clicked, this, [this] { openList("PreListeDNo", "PreListeD1No"); });
  connect(close, &QPushButton::clicked, this, [this] { closeWorkingFrame(ana_, this); });
  hide();
}

void CourseReportPanel::open() {
  // The combo shows the exam chooser's preset or the last choice; nothing
  // before any exam has been chosen.
  combo->setCurrentIndex(combo->findText(QString::fromStdString(ana_.state().courseSortChoice)));
  ana_.placeFrame(this, 60, 840);
  show();
}

// With groupedList at 1 the number button opens PreListeD1No, with another value PreListeDNo. The
// order is taken from the combo at the click, and its text is empty when no item is selected.
void CourseReportPanel::openList(const char* plain, const char* grouped) {
  ana_.console().setBusy(true);
  reports::setCourseListOrder(combo->currentText().toStdString(), ana_.state());
  previews_.open(ana_.state().groupedList == 1 ? grouped : plain);
}

}  // namespace reports_ui
