#pragma once
// Opening the databases and the tables the main window keeps for the run.
#include <filesystem>

#include "store/open_databases.h"

namespace store {

// Start-up: opens both databases of the folder, gives the TEVO sheet table
// its booklet field, opens the twelve tables every exam needs, then the sheet
// tables and Ogrenci (creating Ogrenci when one of these three is missing).
// False when a database or one of the twelve tables could not be opened; the
// program then ends. Nothing else is written to either file.
bool openStartupTables(const std::filesystem::path& folder, OpenDatabases& open);

// After the files were replaced: both databases again and the twelve tables
// the commands use (not arvgenel or Ogrenci, which nothing reads later).
bool reopenTables(const std::filesystem::path& folder, OpenDatabases& open);

// Closes both databases; every table opened through them fails from then on.
void closeDatabases(OpenDatabases& open);

}  // namespace store
