// The TEVO review Frame2 driven as the operator does: import, moves,
// search, corrections, new and deleted sheets, the grid and back, the key
// store and the write-back.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QTableView>

#include "kit/twips.h"
#include "review_window_fixture.h"
#include "sheets/ui/sheet_grid_window.h"
#include "support/real_faults.h"
#include "text/cp1254.h"
#include "zimbar/reader_batch.h"

namespace {

using sheets_testing::ReviewWindows;
using sheets_testing::tevoLine;
using sheets_testing::trimmed;

// Two names begin with AY, rows 0 and 2, with BORA SU between them, so a repeated search has a
// second match to find. The third argument is the answers, and the first sheet's booklet is B.
const std::vector<std::string> kSheets = {
    tevoLine("AYŞE KAYA", "11111111111", "ABCDE", 'B'), tevoLine("BORA SU", "22222222222", "E"),
    tevoLine("AYLA ÖZ", "33333333333", "C"), tevoLine("CEM UÇAR", "44444444444", "D")};

// Imports the four sheets in its constructor and leaves the review open. Frame2 is hidden on
// leaving and not destroyed, so f stays usable after the review has ended, unlike the window
// pointer in the Lumora tests.
struct Tevo : ReviewWindows {
  QWidget* f = nullptr;
  explicit Tevo(bool withExam = true) {
    if (withExam) chooseExam(false, "5");
    writeFile("SINIF.dat", kSheets);
    kontrol("SINIF");
    f = frame2();
  }
  QLineEdit* name() const { return box(f, "txtFi_0"); }
};

TEST(TevoReview, ImportShowsTheFirstSheetAndKeepsTheMenusLocked) {
  Tevo t;
  ASSERT_FALSE(t.f->isHidden());
  EXPECT_EQ(t.w.dialogs.prompts.back(), "Dosya Adını Giriniz");
  EXPECT_EQ(static_cast<QGroupBox*>(t.f)->title(), "SINIF.dat");
  EXPECT_EQ(t.f->pos(), QPoint(kit::px(10), kit::px(840)));
  EXPECT_EQ(trimmed(t.name()), "AYŞE KAYA");
  EXPECT_EQ(ReviewWindows::box(t.f, "txtFi_2")->text(), "B");
  // Box 4 holds the first 60 answers padded with blanks, and box 5 the next 60.
  EXPECT_EQ(ReviewWindows::box(t.f, "txtFi_4")->text().left(5), "ABCDE");
  EXPECT_TRUE(t.w.ana.menusLocked());
  for (int image : {2, 3, 4, 5, 7, 8, 10, 12}) {
    EXPECT_TRUE(ReviewWindows::shown(t.f, image)) << image;
  }
}

TEST(TevoReview, AbandonedAndEmptyImportsUnlockTheMenus) {
  struct Case {
    std::optional<std::string> answer;
    std::string message;
  };
  const std::vector<Case> cases = {{std::nullopt, ""},
                                   {"", ""},
                                   {"YOK", "YOK.dat isimli dosya bulunamadı"},
                                   {"BOS", "Dosyada bilgi bulunmamaktadır"},
                                   {"KLASOR", "KLASOR.dat isimli dosya okunamadı"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.value_or("(cancel)"));
    ReviewWindows r;
    // A first import, left again with button 1, puts one row into ARGECICI. The row count after
    // the case then tells whether the second import replaced it.
    r.writeFile("ESKI.dat", {tevoLine("ESKİ", "1")});
    r.kontrol("ESKI");
    r.press(r.frame2(), 1);
    // Two bare line ends: the file is there and readable but holds no sheet. It does count as
    // read, so the old row is gone.
    r.p.folder.writeFile("BOS.dat", "\r\n\r\n");
    std::filesystem::create_directory(r.p.folder / "KLASOR.dat");
    // Without this a message of the first import could pass for one of the case; with no messages
    // lastMessage() gives the empty string that the cancelled cases expect.
    r.w.dialogs.messages.clear();
    r.kontrol(c.answer);
    EXPECT_EQ(r.lastMessage(), c.message);
    EXPECT_TRUE(r.frame2()->isHidden());
    EXPECT_FALSE(r.w.ana.menusLocked());
    const auto names = r.column("sinav.mdb", "E_Adi");
    EXPECT_EQ(names.size(), c.message.starts_with("Dosyada") ? 0u : 1u)
        << "only a file that was read replaces the sheets";
  }
}

TEST(TevoReview, MovesSearchAndCorrectionsReachTheFileOnÇıkış) {
  Tevo t;
  t.press(t.f, 4);
  EXPECT_EQ(trimmed(t.name()), "BORA SU");
  EXPECT_FALSE(ReviewWindows::shown(t.f, 12)) << "Ara hides after a move";
  t.press(t.f, 5);
  // Button 5 has gone to the last sheet, so this step forward has nowhere to go: a message appears
  // and CEM UÇAR stays in view.
  t.press(t.f, 4);
  EXPECT_EQ(t.lastMessage(), "Dosyadaki Son Kayıt");
  EXPECT_EQ(trimmed(t.name()), "CEM UÇAR");
  t.press(t.f, 9);  // Temizle
  t.name()->setText("ay");
  t.press(t.f, 12);
  EXPECT_EQ(trimmed(t.name()), "AYŞE KAYA");
  // The box shows AYŞE KAYA by now, yet the second press goes on to AYLA ÖZ, so the search
  // continues with the "ay" typed before and past the row it found.
  t.press(t.f, 12);
  EXPECT_EQ(trimmed(t.name()), "AYLA ÖZ");
  ReviewWindows::box(t.f, "txtFi_5")->setText("XY");
  // A cleared booklet is stored as A here, whereas the Lumora review refuses the same correction
  // with a message.
  ReviewWindows::box(t.f, "txtFi_2")->clear();
  t.press(t.f, 8);
  EXPECT_EQ(ReviewWindows::box(t.f, "txtFi_2")->text(), "A");
  t.press(t.f, 7);
  // A widget has the keyboard focus just while its window is active, so the check is waived where
  // the test display does not activate the window.
  EXPECT_TRUE(t.name()->hasFocus() || !t.w.ana.isActiveWindow());
  t.name()->setText("YENİ ADAY");
  ReviewWindows::box(t.f, "txtFi_1")->setText("55555555555");
  t.press(t.f, 8);
  // Back to the first sheet, so the delete confirmed with Ok takes AYŞE KAYA and BORA SU moves up.
  t.press(t.f, 2);
  t.w.dialogs.answers = {store::Answer::Ok};
  t.press(t.f, 10);
  EXPECT_EQ(trimmed(t.name()), "BORA SU");
  t.press(t.f, 1);
  EXPECT_TRUE(t.f->isHidden());
  EXPECT_FALSE(t.w.ana.menusLocked());
  EXPECT_EQ(t.w.ana.windowTitle(), "TEVO  Sınav no: 5");
  const std::string file = t.p.folder.readFile("SINIF.dat");
  ASSERT_EQ(file.size(), 4u * 274);
  // AYLA is now the second line, at offset 274. In a line the name takes 20 bytes and the number
  // 11, the answers start at 31, and the second sixty at 31 + 60.
  EXPECT_EQ(file.substr(274 * 1 + 31 + 60, 2), "XY") << "AYLA's Genel Kültür";
  // The booklet follows the 240 answers, at 31 + 240 = 271; with the line end that makes 274
  // bytes.
  EXPECT_EQ(file[274 * 1 + 271], 'A');
  EXPECT_EQ(file.substr(274 * 3, 20), text::encodeCp1254("YENİ ADAY") + std::string(11, ' '));
  EXPECT_EQ(t.column("sinav.mdb", "E_Adi").size(), 4u) << "ARGECICI keeps its rows";
}

TEST(TevoReview, TheGridChoosesTheRowAndEndsNewSheetMode) {
  Tevo t;
  t.press(t.f, 4);
  t.press(t.f, 7);  // Yeni Kayıt, then the grid
  t.name()->setText("TYPED");
  // A value no grid can report, since rows count from 0 and "no row" is -1; it stays only if the
  // handler never got that far.
  long long opened = -2;
  std::string caption;
  app_testing::whenModalOpens([&](QWidget* modal) {
    auto* grid = qobject_cast<QDialog*>(modal);
    ASSERT_NE(grid, nullptr);
    auto* window = static_cast<sheets::ui::SheetGridWindow*>(grid);
    opened = window->grid()->currentIndex().row();
    // Two rows on from row 1 is row 3, hence record 4 in the caption and position 3 in the state.
    window->moveBy(2);
    caption = window->recordCaption()->text().toStdString();
    window->chooseButton()->click();
  });
  t.press(t.f, 11);
  EXPECT_EQ(opened, 1) << "the row current before Yeni Kayıt";
  EXPECT_EQ(caption, "Record: 4");
  EXPECT_EQ(trimmed(t.name()), "CEM UÇAR");
  EXPECT_EQ(t.w.ana.state().gridRowPosition, 3);
  ReviewWindows::box(t.f, "txtFi_1")->setText("9");
  // Choosing a row has ended the new sheet, so this save changes CEM UÇAR's number in place. Had
  // the mode survived, a fifth row would appear.
  t.press(t.f, 8);
  EXPECT_EQ(t.column("sinav.mdb", "E_Grno"),
            (std::vector<std::string>{"11111111111", "22222222222", "33333333333", "9"}))
      << "Kaydet stored into the chosen row and added no copy";
}

TEST(TevoReview, ClosingTheGridWhileTheStartModeIsPendingAppliesIt) {
  // No exam is chosen, and the start mode set next is still waiting to be applied when the grid
  // closes.
  Tevo t(false);
  t.w.ana.state().startMode = 3;
  app_testing::whenModalOpens(
      [](QWidget* modal) { static_cast<sheets::ui::SheetGridWindow*>(modal)->moveBy(2); });
  t.press(t.f, 11);
  // The row reached in the grid is not taken over in this case. The return is spent on the pending
  // mode, which makes Lumora the active one.
  EXPECT_EQ(trimmed(t.name()), "AYŞE KAYA") << "the review did not move";
  EXPECT_EQ(t.w.ana.state().activeMode, store::Mode::Lumora);
}

TEST(TevoReview, TheShownSheetBecomesBookletAOfTheExam) {
  Tevo t;
  t.w.dialogs.answers = {store::Answer::Ok};
  t.w.child<QPushButton>("Command24")->click();
  EXPECT_EQ(t.lastMessage(), "Cevap Anahtarı olarak atama tamam.\rBu kayıt silinecek");
  EXPECT_EQ(trimmed(t.name()), "BORA SU");
  auto db = testing_support::openOrFail(t.p.folder / "sinav.mdb");
  auto keys = db->openDynaset("cevap");
  ASSERT_TRUE(keys->findFirst({{"s_no", db::Criterion::Op::Equal, db::Value("5")}}));
  // The sheet is booklet B, but TEVO stores it under A: five answers and 115 blanks fill the 120
  // characters. The Lumora review uses the sheet's own booklet instead.
  EXPECT_EQ(keys->get("sozel_a").text(), "ABCDE" + std::string(115, ' '));
  EXPECT_EQ(keys->get("sozel_b").text(), "") << "booklet B of the sheet plays no part";
  // The same key must also be in gecicicevap, the second table it is stored in.
  auto current = db->openTable("gecicicevap");
  EXPECT_EQ(current->get("sozel_a").text(), "ABCDE" + std::string(115, ' '));
}

TEST(TevoReview, AFailedWriteBackKeepsTheReviewOpenAndTheOldFile) {
  Tevo t;
  // Kept before the file is replaced by a directory, so that it can be put back for the attempt
  // that succeeds.
  const std::string old = t.p.folder.readFile("SINIF.dat");
  t.name()->setText("DÜZELTİLDİ");
  t.press(t.f, 8);
  std::filesystem::remove(t.p.folder / "SINIF.dat");
  std::filesystem::create_directory(t.p.folder / "SINIF.dat");
  t.w.dialogs.messages.clear();
  t.w.dialogs.answers = {store::Answer::Ok, store::Answer::No};
  t.press(t.f, 1);
  EXPECT_EQ(t.w.dialogs.messages.at(0),
            "SINIF.dat isimli dosyaya yazılamadı: dosya sistemi beklenmeyen bir hata bildirdi.");
  EXPECT_FALSE(t.f->isHidden());
  EXPECT_TRUE(t.w.ana.menusLocked());
  std::filesystem::remove(t.p.folder / "SINIF.dat");
  t.p.folder.writeFile("SINIF.dat", old);
  t.press(t.f, 1);
  EXPECT_TRUE(t.f->isHidden());
  // Compared in the code page, where the name is ten bytes, so ten blanks fill the field of 20; in
  // UTF-8 the same letters take more bytes.
  EXPECT_EQ(t.p.folder.readFile("SINIF.dat").substr(0, 20),
            text::encodeCp1254("DÜZELTİLDİ") + "          ");
}

TEST(TevoReview, EscInABoxWritesTheStoredSheetsBackAndEndsTheProgram) {
  Tevo t;
  t.name()->setText("KAYDEDİLDİ");
  t.press(t.f, 8);
  // Typed but not stored with button 8, so it must be missing from the file that Esc writes.
  t.name()->setText("YAZILMADI");
  app_testing::keyClick(t.name(), Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(t.w.ended, 1);
  EXPECT_EQ(t.p.folder.readFile("SINIF.dat").substr(0, 20),
            text::encodeCp1254("KAYDEDİLDİ") + "          ")
      << "what was stored is written, what was only typed is not";
}

TEST(TevoReview, EscInABoxWhoseWriteBackFailsSaysSoAndKeepsTheProgram) {
  Tevo t;
  t.name()->setText("DÜZELTİLDİ");
  t.press(t.f, 8);
  std::filesystem::remove(t.p.folder / "SINIF.dat");
  std::filesystem::create_directory(t.p.folder / "SINIF.dat");
  t.w.dialogs.messages.clear();
  t.w.dialogs.answers = {store::Answer::Ok, store::Answer::No};
  app_testing::keyClick(t.name(), Qt::Key_Escape, QStringLiteral("\x1b"));
  // The program ends after Esc only when the write-back worked or the operator agreed to go
  // without it. Here the answer is No, so the review, its locked menus and the program all stay.
  EXPECT_EQ(t.w.ended, 0);
  EXPECT_EQ(t.w.dialogs.messages.at(0),
            "SINIF.dat isimli dosyaya yazılamadı: dosya sistemi beklenmeyen bir hata bildirdi.");
  EXPECT_FALSE(t.f->isHidden());
  EXPECT_TRUE(t.w.ana.menusLocked());
}

TEST(TevoReview, AWriteBackThatKeepsFailingCanBeLeftAfterAQuestion) {
  const std::string question =
      "Düzeltilen kağıtlar SINIF.dat dosyasına yazılamadı; geçici tabloda kalacaklar. Pencere "
      "dosyaya yazılmadan kapatılsın mı?";
  const std::vector<std::string> told = {
      "SINIF.dat isimli dosyaya yazılamadı: klasöre yazılamıyor.", question};
  // Esc in a box goes on as after a written file: the program ends.
  for (const bool esc : {false, true}) {
    SCOPED_TRACE(esc ? "Esc in a box" : "Çıkış");
    Tevo t;
    t.name()->setText("DÜZELTİLDİ");
    t.press(t.f, 8);  // Kaydet
    QLineEdit* typedIn = ReviewWindows::box(t.f, "txtFi_1");
    // The focus is set on purpose: Esc has to arrive in a box, and after the refusal the focus
    // must be found here again. Button 1 is clicked from code, which does not move it.
    typedIn->setFocus();
    const auto leave = [&] {
      if (esc) {
        app_testing::keyClick(typedIn, Qt::Key_Escape, QStringLiteral("\x1b"));
      } else {
        t.press(t.f, 1);
      }
    };
    {
      // Both attempts lie in this block, so both meet a folder that refuses writes. The file is
      // read after the block has ended.
      const testing_support::ReadOnly folder(t.p.folder.path());
      t.w.dialogs.messages.clear();
      t.w.dialogs.answers = {store::Answer::Ok, store::Answer::No};
      leave();
      EXPECT_EQ(t.w.dialogs.messages, told);
      EXPECT_FALSE(t.f->isHidden()) << "Hayır keeps the review";
      EXPECT_TRUE(t.w.ana.menusLocked());
      EXPECT_EQ(t.w.ended, 0);
      EXPECT_EQ(t.w.ana.focusWidget(), typedIn) << "the operator goes on in the box";
      t.w.dialogs.messages.clear();
      t.w.dialogs.answers = {store::Answer::Ok, store::Answer::Yes};
      leave();
      EXPECT_EQ(t.w.dialogs.messages, told);
    }
    // The ways out part here: Çıkış hides the frame and unlocks the menus, while Esc ends the
    // program, so the frame is not looked at after it.
    EXPECT_EQ(t.w.ended, esc ? 1 : 0);
    if (!esc) {
      EXPECT_TRUE(t.f->isHidden());
      EXPECT_FALSE(t.w.ana.menusLocked());
    }
    EXPECT_EQ(t.p.folder.readFile("SINIF.dat"),
              kSheets[0] + "\r\n" + kSheets[1] + "\r\n" + kSheets[2] + "\r\n" + kSheets[3] + "\r\n")
        << "the reader file as it was";
    // Agreeing to leave gives up just the file: the correction stored with Kaydet is still in the
    // first row of the table. rfind() from position 0 tests the start of the name.
    EXPECT_EQ(t.column("sinav.mdb", "E_Adi").at(0).rfind("DÜZELTİLDİ", 0), 0u)
        << "kept in ARGECICI";
  }
}

TEST(TevoReview, BoxesUpperCaseTypingAndRefuseWhatTheCodePageCannotHold) {
  Tevo t;
  t.name()->clear();
  app_testing::typeText(t.name(), QStringLiteral("ayşe i"));
  EXPECT_EQ(t.name()->text(), "AYŞE İ");
  t.name()->clear();
  // insert() validates its text as typing and pasting do. One character outside the code page
  // rejects the whole insertion, so not even the A and B remain.
  t.name()->insert(QString::fromUtf8("A😀B"));
  EXPECT_EQ(t.name()->text(), "") << "a paste holding an emoji is refused";
  t.name()->insert(QStringLiteral("ÇĞ"));
  EXPECT_EQ(t.name()->text(), "ÇĞ");
}

}  // namespace

namespace {

TEST(TevoReview, TheReaderProgramsBatchIsReviewedAndWrittenBackToTheFullLayout) {
  ReviewWindows r;
  testing_support::ScriptedConsole reader;
  // Lets the reader's own code produce TEVO.dat instead of building lines with tevoLine(), so the
  // review is tested on the layout the reader writes. No exam has been chosen, and the review
  // opens all the same.
  zimbar::ReaderBatch(r.p.folder.path(), store::Mode::Tevo).read(reader, 11);
  ASSERT_TRUE(reader.messages.empty());
  r.kontrol("TEVO");
  ASSERT_FALSE(r.frame2()->isHidden());
  // Counted from the table before leaving, so the check at the end ties the file to what was
  // imported: one line of 274 bytes for each sheet, whatever length the reader gave its lines.
  const std::size_t sheets = r.column("sinav.mdb", "E_Adi").size();
  EXPECT_GE(sheets, 30u);
  ReviewWindows::press(r.frame2(), 1);
  EXPECT_EQ(r.p.folder.readFile("TEVO.dat").size(), sheets * 274);
}

}  // namespace
