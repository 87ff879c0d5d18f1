// Storing the shown sheet as an answer key of the current exam.
#include "sheets/sheet_as_key.h"

#include <gtest/gtest.h>

#include "sheets/review_fixture.h"

namespace {

using sheets_testing::lumoraLine;
using sheets_testing::Review;
using sheets_testing::tevoLine;
using store::Mode;
using store::RecordMove;

// Adds to the review the two places a key is stored in: cevap, searched by exam number, and
// gecicicevap, the copy for the current exam. Both are opened from `db`, which the base class has
// set up before these members are initialised.
struct KeyStore : Review {
  std::unique_ptr<db::Table> keys = db->openDynaset("cevap");
  std::unique_ptr<db::Table> currentKeys = db->openTable("gecicicevap");

  KeyStore(Mode m, const std::vector<std::string>& lines) : Review(m, lines) {
    // Without an exam number nothing is stored and the operator is told so.
    state.examNumber(m) = "7";
  }
  void store() { sheets::storeSheetAsKey(review, state, console, keys.get(), currentKeys.get()); }
  std::string key(const char* column) {
    // "-" means that the exam has no row; an empty string, that its row has nothing in the column.
    if (!keys->findFirst({{"s_no", db::Criterion::Op::Equal, db::Value("7")}})) return "-";
    return keys->get(column).text();
  }
  void addKeyRow(const char* column, const std::string& value) {
    ASSERT_TRUE(keys->addNew());
    ASSERT_TRUE(keys->set("s_no", db::Value("7")));
    ASSERT_TRUE(keys->set(column, db::Value(value)));
    ASSERT_TRUE(keys->update());
  }
};

TEST(SheetAsKey, TevoAlwaysStoresBookletAIntoCevapAndTheCurrentKeys) {
  // 61 columns: the last E stands first in the second half of sixty.
  const std::string answers = "ABCDE" + std::string(55, ' ') + "E";
  // The sheet's booklet is C and sozel_c is given a key beforehand, so storing by the sheet's
  // letter would overwrite CCC.
  KeyStore k(Mode::Tevo, {tevoLine("ANAHTAR", "1", answers, 'C'), tevoLine("ADAY", "2")});
  k.addKeyRow("sozel_c", "CCC");
  ASSERT_TRUE(k.currentKeys->moveFirst());
  ASSERT_TRUE(k.currentKeys->edit());
  // A mark in a column that the store must leave as it is.
  ASSERT_TRUE(k.currentKeys->set("sozel_b", db::Value("BBB")));
  ASSERT_TRUE(k.currentKeys->update());
  // The answer is queued first, because the question about deleting comes up inside store().
  k.console.answers = {store::Answer::Ok};
  k.store();
  EXPECT_EQ(k.key("sozel_a"), "ABCDE" + std::string(55, ' ') + "E" + std::string(59, ' '));
  EXPECT_EQ(k.key("sayisal_a"), std::string(120, ' '));
  EXPECT_EQ(k.key("sozel_c"), "CCC") << "the sheet's booklet plays no part";
  k.currentKeys->moveFirst();
  EXPECT_EQ(k.currentKeys->get("sozel_a").text(), k.key("sozel_a"));
  EXPECT_EQ(k.currentKeys->get("sayisal_a").text(), std::string(120, ' '));
  EXPECT_EQ(k.currentKeys->get("sozel_b").text(), "BBB");
  EXPECT_EQ(k.lastMessage(), "Cevap Anahtarı olarak atama tamam.\rBu kayıt silinecek");
  EXPECT_EQ(k.sheets->recordCount(), 1) << "OK deleted the key sheet";
  EXPECT_EQ(k.shownName(), "ADAY");
  EXPECT_EQ(k.state.deletePromptPrefix, "");
  EXPECT_EQ(k.state.mainAnswerKeys[0], "") << "the working state's copies are not refreshed";
}

TEST(SheetAsKey, LumoraStoresTheBoxesBookletInANewRowAndCancelKeepsTheSheet) {
  KeyStore k(Mode::Lumora, {lumoraLine("ANAHTAR", "001", "00001", 'D', std::string(37, 'B'))});
  ASSERT_EQ(k.keys->recordCount(), 0);
  k.box(5) = "E";  // typed and not stored: the boxes count as they stand
  k.console.answers = {store::Answer::Cancel};
  k.store();
  // Lumora halves are 50 wide: 37 marks and 13 blanks, then the typed E and 49 blanks.
  EXPECT_EQ(k.key("sozel_d"),
            std::string(37, 'B') + std::string(13, ' ') + "E" + std::string(49, ' '));
  EXPECT_EQ(k.key("sozel_a"), "") << "a new row holds s_no and the stored key alone";
  EXPECT_EQ(k.keys->recordCount(), 1);
  EXPECT_EQ(k.sheets->recordCount(), 1);
  EXPECT_EQ(k.writtenBack().size(), 131u) << "the sheet is written back as a candidate";
}

TEST(SheetAsKey, LumoraIgnoresABookletOutsideAToE) {
  for (const char* booklet : {"", "F", "a", "*"}) {
    KeyStore k(Mode::Lumora, {lumoraLine("ANAHTAR", "001", "00001", 'A', "ABC")});
    // The sheet itself carries A; it is the letter in the box that is refused, and without a
    // message.
    k.box(3) = booklet;
    k.store();
    EXPECT_TRUE(k.console.messages.empty()) << booklet;
    EXPECT_EQ(k.keys->recordCount(), 0);
  }
}

TEST(SheetAsKey, StoresNothingUnlessTheBoxesShowARowOfAnExam) {
  KeyStore k(Mode::Tevo, {tevoLine("ANAHTAR", "1", "ABC")});
  k.review.clear();
  k.store();
  // Shows a row again, so that the second refusal comes from new-sheet mode and not from the
  // cleared boxes.
  k.review.move(RecordMove::First);
  k.review.startNewSheet();
  k.store();
  EXPECT_EQ(k.console.messages, std::vector<std::string>(2, sheets::kNoStoredSheetMessage));
  EXPECT_EQ(k.keys->recordCount(), 0);
  k.review.move(RecordMove::First);  // hidden in new-sheet mode; here to show the row again
  // The boxes show a stored row by now, so the exam number alone is lacking.
  k.state.mainExamNumber.clear();
  k.store();
  EXPECT_EQ(k.lastMessage(), "Sınav no girilmedi");
  EXPECT_EQ(k.keys->recordCount(), 0);
}

// Kaydet leaves the boxes showing the row it stored, so that row can become
// the key at once, an edited sheet or a new one alike.
TEST(SheetAsKey, ASheetJustStoredWithKaydetBecomesTheKey) {
  for (const bool added : {false, true}) {
    KeyStore k(Mode::Tevo, {tevoLine("ANAHTAR", "1", "ABC")});
    // Copied by value before the new sheet starts, so that it can be filled with the same boxes.
    const std::vector<std::string> shown = k.review.boxes();
    if (added) {
      k.review.startNewSheet();
      k.review.boxes() = shown;
    }
    k.box(sheets::kNameBox) = "DÜZELTİLMİŞ ANAHTAR";
    ASSERT_TRUE(k.review.save()) << added;
    k.console.answers = {store::Answer::Cancel};
    k.store();
    EXPECT_EQ(k.key("sozel_a").substr(0, 3), "ABC") << added;
    EXPECT_EQ(k.lastMessage(), std::string(sheets::kKeyStoredPrefix) + "\rBu kayıt silinecek")
        << added;
    // A new sheet is a second row, while an edited one keeps its own. Cancel deletes neither.
    EXPECT_EQ(k.sheets->recordCount(), added ? 2 : 1);
  }
}

TEST(SheetAsKey, AFailedStoreOffersNoDelete) {
  KeyStore k(Mode::Tevo, {tevoLine("ANAHTAR", "1", "ABC")});
  // Without its one row gecicicevap cannot take the key.
  ASSERT_TRUE(k.db->connection().exec("DELETE FROM gecicicevap"));
  // Opened again after the DELETE, so that the store meets the table in its emptied state.
  k.currentKeys = k.db->openTable("gecicicevap");
  k.store();
  // One message and no offer to delete: cevap keeps the key even though the copy in gecicicevap
  // fails.
  EXPECT_EQ(k.console.messages,
            std::vector<std::string>{"Cevap anahtarı kaydedildi, ancak karnelerin okuduğu kopyası "
                                     "(gecicicevap) yazılamadı: veritabanı beklenmeyen bir hata "
                                     "bildirdi."});
  EXPECT_EQ(k.key("sozel_a").substr(0, 3), "ABC") << "cevap holds the key";
  EXPECT_EQ(k.sheets->recordCount(), 1);
  EXPECT_EQ(k.state.deletePromptPrefix, "");
  k.console.messages.clear();
  // Now cevap cannot be written either, so the message speaks of the key itself and not of its
  // copy.
  k.refuseWrites();
  k.store();
  EXPECT_EQ(k.console.messages,
            std::vector<std::string>{"Cevap anahtarı kaydedilemedi: dosya salt okunur."});
}

}  // namespace
