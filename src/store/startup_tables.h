#pragma once
// Opening the databases and the tables the main window keeps for the run.
#include <filesystem>
#include <string>

#include "store/open_databases.h"

namespace store {

// What start-up says before the program ends when a database or one of the
// tables every exam needs cannot be opened.
inline constexpr const char* kFileDeletedMessage = "Önemli Bir dosya silinmiş";

// Start-up: opens both databases of the folder, gives the TEVO sheet table
// its booklet field, opens the twelve tables every exam needs, holds every
// shipped table the program reads or writes to the fields its schema text
// gives, then opens the sheet tables and Ogrenci (creating Ogrenci when one
// of these three is missing). False when a database or one of the twelve
// tables could not be opened (`failure` gets kFileDeletedMessage) or a
// shipped table lacks a field (`failure` names the file, the table and the
// field); the program then ends after that message, and nothing but the
// booklet field has been written to either file.
bool openStartupTables(const std::filesystem::path& folder, OpenDatabases& open,
                       std::string* failure = nullptr);

// After the files were replaced: both databases again and the twelve tables
// the commands use (not arvgenel or Ogrenci, which nothing reads later).
bool reopenTables(const std::filesystem::path& folder, OpenDatabases& open);

// Closes both databases; every table opened through them fails from then on.
void closeDatabases(OpenDatabases& open);

}  // namespace store
