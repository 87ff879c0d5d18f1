#include "settings/group_records.h"

namespace settings {

bool GroupRecords::find(const std::string& number) {
  return rows_.findFirst({{"E_Grno", db::Criterion::Op::Equal, db::Value(number)}});
}

bool GroupRecords::store(const std::string& number, const std::string& name) {
  return changes_.store(&rows_, [&](db::Table& rows) {
    return rows.set("E_GrAd", db::Value(name)) && rows.set("E_Grno", db::Value(number));
  });
}

}  // namespace settings
