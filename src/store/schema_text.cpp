#include "store/schema_text.h"

#include <sstream>

#include "db/table.h"

namespace store {

namespace {

bool parseType(const std::string& word, db::FieldType& type) {
  if (word == "text")
    type = db::FieldType::Text;
  else if (word == "single")
    type = db::FieldType::Single;
  else if (word == "double")
    type = db::FieldType::Double;
  else if (word == "integer")
    type = db::FieldType::Integer;
  else if (word == "long")
    type = db::FieldType::Long;
  else if (word == "byte")
    type = db::FieldType::Byte;
  else
    return false;
  return true;
}

}  // namespace

bool applySchemaText(db::Database& db, std::string_view schemaText, std::string* error) {
  std::istringstream in{std::string(schemaText)};
  std::string line;
  int lineNumber = 0;
  db::TableDef table;
  std::vector<db::IndexDef> indexes;
  int rows = 0;

  auto report = [&](const std::string& what) {
    if (error != nullptr) *error = "line " + std::to_string(lineNumber) + ": " + what;
    return false;
  };
  auto flush = [&]() -> bool {
    if (table.name.empty()) return true;
    if (!db.appendTable(table)) return report(db.lastError());
    for (const db::IndexDef& index : indexes) {
      if (!db.appendIndex(table.name, index)) return report(db.lastError());
    }
    auto rs = db.openTable(table.name);
    for (int i = 0; i < rows; ++i) {
      if (!rs || !rs->addNew() || !rs->update()) return report("cannot add a row");
    }
    table = db::TableDef{};
    indexes.clear();
    rows = 0;
    return true;
  };

  while (std::getline(in, line)) {
    ++lineNumber;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword)) continue;
    if (keyword == "table") {
      if (!flush()) return false;
      if (!(words >> table.name)) return report("table without a name");
    } else if (keyword == "field") {
      db::FieldDef field;
      std::string type;
      if (table.name.empty() || !(words >> field.name >> type) || !parseType(type, field.type)) {
        return report("bad field");
      }
      if (field.type == db::FieldType::Text && !(words >> field.size))
        return report("text without size");
      table.fields.push_back(field);
    } else if (keyword == "index") {
      db::IndexDef index;
      if (table.name.empty() || !(words >> index.name)) return report("bad index");
      for (std::string key; words >> key;) index.fields.push_back(key);
      if (index.fields.empty()) return report("index without fields");
      indexes.push_back(index);
    } else if (keyword == "row") {
      ++rows;
    } else {
      return report("unknown keyword " + keyword);
    }
  }
  return flush();
}

}  // namespace store
