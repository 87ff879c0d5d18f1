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

bool FileOps::rename(const fs::path& from, const fs::path& to) {
  // The system call would silently replace the target; a live database or a
  // backup must never be overwritten that way.
  std::error_code ec;
  if (fs::exists(to, ec) || ec) return false;
  fs::rename(from, to, ec);
  return !ec;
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

// Compacts one database into its backup name, checks the copy and swaps it in.
// Whatever step fails, the live file is in place again afterwards (or, when
// even that rename fails, still whole under the backup name, which the text
// then says) and no copy of ours is left behind. Empty text on success.
std::string swapInCompacted(const fs::path& live, const fs::path& backup, const fs::path& temporary,
                            FileOps& files) {
  const std::string liveName = live.filename().string();
  if (!files.compact(live, backup)) {
    files.remove(backup);
    return liveName + " sıkıştırılamadı.";
  }
  if (!files.verify(backup)) {
    files.remove(backup);
    return "Sıkıştırılmış " + liveName + " denetimden geçmedi.";
  }
  if (!files.sync(backup)) {
    files.remove(backup);
    return "Sıkıştırılmış " + liveName + " diske yazılamadı.";
  }
  if (!files.rename(backup, temporary)) {
    files.remove(backup);
    return renameFailure(backup, temporary);
  }
  if (!files.rename(live, backup)) {
    files.remove(temporary);
    return renameFailure(live, backup);
  }
  if (!files.rename(temporary, live)) {
    std::string text = renameFailure(temporary, live);
    if (files.rename(backup, live)) {
      files.remove(temporary);
    } else {
      text += kLineBreak;
      text += "Önceki " + liveName + ", " + backup.filename().string() + " adıyla duruyor.";
    }
    return text;
  }
  if (!files.sync(live.parent_path())) {
    return "Klasördeki ad değişiklikleri diske yazılamadı.";
  }
  return {};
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
  // Renaming a file that is open does not fail here, so a window still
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
