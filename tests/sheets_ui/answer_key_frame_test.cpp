// The answer-key screens driven as the operator does, on the shipped
// databases.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/exam_choice.h"
#include "app/started_window.h"
#include "db/connection.h"
#include "kit/input_events.h"
#include "sheets/ui/sheet_screens.h"
#include "support/real_faults.h"
#include "support/table_rows.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;
using testing_support::Row;

// Holds a running main window with one exam chosen. The flag lumora decides which widget names and
// which database the helpers use. p is declared before w because the window starts in that folder,
// and it is destroyed after it.
struct KeyScreen {
  ProgramFolder p;
  StartedWindow w{p.folder};
  bool lumora;

  // The mode is switched before the exam is chosen, since each mode has its own exam number.
  explicit KeyScreen(const std::string& exam, bool course = false) : lumora(course) {
    sheets::ui::installSheetScreens(w.ana);
    if (course) w.child<QAction>("lum")->trigger();
    choose(exam);
  }
  void choose(const std::string& exam) { app_testing::chooseExam(w, exam, lumora); }
  void open() { w.child<QAction>("cevap")->trigger(); }
  QWidget* frame() const { return w.child<QWidget>(lumora ? "Frame8" : "Frame1"); }
  QLineEdit* box(int index) const {
    return w.child<QLineEdit>(("txtFields_" + std::to_string(index)).c_str());
  }
  QComboBox* booklet() const { return w.child<QComboBox>(lumora ? "Combo5" : "Combo1"); }
  void save() const { w.child<QPushButton>(lumora ? "Command18" : "Command1")->click(); }
  void exit() const { w.child<QPushButton>(lumora ? "Command19" : "Command2")->click(); }
  QStringList boxes() const {
    QStringList texts;
    // TEVO's boxes are not numbered in key order: 0 and 2 are the two halves of the sozel column,
    // so they are listed together.
    for (int i : lumora ? std::vector<int>{10, 11} : std::vector<int>{0, 2, 1, 3}) {
      texts << box(i)->text();
    }
    return texts;
  }

  std::filesystem::path file() const { return p.folder / (lumora ? "lum.mdb" : "sinav.mdb"); }
  // Opens a connection apart from the window's, which lets a test change the data behind the
  // screen.
  std::unique_ptr<db::Database> database() const { return testing_support::openOrFail(file()); }
  std::vector<Row> rows(const std::string& table) const {
    return testing_support::tableRows(file(), table);
  }
  // The exam's one cevap row.
  Row keyRow(const std::string& exam) const {
    std::vector<Row> found;
    for (Row& r : rows("cevap")) {
      if (r["s_no"].text() == exam) found.push_back(r);
    }
    // A second row for the same exam fails here as much as a missing one. The empty Row returned
    // then lets the test run on instead of indexing an empty vector.
    EXPECT_EQ(found.size(), 1u) << exam;
    return found.empty() ? Row{} : found[0];
  }
  // Adds a row without looking for an existing one. Call it before the screen is opened for that
  // exam, or keyRow() will find two.
  void storeKey(const std::string& exam, const char* column, const std::string& key) const {
    testing_support::addRow(file(), "cevap", {{"s_no", exam}, {column, key}});
  }
};

std::string blanks(std::size_t n) { return std::string(n, ' '); }

TEST(AnswerKeyFrame, WithoutAnExamNumberNothingOpens) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  sheets::ui::installSheetScreens(w.ana);
  w.child<QPushButton>("Command45")->click();  // the chooser left without a number
  // A leftover text makes it visible that the menu command clears the status line even though no
  // screen opens.
  w.ana.setStatus("eski");
  w.child<QAction>("cevap")->trigger();
  EXPECT_EQ(w.ana.status(), "");
  EXPECT_FALSE(w.child<QWidget>("Frame1")->isVisible());
  EXPECT_FALSE(w.ana.menusLocked());
}

// Null and spaces mean different things in a key column: null is a booklet never saved, 120 spaces
// is one saved with all its questions left empty.
TEST(AnswerKeyFrame, ANewExamGetsARowAndEmptyBoxesSaveAsCancelledQuestions) {
  KeyScreen k("12");
  k.open();
  EXPECT_TRUE(k.frame()->isVisible());
  EXPECT_EQ(k.frame()->pos(), QPoint(0, 56));
  EXPECT_TRUE(k.w.ana.menusLocked());
  auto row = k.keyRow("12");
  for (const auto& [field, value] : row) {
    if (field != "s_no") {
      EXPECT_TRUE(value.isNull()) << field;
    }
  }
  EXPECT_EQ(k.booklet()->currentText(), QStringLiteral("A"));
  EXPECT_EQ(k.boxes(), QStringList(4, QString()));

  k.save();
  row = k.keyRow("12");
  EXPECT_EQ(row["sozel_a"].text(), blanks(120));
  EXPECT_EQ(row["sayisal_a"].text(), blanks(120));
  // Saving writes the columns of the shown booklet only, so B is still null.
  EXPECT_TRUE(row["sozel_b"].isNull());
  EXPECT_TRUE(k.w.dialogs.messages.empty());
}

// Each half is padded to 60 before the two are joined. The single "e" typed in box 2 therefore
// lands at index 60, as question 61, and not right after ABCDE.
TEST(AnswerKeyFrame, TheWorkedExampleOfBookletC) {
  KeyScreen k("12");
  k.open();
  k.booklet()->setCurrentIndex(2);
  app_testing::typeText(k.box(0), QStringLiteral("abcde"));
  app_testing::typeText(k.box(2), QStringLiteral("e"));
  k.save();

  const std::string section1 = "ABCDE" + blanks(55) + "E" + blanks(59);
  auto row = k.keyRow("12");
  EXPECT_EQ(row["sozel_c"].text(), section1);
  EXPECT_EQ(row["sayisal_c"].text(), blanks(120));
  EXPECT_TRUE(row["sozel_a"].isNull());
  // Saving a TEVO key also updates the single row of gecicicevap, a second copy of the same
  // columns.
  const auto copy = k.rows("gecicicevap");
  ASSERT_EQ(copy.size(), 1u);
  EXPECT_EQ(copy[0].at("sozel_c").text(), section1);
  EXPECT_EQ(copy[0].at("sayisal_c").text(), blanks(120));
  // The boxes keep the text as typed, not padded.
  EXPECT_EQ(k.box(0)->text(), QStringLiteral("ABCDE"));
  EXPECT_TRUE(k.frame()->isVisible());
  EXPECT_TRUE(k.w.dialogs.messages.empty());
}

TEST(AnswerKeyFrame, LumoraStoresItsOneSectionAndLeavesGecicicevapAlone) {
  KeyScreen k("7", true);
  const auto before = k.rows("gecicicevap");
  k.open();
  ASSERT_TRUE(k.frame()->isVisible());
  app_testing::typeText(k.box(10), QString(37, QLatin1Char('b')));
  k.save();
  // Lumora's section is 100 questions long: 37 typed answers and 63 spaces.
  EXPECT_EQ(k.keyRow("7")["sozel_a"].text(), std::string(37, 'B') + blanks(63));
  EXPECT_EQ(k.rows("gecicicevap"), before);
  EXPECT_FALSE(k.w.child<QWidget>("Frame1")->isVisible());
}

// Keys are read from the table at each change of booklet, and nothing is saved or asked on the
// way, so the typed X is lost both times.
TEST(AnswerKeyFrame, ChangingTheBookletDropsUnsavedTyping) {
  KeyScreen k("12");
  k.storeKey("12", "sozel_b", "BBB");
  k.open();
  k.booklet()->setCurrentIndex(1);
  EXPECT_EQ(k.box(0)->text(), QStringLiteral("BBB"));
  app_testing::typeText(k.box(0), QStringLiteral("X"));
  k.booklet()->setCurrentIndex(3);
  EXPECT_EQ(k.boxes(), QStringList(4, QString()));
  EXPECT_EQ(k.keyRow("12")["sozel_b"].text(), "BBB");
  // Choosing the shown booklet again reloads it as well.
  k.booklet()->setCurrentIndex(1);
  app_testing::typeText(k.box(0), QStringLiteral("X"));
  // Setting the index a combo box already has emits no change signal. The test therefore sends
  // activated itself, which Qt emits when a user picks an entry, even the same one.
  emit k.booklet()->activated(1);
  EXPECT_EQ(k.box(0)->text(), QStringLiteral("BBB"));
}

// The cut comes after 60 characters: a key of 70 fills box 0 and leaves 10 for box 2. Box 1
// belongs to another column and stays empty.
TEST(AnswerKeyFrame, AStoredKeyIsSlicedIntoItsBoxes) {
  const std::string seventy = std::string(60, 'A') + std::string(10, 'B');
  KeyScreen k("12");
  k.storeKey("12", "sozel_a", seventy);
  k.open();
  EXPECT_EQ(k.box(0)->text(), QString(60, QLatin1Char('A')));
  EXPECT_EQ(k.box(2)->text(), QString(10, QLatin1Char('B')));
  EXPECT_EQ(k.box(1)->text(), QString());
}

TEST(AnswerKeyFrame, TypingIsUpperCasedAndEscEndsTheProgram) {
  KeyScreen k("12");
  k.open();
  app_testing::typeText(k.box(1), QStringLiteral("fgxiı"));
  // Upper-casing follows Turkish rules: i becomes İ and ı becomes I. A plain conversion would turn
  // both into I.
  EXPECT_EQ(k.box(1)->text(), QStringLiteral("FGXİI"));
  // MaxLength bounds what is typed.
  app_testing::typeText(k.box(3), QString(70, QLatin1Char('a')));
  EXPECT_EQ(k.box(3)->text().size(), 60);
  EXPECT_EQ(k.w.ended, 0);
  app_testing::keyClick(k.box(1), Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(k.w.ended, 1);
}

// Leaving the screen drops unsaved typing without a question. The next opening starts at booklet A
// again, although the screen was left on E.
TEST(AnswerKeyFrame, ExitHidesAndUnlocksAndTheNextOpeningShowsTheNewExam) {
  KeyScreen k("12");
  k.storeKey("13", "sozel_a", "DDDD");
  k.open();
  k.booklet()->setCurrentIndex(4);
  app_testing::typeText(k.box(0), QStringLiteral("E"));
  k.exit();
  EXPECT_FALSE(k.frame()->isVisible());
  EXPECT_FALSE(k.w.ana.menusLocked());
  EXPECT_TRUE(k.keyRow("12")["sozel_e"].isNull());

  k.choose("13");
  k.open();
  EXPECT_EQ(k.booklet()->currentText(), QStringLiteral("A"));
  EXPECT_EQ(k.box(0)->text(), QStringLiteral("DDDD"));
}

TEST(AnswerKeyFrame, ExamNumbersWithQuotesAndBracketsFindTheirOwnRow) {
  KeyScreen k("1'2");
  // Exam 12 is what "1'2" would become if its quote were dropped, so its key must come through
  // unchanged.
  k.storeKey("12", "sozel_a", "KEEP");
  for (const std::string exam : {"1'2", "1\"2", "[1]"}) {
    SCOPED_TRACE(exam);
    k.choose(exam);
    k.open();
    app_testing::typeText(k.box(0), QStringLiteral("A"));
    k.save();
    k.exit();
    k.open();  // found again, not created a second time
    // Reopening shows the stored text, so the box now holds the padding up to 60 that it did not
    // show while typing.
    EXPECT_EQ(k.box(0)->text(), QStringLiteral("A") + QString(59, QLatin1Char(' ')));
    k.exit();
    EXPECT_EQ(k.keyRow(exam)["sozel_a"].text(), "A" + blanks(119));
  }
  EXPECT_EQ(k.keyRow("12")["sozel_a"].text(), "KEEP");
  // One row for each of the three exams in the loop plus the one for 12; a failed lookup on
  // reopening would have added more.
  EXPECT_EQ(k.rows("cevap").size(), 4u);
}

// The row is only created when the screen opens or a save finds it could not be created then. A
// row that vanishes later is not put back, and no message appears.
TEST(AnswerKeyFrame, ARowDeletedBehindTheScreenStoresNothing) {
  KeyScreen k("12");
  k.open();
  {
    // The block ends the second connection before the screen saves, so the deletion is all the
    // screen meets.
    auto db = k.database();
    auto t = db->openTable("cevap");
    ASSERT_TRUE(t->moveFirst());
    ASSERT_TRUE(t->remove());
  }
  app_testing::typeText(k.box(0), QStringLiteral("ABC"));
  k.save();
  // With no row to read from, changing the booklet leaves the typed text in the boxes.
  k.booklet()->setCurrentIndex(1);
  EXPECT_TRUE(k.rows("cevap").empty());
  EXPECT_EQ(k.box(0)->text(), QStringLiteral("ABC"));
  EXPECT_TRUE(k.w.dialogs.messages.empty());
}

TEST(AnswerKeyFrame, ASaveTheDatabaseRefusesIsReportedAndTheBoxesStay) {
  KeyScreen k("12");
  k.open();
  app_testing::typeText(k.box(0), QStringLiteral("ABC"));
  {
    const testing_support::HeldLock lock(k.p.folder / "sinav.mdb",
                                         testing_support::HeldLock::Kind::Write);
    ASSERT_TRUE(lock.held());
    // The key is refused as a whole and the typing stays, so the same Kaydet can be repeated once
    // the lock is gone.
    k.save();
  }
  EXPECT_EQ(
      k.w.dialogs.messages,
      std::vector<std::string>{
          "Cevap anahtarı kaydedilemedi: veritabanı başka bir program tarafından kullanılıyor."});
  EXPECT_TRUE(k.keyRow("12")["sozel_a"].isNull());
  EXPECT_EQ(k.box(0)->text(), QStringLiteral("ABC"));
  EXPECT_TRUE(k.frame()->isVisible());
  // A successful save afterwards stays silent.
  k.save();
  EXPECT_EQ(k.w.dialogs.messages.size(), 1u);
  EXPECT_EQ(k.keyRow("12")["sozel_a"].text(), "ABC" + blanks(117));
}

// The key goes to cevap first and its copy to gecicicevap second. A failure of the copy does not
// undo the key, and the message has to tell the two apart.
TEST(AnswerKeyFrame, ACopyGecicicevapRefusesIsReportedAfterTheKeyWasStored) {
  KeyScreen k("12");
  k.open();
  app_testing::typeText(k.box(0), QStringLiteral("ABC"));
  // The engine refuses every change of the report card's table.
  {
    auto db = k.database();
    // RAISE(ABORT) makes every UPDATE that reaches a row of gecicicevap fail, while cevap stays
    // writable.
    ASSERT_TRUE(db->connection().exec(
        "CREATE TRIGGER refuse BEFORE UPDATE ON gecicicevap BEGIN SELECT RAISE(ABORT, 'no'); END"));
  }
  const auto copy = k.rows("gecicicevap");
  k.save();
  EXPECT_EQ(k.w.dialogs.messages,
            std::vector<std::string>{"Cevap anahtarı kaydedildi, ancak karnelerin okuduğu "
                                     "kopyası (gecicicevap) yazılamadı: veritabanı beklenmeyen "
                                     "bir hata bildirdi."});
  EXPECT_EQ(k.keyRow("12")["sozel_a"].text(), "ABC" + blanks(117));
  EXPECT_EQ(k.rows("gecicicevap"), copy);
  EXPECT_TRUE(k.frame()->isVisible());

  // Without its row the table is simply not written.
  {
    auto db = k.database();
    // The trigger covers updates only, so this deletion passes. Afterwards an update finds no row,
    // the trigger does not fire, and the save adds no second message.
    ASSERT_TRUE(db->connection().exec("DELETE FROM gecicicevap"));
  }
  k.save();
  EXPECT_EQ(k.w.dialogs.messages.size(), 1u);
  EXPECT_TRUE(k.rows("gecicicevap").empty());
}

// Opening has to insert the exam's row, which the lock prevents. The screen still appears, so the
// operator can try again with Kaydet.
TEST(AnswerKeyFrame, ARowThatCannotBeCreatedIsReported) {
  KeyScreen k("12");
  {
    const testing_support::HeldLock lock(k.p.folder / "sinav.mdb",
                                         testing_support::HeldLock::Kind::Write);
    ASSERT_TRUE(lock.held());
    k.open();
  }
  EXPECT_EQ(k.w.dialogs.messages,
            std::vector<std::string>{"Bu sınavın cevap anahtarı kaydı oluşturulamadı: veritabanı "
                                     "başka bir program tarafından kullanılıyor."});
  EXPECT_TRUE(k.rows("cevap").empty());
  EXPECT_TRUE(k.frame()->isVisible());
}

// Exam 12's key was on screen before. If it stayed there when 13's row could not be created, a
// later save could store it under the wrong exam.
TEST(AnswerKeyFrame, WithoutItsRowTheScreenShowsNoOtherExamsKeysAndKaydetTriesAgain) {
  KeyScreen k("12");
  k.storeKey("12", "sozel_a", "ESKİ");
  k.open();
  ASSERT_EQ(k.box(0)->text(), QStringLiteral("ESKİ"));
  k.exit();
  k.choose("13");
  const std::string notCreated =
      "Bu sınavın cevap anahtarı kaydı oluşturulamadı: veritabanı başka bir program tarafından "
      "kullanılıyor.";
  {
    const testing_support::HeldLock lock(k.p.folder / "sinav.mdb",
                                         testing_support::HeldLock::Kind::Write);
    ASSERT_TRUE(lock.held());
    k.open();
    EXPECT_EQ(k.boxes(), QStringList(4, QString()));
    app_testing::typeText(k.box(0), QStringLiteral("B"));
    // Opening has already reported the failure; clearing it leaves only the message that the save
    // gives.
    k.w.dialogs.messages.clear();
    k.save();
    EXPECT_EQ(k.w.dialogs.messages, std::vector<std::string>{notCreated});
  }
  EXPECT_EQ(k.rows("cevap").size(), 1u);
  // With the lock released, this save first creates the missing row and then stores the "B" that
  // was kept in the box through the failed try.
  k.save();
  EXPECT_EQ(k.keyRow("13")["sozel_a"].text(), "B" + blanks(119));
  EXPECT_EQ(k.keyRow("12")["sozel_a"].text(), "ESKİ");
}

// The screen remembers which exam its boxes belong to. If that is no longer the current one, the
// save stores nothing and loads the current exam's key instead.
TEST(AnswerKeyFrame, KaydetNeverStoresTheKeysOfAnotherExamThanTheCurrentOne) {
  KeyScreen k("12");
  k.storeKey("13", "sozel_a", "ONÜÇ");
  k.open();
  app_testing::typeText(k.box(0), QStringLiteral("A"));
  // The current exam changed behind the screen.
  k.w.ana.state().mainExamNumber = "13";
  k.save();
  EXPECT_EQ(k.w.dialogs.messages,
            std::vector<std::string>{"Ekran başka bir sınavın cevap anahtarını gösteriyordu; "
                                     "hiçbir şey kaydedilmedi. Şimdi geçerli sınavın cevap "
                                     "anahtarı gösteriliyor."});
  EXPECT_EQ(k.box(0)->text(), QStringLiteral("ONÜÇ"));
  EXPECT_EQ(k.keyRow("13")["sozel_a"].text(), "ONÜÇ");
  // The "A" typed for exam 12 is dropped, not stored late under its own number.
  EXPECT_TRUE(k.keyRow("12")["sozel_a"].isNull());
}

}  // namespace
