#pragma once
// The program's start before its main window appears: the folder, the
// databases and their tables, and the settings.
#include <filesystem>
#include <string>

#include "store/data_controls.h"
#include "store/open_databases.h"
#include "store/working_state.h"

namespace app {

// Makes `folder` the current folder, removes the hidden copies that killed
// runs left there while they replaced a file, names the data controls'
// databases, opens both databases with every table the run keeps open, and
// reads the start mode and the list settings from sinav.ini, writing the one-line
// default file only when it cannot be opened. False when a database or one
// of the tables every exam needs cannot be opened, or a shipped table lacks
// a field; the program must then end after the message `failure` gets, and
// nothing after that check has run.
bool loadProgram(const std::filesystem::path& folder, store::OpenDatabases& open,
                 store::DataControls& controls, store::WorkingState& state, std::string& failure);

}  // namespace app
