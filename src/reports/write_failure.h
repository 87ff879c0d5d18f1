#pragma once
// The reasons a run gives when a write fails, in the operator's words; the
// sentence around them is store::failureMessage.
#include <string>
#include <string_view>

#include "db/database.h"

namespace reports {

// The reason the engine gave for the last failed statement on `db`, such as
// "disk dolu" for a full disk; read before anything else runs on `db`.
std::string engineFailureReason(db::Database& db);

// A value the field cannot hold: "\"AB\" değeri Kitap alanına sığmıyor".
std::string valueFailureReason(std::string_view value, std::string_view field);

}  // namespace reports
