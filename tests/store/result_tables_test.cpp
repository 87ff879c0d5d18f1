// The tables the program creates, checked field by field and index by index.
#include <gtest/gtest.h>

#include <sstream>

#include "db/table.h"
#include "store/legacy_tables.h"
#include "store/result_tables.h"
#include "support/scripted_console.h"
#include "support/temp_folder.h"

using db::Database;
using db::FieldType;
using testing_support::TempFolder;

namespace {

// "name:T20" for Text(20), "name:S" for Single.
std::string describeFields(Database& db, const std::string& table) {
  // Fields come out in the order the database returns them, so comparing the text checks order as
  // well as name, type and size. Each entry ends in a blank, the last one too, and the expected
  // strings must match that.
  std::ostringstream out;
  for (const auto& f : db.fields(table)) {
    out << f.name << ':';
    if (f.type == FieldType::Text) {
      out << 'T' << f.size;
    } else if (f.type == FieldType::Single) {
      out << 'S';
    } else {
      // A type other than Text and Single becomes '?', which no expected string here contains, so
      // a wrong type fails the comparison.
      out << '?';
    }
    out << ' ';
  }
  return out.str();
}

// Lists the indexes in database order, with the fields of a joint index parted by commas: an index
// on E_Grno and then der_sos gives "GrupSos(E_Grno,der_sos) ". The order inside the brackets
// matters, as it is the sort order of the index.
std::string describeIndexes(Database& db, const std::string& table) {
  std::ostringstream out;
  for (const auto& i : db.indexes(table)) {
    out << i.name << '(';
    for (std::size_t k = 0; k < i.fields.size(); ++k) out << (k ? "," : "") << i.fields[k];
    out << ") ";
  }
  return out.str();
}

// Builds the describeFields form for a run of Single fields: {"tt"} gives "tt:S ". The closing
// blank lets runs be added together without a separator.
std::string singles(std::initializer_list<const char*> names) {
  std::string s;
  for (const char* n : names) s += std::string(n) + ":S ";
  return s;
}

// Each subject stands for three Single fields in the order D, Y, N: "TUR" gives "E_TURD:S E_TURY:S
// E_TURN:S ".
std::string triples(std::initializer_list<const char*> subjects) {
  std::string s;
  for (const char* subject : subjects) {
    for (const char* part : {"D", "Y", "N"}) s += std::string("E_") + subject + part + ":S ";
  }
  return s;
}

// Googletest builds a new fixture for each test, so every test starts with an empty database of
// its own. folder must stay declared before db: the database path is made from it, and members are
// destroyed in reverse order, so the database goes before its folder does.
class ResultTablesTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::unique_ptr<Database> db = Database::create(folder / "r.mdb");
};

// The count adds up as 3 leading fields, 13 singles, 12 subjects of 3, 5 more singles and 5
// closing fields: 3 + 13 + 36 + 5 + 5 = 62. The upgrade test below relies on E_Kit and E_KitFen
// being the last two and on Numara being the last index.
TEST_F(ResultTablesTest, MainResultTableHasItsSixtyTwoFieldsAndTenIndexes) {
  ASSERT_TRUE(store::createMainResultTable(*db, "arv12"));
  const std::string expected =
      "s_no:T4 E_Adi:T20 E_Grno:T11 " +
      singles({"E_GYD", "E_GYY", "E_GYN", "E_GKD", "E_GKY", "E_GKN", "E_EBD", "E_EBY", "E_EBN",
               "E_GYPUAN", "E_GKPUAN", "E_EBPUAN", "E_TVPUAN"}) +
      triples(
          {"TUR", "MAT", "ITA", "COG", "TKU", "TYU", "GEL", "OGR", "REH", "PRO", "OGY", "OLC"}) +
      singles({"E_ASP", "der_GYE", "der_GKU", "der_EBI", "der_TEV"}) +
      "E_CEVFEN:T120 E_CEVSOS:T120 tt:S E_Kit:T1 E_KitFen:T1 ";
  EXPECT_EQ(describeFields(*db, "arv12"), expected);
  EXPECT_EQ(db->fields("arv12").size(), 62u);
  EXPECT_EQ(describeIndexes(*db, "arv12"),
            "E_Adi(E_Adi) E_GYPUAN(E_GYPUAN) E_GKPUAN(E_GKPUAN) E_EBPUAN(E_EBPUAN) "
            "E_TVPUAN(E_TVPUAN) der_GYE(der_GYE) der_GKU(der_GKU) der_EBI(der_EBI) "
            "der_TEV(der_TEV) Numara(E_Grno) ");
}

// Here the sum is 5 + 9 + 8 * 3 + 6 + 2 + 7 = 53. E_Grno is three characters wide, against eleven
// in the main table, and the answer fields hold 100 instead of 120.
TEST_F(ResultTablesTest, CourseResultTableHasItsFiftyThreeFieldsAndFiveIndexes) {
  ASSERT_TRUE(store::createCourseResultTable(*db, "arv3"));
  const std::string expected =
      "s_no:T4 E_Adi:T20 E_Grno:T3 E_DERNO:T5 E_KT:T1 " +
      singles(
          {"E_FD", "E_FY", "E_FN", "E_SD", "E_SY", "E_SN", "E_FENPUAN", "E_SOSPUAN", "E_EAPUAN"}) +
      triples({"MAT", "FIZ", "KIM", "BIY", "TUR", "TAR", "COG", "FEL"}) +
      singles({"der_fen", "der_sos", "der_ea", "gder_fen", "gder_sos", "gder_ea"}) +
      "E_CEVFEN:T100 E_CEVSOS:T100 " +
      singles({"tt", "E_FENALAN", "E_SOSALAN", "E_EAALAN", "E_FENAD", "E_SOSAD", "E_EAAD"});
  EXPECT_EQ(describeFields(*db, "arv3"), expected);
  EXPECT_EQ(db->fields("arv3").size(), 53u);
  EXPECT_EQ(describeIndexes(*db, "arv3"),
            "E_Adi(E_Adi) E_SOSPUAN(E_SOSPUAN) E_DERNO(E_DERNO) der_sos(der_sos) "
            "GrupSos(E_Grno,der_sos) ");
}

TEST_F(ResultTablesTest, StudentTableIsCreatedOnceAndEmpty) {
  ASSERT_TRUE(store::createStudentTable(*db));
  EXPECT_EQ(describeFields(*db, "Ogrenci"), "s_no:T4 E_Adi:T20 E_Grno:T3 E_DERNO:T5 ");
  EXPECT_EQ(describeIndexes(*db, "Ogrenci"),
            "E_DERNO(E_DERNO) E_Adi(E_Adi) E_Grno(E_Grno,E_DERNO) ");
  EXPECT_EQ(db->openTable("Ogrenci")->recordCount(), 0);
  // The second call must report false, and the index count is read again to show that it added
  // none.
  EXPECT_FALSE(store::createStudentTable(*db)) << "it exists";
  EXPECT_EQ(db->indexes("Ogrenci").size(), 3u);
}

// The layout spells the fields E_KT and E_CEVSOS and the table arv1, while the writes use other
// spellings. Case is ignored in names only; the stored "AbC" must come back unchanged.
TEST_F(ResultTablesTest, NamesThatDifferOnlyInCaseDenoteOneField) {
  ASSERT_TRUE(store::createCourseResultTable(*db, "arv1"));
  auto t = db->openTable("ARV1");
  ASSERT_TRUE(t->addNew());
  ASSERT_TRUE(t->set("E_Kt", "B"));
  ASSERT_TRUE(t->set("E_CevSos", "AbC"));
  ASSERT_TRUE(t->update());
  // Moving to the first record makes the reads independent of where update() leaves the position.
  t->moveFirst();
  EXPECT_EQ(t->get("E_KT").text(), "B");
  EXPECT_EQ(t->get("E_CEVSOS").text(), "AbC");
}

// Both tables carry an index called E_Adi. Dropping arv1 must take its own index along and leave
// the one of arv2, so a lookup needs the table as well as the index name.
TEST_F(ResultTablesTest, EachResultsTableOwnsItsIndexNames) {
  ASSERT_TRUE(store::createMainResultTable(*db, "arv1"));
  ASSERT_TRUE(store::createMainResultTable(*db, "arv2"));
  EXPECT_TRUE(db->hasIndex("arv1", "E_Adi"));
  EXPECT_TRUE(db->hasIndex("arv2", "e_adi"));
  ASSERT_TRUE(db->dropTable("arv1"));
  EXPECT_FALSE(db->hasIndex("arv1", "E_Adi"));
  EXPECT_TRUE(db->hasIndex("arv2", "E_Adi"));
  EXPECT_FALSE(db->hasIndex("arv2", "E_SOSPUAN")) << "a Lumora index is not told apart wrongly";
}

TEST_F(ResultTablesTest, ExamNumbersWithQuotesAndBracketsNameTablesSafely) {
  ASSERT_TRUE(store::createMainResultTable(*db, "arv12"));
  for (const std::string number : {"1\"; DROP TABLE arv12; --", "[7]", "a'b", "x]\"y"}) {
    const std::string name = store::resultTableName(number);
    ASSERT_TRUE(store::createMainResultTable(*db, name)) << number;
    auto t = db->openTable(name);
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->setIndex("Numara"));
    EXPECT_TRUE(t->addNew());
    // s_no is four characters wide, so longer numbers are cut to fit; the first one is stored as
    // its first four characters.
    EXPECT_TRUE(t->set("s_no", number.substr(0, 4)));
    EXPECT_TRUE(t->update());
    EXPECT_EQ(t->recordCount(), 1);
    ASSERT_TRUE(db->dropTable(name)) << number;
    EXPECT_FALSE(db->hasTable(name));
  }
  // After all four rounds arv12 must be the one table left, with its ten indexes, which shows that
  // quotes and brackets were taken as part of a name and not as the end of it.
  EXPECT_EQ(db->tableNames(), std::vector<std::string>{"arv12"});
  EXPECT_EQ(db->indexes("arv12").size(), 10u);
}

// The second call asks for the main layout, with 62 fields and 10 indexes, under a name that
// differs only in case. Finding 53 and 5 afterwards shows that the course table was neither
// replaced nor extended.
TEST_F(ResultTablesTest, CreatingAnExistingTableFailsAndChangesNothing) {
  ASSERT_TRUE(store::createCourseResultTable(*db, "arv5"));
  EXPECT_FALSE(store::createMainResultTable(*db, "ARV5"));
  EXPECT_EQ(db->fields("arv5").size(), 53u);
  EXPECT_EQ(db->indexes("arv5").size(), 5u);
}

TEST_F(ResultTablesTest, AFailingIndexStepKeepsTheTableAndTheIndexesBeforeIt) {
  auto def = store::courseResultTableDef("arv9");
  // The broken index goes third. The two before it are built, it fails on its unknown field, and
  // the remaining three are not tried. Nothing is rolled back, so false from
  // createTableWithIndexes can leave a table behind.
  def.indexes.insert(def.indexes.begin() + 2, {"broken", {"no_such_field"}});
  EXPECT_FALSE(store::createTableWithIndexes(*db, def));
  EXPECT_EQ(db->fields("arv9").size(), 53u);
  EXPECT_EQ(describeIndexes(*db, "arv9"), "E_Adi(E_Adi) E_SOSPUAN(E_SOSPUAN) ");
}

TEST_F(ResultTablesTest, UpgradesApplyOnceAndLeaveMissingTablesAlone) {
  db::TableDef old = store::mainResultTableDef("arv4");
  // The cut leaves positions 0 to 59, so the upgrade must append E_Kit at 60 and E_KitFen at 61 to
  // reach the layout of a new table.
  old.fields.resize(60);   // an older table without E_Kit and E_KitFen
  old.indexes.pop_back();  // and without Numara
  ASSERT_TRUE(store::createTableWithIndexes(*db, old));
  {
    auto t = db->openTable("arv4");
    EXPECT_TRUE(t->addNew());
    EXPECT_TRUE(t->set("E_Adi", "eski"));
    EXPECT_TRUE(t->update());
  }
  // The second round meets a table that is already up to date and must add nothing, since the
  // counts below are still 62 and 10.
  for (int round = 0; round < 2; ++round) {
    store::ensureResultBookletFields(*db, "arv4");
    store::ensureNumaraIndex(*db, "arv4");
  }
  const auto fields = db->fields("arv4");
  ASSERT_EQ(fields.size(), 62u);
  EXPECT_EQ(fields[60].name, "E_Kit");
  EXPECT_EQ(fields[61].name, "E_KitFen");
  EXPECT_EQ(fields[61].size, 1);
  EXPECT_EQ(db->indexes("arv4").back().name, "Numara");
  EXPECT_EQ(db->indexes("arv4").size(), 10u);
  // The record written before the upgrade has no value for the new fields, so they read as null
  // and not as empty text.
  EXPECT_TRUE(db->openTable("arv4")->get("E_Kit").isNull());
  EXPECT_TRUE(db->openTable("arv4")->get("E_KitFen").isNull());

  // A table of the layout before the second booklet gains it alone.
  db::TableDef withKit = store::mainResultTableDef("arv5");
  withKit.fields.pop_back();
  ASSERT_TRUE(store::createTableWithIndexes(*db, withKit));
  store::ensureResultBookletFields(*db, "arv5");
  EXPECT_EQ(describeFields(*db, "arv5"), describeFields(*db, "arv4"));

  // An upgrade of a table that does not exist must do nothing, and above all must not create it.
  store::ensureResultBookletFields(*db, "arv_missing");
  store::ensureNumaraIndex(*db, "arv_missing");
  EXPECT_FALSE(db->hasTable("arv_missing"));
}

// Positions count from 0, so 89 is the last field and 19 the last index. The spot checks catch a
// field inserted or lost earlier in the list, which would shift those after it.
TEST_F(ResultTablesTest, FourSubjectLayoutHasNinetyFieldsAndTwentyIndexes) {
  ASSERT_TRUE(store::createFourSubjectResultTable(*db, "dort"));
  const auto fields = db->fields("dort");
  ASSERT_EQ(fields.size(), 90u);
  EXPECT_EQ(fields[17].name, "E_FENPUAN");
  EXPECT_EQ(fields[32].name, "E_CEVFEN");
  EXPECT_EQ(fields[32].size, 30);
  EXPECT_EQ(fields[51].name, "fen1d");
  EXPECT_EQ(fields[86].name, "sos3n");
  EXPECT_EQ(fields[89].name, "GrupAdi");
  EXPECT_EQ(fields[89].size, 50);
  const auto indexes = db->indexes("dort");
  ASSERT_EQ(indexes.size(), 20u);
  EXPECT_EQ(indexes[12].name, "GrupFen");
  EXPECT_EQ(indexes[12].fields, (std::vector<std::string>{"E_Grno", "der_fen"}));
  EXPECT_EQ(indexes[19].name, "E_Top_Gr_Der");
  EXPECT_EQ(indexes[19].fields, (std::vector<std::string>{"E_Grno", "E_Top_Der"}));
  EXPECT_FALSE(store::createFourSubjectResultTable(*db, "dort"));
}

TEST_F(ResultTablesTest, SubjectDetailFieldsSkipWhatTheTableHas) {
  ASSERT_EQ(store::subjectDetailFields().size(), 107u);
  ASSERT_TRUE(store::createFourSubjectResultTable(*db, "dort"));
  store::addSubjectDetailFields(*db, "dort");
  // Of the 107 detail fields 107 - 22 = 85 are new, which gives 90 + 85 = 175. A second call finds
  // them all present and leaves 175.
  EXPECT_EQ(db->fields("dort").size(), 90u + 85u) << "22 of the 107 exist there already";
  store::addSubjectDetailFields(*db, "dort");
  EXPECT_EQ(db->fields("dort").size(), 175u);
  store::addSubjectDetailFields(*db, "missing");
  EXPECT_FALSE(db->hasTable("missing"));
}

// Commands match only in capitals: "append" and "Delete" are ignored without a message, and so is
// deleting an unknown field. The count therefore goes 4, 5, stays 5, and ends at 4. A null table
// reference is the one case here that reaches the console.
TEST_F(ResultTablesTest, AppendDeleteFieldFollowsItsCommandExactly) {
  testing_support::ScriptedConsole console;
  ASSERT_TRUE(store::createStudentTable(*db));
  store::TableRef ref{db.get(), "Ogrenci"};
  store::appendDeleteField(&ref, "APPEND", "ekstra", db::kTypeCodeText, 7, console);
  ASSERT_EQ(db->fields("Ogrenci").size(), 5u);
  EXPECT_EQ(db->fields("Ogrenci").back().size, 7);
  store::appendDeleteField(&ref, "append", "ikinci", db::kTypeCodeSingle, 0, console);
  store::appendDeleteField(&ref, "Delete", "ekstra", 0, 0, console);
  store::appendDeleteField(&ref, "DELETE", "nothere", 0, 0, console);
  EXPECT_EQ(db->fields("Ogrenci").size(), 5u);
  store::appendDeleteField(&ref, "DELETE", "ekstra", 0, 0, console);
  EXPECT_EQ(db->fields("Ogrenci").size(), 4u);
  EXPECT_TRUE(console.messages.empty());
  store::appendDeleteField(nullptr, "APPEND", "x", db::kTypeCodeText, 1, console);
  EXPECT_EQ(console.messages,
            std::vector<std::string>{"TableDef not Updatable! Unable to complete task."});
}

TEST(ShippedDatabases, HoldEveryTableTheProgramOpens) {
  TempFolder folder;
  folder.shipAll();
  const std::vector<std::string> common = {"sabit",   "cevap",    "gecicicevap", "ARGECICI",
                                           "Frekans", "Frekans1", "arvgenel"};
  auto sinav = testing_support::openOrFail(folder / "sinav.mdb");
  auto lum = testing_support::openOrFail(folder / "lum.mdb");
  for (const auto& t : common) {
    EXPECT_TRUE(sinav->hasTable(t)) << t;
    EXPECT_TRUE(lum->hasTable(t)) << t;
  }
  EXPECT_TRUE(sinav->hasTable("gruplar"));
  EXPECT_TRUE(lum->hasTable("Ogrenci"));
  // This table must ship with exactly one record; being there is not enough.
  EXPECT_EQ(sinav->openTable("gecicicevap")->recordCount(), 1);
  EXPECT_EQ(lum->openTable("gecicicevap")->recordCount(), 1);
  EXPECT_TRUE(sinav->hasIndex("sabit", "TARIH"));
  EXPECT_TRUE(sinav->hasIndex("cevap", "S_NO"));
  auto gecici = testing_support::openOrFail(folder / "gecici.mdb");
  EXPECT_TRUE(gecici->hasTable("ARGECICI"));
  EXPECT_TRUE(gecici->hasTable("Cevap"));
}

// The test above works on copies in a temporary folder, this one on the program folder itself.
// ARGECICI serves as the probe because all three databases hold it.
TEST(ShippedDatabases, TheBuiltProgramFolderHoldsThem) {
  for (const char* name : {"sinav.mdb", "lum.mdb", "gecici.mdb"}) {
    const auto file = std::filesystem::path(SINAV_PROGRAM_DIR) / name;
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    auto db = testing_support::openOrFail(file);
    EXPECT_TRUE(db->hasTable("ARGECICI")) << name;
  }
}

}  // namespace
