/*
 * Brings about real failures through SQLite, the kernel's limits and file permissions, and reads
 * tables back so that a test can compare them before and after. The page limit acts on one
 * connection and the size limit on one forked child, while the lock and the permission change last
 * as long as their objects and are undone by the destructors.
 */
#include "support/real_faults.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "db/connection.h"
#include "store/file_size_limit.h"

namespace testing_support {

namespace fs = std::filesystem;

long long pageCount(db::Database& db) {
  sqlite3_stmt* stmt = db.connection().statement("PRAGMA page_count");
  EXPECT_NE(stmt, nullptr);
  if (stmt == nullptr) return 0;
  const long long pages = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
  sqlite3_reset(stmt);
  return pages;
}

// SQLite does not set the limit below the present size, so passing the result of pageCount stops
// all growth, though free pages inside the file can still be used.
void limitPages(db::Database& db, long long pages) {
  EXPECT_TRUE(db.connection().exec("PRAGMA max_page_count = " + std::to_string(pages)))
      << db.lastError();
}

std::vector<std::string> storedRows(const fs::path& file, const std::string& table) {
  std::vector<std::string> rows;
  auto db = db::Database::open(file);
  EXPECT_TRUE(db);
  if (!db) return rows;
  sqlite3_stmt* stmt = db->connection().statement("SELECT rowid, * FROM " +
                                                  db::quoteIdentifier(table) + " ORDER BY rowid");
  EXPECT_NE(stmt, nullptr) << db->lastError();
  if (stmt == nullptr) return rows;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    std::string row;
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
      const int type = sqlite3_column_type(stmt, c);
      // The type is read before the value because sqlite3_column_blob may convert it. Row 7
      // holding the text "ab" and a NULL becomes "17|3ab|5|".
      row += static_cast<char>('0' + type);
      if (type == SQLITE_FLOAT) {
        const double d = sqlite3_column_double(stmt, c);
        // The raw bytes keep apart two numbers that would look alike once written as text.
        row.append(reinterpret_cast<const char*>(&d), sizeof d);
      } else if (type != SQLITE_NULL) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, c));
        row.append(bytes, static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)));
      }
      row += '|';
    }
    rows.push_back(std::move(row));
  }
  sqlite3_reset(stmt);
  return rows;
}

std::optional<bool> inChildWithFileSizeLimit(std::uintmax_t bytes,
                                             const std::function<bool()>& work) {
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    // As every program does at its start; without it the first write past
    // the limit would end the child.
    store::ignoreFileSizeSignal();
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    // Only the exit code reaches the parent: 0 for true, 1 for false, and 3 above for a limit that
    // could not be set, which becomes nullopt. What `work` changes in memory is lost with the
    // child.
    _exit(work() ? 0 : 1);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
    return std::nullopt;
  }
  return WEXITSTATUS(status) == 0;
}

HeldLock::HeldLock(const fs::path& file, Kind kind) : db_(db::Database::open(file)) {
  EXPECT_TRUE(db_);
  if (!db_) return;
  // A read inside an open transaction keeps its shared lock until the end.
  const std::string sql =
      kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN; SELECT count(*) FROM sqlite_master";
  // BEGIN IMMEDIATE takes the write lock at once, whereas a plain BEGIN takes no lock until the
  // first read.
  held_ = db_->connection().exec(sql);
  EXPECT_TRUE(held_) << db_->lastError();
}

HeldLock::~HeldLock() {
  // `held_` is true only if the database opened, so this also guards against a null `db_`.
  if (held_) {
    EXPECT_TRUE(db_->connection().exec("ROLLBACK"));
  }
}

namespace {
constexpr uid_t kNobody = 65534;
}

ReadOnly::ReadOnly(const fs::path& fileOrFolder)
    : path_(fileOrFolder), before_(fs::status(fileOrFolder).permissions()) {
  using fs::perms;
  fs::permissions(path_, perms::owner_write | perms::group_write | perms::others_write,
                  fs::perm_options::remove);
  // An ordinary user is already bound by the permissions, so nothing more is needed.
  if (geteuid() != 0) return;
  // The ordinary user must still reach and read the test's files, and in a
  // folder that may only be read, write the files themselves.
  const bool folderOnly = fs::is_directory(path_);
  const fs::path folder = folderOnly ? path_ : path_.parent_path();
  // Only this folder is opened to others; the folders above it must already let them through.
  fs::permissions(folder, perms::others_read | perms::others_exec, fs::perm_options::add);
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path() == path_) continue;
    fs::permissions(entry.path(),
                    folderOnly ? perms::others_read | perms::others_write : perms::others_read,
                    fs::perm_options::add);
  }
  fs::permissions(path_, perms::others_read | (folderOnly ? perms::others_exec : perms::none),
                  fs::perm_options::add);
  wasRoot_ = true;
  // The group goes first, because after giving up root the process may no longer change it freely.
  EXPECT_EQ(setegid(kNobody), 0);
  EXPECT_EQ(seteuid(kNobody), 0);
}

ReadOnly::~ReadOnly() {
  if (wasRoot_) {
    // Root comes back first, as the group and the permissions below may need it.
    EXPECT_EQ(seteuid(0), 0);
    EXPECT_EQ(setegid(0), 0);
  }
  fs::permissions(path_, before_);
}

}  // namespace testing_support
