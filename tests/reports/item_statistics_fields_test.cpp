/*
 * Checks that addItemStatisticsFields appends its seven columns to an existing frekansF table, in
 * order and with their types, and that it returns false and adds nothing when the table is absent
 * or already has the columns.
 */
#include "reports/item_statistics_fields.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

using db::FieldType;

TEST(ItemStatisticsFields, AppendsTheSevenColumnsInOrderOnce) {
  testing_support::TempFolder folder;
  auto db = testing_support::openOrFail(folder.shipDatabase("sinav"));
  // It does not ship; a database that has it is one made by hand.
  EXPECT_FALSE(reports::addItemStatisticsFields(*db));
  db::TableDef frekansF;
  frekansF.name = "frekansF";
  frekansF.text("Kitap", 1);
  ASSERT_TRUE(db->appendTable(frekansF));

  ASSERT_TRUE(reports::addItemStatisticsFields(*db));
  const auto fields = db->fields("frekansF");
  ASSERT_EQ(fields.size(), 8u);
  const std::vector<std::pair<std::string, FieldType>> expected{
      {"UstD", FieldType::Integer},    {"AltD", FieldType::Integer},
      {"UstYuzde", FieldType::Single}, {"AltYuzde", FieldType::Single},
      {"Gucluk", FieldType::Single},   {"Ayirt", FieldType::Single},
      {"Yorum", FieldType::Text}};
  // Column 0 is Kitap, so expected[i] is found at i + 1, and 1 + 7 = 8 fields in all. Index 7,
  // checked for its size below, is Yorum.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(fields[i + 1].name, expected[i].first);
    EXPECT_EQ(fields[i + 1].type, expected[i].second) << expected[i].first;
  }
  EXPECT_EQ(fields[7].size, 30);

  EXPECT_FALSE(reports::addItemStatisticsFields(*db));
  EXPECT_EQ(db->fields("frekansF").size(), 8u);
}

}  // namespace
