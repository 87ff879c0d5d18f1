#pragma once
// Table definitions in the terms the program's schemas are written in: fields
// of a few engine types, and named indexes with ordered key fields.
#include <string>
#include <vector>

namespace db {

enum class FieldType {
  Text,     // Text(n): at most n characters
  Single,   // 4-byte real
  Double,   // 8-byte real
  Integer,  // 16-bit whole number
  Long,     // 32-bit whole number
  Byte,     // whole number 0..255
};

// Engine type codes used where a caller hands a type over as a number.
constexpr int kTypeCodeText = 10;
constexpr int kTypeCodeSingle = 6;
bool fieldTypeFromCode(int code, FieldType& type);

struct FieldDef {
  std::string name;
  FieldType type = FieldType::Text;
  int size = 0;  // characters, for Text only
};

struct IndexDef {
  std::string name;
  std::vector<std::string> fields;  // every key field ascending
};

struct TableDef {
  std::string name;
  std::vector<FieldDef> fields;
  std::vector<IndexDef> indexes;

  TableDef& text(std::string field, int size) {
    fields.push_back({std::move(field), FieldType::Text, size});
    return *this;
  }
  TableDef& single(std::string field) {
    fields.push_back({std::move(field), FieldType::Single, 0});
    return *this;
  }
  TableDef& field(std::string field, FieldType type, int size = 0) {
    fields.push_back({std::move(field), type, size});
    return *this;
  }
  TableDef& index(std::string indexName, std::vector<std::string> keys) {
    indexes.push_back({std::move(indexName), std::move(keys)});
    return *this;
  }
};

}  // namespace db
