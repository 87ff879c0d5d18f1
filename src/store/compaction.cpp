#include "store/compaction.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "store/startup_tables.h"

namespace store {

namespace fs = std::filesystem;

bool FileOps::remove(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
  return !fs::exists(file, ec) && !ec;
}

bool FileOps::link(const fs::path& file, const fs::path& name) {
  return ::link(file.c_str(), name.c_str()) == 0;
}

bool FileOps::copy(const fs::path& file, const fs::path& copy) {
  std::error_code ec;
  return fs::copy_file(file, copy, fs::copy_options::none, ec) && !ec;
}

bool FileOps::replace(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool FileOps::compact(const fs::path& source, const fs::path& destination) {
  auto db = db::Database::open(source);
  return db && db->compactInto(destination);
}

bool FileOps::verify(const fs::path& file) {
  auto db = db::Database::open(file);
  return db && db->integrityCheck();
}

bool FileOps::sync(const fs::path& fileOrFolder) {
  const int fd = ::open(fileOrFolder.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

namespace {

// Joins the sentences of one message, as in every message of the program.
constexpr const char* kLineBreak = "\r";

std::string renameFailure(const fs::path& from, const fs::path& to) {
  return from.filename().string() + " dosyasının adı " + to.filename().string() +
         " olarak değiştirilemedi.";
}

// Compacts one database into the temporary name, checks the copy and swaps
// it in. Whatever step fails or wherever the program is stopped, the live
// name stays on a whole database: the old file until the one rename, the
// compacted one after it. On a failure no copy of ours is left behind. Empty
// text on success.
std::string swapInCompacted(const fs::path& live, const fs::path& backup, const fs::path& temporary,
                            FileOps& files) {
  const std::string liveName = live.filename().string();
  std::string failure;
  if (!files.compact(live, temporary)) {
    failure = liveName + " sıkıştırılamadı.";
  } else if (!files.verify(temporary)) {
    failure = "Sıkıştırılmış " + liveName + " denetimden geçmedi.";
  } else if (!files.sync(temporary)) {
    failure = "Sıkıştırılmış " + liveName + " diske yazılamadı.";
  } else if (!files.link(live, backup) && !(files.copy(live, backup) && files.sync(backup))) {
    // A file system without hard links (some network shares) gets a copy.
    failure = liveName + " dosyasının yedeği " + backup.filename().string() + " olarak alınamadı.";
  } else if (!files.replace(temporary, live)) {
    failure = renameFailure(temporary, live);
  } else if (!files.sync(live.parent_path())) {
    return "Klasördeki ad değişiklikleri diske yazılamadı.";
  } else {
    return {};
  }
  // The previous backup was removed before the first swap, and one of a file
  // that stays live would be only a second name for it or a partial copy.
  files.remove(temporary);
  files.remove(backup);
  return failure;
}

// Steps from the release of the databases to the second swap; empty text
// when all of them succeeded.
std::string releaseAndCompact(const fs::path& folder, OpenDatabases& open, DataControls& controls,
                              OperatorConsole& console, FileOps& files, bool& closed) {
  const fs::path mainFile = folder / kMainDatabaseFile;
  const fs::path courseFile = folder / kCourseDatabaseFile;
  const fs::path temporary = folder / kTemporaryCompactFile;

  const fs::path empty = folder / kEmptyDatabaseFile;
  controls.bind(empty, empty);
  if (!controls.refreshAll()) return empty.filename().string() + " açılamadı.";
  console.setStatus("Dosya Düzenleme işlemi yapılıyor...");

  closeDatabases(open);
  closed = true;
  // Replacing a file that is open does not fail here, so a window still
  // holding a database (a report preview) must be caught before anything moves.
  for (const fs::path& live : {mainFile, courseFile}) {
    if (db::Database::openConnectionCount(live) > 0) {
      return live.filename().string() +
             " başka bir pencerede açık; o pencereyi kapatıp yeniden deneyiniz.";
    }
  }

  for (const char* leftover : {kTemporaryCompactFile, kMainBackupFile, kCourseBackupFile}) {
    if (!files.remove(folder / leftover)) return std::string(leftover) + " silinemedi.";
  }

  std::string failure = swapInCompacted(mainFile, folder / kMainBackupFile, temporary, files);
  if (failure.empty()) {
    failure = swapInCompacted(courseFile, folder / kCourseBackupFile, temporary, files);
  }
  return failure;
}

}  // namespace

bool compactDatabases(const fs::path& folder, OpenDatabases& open, DataControls& controls,
                      OperatorConsole& console) {
  FileOps files;
  return compactDatabases(folder, open, controls, console, files);
}

bool compactDatabases(const fs::path& folder, OpenDatabases& open, DataControls& controls,
                      OperatorConsole& console, FileOps& files) {
  bool closed = false;
  std::string failure = releaseAndCompact(folder, open, controls, console, files, closed);

  // Success or not, the main window gets its databases and screens back.
  if (closed && !reopenTables(folder, open)) {
    if (!failure.empty()) failure += kLineBreak;
    failure += "Veritabanları yeniden açılamadı.";
  }
  controls.bind(folder / kMainDatabaseFile, folder / kCourseDatabaseFile);
  if (!controls.refreshAll()) {
    if (!failure.empty()) failure += kLineBreak;
    failure += "Ekranların veritabanı bağlantısı kurulamadı.";
  }

  if (failure.empty()) {
    console.setStatus("Dosya Düzenleme işlemi tamamlandı.");
    return true;
  }
  console.setStatus("");
  console.message(std::string("Dosya Düzenleme işlemi yapılamadı.") + kLineBreak + failure);
  return false;
}

}  // namespace store
