/*
 * Widens one table from a fixed list of column definitions, appended one by one with no
 * transaction opened here.
 */
#include "reports/item_statistics_fields.h"

namespace reports {

bool addItemStatisticsFields(db::Database& mainDb) {
  const db::FieldDef fields[] = {
      {"UstD", db::FieldType::Integer, 0},    {"AltD", db::FieldType::Integer, 0},
      {"UstYuzde", db::FieldType::Single, 0}, {"AltYuzde", db::FieldType::Single, 0},
      {"Gucluk", db::FieldType::Single, 0},   {"Ayirt", db::FieldType::Single, 0},
      {"Yorum", db::FieldType::Text, 30},
  };
  for (const db::FieldDef& field : fields) {
    // Once UstD exists, another call returns false at this first entry and appends nothing.
    if (!mainDb.appendField("frekansF", field)) return false;
  }
  return true;
}

}  // namespace reports
