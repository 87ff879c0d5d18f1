#include "app/program_startup.h"

#include <QDir>

#include "kit/path_text.h"
#include "store/replacement_file.h"
#include "store/settings_file.h"
#include "store/startup_tables.h"

namespace app {

bool loadProgram(const std::filesystem::path& folder, store::OpenDatabases& open,
                 store::DataControls& controls, store::WorkingState& state, std::string& failure) {
  // File names the operator types (reader files) are relative to this folder.
  QDir::setCurrent(kit::pathText(folder));
  // Copies that a run killed while it replaced a file left behind.
  store::removeStaleReplacements(folder);
  state.deletePromptPrefix.clear();
  controls.bind(folder / store::kMainDatabaseFile, folder / store::kCourseDatabaseFile);

  if (!store::openStartupTables(folder, open, &failure)) return false;

  state.activeMode = store::Mode::Tevo;
  state.ilkgecis = true;
  state.lineBreak.assign(1, '\r');  // GCC 12 misreads a literal here (-Wrestrict)

  const auto file = folder / store::kSettingsFile;
  auto read = store::loadStartupSettings(file);
  if (!read) {
    store::writeDefaultSettings(file);
    read = store::loadStartupSettings(file);
  }
  if (read) {
    state.startMode = read->startMode;
    state.logoOnLists = read->logoOnLists;
    state.namesFromFile = read->namesFromFile;
  }
  return true;
}

}  // namespace app
