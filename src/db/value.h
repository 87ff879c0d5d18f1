#pragma once
// One field value as the database layer hands it out: no value (Null), a text
// or a number. Null and the empty text are different values.
#include <string>
#include <string_view>
#include <variant>

namespace db {

class Value {
 public:
  Value() = default;
  Value(std::string text) : data_(std::move(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(double number) : data_(number) {}
  Value(int number) : data_(static_cast<double>(number)) {}
  Value(long long number) : data_(static_cast<double>(number)) {}

  // Numbers read from Single fields print with the precision a 4-byte real
  // holds, so 10 - 1/3 prints as 9.666667 rather than its binary expansion.
  static Value single(double number);

  bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
  bool isText() const { return std::holds_alternative<std::string>(data_); }
  bool isNumber() const { return std::holds_alternative<double>(data_); }

  // Null reads as the empty text; a number as its shortest decimal form.
  std::string text() const;
  // Null reads as 0; a text by the leading-number rule of typed input.
  double number() const;
  // The text itself, without a copy; nullptr unless this is a text.
  const std::string* textIf() const { return std::get_if<std::string>(&data_); }
  // Null and the empty text both count as empty.
  bool isEmpty() const;

  bool operator==(const Value& other) const { return data_ == other.data_; }

 private:
  std::variant<std::monostate, std::string, double> data_;
  bool single_ = false;
};

}  // namespace db
