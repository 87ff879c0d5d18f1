/*
 * Shows a report one page at a time as a picture, with controls to move, zoom, print and export. A
 * change of page or zoom ends in renderCurrent, which paints the picture anew and refreshes the
 * label. Meanwhile layOutFurther lays the report out in steps from a timer, so the first page
 * appears before the total is known; lastPage and printReport ask for the full count at once.
 * Export and print use the same report object and leave the shown page as it is.
 */
#include "reports/ui/preview_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "reports/ui/page_painter.h"
#include "reports/ui/xlsx_export.h"

namespace reports::ui {

namespace {

constexpr int kScreenDotsPerInch = 96;
// Pages laid out at a time while the page count is not known: a short step
// of the event loop.
constexpr int kPagesPerStep = 100;

QToolButton* button(QWidget* parent, const char* name, const QString& text, const QString& tip) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(text);
  b->setToolTip(tip);
  return b;
}

}  // namespace

PreviewWindow::PreviewWindow(std::unique_ptr<reports::Report> report, reports::ExportPrompt& prompt,
                             store::OperatorConsole& console, QWidget* parent)
    : QWidget(parent, Qt::Window), report_(std::move(report)), prompt_(prompt), console_(console) {
  // CRViewer1: the controls and the page, one control that fills the window.
  auto* viewer = new QWidget(this);
  viewer->setObjectName(QStringLiteral("CRViewer1"));
  viewerFrame_ = viewer;
  auto* column = new QVBoxLayout(viewer);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* bar = new QWidget(viewer);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 2, 4, 2);
  QToolButton* first = button(bar, "firstPage", QStringLiteral("|◀"), QStringLiteral("İlk sayfa"));
  QToolButton* previous =
      button(bar, "previousPage", QStringLiteral("◀"), QStringLiteral("Önceki sayfa"));
  QToolButton* next = button(bar, "nextPage", QStringLiteral("▶"), QStringLiteral("Sonraki sayfa"));
  QToolButton* last = button(bar, "lastPage", QStringLiteral("▶|"), QStringLiteral("Son sayfa"));
  pageLabel_ = new QLabel(bar);
  pageLabel_->setObjectName(QStringLiteral("pageLabel"));
  zoomBox_ = new QComboBox(bar);
  zoomBox_->setObjectName(QStringLiteral("zoom"));
  for (int percent : {50, 75, 100, 125, 150, 200}) {
    // The sign comes first, as Turkish writes it: arg replaces only %1, so 50 gives "%50". The
    // number itself travels as item data, which the activated handler hands to setZoom.
    zoomBox_->addItem(QStringLiteral("%%1").arg(percent), percent);
  }
  // Index 2 is the 100 percent entry and has to agree with the initial value of zoom_.
  zoomBox_->setCurrentIndex(2);
  QToolButton* print = button(bar, "print", QStringLiteral("Yazdır"), QStringLiteral("Yazdır"));
  QToolButton* exporter =
      button(bar, "export", QStringLiteral("Dışa Aktar"), QStringLiteral("Dışa aktar"));
  for (QWidget* w : std::initializer_list<QWidget*>{first, previous, pageLabel_, next, last,
                                                    zoomBox_, print, exporter}) {
    row->addWidget(w);
  }
  row->addStretch();
  column->addWidget(bar);

  viewer_ = new QScrollArea(viewer);
  viewer_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  viewer_->setBackgroundRole(QPalette::Dark);
  pageView_ = new QLabel(viewer_);
  pageView_->setObjectName(QStringLiteral("pageView"));
  viewer_->setWidget(pageView_);
  column->addWidget(viewer_, 1);

  connect(first, &QToolButton::clicked, this, &PreviewWindow::firstPage);
  connect(previous, &QToolButton::clicked, this, &PreviewWindow::previousPage);
  connect(next, &QToolButton::clicked, this, &PreviewWindow::nextPage);
  connect(last, &QToolButton::clicked, this, &PreviewWindow::lastPage);
  // Qt sends activated only when the user picks an entry, not when code sets the index.
  connect(zoomBox_, &QComboBox::activated, this,
          [this](int i) { setZoom(zoomBox_->itemData(i).toInt()); });
  connect(print, &QToolButton::clicked, this, &PreviewWindow::printReport);
  connect(exporter, &QToolButton::clicked, this, &PreviewWindow::exportReport);
  // Page 1 is shown as soon as it is laid out; the count follows.
  layingOut_ = new QTimer(this);
  // An interval of 0 fires whenever the event loop has handled its waiting events, so clicks and
  // painting get their turn between steps.
  layingOut_->setInterval(0);
  connect(layingOut_, &QTimer::timeout, this, &PreviewWindow::layOutFurther);
  // renderCurrent writes to pageView_ and pageLabel_, and layOutFurther tests layingOut_, so both
  // calls must come after those exist. The timer starts only if this first step leaves the count
  // unknown.
  renderCurrent();
  layOutFurther();
}

PreviewWindow::~PreviewWindow() = default;

// The frame is in no layout of this window, so without this it would keep its old size.
void PreviewWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The viewer always fills the client area.
  viewerFrame_->setGeometry(0, 0, width(), height());
}

void PreviewWindow::showPage(int number) {
  // If layOutTo answers 7, a request for 8 shows page 7 and a request for 0 shows page 1. The
  // inner max keeps the upper bound at 1 even for an answer of 0, because std::clamp needs its
  // bounds in order.
  page_ = std::clamp(number, 1, std::max(1, report_->layOutTo(number)));
  renderCurrent();
}

void PreviewWindow::firstPage() { showPage(1); }
void PreviewWindow::previousPage() { showPage(page_ - 1); }
void PreviewWindow::nextPage() { showPage(page_ + 1); }
void PreviewWindow::lastPage() { showPage(report_->pageCount()); }

void PreviewWindow::setZoom(int percent) {
  zoom_ = std::clamp(percent, 10, 400);
  renderCurrent();
}

// The resolution is worked out in whole numbers from left to right: 96 * 75 / 100 gives 72 dots
// per inch, whereas 75 / 100 taken first would give 0.
void PreviewWindow::renderCurrent() {
  // Only the shown page is kept as a picture.
  pageView_->setPixmap(
      QPixmap::fromImage(renderPage(*report_, page_, kScreenDotsPerInch * zoom_ / 100)));
  // The scroll area does not resize its widget by default, so the label must take the new
  // picture's size itself for the scroll bars to match.
  pageView_->adjustSize();
  showPageLabel();
}

void PreviewWindow::showPageLabel() {
  const std::optional<int> count = report_->knownPageCount();
  pageLabel_->setText(count ? QStringLiteral("%1 / %2").arg(page_).arg(*count)
                            : QStringLiteral("%1 / …").arg(page_));
}

void PreviewWindow::layOutFurther() {
  // Each step asks for 100 pages beyond the previous answer: 100 first, then 200 if all of those
  // were there.
  laidOut_ = report_->layOutTo(laidOut_ + kPagesPerStep);
  if (report_->knownPageCount()) {
    layingOut_->stop();
    showPageLabel();
  } else if (!layingOut_->isActive()) {
    layingOut_->start();
  }
}

void PreviewWindow::exportReport() {
  // Asked before the hourglass is set, so the prompt's dialogs have the normal pointer.
  const std::optional<reports::ExportChoice> choice = prompt_.ask(report_->layout().name);
  if (!choice) return;
  std::string error;
  console_.setBusy(true);
  const bool written = choice->format == reports::ExportFormat::Pdf
                           ? writePdf(*report_, choice->destination, &error)
                           : writeXlsx(*report_, choice->destination, &error);
  // Must precede the message, or the operator would answer it under the hourglass.
  console_.setBusy(false);
  if (!written) {
    console_.message("\"" + choice->destination.string() + "\" dosyası yazılamadı.",
                     store::Buttons::Ok, store::Icon::Critical);
  }
}

void PreviewWindow::printReport() {
  QPrinter printer(QPrinter::HighResolution);
  // Puts the painter's origin at the paper's corner instead of at the printable area.
  printer.setFullPage(true);
  QPrintDialog dialog(&printer, this);
  // The dialog needs the last page number, so the full count is asked for before it opens; a count
  // of 0 still gives the valid range 1 to 1.
  dialog.setMinMax(1, std::max(1, report_->pageCount()));
  dialog.setOption(QAbstractPrintDialog::PrintPageRange);
  if (dialog.exec() != QDialog::Accepted) return;
  // The qualified name is needed because the member function printReport hides the free one.
  if (!reports::ui::printReport(*report_, printer)) {
    console_.message("Liste yazıcıya gönderilemedi.", store::Buttons::Ok, store::Icon::Critical);
  }
}

}  // namespace reports::ui
