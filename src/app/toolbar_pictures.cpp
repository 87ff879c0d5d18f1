/*
 * Paints each toolbar button's picture with QPainter and packs two sizes of it into an icon.
 * toolbarPicture() asks drawn() for a pixmap of each size; drawn() scales the painter so that
 * draw() and the picture functions can work in grid units whatever the size. Shapes are painted
 * from back to front, so the order of calls within a picture decides what covers what. Pixmaps
 * need a running QGuiApplication, so the icons can only be made after it exists.
 */
#include "app/toolbar_pictures.h"

#include <cmath>

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include "kit/mode_look.h"

namespace app {

namespace {

// Every picture is drawn on a 32 × 32 grid and scaled to the size asked for.
constexpr double kGrid = 32.0;

// Plain colours need no running application, unlike pixmaps, so they can be built before main
// starts.
const QColor kInk(0x30, 0x30, 0x30);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kPaperEdge(0x70, 0x70, 0x70);
const QColor kTextLine(0x90, 0x90, 0x90);
const QColor kRed(0xD0, 0x20, 0x20);
const QColor kGreen(0x20, 0xA0, 0x30);
const QColor kBlue(0x20, 0x60, 0xC0);
const QColor kOrange(0xF0, 0x80, 0x10);
const QColor kGold(0xE8, 0xB8, 0x20);
const QColor kGoldEdge(0x8A, 0x64, 0x00);

// Widths are in grid units and scale with the picture: 1.5 is about 1.3 pixels at size 28. Round
// caps reach half a width past a line's ends.
QPen outline(const QColor& colour, double width = 1.5) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves its own pen and brush set on the painter, as the other helpers here do, so a caller sets
// both again before its next shape.
void page(QPainter& p, const QRectF& r) {
  p.setPen(outline(kPaperEdge, 1.2));
  p.setBrush(kPaper);
  p.drawRect(r);
}

void textLine(QPainter& p, double x1, double x2, double y) {
  p.setPen(outline(kTextLine, 1.6));
  p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

// A filled arrow head at `tip`, pointing in the direction (dx, dy) (one of
// the four axes or a diagonal).
void arrowHead(QPainter& p, QPointF tip, double dx, double dy, double size, const QColor& c) {
  // (dx, dy) has length 1, so the base lies `size` behind the tip and is 1.2 times `size` wide. A
  // tip at (31, 16) pointing right with size 7 has its base at x 24, from y 11.8 to 20.2.
  const QPointF back = tip - QPointF(dx, dy) * size;
  const QPointF across(-dy * size * 0.6, dx * size * 0.6);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPolygon(QPolygonF({tip, back + across, back - across}));
}

// The two points must differ, as the direction is divided by their distance.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c, double width = 2.5) {
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  const double dx = d.x() / length, dy = d.y() / length;
  const double head = width * 2.0;
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
  // The shaft ends inside the head, so no gap shows between them and its flat end does not blunt
  // the tip. With width 2.5 the head is 5 long and the shaft stops 4 before the tip, overlapping
  // the head by 1.
  p.drawLine(from, to - QPointF(dx, dy) * head * 0.8);
  arrowHead(p, to, dx, dy, head, c);
}

// The two modes: the mode's own window colour with its initial.
void modeTile(QPainter& p, store::Mode mode) {
  p.setPen(outline(kInk));
  p.setBrush(kit::modeColour(mode));
  p.drawRoundedRect(QRectF(3, 3, 26, 26), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // Every mode other than Tevo gets the L.
  if (mode == store::Mode::Tevo) {
    p.drawRect(QRectF(8.5, 8, 15, 4));  // T
    p.drawRect(QRectF(14, 8, 4, 16));
  } else {
    p.drawRect(QRectF(10, 8, 4, 16));  // L
    p.drawRect(QRectF(10, 20, 12.5, 4));
  }
}

// A number card with arrows swapping it for another.
void changeExam(QPainter& p) {
  p.setPen(outline(kInk, 1.2));
  p.setBrush(kPaper);
  p.drawRoundedRect(QRectF(1.5, 3.5, 22, 16), 2.5, 2.5);
  QFont digits(QStringLiteral("Arial"));
  digits.setBold(true);
  digits.setPixelSize(13);
  p.setFont(digits);
  p.setPen(kBlue);
  p.drawText(QRectF(1.5, 3.5, 22, 16), Qt::AlignCenter, QStringLiteral("12"));
  arrow(p, QPointF(14, 23), QPointF(31, 23), kOrange, 2.4);
  arrow(p, QPointF(31, 29), QPointF(14, 29), kOrange, 2.4);
}

// An answer sheet coming out of the reader, its red light shining down on
// the marked bubbles. The light is a fan that widens downwards and stays
// inside the sheet: a red band across the sheet reads as crossed out.
void opticalReader(QPainter& p) {
  page(p, QRectF(7.5, 8.5, 17, 21.5));
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Marks one bubble in each row, in a different column each time: column 1, then 3 % 3 = 0,
      // then 5 % 3 = 2.
      const bool marked = col == (row * 2 + 1) % 3;
      p.setPen(outline(kInk, 1.0));
      p.setBrush(marked ? QBrush(kInk) : QBrush(kPaper));
      p.drawEllipse(QPointF(11.5 + col * 4.5, 16 + row * 5), 1.7, 1.7);
    }
  }
  p.setPen(Qt::NoPen);
  // The low alpha lets the bubbles already painted show through. The housing comes later and
  // covers the fan's top edge, as it reaches down to 10.5 and the fan starts at 10.
  p.setBrush(QColor(0xFF, 0x30, 0x30, 0x50));
  p.drawPolygon(QPolygonF({QPointF(14, 10), QPointF(18, 10), QPointF(22, 27), QPointF(10, 27)}));
  // The reader: a grey housing with its slot and a green lamp.
  p.setPen(outline(kInk, 1.2));
  p.setBrush(QColor(0x80, 0x80, 0x80));
  p.drawRoundedRect(QRectF(2.5, 2.5, 27, 8), 2, 2);
  p.setPen(outline(kInk, 1.6));
  p.drawLine(QPointF(7, 8), QPointF(25, 8));
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawEllipse(QPointF(16, 10), 1.6, 1.2);
  p.setBrush(kGreen);
  p.drawEllipse(QPointF(26, 5.5), 1.4, 1.4);
}

// A golden key.
void answerKey(QPainter& p) {
  p.save();
  // The key is laid out along the x axis around the origin. The turn is clockwise, so the bow at x
  // -8 ends up at the upper left and the teeth at the lower right.
  p.translate(16, 16);
  p.rotate(45);
  QPainterPath key;
  key.addEllipse(QPointF(-8, 0), 6.5, 6.5);
  key.addRect(QRectF(-2.5, -2, 16, 4));
  key.addRect(QRectF(7, 2, 2.5, 4));
  key.addRect(QRectF(11, 2, 2.5, 5));
  // Merges the overlapping bow, shaft and teeth into one shape; otherwise the outline would also
  // run along the seams inside the key.
  key = key.simplified();
  QPainterPath hole;
  hole.addEllipse(QPointF(-9.5, 0), 2.2, 2.2);
  p.setPen(outline(kGoldEdge, 1.2));
  p.setBrush(kGold);
  // Subtracting the hole, rather than painting over it, leaves it transparent so the toolbar shows
  // through.
  p.drawPath(key.subtracted(hole));
  p.restore();
}

// A clipboard holding a form of labelled fields.
void constants(QPainter& p) {
  p.setPen(outline(QColor(0x6A, 0x40, 0x10), 1.2));
  p.setBrush(QColor(0xB0, 0x78, 0x30));
  p.drawRoundedRect(QRectF(4.5, 3.5, 23, 27), 2, 2);
  page(p, QRectF(7.5, 7.5, 17, 20.5));
  p.setPen(outline(kInk, 1.0));
  p.setBrush(QColor(0xB8, 0xB8, 0xB8));
  p.drawRoundedRect(QRectF(11.5, 1.5, 9, 5), 1.5, 1.5);
  for (int row = 0; row < 4; ++row) {
    const double y = 11.5 + row * 4.5;
    p.setPen(outline(kBlue, 1.8));
    p.drawLine(QPointF(9.5, y), QPointF(12.5, y));
    textLine(p, 14.5, 22.5, y);
  }
}

// The read sheets looked over through a magnifying glass.
void check(QPainter& p) {
  page(p, QRectF(3.5, 2.5, 19, 25));
  for (int row = 0; row < 5; ++row) textLine(p, 6.5, 19.5, 7 + row * 4);
  p.setPen(QPen(QColor(0x50, 0x30, 0x10), 4, Qt::SolidLine, Qt::RoundCap));
  // The handle starts about 5.7 from the lens centre, within its radius of 6.5, and is painted
  // first so that the lens's rim closes the join.
  p.drawLine(QPointF(22, 22), QPointF(29, 29));
  p.setPen(outline(kInk, 2.0));
  p.setBrush(QColor(0xA0, 0xD0, 0xF0, 0xC0));
  p.drawEllipse(QPointF(18, 18), 6.5, 6.5);
}

// (x, y) is the left end of the stroke; the tick reaches from y - 3 to y + 2.5, so it sits level
// with a text line at the same y.
void tick(QPainter& p, double x, double y) {
  p.setPen(outline(kGreen, 2.2));
  p.drawPolyline(QPolygonF({QPointF(x, y), QPointF(x + 2, y + 2.5), QPointF(x + 6, y - 3)}));
}

// (x, y) is the middle of the left side of a square of 5 units.
void cross(QPainter& p, double x, double y) {
  p.setPen(outline(kRed, 2.2));
  p.drawLine(QPointF(x, y - 2.5), QPointF(x + 5, y + 2.5));
  p.drawLine(QPointF(x, y + 2.5), QPointF(x + 5, y - 2.5));
}

// A sheet being scored: answers ticked right or crossed wrong.
void evaluate(QPainter& p) {
  page(p, QRectF(4.5, 1.5, 23, 29));
  tick(p, 7.5, 8);
  textLine(p, 16, 24.5, 8);
  cross(p, 8, 16);
  textLine(p, 16, 24.5, 16);
  tick(p, 7.5, 24);
  textLine(p, 16, 24.5, 24);
}

// A printer with a list coming out of it.
void reports(QPainter& p) {
  // Painted before the housing, which hides the sheet's lower end from y 12.5 on. The printed
  // sheet further down is painted last and lies over the housing.
  page(p, QRectF(8.5, 1.5, 15, 13));
  for (int row = 0; row < 3; ++row) textLine(p, 11, 21, 5 + row * 3);
  p.setPen(outline(kInk, 1.2));
  p.setBrush(QColor(0x90, 0x98, 0xA0));
  p.drawRoundedRect(QRectF(2.5, 12.5, 27, 12), 2, 2);
  p.setBrush(QColor(0x50, 0x58, 0x60));
  p.drawRect(QRectF(7.5, 15.5, 17, 2));
  p.setBrush(kGreen);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(26, 16), 1.3, 1.3);
  page(p, QRectF(7.5, 21.5, 17, 9));
  textLine(p, 10, 22, 25);
  textLine(p, 10, 19, 28);
}

// The database squeezed from both sides.
void compact(QPainter& p) {
  const QRectF body(9.5, 4.5, 13, 23);
  const double cap = 4;
  p.setPen(outline(kInk, 1.2));
  p.setBrush(kBlue.lighter(130));
  QPainterPath cylinder;
  cylinder.moveTo(body.left(), body.top() + cap / 2);
  cylinder.lineTo(body.left(), body.bottom() - cap / 2);
  // Positive sweeps run counter-clockwise: this arc goes from the left side through the bottom to
  // the right.
  cylinder.arcTo(QRectF(body.left(), body.bottom() - cap, body.width(), cap), 180, 180);
  cylinder.lineTo(body.right(), body.top() + cap / 2);
  // Returns from right to left along the lower half of the lid, which closes the body; the lighter
  // ellipse painted next fills the whole lid.
  cylinder.arcTo(QRectF(body.left(), body.top(), body.width(), cap), 0, -180);
  p.drawPath(cylinder);
  p.setBrush(kBlue.lighter(170));
  p.drawEllipse(QRectF(body.left(), body.top(), body.width(), cap));
  // Both tips stop one unit short of the body, whose sides are at 9.5 and 22.5.
  arrow(p, QPointF(0, 17), QPointF(8.5, 17), kOrange, 3.5);
  arrow(p, QPointF(32, 17), QPointF(23.5, 17), kOrange, 3.5);
}

// An open door and the way out through it.
void exitProgram(QPainter& p) {
  p.setPen(outline(kInk, 1.2));
  p.setBrush(QColor(0x40, 0x30, 0x20));
  p.drawRect(QRectF(3.5, 2.5, 15, 27));
  p.setBrush(QColor(0xC0, 0x80, 0x40));
  // The leaf's free edge starts 3 units lower than its hinged edge, which makes it look swung
  // open; the dark rectangle behind it stays visible as the doorway.
  p.drawPolygon(
      QPolygonF({QPointF(3.5, 2.5), QPointF(11.5, 5.5), QPointF(11.5, 29.5), QPointF(3.5, 29.5)}));
  p.setBrush(kGold);
  p.drawEllipse(QPointF(9.5, 17), 1, 1);
  arrow(p, QPointF(14, 16), QPointF(31, 16), kRed, 3.5);
}

// The screen with arrows out to its four corners.
void windowSize(QPainter& p) {
  p.setPen(outline(kInk, 1.5));
  p.setBrush(QColor(0xD8, 0xE8, 0xF8));
  p.drawRect(QRectF(2.5, 4.5, 27, 23));
  const QPointF centre(16, 16);
  for (const QPointF corner : {QPointF(5, 7), QPointF(27, 7), QPointF(5, 25), QPointF(27, 25)}) {
    // Starts a quarter of the way out, which leaves the middle free: for the corner (5, 7) the
    // arrow begins at (13.25, 13.75).
    arrow(p, centre + (corner - centre) * 0.25, corner, kBlue, 2.2);
  }
}

// A lit bulb: an idea.
void tips(QPainter& p) {
  p.setPen(outline(kOrange, 1.6));
  for (const QLineF ray : {QLineF(16, 0.5, 16, 3), QLineF(4.5, 5, 6.5, 7), QLineF(27.5, 5, 25.5, 7),
                           QLineF(1, 14, 3.5, 14), QLineF(31, 14, 28.5, 14)}) {
    p.drawLine(ray);
  }
  QPainterPath glass;
  glass.addEllipse(QPointF(16, 13), 8.5, 8.5);
  // The neck overlaps the round glass and is merged with it below, so no line divides the two.
  glass.addRect(QRectF(12, 18, 8, 5));
  p.setPen(outline(QColor(0x90, 0x70, 0x00), 1.2));
  p.setBrush(QColor(0xFF, 0xE0, 0x30));
  p.drawPath(glass.simplified());
  p.setPen(outline(kInk, 1.0));
  p.setBrush(QColor(0xA0, 0xA0, 0xA0));
  p.drawRect(QRectF(12, 23, 8, 5.5));
  p.drawLine(QPointF(12, 25.7), QPointF(20, 25.7));
  p.setBrush(kInk);
  p.drawRect(QRectF(14, 28.5, 4, 2));
}

// There is no default case, so a new ToolbarCommand needs a case of its own here; without one its
// picture stays blank.
void draw(QPainter& p, ToolbarCommand command) {
  switch (command) {
    case ToolbarCommand::Tevo:
      return modeTile(p, store::Mode::Tevo);
    case ToolbarCommand::Lumora:
      return modeTile(p, store::Mode::Lumora);
    case ToolbarCommand::ChangeExam:
      return changeExam(p);
    case ToolbarCommand::OpticalReader:
      return opticalReader(p);
    case ToolbarCommand::AnswerKeys:
      return answerKey(p);
    case ToolbarCommand::Constants:
      return constants(p);
    case ToolbarCommand::Check:
      return check(p);
    case ToolbarCommand::Evaluate:
      return evaluate(p);
    case ToolbarCommand::Reports:
      return reports(p);
    case ToolbarCommand::Compact:
      return compact(p);
    case ToolbarCommand::Exit:
      return exitProgram(p);
    case ToolbarCommand::WindowSize:
      return windowSize(p);
    case ToolbarCommand::Tips:
      return tips(p);
    case ToolbarCommand::ExamPicker:
      return;
  }
}

QPixmap drawn(ToolbarCommand command, int size) {
  QPixmap picture(size, size);
  // A new pixmap's contents are undefined until it is filled, and the parts no shape covers must
  // stay transparent.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Set before drawing, so that one grid unit becomes 28 / 32 = 0.875 pixels at the normal size
  // and 1.75 at the double one.
  painter.scale(size / kGrid, size / kGrid);
  draw(painter, command);
  return picture;
}

}  // namespace

QIcon toolbarPicture(ToolbarCommand command) {
  // Going on would give an icon holding two blank pixmaps, which is not null.
  if (command == ToolbarCommand::ExamPicker) return {};
  QIcon icon;
  // The toolbar's size, and twice that for screens at double density.
  for (const int size : {kToolbarPictureSize, 2 * kToolbarPictureSize}) {
    icon.addPixmap(drawn(command, size));
  }
  return icon;
}

}  // namespace app
