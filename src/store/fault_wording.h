#pragma once
// Why the engine refused a step, in the operator's words. A unit of work
// that ends on a failed write says what could not be stored and this reason,
// so the operator knows whether to free disk space, close another program or
// check the file's permissions.
#include <string>
#include <string_view>

#include "db/fault.h"

namespace store {

// "disk dolu", "dosya salt okunur", ...; a general phrase for Other.
const char* reasonText(db::Fault fault);

// What could not be stored and why, as one sentence:
// failureMessage("Sonuç tablosuna yazılamadı", db::Fault::DiskFull) gives
// "Sonuç tablosuna yazılamadı: disk dolu.".
std::string failureMessage(std::string_view what, db::Fault fault);

// The same sentence with a reason of the caller's own, for a refusal the
// engine did not make (a value too long for its field, a closed database).
std::string failureMessage(std::string_view what, std::string_view reason);

}  // namespace store
