// Start-up on program folders whose shipped tables lack a field: the program
// must end with a message naming the file, the table and the field before it
// writes anything, instead of reading the missing values as empty.
#include "store/startup_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "support/real_faults.h"
#include "support/temp_folder.h"

namespace {

using testing_support::openOrFail;
using testing_support::TempFolder;

struct Field {
  const char* file;
  const char* table;
  const char* name;
};

// The shipped databases with `field` dropped from its table.
void shipWithout(const TempFolder& folder, const Field& field) {
  folder.shipAll();
  ASSERT_TRUE(openOrFail(folder / field.file)->deleteField(field.table, field.name));
}

// The message of a start that must end; empty when it went on.
std::string failedStart(const TempFolder& folder) {
  store::OpenDatabases open;
  std::string failure;
  EXPECT_FALSE(store::openStartupTables(folder.path(), open, &failure));
  store::closeDatabases(open);
  return failure;
}

TEST(StartupTables, AShippedTableWithoutOneOfItsFieldsEndsTheStartBeforeAnyWrite) {
  const Field cases[] = {
      // The constants the evaluations read: without them every score, net
      // and rank came out wrong without a word.
      {"lum.mdb", "sabit", "dy"},
      {"lum.mdb", "sabit", "SOZ_SAP"},
      {"sinav.mdb", "sabit", "dy"},
      {"sinav.mdb", "sabit", "aoobp"},
      {"sinav.mdb", "sabit", "turss"},
      {"sinav.mdb", "sabit", "matss"},
      {"sinav.mdb", "sabit", "itass"},
      {"sinav.mdb", "sabit", "cogss"},
      {"sinav.mdb", "sabit", "tkuss"},
      {"sinav.mdb", "sabit", "tyuss"},
      {"sinav.mdb", "sabit", "gelss"},
      {"sinav.mdb", "sabit", "ogrss"},
      {"sinav.mdb", "sabit", "rehss"},
      {"sinav.mdb", "sabit", "pross"},
      {"sinav.mdb", "sabit", "ogyss"},
      {"sinav.mdb", "sabit", "olcss"},
      // The other shipped tables the program reads or writes.
      {"lum.mdb", "ARGECICI", "E_Kt"},
      {"sinav.mdb", "cevap", "sayisal_e"},
      {"lum.mdb", "Frekans1", "yuzdeG"},
      {"sinav.mdb", "gruplar", "E_GrAd"},
  };
  for (const Field& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.table + "." + c.name);
    TempFolder folder;
    shipWithout(folder, c);
    // Without Ogrenci a start that went on would create it.
    ASSERT_TRUE(openOrFail(folder / "lum.mdb")->dropTable("Ogrenci"));
    const std::string main = folder.readFile("sinav.mdb"), course = folder.readFile("lum.mdb");
    EXPECT_EQ(failedStart(folder), std::string(c.file) + " dosyasındaki " + c.table +
                                       " tablosunda " + c.name + " alanı yok.");
    EXPECT_EQ(folder.readFile("sinav.mdb"), main);
    EXPECT_EQ(folder.readFile("lum.mdb"), course);
  }
}

TEST(StartupTables, AMissingTableIsStillReportedAsADeletedFile) {
  TempFolder folder;
  shipWithout(folder, {"sinav.mdb", "sabit", "dy"});
  ASSERT_TRUE(openOrFail(folder / "sinav.mdb")->dropTable("cevap"));
  EXPECT_EQ(failedStart(folder), store::kFileDeletedMessage);
}

TEST(StartupTables, TheBookletFieldStartUpCannotAppendIsNoReasonToEnd) {
  // An older sinav.mdb, whose sheet table has no E_Kit, that may only be read.
  TempFolder folder;
  shipWithout(folder, {"sinav.mdb", "ARGECICI", "E_Kit"});
  const testing_support::ReadOnly readOnly(folder / "sinav.mdb");
  store::OpenDatabases open;
  std::string failure;
  EXPECT_TRUE(store::openStartupTables(folder.path(), open, &failure)) << failure;
  EXPECT_LT(open.main.sheets->fieldIndex("E_Kit"), 0);
}

}  // namespace
