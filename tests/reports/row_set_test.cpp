// The rows a report keeps from its table: only the fields it asks for, in
// the order of the table's current index, each value as the table gave it.
#include <gtest/gtest.h>

#include "db/database.h"
#include "db/table.h"
#include "reports/row_set.h"
#include "support/temp_folder.h"

namespace {

using db::Value;
using reports::RowSet;

TEST(RowSet, KeepsTheAskedFieldsOfEveryRowInIndexOrder) {
  testing_support::TempFolder folder;
  auto db = db::Database::create(folder / "t.mdb");
  ASSERT_TRUE(db);
  db::TableDef def;
  def.name = "arv1";
  def.text("E_Adi", 20)
      .single("E_SN")
      .field("E_SOSPUAN", db::FieldType::Double)
      .text("E_CEVSOS", 120);
  ASSERT_TRUE(db->appendTable(def));
  ASSERT_TRUE(db->appendIndex("arv1", {"der", {"E_SOSPUAN"}}));
  auto t = db->openTable("arv1");
  const struct {
    Value name, net, score;
  } rows[] = {{"ŞÜKRÜ ÇAĞLAYAN", 7.25, 30.0}, {"", 1 / 3.0, 10.0}, {Value(), Value(), 20.0}};
  for (const auto& r : rows) {
    ASSERT_TRUE(t->addNew() && t->set("E_Adi", r.name) && t->set("E_SN", r.net) &&
                t->set("E_SOSPUAN", r.score) && t->set("E_CEVSOS", std::string(120, 'A')) &&
                t->update());
  }
  ASSERT_TRUE(t->setIndex("der"));

  // Any case, once each; a field the table lacks is left out.
  const RowSet set = RowSet::fromTable(*t, {"e_adi", "E_SN", "yok", "E_ADI", "e_sospuan"});
  EXPECT_EQ(set.fields(), (std::vector<std::string>{"E_Adi", "E_SN", "E_SOSPUAN"}));
  EXPECT_EQ(set.fieldIndex("E_CEVSOS"), -1);
  ASSERT_EQ(set.size(), 3u);
  const int name = set.fieldIndex("E_ADI"), net = set.fieldIndex("e_sn"),
            score = set.fieldIndex("E_SOSPUAN");
  EXPECT_TRUE(set.value(0, name).isText());
  EXPECT_EQ(set.value(0, name).text(), "");          // the empty text is not Null
  EXPECT_EQ(set.value(0, net).text(), "0.3333333");  // a Single keeps its precision
  EXPECT_TRUE(set.value(1, name).isNull());
  EXPECT_TRUE(set.value(1, net).isNull());
  EXPECT_EQ(set.value(2, name).text(), "ŞÜKRÜ ÇAĞLAYAN");
  EXPECT_EQ(set.value(2, net).number(), 7.25);
  EXPECT_EQ(set.value(2, score).number(), 30.0);
  EXPECT_TRUE(set.value(3, name).isNull());
  EXPECT_TRUE(set.value(0, 3).isNull());
}

}  // namespace
