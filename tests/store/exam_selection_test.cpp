// Choosing an exam and loading its constants and keys, on shipped databases.
#include "store/exam_selection.h"

#include <gtest/gtest.h>

#include "support/scripted_console.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

#include "store/result_tables.h"
#include "store/startup_tables.h"
#include "support/temp_folder.h"

using db::Table;
using db::Value;
using store::ExamChoice;
using store::Mode;
using testing_support::openOrFail;
using testing_support::TempFolder;

namespace {

using Row = std::vector<std::pair<std::string, Value>>;

// Entry i of this array names the field for entry i of mainAnswerKeys, so the order matters: the
// tests walk both with one index, sozel before sayisal for each letter from a to e.
const std::array<std::string, 10> kTevoKeyFields = {"sozel_a", "sayisal_a", "sozel_b", "sayisal_b",
                                                    "sozel_c", "sayisal_c", "sozel_d", "sayisal_d",
                                                    "sozel_e", "sayisal_e"};

std::string repeated(const std::string& unit, std::size_t times) {
  std::string s;
  for (std::size_t i = 0; i < times; ++i) s += unit;
  return s;
}

// An ASSERT in a helper ends only the helper, so after a refused row the calling test runs on,
// already marked as failed. The streamed field name tells which value was refused. Fields that the
// row leaves out are not set.
void addRow(Table& table, const Row& row) {
  ASSERT_TRUE(table.addNew());
  for (const auto& [field, value] : row) ASSERT_TRUE(table.set(field, value)) << field;
  ASSERT_TRUE(table.update()) << table.lastError();
}

// Tables with their fields and indexes, in stored order.
std::string schemaOf(db::Database& db) {
  // Builds one line per table: the name, then each field as name/type/size, then each index with
  // its fields in brackets. Two such texts are equal only if no table, field, size or index
  // differs, which lets a test compare the whole schema at once.
  std::ostringstream out;
  for (const std::string& table : db.tableNames()) {
    out << table << ':';
    for (const auto& f : db.fields(table)) {
      out << ' ' << f.name << '/' << static_cast<int>(f.type) << '/' << f.size;
    }
    for (const auto& i : db.indexes(table)) {
      out << " [" << i.name;
      for (const auto& k : i.fields) out << ' ' << k;
      out << ']';
    }
    out << '\n';
  }
  return out.str();
}

class ExamSelectionTest : public ::testing::Test {
 protected:
  // The start mode is switched on here so that a test can see an accepted number end it and a
  // refused one leave it.
  void SetUp() override {
    folder.shipAll();
    ASSERT_TRUE(store::openStartupTables(folder.path(), open));
    state.ilkgecis = true;
  }

  // The first gecicicevap row as another connection sees it.
  std::unique_ptr<Table> currentKeysOnDisk(const char* file) {
    // The vector keeps the connection alive after the return, because the table handed out was
    // opened from it. Each call opens the file anew, so a test reads what has reached the disk and
    // not what the handles in open still hold.
    connections.push_back(openOrFail(folder / file));
    auto t = connections.back()->openTable("gecicicevap");
    EXPECT_TRUE(t && t->moveFirst());
    return t;
  }

  // Members are destroyed in reverse order, so the connections and the open databases go before
  // the folder that holds their files.
  TempFolder folder;
  store::OpenDatabases open;
  store::WorkingState state;
  std::vector<std::unique_ptr<db::Database>> connections;
};

TEST_F(ExamSelectionTest, TevoExamLoadsConstantsKeysAndTheMirrorRow) {
  // One key is shorter than the 120 characters of a full one, to show whether loading pads it. The
  // other has a blank inside its unit, to show that inner blanks survive.
  const std::string shortKey = repeated("ABCDE", 12);  // 60 characters
  const std::string fullKey = repeated("FXA E", 24);   // 120 characters
  addRow(*open.main.constants, {{"s_no", "12"},
                                {"tarih", "12.04.2009"},
                                {"der_adi", "Işık Eğitim Merkezi"},
                                {"dy", 4},
                                {"matss", 30},
                                {"turss", 25},
                                {"cogss", 12}});
  // The empty text in sayisal_c and the missing value in sayisal_e are two different inputs that
  // must come out alike, as 120 blanks.
  addRow(*open.main.keys, {{"s_no", "12"},
                           {"sozel_a", shortKey},
                           {"sayisal_a", fullKey},
                           {"sozel_b", "B"},
                           {"sayisal_b", "BB"},
                           {"sozel_c", "C"},
                           {"sayisal_c", ""},
                           {"sozel_d", "D"},
                           {"sayisal_d", "DD"},
                           {"sozel_e", "E"}});  // sayisal_e holds no value
  // These values are planted so that the checks can tell what loading overwrites from what it
  // leaves: the score text and the course exam's number stay, the institution's name is replaced
  // and the chosen exams are cleared.
  state.topWeightedScoreText = "55";
  state.courseExamNumber = "3";
  state.mainInstitutionName = "önceki";
  state.chosenExamCount = 2;
  state.chosenExamNumbers[1] = "5";
  state.chosenExamNumbers[2] = "6";

  EXPECT_EQ(store::acceptExamNumber("12", open, state), ExamChoice::Loaded);

  EXPECT_EQ(state.mainExamNumber, "12");
  EXPECT_EQ(state.courseExamNumber, "3");
  EXPECT_FALSE(state.ilkgecis);
  EXPECT_EQ(state.mainInstitutionName, "Işık Eğitim Merkezi");
  EXPECT_EQ(state.mainExamDate, "12.04.2009");
  // matss fills slot 0, turss slot 4 and cogss slot 6, each printed with a leading blank, so 30
  // becomes " 30". A slot whose field has no number stays an empty text, not " 0".
  const std::array<std::string, 10> slots = {" 30", "", "", "", " 25", "", " 12", "", "", ""};
  EXPECT_EQ(state.legacyCountSlots, slots);
  EXPECT_EQ(state.topWeightedScoreText, "55") << "the shipped table has no OObp";
  // Only a key without any text is filled with blanks. A short one keeps its length: 60 characters
  // stay 60 and "B" stays one letter.
  const std::array<std::string, 10> keys = {shortKey, fullKey,
                                            "B",      "BB",
                                            "C",      std::string(120, ' '),
                                            "D",      "DD",
                                            "E",      std::string(120, ' ')};
  EXPECT_EQ(state.mainAnswerKeys, keys);
  EXPECT_EQ(state.mainSortChoice, "TEVO Puanı");
  EXPECT_EQ(state.courseSortChoice, "Adı Soyadı");
  EXPECT_EQ(state.chosenExamCount, 0);
  EXPECT_EQ(state.chosenExamNumbers[1], "");
  EXPECT_EQ(state.chosenExamNumbers[2], "");
  // The lookup leaves its index selected on both tables, and the two spell its name differently:
  // S_NO for the constants, S_No for the keys.
  EXPECT_EQ(open.main.constants->currentIndex(), "S_NO");
  EXPECT_EQ(open.main.keys->currentIndex(), "S_No");

  auto mirror = currentKeysOnDisk("sinav.mdb");
  // The mirror row must hold the same ten texts as the state, including the two made of 120
  // blanks.
  for (std::size_t i = 0; i < kTevoKeyFields.size(); ++i) {
    EXPECT_EQ(mirror->get(kTevoKeyFields[i]), Value(keys[i])) << kTevoKeyFields[i];
  }
  EXPECT_EQ(mirror->get("sozel_a").text().size(), 60u);
  // The other database has a gecicicevap row too, and a TEVO exam must not write to it.
  EXPECT_TRUE(currentKeysOnDisk("lum.mdb")->get("sozel_a").isNull());
}

TEST_F(ExamSelectionTest, OlderLayoutFieldsFillTheirSlotsAndAnEmptyOObpGivesZero) {
  db::Database& db = *open.main.db;
  ASSERT_TRUE(db.appendField("sabit", {"fizikss", db::FieldType::Integer, 0}));
  ASSERT_TRUE(db.appendField("sabit", {"OObp", db::FieldType::Text, 5}));
  // The table is opened again after the fields were added, since the earlier handle dates from
  // before they existed.
  open.main.constants = db.openTable("sabit");
  addRow(*open.main.constants, {{"s_no", "20"}, {"fizikss", 14}, {"OObp", "85"}});
  addRow(*open.main.constants, {{"s_no", "21"}});

  store::acceptExamNumber("20", open, state);
  EXPECT_EQ(state.legacyCountSlots[1], " 14");
  EXPECT_EQ(state.topWeightedScoreText, " 85") << "a stored text is read as a number";

  // Row 21 has neither value, and the two fields answer differently: the count slot becomes an
  // empty text, while the score becomes "0" without the leading blank that a stored number gets,
  // as in " 85".
  store::acceptExamNumber("21", open, state);
  EXPECT_EQ(state.legacyCountSlots[1], "");
  EXPECT_EQ(state.topWeightedScoreText, "0");
}

TEST_F(ExamSelectionTest, NumberWithoutRowsClearsTheKeysButKeepsThePreviousConstants) {
  // Exam 12 has a row in both tables, exam 13 only in the constants and exam 99 in neither, which
  // gives the three cases compared below.
  addRow(*open.main.constants,
         {{"s_no", "12"}, {"tarih", "12.04.2009"}, {"der_adi", "Kurum"}, {"matss", 30}});
  addRow(*open.main.keys, {{"s_no", "12"}, {"sozel_a", "ABC"}, {"sayisal_e", "EEE"}});
  addRow(*open.main.constants, {{"s_no", "13"}, {"tarih", "13.05.2009"}});
  store::acceptExamNumber("12", open, state);

  // A found row replaces every constant, also with nothing.
  store::acceptExamNumber("13", open, state);
  EXPECT_EQ(state.mainExamDate, "13.05.2009");
  EXPECT_EQ(state.mainInstitutionName, "");
  EXPECT_EQ(state.legacyCountSlots[0], "");

  // Exam 12 is loaded again so that there are constants to keep. Exam 99 then finds no row, and
  // the date and the count of exam 12 remain under the new number.
  store::acceptExamNumber("12", open, state);
  EXPECT_EQ(store::acceptExamNumber("99", open, state), ExamChoice::Loaded);
  EXPECT_EQ(state.mainExamNumber, "99");
  EXPECT_EQ(state.mainExamDate, "12.04.2009");
  EXPECT_EQ(state.legacyCountSlots[0], " 30");
  EXPECT_EQ(state.mainInstitutionName, "") << "every accepted number empties it";
  // Without a key row the keys become empty texts. The filling with blanks applies only to empty
  // fields of a row that was found.
  for (const std::string& key : state.mainAnswerKeys) EXPECT_EQ(key, "");
  auto mirror = currentKeysOnDisk("sinav.mdb");
  for (const std::string& field : kTevoKeyFields) EXPECT_EQ(mirror->get(field), Value("")) << field;
}

TEST_F(ExamSelectionTest, LumoraExamLoadsCourseValuesAndLeavesTheTevoExam) {
  addRow(*open.course.constants, {{"s_no", "3"},
                                  {"tarih", "01.03.2010"},
                                  {"der_adi", "Işık"},
                                  {"Ders1", "MATEMATİK"},
                                  {"sosss", 40},
                                  {"dy", 3}});
  // Course keys are 100 characters long, here 5 times 20, so their blank filling is 100 characters
  // and not 120. The 50 letters in sozel_c stay 50.
  const std::string key = repeated("ABCDE", 20);
  addRow(*open.course.keys,
         {{"s_no", "3"}, {"sozel_a", key}, {"sozel_b", ""}, {"sozel_c", repeated("X", 50)}});
  // A value is planted in a field that a course exam does not use. It must survive, which shows
  // that the mirror update touches only the five sozel fields.
  ASSERT_TRUE(open.course.currentKeys->moveFirst() && open.course.currentKeys->edit());
  ASSERT_TRUE(open.course.currentKeys->set("sayisal_a", "KEEP"));
  ASSERT_TRUE(open.course.currentKeys->update());
  // The mode decides which set of tables and which part of the state the number goes to, so the
  // TEVO values set below must stay, except for the institution's name, which any loaded number
  // empties first.
  state.activeMode = Mode::Lumora;
  state.mainExamNumber = "12";
  state.mainExamDate = "12.04.2009";
  state.mainInstitutionName = "Kurum";

  EXPECT_EQ(store::acceptExamNumber("3", open, state), ExamChoice::Loaded);

  EXPECT_EQ(state.courseExamNumber, "3");
  EXPECT_EQ(state.courseInstitutionName, "Işık");
  EXPECT_EQ(state.courseName, "MATEMATİK");
  EXPECT_EQ(state.courseExamDate, "01.03.2010");
  EXPECT_EQ(state.courseQuestionCount, " 40");
  const std::array<std::string, 5> keys = {key, std::string(100, ' '), repeated("X", 50),
                                           std::string(100, ' '), std::string(100, ' ')};
  EXPECT_EQ(state.courseAnswerKeys, keys);
  EXPECT_EQ(state.mainExamNumber, "12");
  EXPECT_EQ(state.mainExamDate, "12.04.2009");
  EXPECT_EQ(state.mainInstitutionName, "");
  EXPECT_EQ(state.mainSortChoice, "TEVO Puanı");
  EXPECT_EQ(state.courseSortChoice, "Adı Soyadı");

  auto mirror = currentKeysOnDisk("lum.mdb");
  const char* fields[] = {"sozel_a", "sozel_b", "sozel_c", "sozel_d", "sozel_e"};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(mirror->get(fields[i]), Value(keys[i]));
  EXPECT_EQ(mirror->get("sayisal_a"), Value("KEEP"));
  EXPECT_TRUE(currentKeysOnDisk("sinav.mdb")->get("sozel_a").isNull());
}

TEST(ExamNumberAcceptable, ComparesTheRealValueOfTheLeadingNumber) {
  // The leading number must lie from 0 to 9999, compared without rounding: 9999.5 is too large and
  // -0.5 is below zero. A text with no leading number counts as 0 and passes, and "12ab" counts as
  // 12. &H starts a hexadecimal number, so &H10 is 16 and fits.
  const std::pair<const char*, bool> cases[] = {
      {"10000", false}, {"-1", false},  {"9999", true},    {"0", true},   {"abc", true},
      {"12ab", true},   {" 7", true},   {"9999.5", false}, {"0.5", true}, {"", true},
      {"-0.5", false},  {"&H10", true}, {"&HFFFF", false}};
  for (const auto& [text, accepted] : cases) {
    EXPECT_EQ(store::examNumberAcceptable(text), accepted) << '"' << text << '"';
  }
}

TEST(BasicNumberText, PrintsALeadingBlankForNonNegativeNumbers) {
  EXPECT_EQ(store::basicNumberText(30), " 30");
  EXPECT_EQ(store::basicNumberText(0), " 0");
  EXPECT_EQ(store::basicNumberText(-2), "-2");
  // The zero before the decimal point is dropped, and a minus sign takes the place of the leading
  // blank.
  EXPECT_EQ(store::basicNumberText(0.5), " .5");
  EXPECT_EQ(store::basicNumberText(-0.25), "-.25");
}

TEST_F(ExamSelectionTest, RefusedNumberChangesNothingAndTheEmptyTextOnlyEndsTheStartMode) {
  state.mainExamNumber = "12";
  // One number is above the range, one below it and one only by its fraction. All are refused
  // before the state is touched, so even the start mode is still on afterwards.
  for (const char* text : {"10000", "-1", "9999.5"}) {
    EXPECT_EQ(store::acceptExamNumber(text, open, state), ExamChoice::Refused) << text;
  }
  EXPECT_TRUE(state.ilkgecis);
  EXPECT_EQ(state.mainExamNumber, "12");
  EXPECT_EQ(state.mainSortChoice, "");

  // The empty text passes the range check as 0 but names no exam. It gets its own outcome, which
  // ends the start mode and leaves the number, the sort choices and the mirror row alone.
  EXPECT_EQ(store::acceptExamNumber("", open, state), ExamChoice::AcceptedEmpty);
  EXPECT_FALSE(state.ilkgecis);
  EXPECT_EQ(state.mainExamNumber, "12");
  EXPECT_EQ(state.courseExamNumber, "");
  EXPECT_EQ(state.mainSortChoice, "");
  EXPECT_TRUE(currentKeysOnDisk("sinav.mdb")->get("sozel_a").isNull()) << "mirror untouched";
}

TEST_F(ExamSelectionTest, ANumberLongerThanItsColumnIsRefusedWithAWord) {
  state.mainExamNumber = "12";
  testing_support::ScriptedConsole console;
  // The leading numbers are all within the range, for example 1234 and 9, so it is the length that
  // refuses these texts: each has more than four characters.
  for (const char* text : {"01234", "1 2 3", "0012ş", "9abcde"}) {
    SCOPED_TRACE(text);
    // Cleared in each round so that the comparison proves exactly one message per refusal.
    console.messages.clear();
    EXPECT_EQ(store::acceptExamNumber(text, open, state, nullptr, &console), ExamChoice::TooLong);
    EXPECT_EQ(console.messages, std::vector<std::string>{store::kExamNumberTooLongMessage});
  }
  EXPECT_EQ(state.mainExamNumber, "12");
  EXPECT_TRUE(state.ilkgecis);
  // Four letters fit, whatever their bytes.
  EXPECT_EQ(store::acceptExamNumber("ğüşİ", open, state, nullptr, &console), ExamChoice::Loaded);
  EXPECT_EQ(state.mainExamNumber, "ğüşİ");
}

TEST_F(ExamSelectionTest, TypedTextIsTheExamNumberLetterForLetter) {
  addRow(*open.main.constants, {{"s_no", "7"}, {"tarih", "07.07.2007"}});
  addRow(*open.main.keys, {{"s_no", "7"}, {"sozel_a", "AAA"}});

  // The order of the three calls matters. A number without a row keeps the previous constants, so
  // exam 7 comes last; loaded earlier, its date would still be there when " 7" is checked.
  EXPECT_EQ(store::acceptExamNumber("12ab", open, state), ExamChoice::Loaded);
  EXPECT_EQ(state.mainExamNumber, "12ab");

  // " 7" counts as 7 in the range check, but the row is looked up by the text as typed, blank
  // included.
  EXPECT_EQ(store::acceptExamNumber(" 7", open, state), ExamChoice::Loaded);
  EXPECT_EQ(state.mainExamNumber, " 7");
  EXPECT_EQ(state.mainExamDate, "") << "the row of exam 7 is not the row of \" 7\"";
  EXPECT_EQ(state.mainAnswerKeys[0], "");

  EXPECT_EQ(store::acceptExamNumber("7", open, state), ExamChoice::Loaded);
  EXPECT_EQ(state.mainExamDate, "07.07.2007");
  EXPECT_EQ(state.mainAnswerKeys[0], "AAA");
}

TEST_F(ExamSelectionTest, ChooserListFollowsTheDateIndexAndSkipsEmptyNumbers) {
  Table& sabit = *open.course.constants;
  addRow(sabit, {{"s_no", "3"}, {"tarih", "15.03.2009"}});
  addRow(sabit, {{"s_no", "12"}, {"tarih", "01.04.2009"}});
  addRow(sabit, {{"s_no", ""}, {"tarih", "01.01.2009"}});
  addRow(sabit, {{"tarih", "02.01.2009"}});
  addRow(sabit, {{"s_no", "3"}, {"tarih", "20.01.2009"}});
  addRow(sabit, {{"s_no", "40"}});

  // The order is that of the TARIH index: the row without a date first, then 01.04.2009,
  // 15.03.2009 and 20.01.2009. The rows with an empty or missing number drop out, while exam 3 is
  // listed twice because it has two rows.
  const std::vector<std::string> expected = {"40", "12", "3", "3"};
  EXPECT_EQ(store::examNumbersInDateOrder(sabit), expected);
  EXPECT_EQ(sabit.currentIndex(), "TARIH");
  EXPECT_TRUE(store::examNumbersInDateOrder(*open.main.constants).empty());
}

TEST_F(ExamSelectionTest, NeverEvaluatedExamGetsNoResultsTable) {
  // Comparing the whole schema also catches a stray field or index in another table, which the
  // check for arv12 alone would miss.
  const std::string before = schemaOf(*open.main.db);
  ASSERT_EQ(store::acceptExamNumber("12", open, state), ExamChoice::Loaded);
  EXPECT_EQ(schemaOf(*open.main.db), before);
  EXPECT_FALSE(open.main.db->hasTable("arv12"));
}

TEST_F(ExamSelectionTest, OlderResultsTableGetsItsNumaraIndex) {
  db::TableDef older = store::mainResultTableDef("arv8");
  // An older table is imitated by taking the current definition and leaving out the one index.
  std::erase_if(older.indexes, [](const db::IndexDef& i) { return i.name == "Numara"; });
  ASSERT_TRUE(store::createTableWithIndexes(*open.main.db, older));
  // Without this check the test could pass on a table that had the index from the start.
  ASSERT_FALSE(open.main.db->hasIndex("arv8", "Numara"));

  store::acceptExamNumber("8", open, state);

  // Read through a separate connection, so the index must be in the file and not just known to the
  // handle that made it.
  auto onDisk = openOrFail(folder / "sinav.mdb");
  ASSERT_TRUE(onDisk->hasIndex("arv8", "Numara"));
  const auto indexes = onDisk->indexes("arv8");
  const auto numara = std::find_if(indexes.begin(), indexes.end(),
                                   [](const db::IndexDef& i) { return i.name == "Numara"; });
  // This has to stop the test on failure, because the iterator is dereferenced next.
  ASSERT_NE(numara, indexes.end());
  EXPECT_EQ(numara->fields, std::vector<std::string>{"E_Grno"});
}

}  // namespace
