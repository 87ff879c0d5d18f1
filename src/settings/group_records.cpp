#include "settings/group_records.h"

#include "store/open_databases.h"

namespace settings {

store::HeldTable openGroupTable(const std::filesystem::path& folder) {
  return store::HeldTable(folder / store::kMainDatabaseFile, "gruplar");
}

bool GroupRecords::find(const std::string& number) {
  return rows_.findFirst({{"E_Grno", db::Criterion::Op::Equal, db::Value(number)}});
}

bool GroupRecords::store(const std::string& number, const std::string& name) {
  return changes_.store(&rows_, [&](db::Table& rows) {
    return rows.set("E_GrAd", db::Value(name)) && rows.set("E_Grno", db::Value(number));
  });
}

}  // namespace settings
