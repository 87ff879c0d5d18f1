// A window's own handle on a table: it holds the database only while it
// holds the table, and a move hands both over.
#include "store/held_table.h"

#include <gtest/gtest.h>

#include "db/connection.h"
#include "support/temp_folder.h"

namespace {

using db::Database;
using store::HeldTable;

class HeldTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The only row in each file holds the file's own stem, "a" or "b", so reading it shows which
    // database a handle is on.
    for (const auto& file : {a, b}) {
      auto db = Database::create(file);
      // This connection closes at the end of each round, so the tests start counting from zero.
      ASSERT_TRUE(db);
      ASSERT_TRUE(db->connection().exec("CREATE TABLE gruplar (g TEXT)"));
      ASSERT_TRUE(
          db->connection().exec("INSERT INTO gruplar VALUES ('" + file.stem().string() + "')"));
    }
  }

  static int connections(const std::filesystem::path& file) {
    return Database::openConnectionCount(file);
  }

  testing_support::TempFolder folder;
  const std::filesystem::path a = folder / "a.mdb";
  const std::filesystem::path b = folder / "b.mdb";
};

TEST_F(HeldTableTest, HoldsItsDatabaseUntilReleased) {
  HeldTable held(a, "gruplar");
  ASSERT_NE(held.get(), nullptr);
  // The handle stands on the first row as soon as it is made; no move is needed before reading.
  EXPECT_EQ(held.get()->get("g").text(), "a");
  EXPECT_EQ(connections(a), 1);
  held.release();
  EXPECT_EQ(held.get(), nullptr);
  EXPECT_EQ(connections(a), 0);
  {
    HeldTable scoped(a, "gruplar");
    EXPECT_EQ(connections(a), 1);
  }
  EXPECT_EQ(connections(a), 0);
}

TEST_F(HeldTableTest, AMissingFileOrTableHoldsNothingOnceReleased) {
  HeldTable noFile(folder / "yok.mdb", "gruplar");
  EXPECT_EQ(noFile.get(), nullptr);
  HeldTable noTable(a, "sabit");
  EXPECT_EQ(noTable.get(), nullptr);
  // In this case the file exists and only the table is missing, so the count is checked after an
  // explicit release.
  noTable.release();
  EXPECT_EQ(connections(a), 0);
}

TEST_F(HeldTableTest, AMoveHandsOverTheTableAndReleasesWhatItReplaces) {
  HeldTable first(a, "gruplar");
  HeldTable moved(std::move(first));
  EXPECT_EQ(first.get(), nullptr);  // a moved-from handle holds nothing
  ASSERT_NE(moved.get(), nullptr);
  EXPECT_EQ(moved.get()->get("g").text(), "a");
  // Releasing the emptied handle must not close the connection that now belongs to the other one.
  first.release();
  EXPECT_EQ(connections(a), 1);

  // Assigning gives up the old table together with its database, so the count for a.mdb falls to
  // 0, and the temporary leaves no second connection to b.mdb.
  moved = HeldTable(b, "gruplar");
  EXPECT_EQ(connections(a), 0);
  EXPECT_EQ(connections(b), 1);
  ASSERT_NE(moved.get(), nullptr);
  EXPECT_EQ(moved.get()->get("g").text(), "b");
}

}  // namespace
