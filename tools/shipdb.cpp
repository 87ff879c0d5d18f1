// Builds a database file from its schema text; the build runs it for every
// database the program ships.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "store/schema_text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: shipdb SCHEMA OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  const std::filesystem::path output = argv[2];
  const std::filesystem::path partial = output.string() + ".part";
  std::filesystem::remove(partial);
  std::string error;
  {
    auto db = db::Database::create(partial, &error);
    if (!db || !store::applySchemaText(*db, text.str(), &error)) {
      std::cerr << argv[1] << ": " << error << "\n";
      return 1;
    }
  }
  std::filesystem::rename(partial, output);
  return 0;
}
