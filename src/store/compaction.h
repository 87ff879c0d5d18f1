#pragma once
// "Dosya Dü&zenleme": both databases compacted in place, each keeping the
// file it had before as its backup (sinav.mdb -> arvyedek.mdb, lum.mdb ->
// lumyedek.mdb, one generation). The compacted file is written under the
// temporary name arvkemo.mdb and replaces the live file in one step, so the
// live name is never missing, whenever the program is stopped.
#include <filesystem>

#include "store/data_controls.h"
#include "store/open_databases.h"
#include "store/operator_console.h"

namespace store {

inline constexpr const char* kTemporaryCompactFile = "arvkemo.mdb";
inline constexpr const char* kMainBackupFile = "arvyedek.mdb";
inline constexpr const char* kCourseBackupFile = "lumyedek.mdb";

// The file operations of a compaction, one call per step, so that each step
// can be made to fail. Each returns true on success.
class FileOps {
 public:
  virtual ~FileOps() = default;
  // True when the file is gone afterwards, also when it never existed.
  virtual bool remove(const std::filesystem::path& file);
  // A second name for the file; refuses to replace an existing file.
  virtual bool link(const std::filesystem::path& file, const std::filesystem::path& name);
  // A copy of the file into the new file `copy`.
  virtual bool copy(const std::filesystem::path& file, const std::filesystem::path& copy);
  // Puts `from` in the place of `to` with one rename: `to` names either the
  // old file or the new one at every moment.
  virtual bool replace(const std::filesystem::path& from, const std::filesystem::path& to);
  // Writes a compacted copy of source into the new file destination.
  virtual bool compact(const std::filesystem::path& source,
                       const std::filesystem::path& destination);
  // The engine's structural check of a database file.
  virtual bool verify(const std::filesystem::path& file);
  // Makes a file's contents, or a folder's entries (its renames), durable:
  // the engine does not sync what a compaction writes, and a power cut must
  // not leave a live name on a file that was never fully written.
  virtual bool sync(const std::filesystem::path& fileOrFolder);
};

// Runs between the window's menu lock and unlock, in the folder's one
// running copy. Binds the three data controls to gecici.mdb, closes the main
// window's databases and refuses when any other connection of the program
// still holds sinav.mdb or lum.mdb. Then, per database: compact into the
// temporary name, check the new file and sync it to the disk, give the live
// file its backup name as a second name (a copy where the folder has no hard
// links), replace the live file by the new one with one rename and sync the
// folder. Afterwards the databases and their tables are opened again and the
// controls bound back to the live files, status "Dosya Düzenleme işlemi
// tamamlandı.". On a failure at any step the live files stay as they are (a
// database whose swap finished keeps its compacted file, whose rows are the
// same), the databases are reopened, the controls rebound, the message
// "Dosya Düzenleme işlemi yapılamadı." names what failed, and the result is
// false.
bool compactDatabases(const std::filesystem::path& folder, OpenDatabases& open,
                      DataControls& controls, OperatorConsole& console);
bool compactDatabases(const std::filesystem::path& folder, OpenDatabases& open,
                      DataControls& controls, OperatorConsole& console, FileOps& files);

}  // namespace store
