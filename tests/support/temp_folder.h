#pragma once
// A fresh folder per test, removed afterwards, with the shipped databases
// built from the repository's schema text on request.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "db/database.h"

namespace testing_support {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Builds sinav.mdb, lum.mdb or gecici.mdb ("sinav", "lum", "gecici").
  std::filesystem::path shipDatabase(const std::string& name) const;
  void shipAll() const;
  void writeFile(const std::string& name, const std::string& bytes) const;
  std::string readFile(const std::string& name) const;
  // Every file of the folder by name, with its bytes.
  std::map<std::string, std::string> files() const;

 private:
  std::filesystem::path path_;
};

// Opens a database of the folder, failing the test when it cannot.
std::unique_ptr<db::Database> openOrFail(const std::filesystem::path& file);

}  // namespace testing_support
