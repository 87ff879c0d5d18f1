#pragma once
// The one message a run shows when a write fails: which table could not be
// written and why, in the operator's words.
#include <string>
#include <string_view>

#include "db/database.h"

namespace reports {

// The reason the engine gave for the last failed statement on `db`, such as
// "disk dolu" for a full disk; read before anything else runs on `db`.
std::string engineFailureReason(db::Database& db);

// A value the field cannot hold: "\"AB\" değeri Kitap alanına sığmıyor".
std::string valueFailureReason(std::string_view value, std::string_view field);

// "Frekans tablosuna yazılamadı: disk dolu."
std::string writeFailureMessage(std::string_view table, std::string_view reason);

}  // namespace reports
