#pragma once
// A program folder with the shipped databases and ARGECICI of one mode open
// the way a review screen holds it: its own connection, a dynaset in stored
// order.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "db/database.h"
#include "db/table.h"
#include "sheets/reader_transfer.h"
#include "store/working_state.h"
#include "support/temp_folder.h"

namespace sheets_testing {

inline std::string fileName(store::Mode mode) {
  return mode == store::Mode::Tevo ? "sinav.mdb" : "lum.mdb";
}

struct SheetTable {
  store::Mode mode;
  testing_support::TempFolder folder;
  std::unique_ptr<db::Database> db;
  std::unique_ptr<db::Table> sheets;

  explicit SheetTable(store::Mode m) : mode(m) {
    folder.shipAll();
    db = testing_support::openOrFail(folder / fileName(mode));
    if (db) sheets = db->openDynaset("ARGECICI");
  }

  sheets::ImportResult importBytes(const std::string& bytes, const std::string& name = "X.dat") {
    folder.writeFile(name, bytes);
    return sheets::importReaderFile(mode, *db, *sheets, folder / name);
  }

  // The reader file as the write-back leaves it.
  std::string writtenBack(const std::string& name = "X.dat") {
    std::string error;
    EXPECT_TRUE(sheets::writeBackReaderFile(mode, *sheets, folder / name, &error)) << error;
    return folder.readFile(name);
  }

  std::string roundTrip(const std::string& bytes) {
    importBytes(bytes);
    return writtenBack();
  }

  std::string field(long long row, const char* name) {
    sheets->setAbsolutePosition(row);
    return sheets->get(name).text();
  }
};

}  // namespace sheets_testing
