// The grid views "Son Kontrol" on real ARGECICI tables.
#include "sheets/ui/sheet_grid_window.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "kit/input_events.h"
#include "sheets/review_fixture.h"

namespace {

using sheets::ui::SheetGridWindow;
using sheets_testing::lumoraLine;
using sheets_testing::Review;
using sheets_testing::tevoLine;
using store::Mode;

// Row r holds the name AD and the number r + 1, so a test can tell from a cell which row it reads;
// AD2 is row 1.
std::vector<std::string> tevoSheets(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) {
    lines.push_back(tevoLine("AD" + std::to_string(i), std::to_string(i), "ABC", 'C'));
  }
  return lines;
}

// Opens the grid on a real table with a given start row. The window works on the state and the
// console inside table, so table is declared first and is destroyed last.
struct Grid {
  Review table;
  std::unique_ptr<SheetGridWindow> window;
  Grid(Mode mode, const std::vector<std::string>& lines, long long position) : table(mode, lines) {
    // Has to be set before the window is built, because the window takes its first row from it.
    table.state.gridRowPosition = position;
    window = std::make_unique<SheetGridWindow>(mode, table.folder / sheets_testing::fileName(mode),
                                               table.state, table.console, nullptr);
    // show() returns at once even though the window is modal, so the tests can drive it directly,
    // without the handler that the review tests need.
    window->show();
  }
  int currentRow() const { return window->grid()->currentIndex().row(); }
  QString cell(int row, int column) const {
    return window->grid()->model()->index(row, column).data().toString();
  }
  // Closes the window through its choose button and returns the row it left in the shared state:
  // counted from 0, or -1 when there is no row.
  long long handedBack() {
    window->chooseButton()->click();
    return table.state.gridRowPosition;
  }
};

TEST(SheetGridWindow, OpensMaximisedOnTheReviewsRowWithItsCaption) {
  Grid g(Mode::Tevo, tevoSheets(10), 3);
  EXPECT_EQ(g.window->windowTitle(), "Son Kontrol");
  EXPECT_TRUE(g.window->isModal());
  EXPECT_TRUE(g.window->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(g.currentRow(), 3);
  // The caption counts from 1, so row 3 is record 4.
  EXPECT_EQ(g.window->recordCaption()->text(), "Record: 4");
  EXPECT_EQ(g.window->grid()->model()->rowCount(), 10);
}

TEST(SheetGridWindow, TevoColumnsAndTheEmptyOnesOfFieldsTheTableLacks) {
  Grid g(Mode::Tevo, tevoSheets(2), 0);
  QStringList headers;
  for (int c = 0; c < g.window->grid()->model()->columnCount(); ++c) {
    headers << g.window->grid()->model()->headerData(c, Qt::Horizontal).toString();
  }
  EXPECT_EQ(headers,
            QStringList({"Dersane No", "Ad Soyad", "Grup", "No", "Kitap", "Sözel", "Sayisal"}));
  EXPECT_EQ(g.cell(1, 1).trimmed(), "AD2");
  // The student number stands under the heading Grup; the column headed No is one of those that
  // stay empty.
  EXPECT_EQ(g.cell(1, 2).trimmed(), "2");
  EXPECT_EQ(g.cell(1, 5).left(3), "ABC");
  for (int c : {0, 3, 4}) EXPECT_EQ(g.cell(1, c), "") << "E_DERNO and E_KT are not in ARGECICI";
  EXPECT_LT(g.window->grid()->columnWidth(2), g.window->grid()->columnWidth(1)) << "proportions";
}

// A cell as the viewport draws it.
QImage drawn(QTableView* grid, const QRect& cell) { return grid->viewport()->grab(cell).toImage(); }

TEST(SheetGridWindow, TheTcNumberIsDrawnWholeAtTheWindowsRealSize) {
  // Maximised as it opens, and restored at the size of the window's picture.
  for (const QSize restored : {QSize(), QSize(900, 400)}) {
    // The grid starts on row 2, so the mark of the current row stays off rows 0 and 1, whose
    // pictures are compared below.
    Grid g(Mode::Tevo,
           {tevoLine("AD", "10000000000", "ABC", 'C'), tevoLine("AD", "88888888888", "", 'A'),
            tevoLine("AD", "12345678901", "", 'A')},
           2);
    // A default QSize is not valid, so the first round leaves the window maximised.
    if (restored.isValid()) {
      g.window->setWindowState(Qt::WindowNoState);
      g.window->resize(restored);
    }
    QCoreApplication::processEvents();
    QTableView* grid = g.window->grid();
    EXPECT_LT(grid->columnWidth(2), grid->columnWidth(1)) << "still narrower than the name";
    // Drawn whole, the number looks the same in a column four times as wide;
    // elided or cut, its end differs.
    std::vector<std::pair<QRect, QImage>> cells;
    for (int row : {0, 1}) {
      // Guards the comparison: a shorter number would fit in a narrow column and prove nothing.
      ASSERT_EQ(g.cell(row, 2).trimmed().size(), 11);
      const QRect cell = grid->visualRect(grid->model()->index(row, 2));
      cells.emplace_back(cell, drawn(grid, cell));
    }
    grid->setColumnWidth(2, 4 * grid->columnWidth(2));
    QCoreApplication::processEvents();
    // The rectangles are the ones from before the widening, so the same area is drawn twice. An
    // ellipsis or a cut digit in the narrow column would differ from the full text now drawn
    // there.
    for (const auto& [cell, before] : cells) {
      EXPECT_TRUE(drawn(grid, cell) == before) << "window " << g.window->width() << " x "
                                               << g.window->height() << ", row at " << cell.y();
    }
  }
}

TEST(SheetGridWindow, LumoraColumnsMatchFieldsWithoutRegardToCase) {
  // The booklet B appears under Kit and the answers DD in the fifth column. The sixth column has
  // neither a heading nor a value for this sheet.
  Grid g(Mode::Lumora, {lumoraLine("ALİ", "001", "00011", 'B', "DD")}, 0);
  QStringList row;
  for (int c = 0; c < 6; ++c) row << g.cell(0, c).trimmed();
  EXPECT_EQ(row, QStringList({"ALİ", "001", "00011", "B", "DD", ""}));
  EXPECT_EQ(g.window->grid()->model()->headerData(3, Qt::Horizontal).toString(), "Kit");
  EXPECT_EQ(g.window->grid()->model()->headerData(5, Qt::Horizontal).toString(), "");
}

TEST(SheetGridWindow, EveryWayOfClosingHandsTheRowBack) {
  {
    Grid g(Mode::Tevo, tevoSheets(10), 3);
    // Five steps down from row 3 reach row 8, which the caption shows as record 9 while the window
    // is still open.
    for (int i = 0; i < 5; ++i) app_testing::keyClick(g.window->grid(), Qt::Key_Down);
    EXPECT_EQ(g.window->recordCaption()->text(), "Record: 9");
    EXPECT_EQ(g.handedBack(), 8);
  }
  {
    Grid g(Mode::Tevo, tevoSheets(10), 0);
    // With ten rows the last is row 9, and one step back gives 8, the row that the button then
    // hands over.
    g.window->findChild<QToolButton*>("last")->click();
    g.window->findChild<QToolButton*>("previous")->click();
    EXPECT_EQ(g.window->chooseButton()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
    EXPECT_EQ(g.handedBack(), 8);
  }
  {
    Grid g(Mode::Tevo, tevoSheets(10), 0);
    const QModelIndex ninth = g.window->grid()->model()->index(8, 1);
    g.window->grid()->setCurrentIndex(ninth);
    // The signal is sent directly, without a mouse, and does not move the current row itself; that
    // is why the row is selected first. A double click both chooses the row and closes the window.
    emit g.window->grid()->doubleClicked(ninth);
    EXPECT_TRUE(g.window->isHidden());
    EXPECT_EQ(g.table.state.gridRowPosition, 8);
  }
  {
    Grid g(Mode::Tevo, tevoSheets(10), 8);
    g.window->close();
    EXPECT_EQ(g.table.state.gridRowPosition, 8);
  }
}

TEST(SheetGridWindow, CellsRefuseEdits) {
  Grid g(Mode::Tevo, tevoSheets(2), 0);
  const QModelIndex cell = g.window->grid()->model()->index(0, 1);
  // Three ways to change a cell are tried: the flag that lets an editor open, a direct write to
  // the model, and typing into the grid. Afterwards the shown cell and the stored field must both
  // be unchanged.
  EXPECT_FALSE(g.window->grid()->model()->flags(cell) & Qt::ItemIsEditable);
  EXPECT_FALSE(g.window->grid()->model()->setData(cell, "X"));
  app_testing::typeText(g.window->grid(), QStringLiteral("XYZ"));
  EXPECT_EQ(g.cell(0, 1).trimmed(), "AD1");
  // The stored name is padded to its full width of 20, three characters and 17 blanks.
  EXPECT_EQ(g.table.field(0, "E_Adi"), "AD1                 ");
}

TEST(SheetGridWindow, PositionsThatNameNoRowAndEmptyTables) {
  {
    // A start position of -1 names no row, so the grid opens on the first one.
    Grid g(Mode::Tevo, tevoSheets(3), -1);
    EXPECT_EQ(g.currentRow(), 0);
    EXPECT_EQ(g.window->recordCaption()->text(), "Record: 1");
  }
  {
    Grid g(Mode::Lumora, {}, 5);
    EXPECT_EQ(g.window->grid()->model()->rowCount(), 0);
    // Without rows the stale position 5 must not survive: closing hands back -1. An empty table is
    // no error, so nothing is reported.
    EXPECT_EQ(g.handedBack(), -1);
    EXPECT_TRUE(g.table.console.messages.empty());
  }
}

TEST(SheetGridWindow, ATableThatCannotBeOpenedLeavesTheWindowOpenAndEmpty) {
  // Put together by hand, because Grid builds its window in the constructor and leaves no moment
  // to drop the table in between.
  Review table(Mode::Tevo, tevoSheets(2));
  ASSERT_TRUE(table.db->connection().exec("DROP TABLE ARGECICI"));
  SheetGridWindow window(Mode::Tevo, table.folder / "sinav.mdb", table.state, table.console,
                         nullptr);
  window.show();
  EXPECT_EQ(table.console.messages, std::vector<std::string>{"Bu sınav değerlendirilmemiş"});
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.grid()->model()->rowCount(), 0);
  window.close();
  // As with an empty table, closing hands back -1, so the review gets no row from a grid that
  // could show none.
  EXPECT_EQ(table.state.gridRowPosition, -1);
}

TEST(SheetGridWindow, ResizingKeepsTheButtonStripAndTheDataControlUnderTheGrid) {
  Grid g(Mode::Tevo, tevoSheets(3), 0);
  // Restored from maximised first, so that the sizes below take effect.
  g.window->setWindowState(Qt::WindowNoState);
  for (const QSize size : {QSize(300, 200), QSize(900, 600)}) {
    g.window->resize(size);
    QCoreApplication::processEvents();
    const QWidget* strip = g.window->findChild<QWidget*>("picButtons");
    const QWidget* data = g.window->findChild<QWidget*>("datPrimaryRS");
    // QRect::bottom() is the last row of pixels inside the rectangle, one less than y plus height.
    // That explains the - 1 here and the + 1 on the next line, which together demand that the
    // strip touches the data control without a gap.
    EXPECT_EQ(data->geometry().bottom(), g.window->height() - 1);
    EXPECT_EQ(strip->geometry().bottom() + 1, data->y());
    EXPECT_LE(g.window->grid()->geometry().bottom(), strip->y()) << size.width();
  }
  // Too small for a grid of positive height: the grid keeps its height.
  const int height = g.window->grid()->height();
  g.window->resize(200, 30);
  QCoreApplication::processEvents();
  EXPECT_EQ(g.window->grid()->height(), height);
}

}  // namespace
