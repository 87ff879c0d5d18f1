/*
 * Gives each test a folder of its own, fills it with databases built from schema text or with
 * plain files, and reads the bytes back for comparison.
 */
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "store/schema_text.h"

namespace testing_support {

TempFolder::TempFolder() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("sinav-test-" + std::to_string(rd()));
    // create_directory returns false for a name already taken, which leads to another number;
    // other errors throw, so they do not loop.
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports a failed removal here instead of throwing out of the
  // destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempFolder::shipDatabase(const std::string& name) const {
  std::ifstream in(std::string(SINAV_SCHEMA_DIR) + "/" + name + ".schema");
  std::stringstream text;
  text << in.rdbuf();
  const auto file = path_ / (name + ".mdb");
  std::string error;
  auto db = db::Database::create(file, &error);
  EXPECT_TRUE(db) << error;
  if (db) {
    EXPECT_TRUE(store::applySchemaText(*db, text.str(), &error)) << error;
  }
  // The path is returned even after a failed build; the expectations above have then already
  // failed the test.
  return file;
}

void TempFolder::shipAll() const {
  for (const char* name : {"sinav", "lum", "gecici"}) shipDatabase(name);
}

void TempFolder::writeFile(const std::string& name, const std::string& bytes) const {
  // An existing file of that name is replaced, and the stream is closed on return, so a following
  // readFile sees all the bytes.
  std::ofstream out(path_ / name, std::ios::binary);
  out << bytes;
}

std::string TempFolder::readFile(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::map<std::string, std::string> TempFolder::files() const {
  std::map<std::string, std::string> all;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    const std::string name = entry.path().filename().string();
    all[name] = readFile(name);
  }
  return all;
}

// May return null: the failure is recorded but the test goes on, so callers check the pointer
// before using it.
std::unique_ptr<db::Database> openOrFail(const std::filesystem::path& file) {
  std::string error;
  auto db = db::Database::open(file, &error);
  EXPECT_TRUE(db) << file << ": " << error;
  return db;
}

}  // namespace testing_support
