// The Lumora review window frmLUMGECICI driven as the operator does.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QTableView>

#include "kit/twips.h"
#include "review_window_fixture.h"
#include "sheets/ui/review_controls.h"
#include "sheets/ui/sheet_grid_window.h"
#include "support/real_faults.h"
#include "text/cp1254.h"

namespace {

using sheets_testing::lumoraLine;
using sheets_testing::ReviewWindows;
using sheets_testing::trimmed;

// The tests tell these rows apart by position: ALİ is row 0, BURCU row 1, CAN row 2. Each line is
// 129 bytes of text plus the line end, so three untouched sheets make a file of 3 * 131 bytes.
// BURCU's blank booklet feeds the check that a blank is read as A, and CAN's D decides which key
// column the key test looks at.
const std::vector<std::string> kSheets = {lumoraLine("ALİ", "001", "00011", 'A', "ABCDE"),
                                          lumoraLine("BURCU", "002", "00012", ' ', "E"),
                                          lumoraLine("CAN", "001", "00013", 'D', "CC")};

// Reaches an open review in its constructor: exam 8 in Lumora mode, then the reader file, then
// Kontrol with the scripted file name. The file has to be on disk before kontrol() starts the
// import. An answer of std::nullopt stands for a cancelled prompt.
struct Lumora : ReviewWindows {
  sheets::ui::LumoraReviewWindow* window = nullptr;
  explicit Lumora(std::optional<std::string> answer = "SINIF",
                  const std::vector<std::string>& lines = kSheets) {
    chooseExam(true, "8");
    writeFile("SINIF.dat", lines);
    kontrol(std::move(answer));
    // Looked up once and never refreshed. After gone() has returned true this pointer must not be
    // used any more, while course() asks the main window afresh on each call.
    window = course();
  }
  QLineEdit* field(int n) const { return box(window, "txtFields_" + std::to_string(n)); }
  // Polls until the main window no longer has the review among its children, because a closed
  // window need not be gone by the time close() or the button press returns.
  bool gone() {
    return app_testing::waitUntil([this] { return course() == nullptr; });
  }
};

TEST(LumoraReview, OpensCentredAndImportsOnItsFirstActivation) {
  Lumora l;
  ASSERT_NE(l.window, nullptr);
  // Not modal, so the operator can still activate the main window; the locked menus checked below
  // are what holds back other work meanwhile.
  EXPECT_FALSE(l.window->isModal());
  EXPECT_EQ(l.window->windowTitle(), "Okunan Kağıtların Kontrolü");
  EXPECT_EQ(l.window->size(), QSize(kit::px(8460), kit::px(5070)));
  EXPECT_EQ(l.w.dialogs.prompts, std::vector<std::string>{"Dosya Adını Giriniz"});
  EXPECT_EQ(trimmed(l.field(0)), "ALİ");
  // The box holds the answers padded with blanks, so just the first five characters are compared.
  EXPECT_EQ(l.field(4)->text().left(5), "ABCDE");
  l.press(l.window, 4);
  EXPECT_EQ(l.field(3)->text(), "A") << "a blank booklet was read as A";
  EXPECT_TRUE(l.w.ana.menusLocked());
}

TEST(LumoraReview, AnAbandonedImportUnloadsWithoutWritingBack) {
  for (const std::optional<std::string>& answer :
       {std::optional<std::string>(), std::optional<std::string>("YOK"),
        std::optional<std::string>("KLASOR")}) {
    // The first review is cancelled at once and serves to set up the folder with an untouched
    // SINIF.dat; the answer under test goes to a second Kontrol further down.
    Lumora l(std::nullopt);
    ASSERT_TRUE(l.gone());
    // A directory under the asked name exists but cannot be read as a file, which gives a
    // different message from a name that is not there at all.
    std::filesystem::create_directory(l.p.folder / "KLASOR.dat");
    l.w.dialogs.messages.clear();
    l.kontrol(answer);
    EXPECT_TRUE(l.gone());
    EXPECT_FALSE(l.w.ana.menusLocked());
    if (answer == "YOK") {
      EXPECT_EQ(l.lastMessage(), "YOK.dat isimli dosya bulunamadı");
    }
    if (answer == "KLASOR") {
      EXPECT_EQ(l.lastMessage(), "KLASOR.dat isimli dosya okunamadı");
    }
    // Three full lines are still there: leaving without an import must not replace the reader file
    // with an empty or shortened one.
    EXPECT_EQ(l.p.folder.readFile("SINIF.dat").size(), 3u * 131) << "no write-back";
  }
}

TEST(LumoraReview, AFileWithoutSheetsOpensTheWindowEmpty) {
  // The one empty line makes writeFile() store a bare line end, so the file is two bytes long
  // before the import. The empty file at the end of the test therefore shows that closing did
  // write back, with no sheets to write.
  Lumora l("SINIF", {""});
  ASSERT_NE(l.window, nullptr);
  EXPECT_TRUE(l.w.dialogs.messages.empty());
  EXPECT_EQ(l.field(0)->text(), "");
  l.window->close();
  EXPECT_TRUE(l.gone());
  EXPECT_EQ(l.p.folder.readFile("SINIF.dat"), "");
}

TEST(LumoraReview, SearchesCorrectionsAndTheWriteBackOnClose) {
  Lumora l;
  // Button 6 searches by the number in box 2, button 12 by the start of the name in box 0. The
  // lower-case "bu" finds BURCU, so the name search does not depend on case.
  l.field(2)->setText("00013");
  l.press(l.window, 6);
  EXPECT_EQ(trimmed(l.field(0)), "CAN");
  l.field(0)->setText("bu");
  l.press(l.window, 9);
  l.field(0)->setText("bu");
  l.press(l.window, 12);
  EXPECT_EQ(trimmed(l.field(0)), "BURCU");
  // A correction with an empty booklet is refused with a message here, although the import turns a
  // blank booklet into A.
  l.field(3)->clear();
  l.press(l.window, 8);
  EXPECT_EQ(l.lastMessage(), "Eksik bilgi girişi yaptınız");
  l.field(3)->setText("C");
  l.field(5)->setText("EEE");
  l.press(l.window, 8);
  l.press(l.window, 7);
  // Button 7 has started a new sheet, so these four boxes fill an empty record that the next press
  // of 8 adds after CAN.
  for (auto [n, t] : {std::pair{0, "YENİ"}, {1, "003"}, {2, "00014"}, {3, "E"}}) {
    l.field(n)->setText(QString::fromUtf8(t));
  }
  l.press(l.window, 8);
  // Button 2 goes to the first sheet, so the delete confirmed with Ok removes ALİ and BURCU moves
  // up into view.
  l.press(l.window, 2);
  l.w.dialogs.answers = {store::Answer::Ok};
  l.press(l.window, 10);
  EXPECT_EQ(trimmed(l.field(0)), "BURCU");
  l.window->close();  // the close box
  ASSERT_TRUE(l.gone());
  EXPECT_FALSE(l.w.ana.menusLocked());
  const std::string file = l.p.folder.readFile("SINIF.dat");
  ASSERT_EQ(file.size(), 3u * 131);
  // BURCU is now the first line: name in bytes 0 to 19, class and number up to 27, booklet at 28,
  // answers from 29. Box 5 holds the second fifty answers, hence 29 + 50.
  EXPECT_EQ(file.substr(28, 1), "C");
  EXPECT_EQ(file.substr(29 + 50, 3), "EEE");
  // The added sheet is the third line and starts at 2 * 131 = 262. YENİ takes four bytes in the
  // code page, and sixteen blanks fill the name to twenty before 003 and 00014.
  EXPECT_EQ(file.substr(262, 28), text::encodeCp1254("YENİ") + std::string(16, ' ') + "00300014");
}

TEST(LumoraReview, BoxesUpperCaseTypingAndEscClosesOnlyFromTheWindowItself) {
  Lumora l;
  l.field(0)->clear();
  // Turkish upper-casing is expected: the dotted i becomes İ, not I.
  app_testing::typeText(l.field(0), QStringLiteral("ayşe i"));
  EXPECT_EQ(l.field(0)->text(), "AYŞE İ");
  // Esc typed in a box leaves this window open and the program running, unlike Esc in a box of the
  // TEVO review, which ends the program.
  app_testing::keyClick(l.field(0), Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_NE(l.course(), nullptr);
  EXPECT_EQ(l.w.ended, 0);
  // The focus has to leave the box first, so that the second Esc reaches the window itself and
  // closes it with a write-back.
  l.field(0)->clearFocus();
  l.window->setFocus();
  app_testing::keyClick(l.window, Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_TRUE(l.gone());
  EXPECT_EQ(l.p.folder.readFile("SINIF.dat").size(), 3u * 131);
  EXPECT_FALSE(l.w.ana.menusLocked());
}

TEST(LumoraReview, AFailedWriteBackRefusesToClose) {
  Lumora l;
  std::filesystem::remove(l.p.folder / "SINIF.dat");
  // A directory in place of the file makes the write fail whatever rights the test runs with. The
  // scripted answers are Ok for the error message and No for the question whether to close without
  // writing.
  std::filesystem::create_directory(l.p.folder / "SINIF.dat");
  l.w.dialogs.answers = {store::Answer::Ok, store::Answer::No};
  l.press(l.window, 1);
  EXPECT_EQ(l.w.dialogs.messages.at(0),
            "SINIF.dat isimli dosyaya yazılamadı: dosya sistemi beklenmeyen bir hata bildirdi.");
  // Pending events get their turn first, so that a close which was merely queued would show up in
  // the next check.
  QCoreApplication::processEvents();
  ASSERT_NE(l.course(), nullptr);
  EXPECT_TRUE(l.w.ana.menusLocked());
  std::filesystem::remove(l.p.folder / "SINIF.dat");
  // With the directory gone the same button succeeds and creates the file anew from the stored
  // sheets.
  l.press(l.window, 1);
  EXPECT_TRUE(l.gone());
  EXPECT_EQ(l.p.folder.readFile("SINIF.dat").size(), 3u * 131) << "written once it could be";
}

TEST(LumoraReview, AWriteBackThatKeepsFailingCanBeLeftAfterAQuestion) {
  Lumora l;
  l.field(0)->setText("DÜZELTİLDİ");
  l.press(l.window, 8);  // Kaydet
  const std::string question =
      "Düzeltilen kağıtlar SINIF.dat dosyasına yazılamadı; geçici tabloda kalacaklar. Pencere "
      "dosyaya yazılmadan kapatılsın mı?";
  {
    // While this object lives the folder refuses writes, so both attempts to leave fail the same
    // way. The inner block ends its life before the file and the table are read below.
    const testing_support::ReadOnly folder(l.p.folder.path());
    l.w.dialogs.answers = {store::Answer::Ok, store::Answer::No};
    l.press(l.window, 1);
    QCoreApplication::processEvents();
    ASSERT_NE(l.course(), nullptr) << "Hayır keeps the review";
    EXPECT_TRUE(l.w.ana.menusLocked());
    // Cleared so that the comparison below sees the messages of the second attempt alone: first
    // the error, then the question.
    l.w.dialogs.messages.clear();
    l.w.dialogs.answers = {store::Answer::Ok, store::Answer::Yes};
    l.window->close();  // the close box
    EXPECT_EQ(l.w.dialogs.messages,
              (std::vector<std::string>{"SINIF.dat isimli dosyaya yazılamadı: klasöre yazılamıyor.",
                                        question}));
    EXPECT_TRUE(l.gone());
  }
  EXPECT_FALSE(l.w.ana.menusLocked());
  EXPECT_EQ(l.p.folder.readFile("SINIF.dat"),
            kSheets[0] + "\r\n" + kSheets[1] + "\r\n" + kSheets[2] + "\r\n")
      << "the reader file as it was";
  // rfind() with position 0 can match at the very start alone, so this is a prefix test that
  // ignores the blanks after the name.
  EXPECT_EQ(l.column("lum.mdb", "E_Adi").at(0).rfind("DÜZELTİLDİ", 0), 0u) << "kept in ARGECICI";
}

TEST(LumoraReview, TheGridHandsBackTheChosenRow) {
  Lumora l;
  l.press(l.window, 4);
  std::string caption;
  // The handler has to be registered before button 11 is pressed, because that press does not
  // return until the modal grid has closed.
  app_testing::whenModalOpens([&](QWidget* modal) {
    auto* grid = static_cast<sheets::ui::SheetGridWindow*>(modal);
    EXPECT_EQ(grid->objectName(), "FrmGridD");
    caption = grid->recordCaption()->text().toStdString();
    grid->grid()->setCurrentIndex(grid->grid()->model()->index(2, 0));
    grid->close();  // the title bar's close box hands back too
  });
  l.press(l.window, 11);
  // The caption counts from 1 and the stored position from 0: the review stood on row 1, shown as
  // record 2, and the chosen row 2 is CAN.
  EXPECT_EQ(caption, "Record: 2");
  EXPECT_EQ(trimmed(l.field(0)), "CAN");
  EXPECT_EQ(l.w.ana.state().gridRowPosition, 2);
}

TEST(LumoraReview, AReturnFromTheMainWindowShowsTheGridRowUnlessANewSheetIsTyped) {
  Lumora l;
  ASSERT_TRUE(app_testing::waitUntil([&] { return l.window->isActiveWindow(); }));
  l.w.ana.state().gridRowPosition = 1;
  // Activation is granted by the window system in its own time, so each switch is waited for;
  // without the first wait the review might never lose activation and so never see a return. A
  // failed ASSERT leaves just this lambda, not the test.
  const auto returnFromMain = [&] {
    l.w.ana.activateWindow();
    ASSERT_TRUE(app_testing::waitUntil([&] { return l.w.ana.isActiveWindow(); }));
    l.window->activateWindow();
    ASSERT_TRUE(app_testing::waitUntil([&] { return l.window->isActiveWindow(); }));
  };
  returnFromMain();
  EXPECT_EQ(trimmed(l.field(0)), "BURCU") << "even though another row was shown";
  // Starting a new sheet holds the view: the return that follows must not overwrite the typed name
  // with row 1.
  l.press(l.window, 7);
  l.field(0)->setText("TYPED");
  returnFromMain();
  EXPECT_EQ(l.field(0)->text(), "TYPED");
  EXPECT_TRUE(l.window->review().newSheetMode());
  l.w.ana.state().gridRowPosition = 9;
  // Clearing the boxes with button 9 lifts that hold, so the next return moves again; position 9
  // lies beyond the three rows and ends on the last one.
  l.press(l.window, 9);
  returnFromMain();
  EXPECT_EQ(trimmed(l.field(0)), "CAN") << "a position naming no row: the last row";
}

TEST(LumoraReview, AReturnRightAfterTheImportStaysOnTheFirstSheet) {
  // Built without the Lumora helper, because the old grid position has to be in place before
  // Kontrol runs the import. Position 2 would bring up CAN, so ALİ shows that the import discarded
  // it.
  ReviewWindows r;
  r.chooseExam(true, "8");
  r.writeFile("SINIF.dat", kSheets);
  r.w.ana.state().gridRowPosition = 2;  // left by an earlier review's grid
  r.kontrol("SINIF");
  sheets::ui::LumoraReviewWindow* window = r.course();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(app_testing::waitUntil([&] { return window->isActiveWindow(); }));
  r.w.ana.activateWindow();
  ASSERT_TRUE(app_testing::waitUntil([&] { return r.w.ana.isActiveWindow(); }));
  window->activateWindow();
  ASSERT_TRUE(app_testing::waitUntil([&] { return window->isActiveWindow(); }));
  EXPECT_EQ(trimmed(ReviewWindows::box(window, "txtFields_0")), "ALİ");
}

TEST(LumoraReview, TheShownSheetBecomesTheKeyOfItsBooklet) {
  Lumora l;
  l.press(l.window, 5);  // CAN, booklet D
  l.w.dialogs.answers = {store::Answer::Ok};
  l.window->findChild<QPushButton*>("Command24")->click();
  EXPECT_EQ(l.lastMessage(), "Cevap Anahtarı olarak atama tamam.\rBu kayıt silinecek");
  auto db = testing_support::openOrFail(l.p.folder / "lum.mdb");
  auto keys = db->openDynaset("cevap");
  ASSERT_TRUE(keys->findFirst({{"s_no", db::Criterion::Op::Equal, db::Value("8")}}));
  // The key goes into the column of the sheet's own booklet, D, padded to 100 characters: two
  // answers and 98 blanks. Column A stays empty.
  EXPECT_EQ(keys->get("sozel_d").text(), "CC" + std::string(98, ' '));
  EXPECT_EQ(keys->get("sozel_a").text(), "");
  // The sheet that became the key is removed from the review table, which leaves two of the three.
  EXPECT_EQ(l.column("lum.mdb", "E_Adi").size(), 2u);
}

}  // namespace
