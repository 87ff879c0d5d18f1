#include "app/program_startup.h"

#include <QDir>

#include "kit/path_text.h"
#include "store/replacement_file.h"
#include "store/settings_file.h"
#include "store/startup_tables.h"

namespace app {

namespace {

// Without the lock this copy cannot know that it is the folder's only one,
// and two copies overwrite each other's temporary tables and reader files.
std::string lockRefusal(const std::filesystem::path& folder, store::FolderLock& lock) {
  switch (lock.hold(folder)) {
    case store::FolderLock::Outcome::Held:
      return {};
    case store::FolderLock::Outcome::HeldByAnother:
      return "Program bu klasörde başka bir pencerede ya da bilgisayarda zaten çalışıyor.";
    case store::FolderLock::Outcome::Unavailable:
      break;
  }
  return lock.failure() +
         "\rProgram bu klasörde çalışan tek kopya olduğundan emin olamadığı için kapanıyor.";
}

}  // namespace

std::string loadProgram(const std::filesystem::path& folder, store::OpenDatabases& open,
                        store::DataControls& controls, store::WorkingState& state) {
  if (std::string refusal = lockRefusal(folder, open.lock); !refusal.empty()) return refusal;

  // File names the operator types (reader files) are relative to this folder.
  QDir::setCurrent(kit::pathText(folder));
  // Copies that a run killed while it replaced a file left behind.
  store::removeStaleReplacements(folder);
  state.deletePromptPrefix.clear();
  controls.bind(folder / store::kMainDatabaseFile, folder / store::kCourseDatabaseFile);

  if (std::string failure; !store::openStartupTables(folder, open, &failure)) return failure;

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
  return {};
}

}  // namespace app
