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

// Why a file replaced through a new one beside it could not be written,
// from the errno of the step that failed: a full disk or a size limit gives
// "disk dolu", a refused permission "klasöre yazılamıyor" (the new file goes
// into the folder; a target that may only be read is refused before any
// step, as reasonText(db::Fault::ReadOnlyFile): see ReplacementFile::reason).
const char* fileReasonText(int errorNumber);

// What could not be stored and why, as one sentence:
// failureMessage("Sonuç tablosuna yazılamadı", db::Fault::DiskFull) gives
// "Sonuç tablosuna yazılamadı: disk dolu.".
std::string failureMessage(std::string_view what, db::Fault fault);

// The same sentence with a reason of the caller's own, for a refusal the
// engine did not make (a value too long for its field, a closed database).
std::string failureMessage(std::string_view what, std::string_view reason);

}  // namespace store
