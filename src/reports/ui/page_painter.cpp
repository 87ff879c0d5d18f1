#include "reports/ui/page_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "store/replacement_file.h"

namespace reports::ui {

namespace {

QImage decoded(const reports::PictureBytes& bytes) {
  QImage image;
  if (bytes && !bytes->empty()) {
    image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                       static_cast<int>(bytes->size()));
  }
  return image;
}

QRectF rectOf(const reports::Rect& r) { return QRectF(r.left, r.top, r.width, r.height); }

int flagsOf(const reports::PrintedText& t) {
  int flags = Qt::AlignVCenter;
  flags |= t.align == reports::Align::Right    ? Qt::AlignRight
           : t.align == reports::Align::Center ? Qt::AlignHCenter
                                               : Qt::AlignLeft;
  flags |= t.wrap ? Qt::TextWordWrap : Qt::TextSingleLine;
  return flags;
}

// A line of text wider than its box prints smaller rather than cut: a row
// number of a large exam, a heading between two rules.
void shrinkToFit(QFont& font, const QString& text, int width) {
  for (int size = font.pixelSize(); size > 1; --size) {
    font.setPixelSize(size);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    if (advance <= width) return;
    // Straight to about the size that fits, then down by steps.
    const int estimate = static_cast<int>(size * width / advance);
    if (estimate < size - 1) size = estimate + 1;
  }
}

void drawLine(QPainter& painter, const reports::PrintedLine& l) {
  // The pen width is in twips like the coordinates and is scaled with the page. A width of 0 would
  // give a line one device pixel wide at any scale.
  painter.setPen(QPen(Qt::black, l.width));
  painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
}

QPageLayout a4Layout(const reports::PageSetup& setup) {
  return QPageLayout(QPageSize(QPageSize::A4),
                     setup.orientation == reports::Orientation::Portrait ? QPageLayout::Portrait
                                                                         : QPageLayout::Landscape,
                     QMarginsF(0, 0, 0, 0));
}

// The PDF writer's output, into the file that replaces the chosen one once
// it is whole. The writer ignores a failed write; the file remembers it.
class ReplacementDevice : public QIODevice {
 public:
  explicit ReplacementDevice(store::ReplacementFile& file) : file_(file) {
    open(QIODevice::WriteOnly);
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    return file_.write(std::string_view(data, static_cast<std::size_t>(size))) ? size : -1;
  }

 private:
  store::ReplacementFile& file_;
};

}  // namespace

void paintPage(QPainter& painter, const reports::PrintedPage& page, const QRectF& target) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The page is drawn in twips and scaled to the target, so every device
  // gets the same page, fonts included.
  painter.translate(target.topLeft());
  painter.scale(target.width() / page.setup.pageWidth(), target.height() / page.setup.pageHeight());
  painter.fillRect(QRectF(0, 0, page.setup.pageWidth(), page.setup.pageHeight()), Qt::white);
  for (const reports::PrintedBand& band : page.bands) {
    for (const reports::PrintedPicture& p : band.pictures) {
      QImage image = decoded(p.picture);
      // A picture that cannot be decoded leaves the designed one.
      if (image.isNull()) image = decoded(p.designed);
      if (!image.isNull()) painter.drawImage(rectOf(p.box), image);
    }
    for (const reports::PrintedLine& l : band.lines) drawLine(painter, l);
    for (const reports::PrintedText& t : band.texts) {
      if (t.text.empty()) continue;
      QFont font(QString::fromStdString(t.font.family));
      font.setPixelSize(t.font.points * 20);  // twips per point
      font.setBold(t.font.bold);
      font.setHintingPreference(QFont::PreferNoHinting);
      const QString text = QString::fromStdString(t.text);
      if (!t.wrap) shrinkToFit(font, text, t.box.width);
      painter.setFont(font);
      painter.setPen(Qt::black);
      painter.drawText(rectOf(t.box), flagsOf(t), text);
    }
  }
  for (const reports::PrintedLine& l : page.rules) drawLine(painter, l);
  painter.restore();
}

namespace {

// `pages` in order, one per sheet of the device.
bool paintPages(reports::Report& report, QPagedPaintDevice& device, const std::vector<int>& pages) {
  device.setPageLayout(a4Layout(report.layout().page));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRectF target(0, 0, painter.device()->width(), painter.device()->height());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && !device.newPage()) return false;
    // One page at a time: nothing of a page stays once it is drawn.
    paintPage(painter, report.page(pages[i]), target);
  }
  return painter.end();
}

}  // namespace

bool paintReport(reports::Report& report, QPagedPaintDevice& device) {
  std::vector<int> pages;
  for (int n = 1; n <= report.pageCount(); ++n) pages.push_back(n);
  return paintPages(report, device, pages);
}

bool printReport(reports::Report& report, QPrinter& printer) {
  const int count = report.pageCount();
  const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
  const int from = range ? printer.fromPage() : 1;
  const int to = range ? std::min(count, printer.toPage()) : count;
  // A printer that cannot make the copies itself is sent each one.
  const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
  std::vector<int> pages;
  if (printer.collateCopies()) {
    for (int c = 0; c < copies; ++c) {
      for (int n = from; n <= to; ++n) pages.push_back(n);
    }
  } else {
    for (int n = from; n <= to; ++n) pages.insert(pages.end(), static_cast<std::size_t>(copies), n);
  }
  if (pages.empty()) return true;
  return paintPages(report, printer, pages);
}

QImage renderPage(reports::Report& report, int number, int dotsPerInch) {
  const reports::PageSetup& setup = report.layout().page;
  // Whole-number division drops the fraction: 11906 twips at 96 dots per inch give 793.
  // Multiplying first keeps the precision.
  const int w = setup.pageWidth() * dotsPerInch / reports::kTwipsPerInch;
  const int h = setup.pageHeight() * dotsPerInch / reports::kTwipsPerInch;
  QImage image(w, h, QImage::Format_RGB32);
  // An inch is 0.0254 metres, so 96 dots per inch are stored as 3780 per metre.
  image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
  image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
  image.fill(Qt::white);
  QPainter painter(&image);
  paintPage(painter, report.page(number), QRectF(0, 0, w, h));
  return image;
}

bool writePdf(reports::Report& report, const std::filesystem::path& file, std::string* error) {
  store::ReplacementFile out(file);
  bool painted = false;
  if (!out.failed()) {
    ReplacementDevice device(out);
    QPdfWriter writer(&device);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Sınav Değerlendirme"));
    writer.setTitle(QString::fromStdString(report.layout().name));
    painted = paintReport(report, writer);
  }
  if (!painted || !out.commit()) {
    if (error) *error = out.failed() ? out.error() : "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace reports::ui
