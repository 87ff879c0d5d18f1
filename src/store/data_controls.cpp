/*
 * Binds three data controls to two database files and refreshes them together.
 */
#include "store/data_controls.h"

namespace store {

void DataControls::bind(const std::filesystem::path& mainFile,
                        const std::filesystem::path& courseFile) {
  sheets.setDatabaseName(mainFile);
  courseKeys.setDatabaseName(courseFile);
  mainKeys.setDatabaseName(mainFile);
}

bool DataControls::refreshAll() {
  // Separate results keep && from skipping the later refreshes after a failure.
  const bool a = sheets.refresh();
  const bool b = courseKeys.refresh();
  const bool c = mainKeys.refresh();
  return a && b && c;
}

}  // namespace store
