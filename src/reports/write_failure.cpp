#include "reports/write_failure.h"

#include <sqlite3.h>

#include "db/connection.h"

namespace reports {

std::string engineFailureReason(db::Database& db) {
  if (!db.isOpen()) return "veritabanı kapalı";
  switch (sqlite3_errcode(db.connection().handle())) {
    case SQLITE_FULL:
      return "disk dolu";
    case SQLITE_READONLY:
      return "dosya salt okunur";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "veritabanı başka bir program tarafından kullanılıyor";
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
      return "disk okunamadı ya da yazılamadı";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "veritabanı dosyası bozuk";
    default:
      return "veritabanı hatası";
  }
}

std::string valueFailureReason(std::string_view value, std::string_view field) {
  return "\"" + std::string(value) + "\" değeri " + std::string(field) + " alanına sığmıyor";
}

std::string writeFailureMessage(std::string_view table, std::string_view reason) {
  return std::string(table) + " tablosuna yazılamadı: " + std::string(reason) + ".";
}

}  // namespace reports
