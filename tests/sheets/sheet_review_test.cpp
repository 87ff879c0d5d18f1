// The review screens' rules: moves, searches, storing, deleting, button
// states, on real ARGECICI tables of both modes.
#include "sheets/sheet_review.h"

#include <gtest/gtest.h>

#include "support/real_faults.h"

#include "sheets/review_fixture.h"
#include "text/cp1254.h"

namespace {

using sheets_testing::lumoraLine;
using sheets_testing::Review;
using sheets_testing::tevoLine;
using store::Mode;
using store::RecordButtons;
using store::RecordMove;

// The rows sit at positions 0, 1 and 2. Two names begin with AY and BORA stands between them, so a
// search for that prefix has to pass over a row before its second hit.
Review threeTevoSheets() {
  return Review(Mode::Tevo, {tevoLine("AYŞE", "1"), tevoLine("BORA", "2"), tevoLine("AYLA", "3")});
}

// A move beyond either end only gives a message: the current row and the text in the boxes stay as
// they were.
TEST(SheetReview, MovesStopAtEitherEndOnTheRowTheBoxesShow) {
  Review r = threeTevoSheets();
  r.review.move(RecordMove::Last);
  EXPECT_EQ(r.shownName(), "AYLA");
  r.review.move(RecordMove::Next);
  EXPECT_EQ(r.lastMessage(), "Dosyadaki Son Kayıt");
  EXPECT_EQ(r.currentName(), "AYLA");
  r.review.move(RecordMove::First);
  // This text is in no row, so it would vanish if the refused move reloaded the sheet.
  r.box(0) = "TYPED";
  r.review.move(RecordMove::Previous);
  EXPECT_EQ(r.lastMessage(), "Dosyadaki İlk Kayıt");
  EXPECT_EQ(r.box(0), "TYPED") << "typed changes of the shown row stay";
  EXPECT_EQ(r.review.buttons(), RecordButtons::moved());
  // With the boxes emptied, the same Previous at the first row has no typing to keep and loads row
  // 0 instead.
  r.review.clear();
  r.review.move(RecordMove::Previous);
  EXPECT_EQ(r.shownName(), "AYŞE") << "emptied boxes are filled with the first row";
  EXPECT_TRUE(r.review.buttons().remove && r.review.buttons().save);
}

TEST(SheetReview, MovesOnAnEmptyTableWarn) {
  Review r(Mode::Lumora, {});
  r.review.move(RecordMove::Next);
  EXPECT_EQ(r.lastMessage(), "Dosyada Kayıt Bulunmamaktadır");
  EXPECT_EQ(r.review.buttons(), RecordButtons::cleared());
}

// The first call takes its prefix from the box, and later calls go on with that prefix whatever
// the box holds, until a miss ends the run. Here "ay" finds row 0, then row 2, then nothing.
TEST(SheetReview, NameSearchContinuesUntilAMissThenStartsAgain) {
  Review r = threeTevoSheets();
  r.review.move(RecordMove::Last);
  r.box(0) = "ay";
  r.review.searchByName();
  EXPECT_EQ(r.shownName(), "AYŞE") << "a new search starts from the first row, case-blind";
  r.box(0) = "ignored while the search runs";
  r.review.searchByName();
  EXPECT_EQ(r.shownName(), "AYLA");
  r.review.searchByName();
  EXPECT_EQ(r.lastMessage(), "Aradığınız Kayıt Bulunamadı");
  EXPECT_EQ(r.currentName(), "AYLA") << "a miss keeps the shown row current";
  // The box carries the stored name with its trailing spaces, while shownName() gives it without
  // them.
  EXPECT_EQ(r.box(0), "AYLA                ");
  r.box(0) = "BO";
  r.review.searchByName();
  EXPECT_EQ(r.shownName(), "BORA") << "after a miss the box's text starts a new search";
}

// Kaydet and Sil act on the current row, so a failed search must not move it. Otherwise the sheet
// on screen and the one changed or deleted would differ.
TEST(SheetReview, AMissLeavesTheShownSheetForKaydetAndSil) {
  Review r = threeTevoSheets();
  r.review.move(RecordMove::Next);
  r.box(0) = "ZZ";
  r.review.searchByName();
  EXPECT_EQ(r.lastMessage(), "Aradığınız Kayıt Bulunamadı");
  r.box(0) = "BORA YENİ";
  ASSERT_TRUE(r.review.save());
  // The name is stored as it stood in the box, without padding. The untouched AYLA row below still
  // has the spaces it was imported with.
  EXPECT_EQ(r.field(1, "E_Adi"), "BORA YENİ");
  // field() reads by moving the dynaset, so the row to delete is set explicitly rather than left
  // to the last read.
  r.sheets->setAbsolutePosition(1);
  r.console.answers = {store::Answer::Ok};
  ASSERT_TRUE(r.review.remove());
  EXPECT_EQ(r.sheets->recordCount(), 2);
  // Deleting row 1 closes the gap: AYLA moves up from position 2.
  EXPECT_EQ(r.field(1, "E_Adi"), "AYLA                ");
}

// The prefixes hold quotes, which could end a string in a query, and characters that Access
// patterns read as wildcards. Each must match only itself.
TEST(SheetReview, PrefixesAreTextWhateverTheyHold) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"O'", "O'NEİL"}, {"\"Q", "\"QUOTED\""}, {"*", "*STAR"}, {"?", "?ASK"},
      {"#", "#1"},      {"[", "[A]"},          {"A*", "A*"}};
  for (const auto& [prefix, expected] : cases) {
    SCOPED_TRACE(prefix);
    // AAA comes first on purpose: if "*", "?" or "A*" were read as a pattern, the search would
    // stop there and not reach the second row.
    Review r(Mode::Lumora,
             {lumoraLine("AAA", "001", "00001", 'A'), lumoraLine(expected, "001", "00002", 'A')});
    r.box(0) = prefix;
    r.review.searchByName();
    EXPECT_EQ(r.shownName(), expected);
  }
}

TEST(SheetReview, SearchesOnAnEmptyTableSaySoInLowerCase) {
  Review r(Mode::Lumora, {});
  r.box(0) = "A";
  r.review.searchByName();
  EXPECT_EQ(r.lastMessage(), "Dosyada kayıt bulunmamaktadır");
  r.box(2) = "00001";
  r.review.searchByNumber();
  // Both searches give the same text, so the count is what shows that the number search reported
  // too.
  EXPECT_EQ(r.console.messages.size(), 2u);
  EXPECT_EQ(r.box(0), "") << "the view is cleared";
}

TEST(SheetReview, NumberSearchIsExactAndHasNoContinuation) {
  Review r(Mode::Lumora,
           {lumoraLine("A", "001", "00012", 'A'), lumoraLine("B", "002", "00012", 'B'),
            lumoraLine("C", "003", "00013", 'C')});
  // Starting on the last row shows that the search does not begin at the current one.
  r.review.move(RecordMove::Last);
  r.box(2) = "00012";
  r.review.searchByNumber();
  EXPECT_EQ(r.shownName(), "A");
  r.review.searchByNumber();
  EXPECT_EQ(r.shownName(), "A") << "each search starts from the first row";
  // "0001" begins all three numbers, so only a comparison of the whole number can miss here.
  r.box(2) = "0001";
  r.review.searchByNumber();
  EXPECT_EQ(r.lastMessage(), "Aradığınız Kayıt Bulunamadı");
  EXPECT_EQ(r.currentName(), "A");
}

// The 240 answers fill four boxes of 60, and two boxes are joined into one 120-character field.
// Box 3 with 57 answers gets three spaces before box 4 is added; without them the second half
// would move three questions to the left.
TEST(SheetReview, KaydetPadsEachHalfBeforeJoining) {
  std::string answers(240, 'B');
  Review r(Mode::Tevo, {tevoLine("AD", "1", answers)});
  r.box(3).resize(57);  // Genel Yetenek loses its last three answers
  r.box(5).clear();
  r.box(6).clear();
  ASSERT_TRUE(r.review.save());
  const std::string sos = r.field(0, "E_CevSos");
  EXPECT_EQ(sos, std::string(57, 'B') + "   " + std::string(60, 'B'));
  EXPECT_EQ(r.field(0, "E_CevFen"), std::string(120, ' '));
  EXPECT_EQ(r.review.buttons(), RecordButtons::saved());
}

// In TEVO an empty booklet box is filled with "A" and empty answers with spaces, so the only thing
// missing is box 1. The filling happens even when the save is then refused.
TEST(SheetReview, KaydetRequiresTheModesBoxesAndFillsBeforeTheCheck) {
  Review t(Mode::Tevo, {tevoLine("AD", "1")});
  t.box(2).clear();
  t.box(1).clear();
  EXPECT_FALSE(t.review.save());
  EXPECT_EQ(t.lastMessage(), "Eksik bilgi girişi yaptınız");
  EXPECT_EQ(t.box(2), "A") << "the booklet filling stays in the box";
  EXPECT_EQ(t.box(3), std::string(60, ' '));
  t.box(1) = "9";
  ASSERT_TRUE(t.review.save());
  EXPECT_EQ(t.field(0, "E_Kit"), "A");

  Review l(Mode::Lumora, {lumoraLine("AD", "001", "00001", 'B')});
  // Lumora fills in no booklet. Setting box 3 alone lets the save through, so the other two
  // emptied boxes are not required.
  l.box(3).clear();
  l.box(4).clear();
  l.box(5).clear();
  EXPECT_FALSE(l.review.save());
  EXPECT_EQ(l.lastMessage(), "Eksik bilgi girişi yaptınız");
  l.box(3) = "E";
  ASSERT_TRUE(l.review.save());
  EXPECT_EQ(l.field(0, "E_CevSos"), std::string(100, ' '));
  EXPECT_EQ(l.field(0, "E_Kt"), "E");
}

TEST(SheetReview, ANewSheetGoesAtTheEndAndIsWrittenBackLast) {
  Review r(Mode::Lumora,
           {lumoraLine("A", "001", "00001", 'A'), lumoraLine("B", "001", "00002", 'B')});
  // The current row is not the last one, so a new sheet placed next to it would show up in the
  // file order.
  r.review.move(RecordMove::First);
  r.review.startNewSheet();
  EXPECT_EQ(r.review.buttons(), RecordButtons::adding());
  EXPECT_TRUE(r.review.newSheetMode());
  r.box(0) = "YENİ";
  r.box(1) = "002";
  r.box(2) = "00003";
  r.box(3) = "C";
  r.box(4) = "ABC";
  ASSERT_TRUE(r.review.save());
  EXPECT_FALSE(r.review.newSheetMode());
  EXPECT_EQ(r.sheets->recordCount(), 3);
  EXPECT_EQ(r.currentName(), "YENİ") << "the added row becomes current";
  const std::string file = r.writtenBack();
  // Each record takes 131 bytes, so the third starts at 262. Its first 129 are name 20, then 3, 5
  // and 1 for the next boxes, and 100 answers. CP1254 keeps İ to one byte, which the name's width
  // depends on.
  ASSERT_EQ(file.size(), 3u * 131);
  EXPECT_EQ(file.substr(262, 129), text::encodeCp1254("YENİ") + std::string(16, ' ') +
                                       "00200003CABC" + std::string(97, ' '));
}

// Were the mode still on after row 1 is shown, the save would append a fourth sheet instead of
// changing BORA.
TEST(SheetReview, ShowingARowEndsNewSheetMode) {
  Review r = threeTevoSheets();
  r.review.startNewSheet();
  r.box(0) = "TYPED";
  r.state.gridRowPosition = 1;
  r.review.moveToGridPosition(false);
  EXPECT_FALSE(r.review.newSheetMode()) << "Kaydet must not add a copy of the shown sheet";
  EXPECT_EQ(r.shownName(), "BORA");
  r.box(1) = "22";
  ASSERT_TRUE(r.review.save());
  EXPECT_EQ(r.sheets->recordCount(), 3);
  EXPECT_EQ(r.field(1, "E_Grno"), "22");
}

// Three rows make 0 to 2 the valid positions, so 7 and -1 both name none. The argument is true for
// Lumora's rule and false for TEVO's.
TEST(SheetReview, GridPositionsThatNameNoRow) {
  Review r = threeTevoSheets();
  r.state.gridRowPosition = 7;
  r.review.moveToGridPosition(true);
  EXPECT_EQ(r.shownName(), "AYLA") << "Lumora goes to the last row";
  r.review.move(RecordMove::First);
  r.state.gridRowPosition = -1;
  r.review.moveToGridPosition(false);
  EXPECT_EQ(r.shownName(), "AYŞE") << "TEVO keeps the current row";
  EXPECT_EQ(r.review.currentPosition(), 0);
}

TEST(SheetReview, SilAsksWithThePrefixOnceAndMovesOn) {
  Review r = threeTevoSheets();
  r.state.deletePromptPrefix = "ÖNCE\r";
  // The queued Cancel serves the first question only; the later deletions are accepted without a
  // queued answer.
  r.console.answers = {store::Answer::Cancel};
  EXPECT_FALSE(r.review.remove());
  EXPECT_EQ(r.lastMessage(), "ÖNCE\rBu kayıt silinecek");
  EXPECT_EQ(r.state.deletePromptPrefix, "") << "cleared whatever the answer";
  EXPECT_EQ(r.sheets->recordCount(), 3);
  r.review.move(RecordMove::Last);
  ASSERT_TRUE(r.review.remove());
  EXPECT_EQ(r.lastMessage(), "Bu kayıt silinecek");
  EXPECT_EQ(r.shownName(), "BORA") << "after the last row, the new last row";
  r.review.move(RecordMove::First);
  ASSERT_TRUE(r.review.remove());
  EXPECT_EQ(r.shownName(), "BORA") << "otherwise the next row";
  ASSERT_TRUE(r.review.remove());
  EXPECT_EQ(r.box(0), "");
  EXPECT_EQ(r.review.buttons(), RecordButtons::cleared());
  EXPECT_EQ(r.writtenBack(), "") << "every sheet deleted: an empty reader file";
}

// A refused write must leave the screen ready for another try: typed text, current row, buttons
// and new-sheet mode all stay.
TEST(SheetReview, AFailedKaydetOrSilChangesNothing) {
  Review r = threeTevoSheets();
  r.review.move(RecordMove::Next);
  r.box(0) = "CHANGED";
  r.refuseWrites();
  EXPECT_FALSE(r.review.save());
  EXPECT_EQ(r.lastMessage(), "Kağıt kaydedilemedi: dosya salt okunur.");
  EXPECT_EQ(r.box(0), "CHANGED");
  EXPECT_EQ(r.currentName(), "BORA");
  // Adding fails differently from editing, since no existing row is being changed. BORA must be
  // current again afterwards, and the sheet must still count as new.
  r.review.startNewSheet();
  r.box(0) = "NEW";
  r.box(1) = "4";
  EXPECT_FALSE(r.review.save());
  EXPECT_TRUE(r.review.newSheetMode());
  EXPECT_EQ(r.review.buttons(), RecordButtons::adding());
  EXPECT_EQ(r.currentName(), "BORA");
  r.review.clear();
  r.review.move(RecordMove::First);
  EXPECT_FALSE(r.review.remove());
  EXPECT_EQ(r.lastMessage(), "Kağıt silinemedi: dosya salt okunur.");
  EXPECT_EQ(r.sheets->recordCount(), 3);
  EXPECT_EQ(r.shownName(), "AYŞE");
}

TEST(SheetReview, KaydetAndSilSayWhyTheyFailedWhileAnotherProgramHoldsTheDatabase) {
  Review r = threeTevoSheets();
  r.box(0) = "CHANGED";
  {
    // The lock lives to the end of this block. It gives a different reason in the message than the
    // read-only case, and the table is checked once it is released.
    const testing_support::HeldLock lock(r.folder / sheets_testing::fileName(r.mode),
                                         testing_support::HeldLock::Kind::Write);
    ASSERT_TRUE(lock.held());
    EXPECT_FALSE(r.review.save());
    EXPECT_EQ(r.lastMessage(),
              "Kağıt kaydedilemedi: veritabanı başka bir program tarafından kullanılıyor.");
    EXPECT_FALSE(r.review.remove());
    EXPECT_EQ(r.lastMessage(),
              "Kağıt silinemedi: veritabanı başka bir program tarafından kullanılıyor.");
  }
  EXPECT_EQ(r.sheets->recordCount(), 3);
  EXPECT_EQ(r.currentName(), "AYŞE");
}

}  // namespace
