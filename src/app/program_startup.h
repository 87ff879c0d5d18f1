#pragma once
// The program's start before its main window appears: the folder's lock,
// the databases and their tables, and the settings.
#include <filesystem>
#include <string>

#include "store/data_controls.h"
#include "store/open_databases.h"
#include "store/working_state.h"

namespace app {

// Holds the folder's lock before anything of the folder is opened or
// written, then makes `folder` the current folder, removes the hidden copies
// that killed runs left there while they replaced a file, names the data
// controls' databases, opens both databases with every table the run keeps
// open, and reads the start mode and the list settings from sinav.ini,
// writing the one-line default file only when it cannot be opened. Returns
// the message that ends the start: another copy runs on the folder, the lock
// cannot be held, a database or one of the tables every exam needs cannot be
// opened, or a shipped table lacks a field; nothing after that check has run.
// Empty when the program goes on.
std::string loadProgram(const std::filesystem::path& folder, store::OpenDatabases& open,
                        store::DataControls& controls, store::WorkingState& state);

}  // namespace app
