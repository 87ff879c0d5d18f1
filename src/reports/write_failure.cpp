/*
 * Puts a failed write's reason into Turkish: a closed database gets a fixed text, an open one has
 * its fault worded by store::reasonText.
 */
#include "reports/write_failure.h"

#include "store/fault_wording.h"

namespace reports {

std::string engineFailureReason(db::Database& db) {
  if (!db.isOpen()) return "veritabanı kapalı";
  return store::reasonText(db.fault());
}

std::string valueFailureReason(std::string_view value, std::string_view field) {
  return "\"" + std::string(value) + "\" değeri " + std::string(field) + " alanına sığmıyor";
}

}  // namespace reports
