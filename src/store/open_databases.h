#pragma once
// The databases and tables the main window holds open for the whole run,
// and the lock that makes it the folder's one running copy.
#include <filesystem>
#include <memory>

#include "db/database.h"
#include "db/table.h"
#include "store/folder_lock.h"

namespace store {

// The handles of one mode's database.
struct ModeTables {
  std::unique_ptr<db::Database> db;
  std::unique_ptr<db::Table> constants;       // sabit
  std::unique_ptr<db::Table> keys;            // cevap
  std::unique_ptr<db::Table> currentKeys;     // gecicicevap
  std::unique_ptr<db::Table> frequency;       // Frekans
  std::unique_ptr<db::Table> groupFrequency;  // Frekans1
  std::unique_ptr<db::Table> general;         // arvgenel
  std::unique_ptr<db::Table> sheets;          // ARGECICI
};

struct OpenDatabases {
  // Taken before anything of the folder is opened, released after the
  // databases close.
  FolderLock lock;
  ModeTables main;                      // sinav.mdb, the TEVO mode
  ModeTables course;                    // lum.mdb, the Lumora mode
  std::unique_ptr<db::Table> students;  // Ogrenci of lum.mdb
  // The results table the last evaluation or analysis opened.
  std::unique_ptr<db::Table> results;

  ModeTables& mode(bool tevo) { return tevo ? main : course; }
};

inline constexpr const char* kMainDatabaseFile = "sinav.mdb";
inline constexpr const char* kCourseDatabaseFile = "lum.mdb";
inline constexpr const char* kEmptyDatabaseFile = "gecici.mdb";

}  // namespace store
