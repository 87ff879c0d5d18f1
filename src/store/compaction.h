#pragma once
// "Dosya Dü&zenleme": both databases compacted in place, each keeping the
// file it had before as its backup (sinav.mdb -> arvyedek.mdb, lum.mdb ->
// lumyedek.mdb, one generation), swapped through the temporary name
// arvkemo.mdb.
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
  // Refuses to replace an existing file.
  virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to);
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

// Runs between the window's menu lock and unlock. Takes the folder's lock
// exclusively first and, while another copy of the program holds it,
// refuses without changing anything. Binds the three data controls to
// gecici.mdb, closes the main window's databases and refuses when any other
// connection of the program still holds sinav.mdb or lum.mdb. Then, per
// database: compact into the backup name, check the new file, sync it to the
// disk, swap it in by three renames and sync the folder. Afterwards the
// databases and their tables are opened again, the controls bound back to the
// live files and the lock held shared again, status "Dosya Düzenleme işlemi
// tamamlandı.". On a failure at any step each live file is put back (a
// database whose swap finished keeps its compacted file, whose rows are the
// same), the databases reopened, the controls rebound, the message "Dosya
// Düzenleme işlemi yapılamadı." names what failed, and the result is false.
bool compactDatabases(const std::filesystem::path& folder, OpenDatabases& open,
                      DataControls& controls, OperatorConsole& console);
bool compactDatabases(const std::filesystem::path& folder, OpenDatabases& open,
                      DataControls& controls, OperatorConsole& console, FileOps& files);

}  // namespace store
