/*
 * Reads a stored value as text or number whichever it holds, converting on each call and leaving
 * the value unchanged.
 */
#include "db/value.h"

#include "text/decimal_number.h"
#include "text/leading_number.h"

namespace db {

Value Value::single(double number) {
  // The detour through float drops digits beyond 4-byte precision; equality compares this rounded
  // number and ignores single_.
  Value v(static_cast<double>(static_cast<float>(number)));
  v.single_ = true;
  return v;
}

std::string Value::text() const {
  if (const auto* s = std::get_if<std::string>(&data_)) return *s;
  if (const auto* d = std::get_if<double>(&data_)) {
    return text::decimalText(*d, single_ ? 7 : 15);
  }
  return {};
}

double Value::number() const {
  if (const auto* d = std::get_if<double>(&data_)) return *d;
  if (const auto* s = std::get_if<std::string>(&data_)) return text::leadingNumber(*s);
  return 0.0;
}

bool Value::isEmpty() const {
  if (isNull()) return true;
  if (const auto* s = std::get_if<std::string>(&data_)) return s->empty();
  return false;
}

}  // namespace db
