#include "support/real_faults.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <string>

#include "db/connection.h"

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

void limitGrowth(db::Database& db, long long morePages) {
  const long long limit = pageCount(db) + morePages;
  ASSERT_TRUE(db.connection().exec("PRAGMA max_page_count = " + std::to_string(limit)))
      << db.lastError();
}

HeldLock::HeldLock(const fs::path& file, Kind kind) : db_(db::Database::open(file)) {
  EXPECT_TRUE(db_);
  if (!db_) return;
  // A read inside an open transaction keeps its shared lock until the end.
  const std::string sql = kind == Kind::Write
                              ? "BEGIN IMMEDIATE"
                              : "BEGIN; SELECT count(*) FROM sqlite_master";
  EXPECT_TRUE(db_->connection().exec(sql)) << db_->lastError();
}

HeldLock::~HeldLock() {
  if (db_) db_->connection().exec("ROLLBACK");
}

namespace {
constexpr uid_t kNobody = 65534;
}

ReadOnly::ReadOnly(const fs::path& fileOrFolder)
    : path_(fileOrFolder), before_(fs::status(fileOrFolder).permissions()) {
  using fs::perms;
  fs::permissions(path_, perms::owner_write | perms::group_write | perms::others_write,
                  fs::perm_options::remove);
  if (geteuid() != 0) return;
  // The ordinary user must still reach and read the test's files, and in a
  // folder that may only be read, write the files themselves.
  const bool folderOnly = fs::is_directory(path_);
  const fs::path folder = folderOnly ? path_ : path_.parent_path();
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
  EXPECT_EQ(setegid(kNobody), 0);
  EXPECT_EQ(seteuid(kNobody), 0);
}

ReadOnly::~ReadOnly() {
  if (wasRoot_) {
    EXPECT_EQ(seteuid(0), 0);
    EXPECT_EQ(setegid(0), 0);
  }
  fs::permissions(path_, before_);
}

}  // namespace testing_support
