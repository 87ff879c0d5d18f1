// The grid views' rows, read one at a time as a view asks for them.
#include "sheets/sheet_grid.h"

#include <gtest/gtest.h>

#include <random>

#include "sheet_fixture.h"

namespace {

using sheets_testing::SheetTable;
using store::Mode;

// Compares grid cells with a 3000-row table, first in sequence and then at random, so that rows
// dropped from the grid's memory have to be fetched again correctly. It also fixes what positions
// outside the table and an unopened file give.
TEST(SheetGrid, CellsAreTheRowsInStoredOrderWhateverOrderTheyAreAskedIn) {
  SheetTable t(Mode::Lumora);
  std::string file;
  const int rows = 3000;  // more than the grid keeps at once
  // Numbers run from 10000 to 12999, always five digits, so column 2 identifies its row.
  for (int i = 0; i < rows; ++i) {
    std::string name = "N" + std::to_string(i);
    name.resize(20, ' ');
    file += name + "001" + std::to_string(10000 + i) + "A\r\n";
  }
  ASSERT_EQ(t.importBytes(file).rows, rows);
  sheets::SheetGrid grid(Mode::Lumora);
  ASSERT_TRUE(grid.open(t.folder / "lum.mdb"));
  EXPECT_EQ(grid.rowCount(), rows);
  std::mt19937 random(3);
  std::uniform_int_distribution<int> pick(0, rows - 1);
  for (int k = 0; k < 5000; ++k) {
    const int row = k < 2500 ? k : pick(random);
    ASSERT_EQ(grid.cell(row, 2), std::to_string(10000 + row)) << row;
  }
  EXPECT_EQ(grid.cell(rows, 0), "");
  EXPECT_EQ(grid.cell(-1, 0), "");
  EXPECT_EQ(grid.cell(0, 5), "") << "the unbound column";
  // A refused move leaves the position at 0. Positions count from 0 and the caption from 1, hence
  // 2999 shows as 3000.
  EXPECT_FALSE(grid.moveTo(rows));
  EXPECT_EQ(grid.position(), 0);
  EXPECT_TRUE(grid.moveTo(rows - 1));
  EXPECT_EQ(grid.caption(), "Record: 3000");
}

TEST(SheetGrid, AMissingTableOrFileGivesAnEmptyGrid) {
  sheets::SheetGrid grid(Mode::Tevo);
  EXPECT_FALSE(grid.open("/nonexistent/sinav.mdb"));
  EXPECT_EQ(grid.rowCount(), 0);
  EXPECT_EQ(grid.position(), -1);
}

}  // namespace
