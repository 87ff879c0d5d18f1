#include "store/schema_text.h"

#include <sstream>

#include "db/table.h"

namespace store {

namespace {

bool parseType(const std::string& word, db::FieldType& type) {
  if (word == "text") {
    type = db::FieldType::Text;
  } else if (word == "single") {
    type = db::FieldType::Single;
  } else if (word == "double") {
    type = db::FieldType::Double;
  } else if (word == "integer") {
    type = db::FieldType::Integer;
  } else if (word == "long") {
    type = db::FieldType::Long;
  } else if (word == "byte") {
    type = db::FieldType::Byte;
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool parseSchemaText(std::string_view schemaText, std::vector<SchemaTable>& tables,
                     std::string* error) {
  std::istringstream in{std::string(schemaText)};
  std::string line;
  int lineNumber = 0;
  tables.clear();

  auto report = [&](const std::string& what) {
    if (error != nullptr) *error = "line " + std::to_string(lineNumber) + ": " + what;
    return false;
  };

  while (std::getline(in, line)) {
    ++lineNumber;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword)) continue;
    if (keyword == "table") {
      tables.emplace_back();
      if (!(words >> tables.back().def.name)) return report("table without a name");
      continue;
    }
    if (tables.empty()) return report(keyword + " outside a table");
    SchemaTable& table = tables.back();
    if (keyword == "field") {
      db::FieldDef field;
      std::string type;
      if (!(words >> field.name >> type) || !parseType(type, field.type)) {
        return report("bad field");
      }
      if (field.type == db::FieldType::Text && !(words >> field.size)) {
        return report("text without size");
      }
      table.def.fields.push_back(field);
    } else if (keyword == "index") {
      db::IndexDef index;
      if (!(words >> index.name)) return report("bad index");
      for (std::string key; words >> key;) index.fields.push_back(key);
      if (index.fields.empty()) return report("index without fields");
      table.def.indexes.push_back(index);
    } else if (keyword == "row") {
      ++table.rows;
    } else {
      return report("unknown keyword " + keyword);
    }
  }
  return true;
}

bool applySchemaText(db::Database& db, std::string_view schemaText, std::string* error) {
  std::vector<SchemaTable> tables;
  if (!parseSchemaText(schemaText, tables, error)) return false;
  auto report = [&](const SchemaTable& table, const std::string& what) {
    if (error != nullptr) *error = "table " + table.def.name + ": " + what;
    return false;
  };
  for (const SchemaTable& table : tables) {
    if (!db.appendTable(table.def)) return report(table, db.lastError());
    for (const db::IndexDef& index : table.def.indexes) {
      if (!db.appendIndex(table.def.name, index)) return report(table, db.lastError());
    }
    auto rs = db.openTable(table.def.name);
    for (int i = 0; i < table.rows; ++i) {
      if (!rs || !rs->addNew() || !rs->update()) return report(table, "cannot add a row");
    }
  }
  return true;
}

}  // namespace store
