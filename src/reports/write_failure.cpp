#include "reports/write_failure.h"

#include "db/fault.h"

namespace reports {

std::string engineFailureReason(db::Database& db) {
  if (!db.isOpen()) return "veritabanı kapalı";
  return db::reasonText(db.fault());
}

std::string valueFailureReason(std::string_view value, std::string_view field) {
  return "\"" + std::string(value) + "\" değeri " + std::string(field) + " alanına sığmıyor";
}

std::string writeFailureMessage(std::string_view table, std::string_view reason) {
  return std::string(table) + " tablosuna yazılamadı: " + std::string(reason) + ".";
}

}  // namespace reports
