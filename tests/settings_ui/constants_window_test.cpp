// The constants windows driven as the operator does, on the shipped
// databases.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/exam_choice.h"
#include "app/started_window.h"
#include "kit/filtered_line_edit.h"
#include "kit/input_events.h"
#include "settings/exam_constants.h"
#include "settings/ui/constants_window.h"
#include "settings/ui/settings_screens.h"
#include "support/real_faults.h"
#include "support/table_rows.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;
using testing_support::Row;

// Activation reaches the application through the event loop, so the function waits for the focus
// to arrive instead of assuming it. Tests assert the result where a later step depends on the
// window having been left or entered.
bool focusOn(QWidget* widget) {
  widget->activateWindow();
  return app_testing::waitUntil(
      [widget] { return QGuiApplication::focusWindow() == widget->windowHandle(); });
}

// Runs the program on a folder of its own and offers the operator's steps on one constants window.
// The lumora flag picks the window, the database file and the exam mode together, so one object
// follows one mode throughout.
struct Constants {
  ProgramFolder p;
  // Declared after p because it is built from p.folder; members are destroyed in reverse order, so
  // the window is gone before the folder object is.
  StartedWindow w{p.folder};
  bool lumora;

  explicit Constants(const std::string& exam, bool course = false) : lumora(course) {
    settings::ui::installSettingsScreens(w.ana);
    choose(exam);
    // The operator works in the main window when a command opens a window.
    EXPECT_TRUE(focusOn(&w.ana));
  }
  void choose(const std::string& exam) { app_testing::chooseExam(w, exam, lumora); }
  void open() { w.child<QAction>("sabit")->trigger(); }
  // Looked up by name at each call, so a window that was closed and opened again is found anew.
  // The result is null when there is none: shown() allows for that, while box(), type() and save()
  // need an open window.
  settings::ui::ConstantsWindow* window() const {
    return w.child<settings::ui::ConstantsWindow>(lumora ? "frmSABITd" : "frmSABITLER");
  }
  bool shown() const { return window() != nullptr && window()->isVisible(); }
  QLineEdit* box(int index) const { return window()->box(index); }
  // The text goes in as typed input, not through setText, so the box's own handling of keys takes
  // part. Clearing first makes it replace what a load or Varsayılan left there.
  void type(int index, const QString& text) const {
    box(index)->clear();
    app_testing::typeText(box(index), text);
  }
  // Qt ignores click() on a disabled button, so when Kaydet is disabled this does nothing and the
  // window stays open.
  void save() const { window()->saveButton()->click(); }
  std::filesystem::path file() const { return p.folder / (lumora ? "lum.mdb" : "sinav.mdb"); }
  std::vector<Row> rows() const { return testing_support::tableRows(file(), "sabit"); }
  // Reads the database file, not the window, so it shows what was really stored. The row is a
  // copy, and a missing one is recorded as a failure without ending the test at once.
  Row row(const std::string& exam) const {
    for (Row& r : rows()) {
      if (r["s_no"].text() == exam) return r;
    }
    ADD_FAILURE() << "no row for " << exam;
    return {};
  }
  void storeRow(const Row& values) const { testing_support::addRow(file(), "sabit", values); }
};

// Fills every TEVO box the way the operator would before a save.
void fillTevo(Constants& c) {
  c.window()->defaultsButton()->click();
  c.type(settings::tevo_box::kDate, QStringLiteral("12.03.2024"));
  c.type(settings::tevo_box::kInstitution, QStringLiteral("dershane"));
}

TEST(ConstantsWindow, WithoutAnExamNumberNothingOpens) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  settings::ui::installSettingsScreens(w.ana);
  w.child<QPushButton>("Command45")->click();
  // A leftover status is set first, so the empty status below proves that the command cleared it.
  w.ana.setStatus("eski");
  w.child<QAction>("sabit")->trigger();
  EXPECT_EQ(w.ana.status(), "");
  EXPECT_EQ(w.child<QDialog>("frmSABITLER"), nullptr);
  EXPECT_FALSE(w.ana.menusLocked());
  EXPECT_TRUE(w.dialogs.messages.empty());
}

TEST(ConstantsWindow, ANewTevoExamStartsWithItsRowAndKaydetDisabled) {
  Constants c("12");
  c.open();
  ASSERT_TRUE(c.shown());
  EXPECT_EQ(c.window()->windowTitle(), QStringLiteral("Sabitlerin Girilmesi"));
  EXPECT_TRUE(c.w.ana.menusLocked());
  Row row = c.row("12");
  // Opening the window has already created the row, with the exam number as its only value.
  for (const auto& [field, value] : row) {
    if (field != "s_no") {
      EXPECT_TRUE(value.isNull()) << field;
    }
  }
  EXPECT_EQ(c.box(15)->text(), QStringLiteral("12"));
  EXPECT_FALSE(c.box(15)->isEnabled());
  // Box 15 shows the exam number and is disabled; the other boxes must be empty, not "0", for an
  // exam whose row has just been created.
  for (int i = 0; i <= 16; ++i) {
    if (i != 15) {
      EXPECT_EQ(c.box(i)->text(), QString()) << i;
    }
  }
  EXPECT_FALSE(c.window()->saveButton()->isEnabled());
  c.window()->defaultsButton()->click();
  EXPECT_EQ(c.box(16)->text(), QStringLiteral("84"));
  EXPECT_EQ(c.box(10)->text(), QStringLiteral("30"));
  EXPECT_FALSE(c.window()->saveButton()->isEnabled());
  // Varsayılan stores nothing.
  EXPECT_TRUE(c.row("12")["aoobp"].isNull());
  c.type(14, QStringLiteral("12.03.2024"));
  EXPECT_TRUE(c.window()->saveButton()->isEnabled());
}

TEST(ConstantsWindow, TheChangeRuleCountsTheSumAndARealDate) {
  Constants c("12");
  c.open();
  c.type(14, QStringLiteral("12.03.2024"));
  // Kaydet is judged again as the boxes change: 5 and -5 sum to 0 and disable it, -4 brings the
  // sum to 1 and enables it, and an impossible date disables it although the sum is still 1.
  c.type(0, QStringLiteral("5"));
  c.type(6, QStringLiteral("-5"));
  EXPECT_FALSE(c.window()->saveButton()->isEnabled());
  c.type(6, QStringLiteral("-4"));
  EXPECT_TRUE(c.window()->saveButton()->isEnabled());
  c.type(14, QStringLiteral("31.02.2024"));
  EXPECT_FALSE(c.window()->saveButton()->isEnabled());
}

TEST(ConstantsWindow, TevoKaydetStoresZerosForEmptyBoxesAndCopiesTheState) {
  Constants c("12");
  c.open();
  fillTevo(c);
  // Emptied after the defaults went in, so the remaining counts keep Kaydet enabled. Even the
  // institution name is then stored as "0".
  c.box(13)->clear();  // "Kurum Adı"
  c.box(0)->clear();   // "Türkçe Soru Sayısı"
  c.save();
  EXPECT_FALSE(c.shown());
  EXPECT_FALSE(c.w.ana.menusLocked());
  Row row = c.row("12");
  EXPECT_EQ(row["der_adi"].text(), "0");
  EXPECT_EQ(row["turss"], db::Value(0));
  EXPECT_EQ(row["tarih"].text(), "12.03.2024");
  EXPECT_EQ(row["aoobp"], db::Value(84));
  EXPECT_EQ(row["olcss"], db::Value(18));
  // The state keeps texts where the row keeps numbers: the emptied turss is the number 0 in the
  // row and "0" in the last of the count slots. The slots have an order of their own, so they are
  // compared one by one with the names below.
  const store::WorkingState& s = c.w.ana.state();
  EXPECT_EQ(s.mainInstitutionName, "0");
  EXPECT_EQ(s.mainExamDate, "12.03.2024");
  EXPECT_EQ(s.topWeightedScoreText, "84");
  // matss, itass, cogss, tkuss, gelss, ogrss, rehss, pross, tyuss, turss
  EXPECT_EQ(s.legacyCountSlots, (std::array<std::string, 10>{"30", "25", "20", "5", "12", "30",
                                                             "18", "12", "10", "0"}));
  EXPECT_TRUE(c.w.dialogs.messages.empty());
}

TEST(ConstantsWindow, AStoredRowIsLoadedWithZerosForItsEmptyNumbers) {
  Constants c("12");
  c.storeRow({{"s_no", "12"}, {"tarih", "01.02.2024"}, {"turss", db::Value(40)}});
  // The old text shows that opening alone already writes to the state, before any save.
  c.w.ana.state().topWeightedScoreText = "eski";
  c.open();
  EXPECT_EQ(c.box(16)->text(), QStringLiteral("0"));
  EXPECT_EQ(c.w.ana.state().topWeightedScoreText, "0");
  EXPECT_EQ(c.box(14)->text(), QStringLiteral("01.02.2024"));
  EXPECT_EQ(c.box(13)->text(), QString());
  EXPECT_EQ(c.box(0)->text(), QStringLiteral("40"));
  EXPECT_EQ(c.box(1)->text(), QStringLiteral("0"));
  // The stored count of 40 and the real date satisfy the rule straight after loading, with nothing
  // typed.
  EXPECT_TRUE(c.window()->saveButton()->isEnabled());
  EXPECT_EQ(c.rows().size(), 1u);
}

TEST(ConstantsWindow, ATextANumberColumnCannotHoldIsNamedAndNothingIsStored) {
  Constants c("12");
  c.open();
  fillTevo(c);
  // This box does not take part in the rule that enables Kaydet, so the wrong text is only noticed
  // by the save.
  c.type(12, QStringLiteral("a"));  // "Kaç Yanlış 1 Doğruyu Götürsün?"
  c.save();
  EXPECT_EQ(c.w.dialogs.messages,
            std::vector<std::string>{"Kaç Yanlış 1 Doğruyu Götürsün? kutusuna sayı girin."});
  EXPECT_TRUE(c.shown());
  // The date was valid, yet it is not stored either: one refused box holds back the whole row and
  // the state.
  EXPECT_TRUE(c.row("12")["tarih"].isNull());
  EXPECT_EQ(c.w.ana.state().mainExamDate, "");
  EXPECT_TRUE(c.w.ana.menusLocked());

  // Ranges are not tested here: a negative highest score is stored.
  c.type(12, QStringLiteral("0"));
  c.type(16, QStringLiteral("-5"));
  c.save();
  EXPECT_FALSE(c.shown());
  EXPECT_EQ(c.row("12")["aoobp"], db::Value(-5));
}

TEST(ConstantsWindow, ARefusedSaveIsReportedAndTheWindowStays) {
  Constants c("12");
  c.open();
  fillTevo(c);
  {
    // The lock covers only the first save. The second one succeeds without any retyping, so the
    // refused save must have left the boxes as they were.
    const testing_support::HeldLock lock(c.p.folder / "sinav.mdb",
                                         testing_support::HeldLock::Kind::Write);
    ASSERT_TRUE(lock.held());
    c.save();
  }
  EXPECT_EQ(
      c.w.dialogs.messages,
      std::vector<std::string>{
          "Sabit bilgiler kaydedilemedi: veritabanı başka bir program tarafından kullanılıyor."});
  EXPECT_TRUE(c.shown());
  EXPECT_TRUE(c.row("12")["tarih"].isNull());
  EXPECT_EQ(c.w.ana.state().mainExamDate, "");
  c.save();
  EXPECT_FALSE(c.shown());
  EXPECT_EQ(c.row("12")["tarih"].text(), "12.03.2024");
}

TEST(ConstantsWindow, LumoraLimitsTheQuestionCountAndKeepsTheTypedText) {
  struct Case {
    const char* typed;
    double stored;
  };
  // The stored count is kept within 0 to 100: 150 becomes 100 and -5 becomes 0, while 75 passes
  // unchanged. The state takes the typed text instead, so after "150" it says "150" beside a
  // stored 100.
  for (const Case& k : {Case{"150", 100}, Case{"-5", 0}, Case{"75", 75}}) {
    SCOPED_TRACE(k.typed);
    Constants c("3", true);
    c.open();
    ASSERT_TRUE(c.shown());
    // Unlike the TEVO window, this one allows a save on a new exam with no date and no counts.
    EXPECT_TRUE(c.window()->saveButton()->isEnabled());
    c.type(5, QString::fromLatin1(k.typed));
    c.type(15, QStringLiteral("1,5"));
    c.type(0, QStringLiteral("mat"));
    c.save();
    EXPECT_FALSE(c.shown());
    Row row = c.row("3");
    EXPECT_EQ(row["sosss"], db::Value(k.stored));
    EXPECT_EQ(row["SOZ_SAP"], db::Value(1.5));
    EXPECT_EQ(row["Ders1"].text(), "MAT");
    // Empty boxes store nothing for their columns.
    EXPECT_TRUE(row["tarih"].isNull());
    EXPECT_TRUE(row["dy"].isNull());
    EXPECT_EQ(c.w.ana.state().courseQuestionCount, k.typed);
    EXPECT_EQ(c.w.ana.state().courseName, "MAT");
  }
}

TEST(ConstantsWindow, AFractionInAWholeNumberBoxIsRefusedByItsLabel) {
  struct Case {
    bool lumora;
    int box;
    const char* typed;
  };
  std::vector<Case> cases;
  // Each count gets ".5" in a window of its own. The other defaults keep the sum above zero, so
  // Kaydet stays enabled and the refusal comes from the save.
  for (int count = 0; count < 12; ++count) cases.push_back({false, count, ".5"});
  cases.push_back({false, settings::tevo_box::kTopScore, ".5"});
  cases.push_back({true, settings::lumora_box::kQuestionCount, "1,5"});
  for (const Case& k : cases) {
    // Both lists are copied into vectors so that the two branches have one type. The expected
    // label is then found by box index, which ties the message to the same list the labels are
    // defined in.
    const auto& defs =
        k.lumora ? std::vector<settings::ConstantsBox>(settings::kLumoraConstantsBoxes.begin(),
                                                       settings::kLumoraConstantsBoxes.end())
                 : std::vector<settings::ConstantsBox>(settings::kTevoConstantsBoxes.begin(),
                                                       settings::kTevoConstantsBoxes.end());
    std::string label;
    for (const auto& d : defs) {
      if (d.index == k.box) label = d.label;
    }
    SCOPED_TRACE(label);
    Constants c(k.lumora ? "3" : "12", k.lumora);
    c.open();
    if (!k.lumora) fillTevo(c);
    c.type(k.box, QString::fromLatin1(k.typed));
    c.save();
    EXPECT_EQ(c.w.dialogs.messages, std::vector<std::string>{label + " kutusuna tam sayı girin."});
    EXPECT_TRUE(c.shown());
    const Row row = c.row(k.lumora ? "3" : "12");
    // One column stands for the whole row: turss must be null even when the refused box was
    // another one.
    EXPECT_TRUE(row.at(k.lumora ? "sosss" : "turss").isNull());
    EXPECT_EQ(c.w.ana.state().courseQuestionCount, "");
    EXPECT_EQ(c.w.ana.state().mainExamDate, "");
  }
}

TEST(ConstantsWindow, LumoraTextsCanBeClearedAndTheStateTakesWhatIsStored) {
  Constants c("3", true);
  c.storeRow({{"s_no", "3"},
              {"tarih", "01.02.2024"},
              {"der_adi", "ESKİ KURUM"},
              {"Ders1", "FEN"},
              {"sosss", db::Value(20)}});
  c.open();
  ASSERT_EQ(c.box(settings::lumora_box::kInstitution)->text(), QStringLiteral("ESKİ KURUM"));
  for (int box : {settings::lumora_box::kInstitution, settings::lumora_box::kCourseName,
                  settings::lumora_box::kDate, settings::lumora_box::kQuestionCount}) {
    c.box(box)->clear();
  }
  c.save();
  EXPECT_FALSE(c.shown());
  Row row = c.row("3");
  // A text that was stored and then cleared becomes an empty text, not null. A box left empty on a
  // new exam is different: its column stays null, as the question count test shows for tarih.
  EXPECT_EQ(row["der_adi"], db::Value(std::string()));
  EXPECT_EQ(row["Ders1"], db::Value(std::string()));
  EXPECT_EQ(row["tarih"], db::Value(std::string()));
  // An emptied number box stores nothing, and the state keeps the stored number.
  EXPECT_EQ(row["sosss"], db::Value(20));
  const store::WorkingState& s = c.w.ana.state();
  EXPECT_EQ(s.courseInstitutionName, "");
  EXPECT_EQ(s.courseName, "");
  EXPECT_EQ(s.courseExamDate, "");
  EXPECT_EQ(s.courseQuestionCount, "20");
}

TEST(ConstantsWindow, LumoraNamesTheCoefficientWhenItIsNoNumber) {
  Constants c("3", true);
  c.open();
  // Kaydet does not wait for a valid number here, so the text reaches the save, which refuses it
  // by the box's label.
  c.type(15, QStringLiteral("x"));
  c.save();
  EXPECT_EQ(c.w.dialogs.messages, std::vector<std::string>{"Katsayı kutusuna sayı girin."});
  EXPECT_TRUE(c.shown());
}

TEST(ConstantsWindow, ANewLumoraExamIsOfferedLineThirteen) {
  struct Case {
    std::string file;
    bool write;
    QString offered;
  };
  std::string lines;
  // Twelve filler lines put the name on line thirteen. Its byte DD has to come out as İ, so the
  // file is read in the Turkish code page and not as UTF-8.
  for (int n = 1; n <= 12; ++n) lines += "satir" + std::to_string(n) + "\r\n";
  const Case cases[] = {
      {lines + "KURS MERKEZ\xDD\r\nLogo= 1 \r\n", true, QStringLiteral("KURS MERKEZİ")},
      {"Arvfen=1\r\n", true, QString()},
      {"", false, QString()},
  };
  for (const Case& k : cases) {
    Constants c("3", true);
    // A file with too few lines and a file that does not exist must both give an empty offer.
    // Either way the folder is prepared before the window opens, since the offer is made then.
    if (k.write) {
      c.p.folder.writeFile("sinav.ini", k.file);
    } else {
      std::filesystem::remove(c.p.folder / "sinav.ini");
    }
    c.open();
    EXPECT_EQ(c.box(12)->text(), k.offered);
    c.window()->exitButton()->click();
    EXPECT_FALSE(c.shown());
    EXPECT_FALSE(c.w.ana.menusLocked());
    // The row stays, without the offered name.
    EXPECT_TRUE(c.row("3")["der_adi"].isNull());
  }
}

TEST(ConstantsWindow, AReturnFromTheMainWindowReloadsTheStoredRow) {
  Constants c("3", true);
  // Twelve bare line feeds count as twelve empty lines, so MERKEZ stands on line thirteen.
  c.p.folder.writeFile("sinav.ini", std::string(12, '\n') + "MERKEZ\r\n");
  c.open();
  ASSERT_TRUE(focusOn(c.window()));
  EXPECT_EQ(c.box(12)->text(), QStringLiteral("MERKEZ"));
  c.type(0, QStringLiteral("fen"));
  // A message box of the window's own is no return.
  ASSERT_TRUE(focusOn(&c.w.ana));
  ASSERT_TRUE(focusOn(c.window()));
  // The reload discards the typed "fen". The row now exists and has no name, so MERKEZ is not
  // offered again, and the empty question count shows as "0" as it does for any stored row.
  EXPECT_EQ(c.box(0)->text(), QString());
  EXPECT_EQ(c.box(12)->text(), QString());
  EXPECT_EQ(c.box(5)->text(), QStringLiteral("0"));
}

TEST(ConstantsWindow, EscIsCikisAndEnterIsKaydetWhenEnabled) {
  Constants c("12");
  c.open();
  fillTevo(c);
  app_testing::keyClick(c.box(13), Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_FALSE(c.shown());
  EXPECT_FALSE(c.w.ana.menusLocked());
  EXPECT_TRUE(c.row("12")["tarih"].isNull());
  // Esc closes this window only; it must not end the program as well.
  EXPECT_EQ(c.w.ended, 0);

  // Carries out any pending deferred deletion. Until that happens, a closed object waiting for it
  // could still be found by name.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  c.open();
  app_testing::keyClick(c.box(13), Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(c.shown());  // Kaydet is disabled: the date is empty
  fillTevo(c);
  app_testing::keyClick(c.box(13), Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_FALSE(c.shown());
  EXPECT_EQ(c.row("12")["der_adi"].text(), "DERSHANE");
}

TEST(ConstantsWindow, ShowingTheOpenWindowBringsItBackAndReloads) {
  Constants c("12");
  c.open();
  // A QPointer turns null when its object is destroyed, so the comparison below would fail if the
  // second command had replaced the window with a new one.
  QPointer<QDialog> first = c.window();
  ASSERT_TRUE(focusOn(first));
  c.type(0, QStringLiteral("7"));
  ASSERT_TRUE(focusOn(&c.w.ana));
  // The menus are locked, so the command comes from an evaluation's guard.
  c.w.ana.unlockMenus();
  c.open();
  // The reload follows the window's return to the front, which takes some time, so the test waits
  // for it. The typed 7 gives way to "0" because the row's turss is still null.
  ASSERT_TRUE(app_testing::waitUntil([&] { return c.box(0)->text() == QStringLiteral("0"); }));
  EXPECT_EQ(c.window(), first.data());
  EXPECT_TRUE(c.w.ana.menusLocked());
  EXPECT_EQ(c.rows().size(), 1u);
}

TEST(ConstantsWindow, UnloadClosesItsDatabase) {
  Constants c("12");
  const auto file = c.p.folder / "sinav.mdb";
  // The program may hold connections to this file already, so only the difference made by the
  // window is checked.
  const int before = db::Database::openConnectionCount(file);
  c.open();
  EXPECT_EQ(db::Database::openConnectionCount(file), before + 1);
  c.window()->close();  // the close box is Çıkış
  // No events are processed between the close and this check, so the connection must end with the
  // close itself and not with a later deletion of the window.
  EXPECT_EQ(db::Database::openConnectionCount(file), before);
  EXPECT_FALSE(c.w.ana.menusLocked());
}

TEST(ConstantsWindow, ExamNumbersWithQuotesFindTheirOwnRow) {
  for (const std::string exam : {"1'2", "1\"2", "[1]"}) {
    SCOPED_TRACE(exam);
    Constants c(exam);
    // Exam 12 is a decoy: it is what "1'2" would turn into if its quote were dropped. Its name
    // must survive the save made for the other exam.
    c.storeRow({{"s_no", "12"}, {"der_adi", "BAŞKA"}});
    c.open();
    fillTevo(c);
    c.save();
    c.open();
    EXPECT_EQ(c.box(13)->text(), QStringLiteral("DERSHANE"));
    c.window()->exitButton()->click();
    // Two rows, the decoy and the exam's own: opening the window a second time found the saved row
    // and did not add another.
    EXPECT_EQ(c.rows().size(), 2u);
    EXPECT_EQ(c.row("12")["der_adi"].text(), "BAŞKA");
  }
}

TEST(ConstantsWindow, AnEvaluationWithoutConstantsOpensTheWindowAndLeavesItOpen) {
  for (bool lumora : {false, true}) {
    SCOPED_TRACE(lumora ? "Lumora" : "TEVO");
    Constants c("12", lumora);
    if (lumora) {
      c.w.child<QAction>("degerlendirme")->trigger();
    } else {
      // TEVO asks for the stage before it evaluates, so an option and a button follow the command;
      // Lumora starts from the command alone.
      c.w.child<QAction>("degerlendirme")->trigger();
      c.w.child<QRadioButton>("Option1_1")->setChecked(true);
      c.w.child<QPushButton>("Command12")->click();
    }
    ASSERT_EQ(c.w.dialogs.messages.size(), 1u);
    // rfind with position 0 matches only at the start of the text, so this checks how the message
    // begins and leaves the rest open.
    EXPECT_EQ(c.w.dialogs.messages[0].rfind("Bu sınava ait sabit değerler girilmemiş", 0), 0u);
    EXPECT_TRUE(c.shown());
    // A window opened by an evaluation leaves the menus usable, unlike one opened by its own
    // command. The absence of prompts shows that the evaluation stopped before it asked for
    // anything.
    EXPECT_FALSE(c.w.ana.menusLocked());
    EXPECT_TRUE(c.w.dialogs.prompts.empty());
  }
}

TEST(ConstantsWindow, ARowThatCannotBeCreatedIsReported) {
  Constants c("12");
  {
    // Held while the window opens, so it is the creation of the row that fails. The window opens
    // all the same, since it is filled in and saved from below.
    const testing_support::HeldLock lock(c.p.folder / "sinav.mdb",
                                         testing_support::HeldLock::Kind::Write);
    ASSERT_TRUE(lock.held());
    c.open();
  }
  EXPECT_EQ(c.w.dialogs.messages,
            std::vector<std::string>{"Bu sınavın sabit bilgi kaydı oluşturulamadı: veritabanı "
                                     "başka bir program tarafından kullanılıyor."});
  EXPECT_TRUE(c.rows().empty());
  // Kaydet tries to create the row again; while it cannot, it says so and
  // the window stays with nothing stored.
  fillTevo(c);
  // Cleared so that the next comparison sees only what the save itself reports.
  c.w.dialogs.messages.clear();
  {
    const testing_support::HeldLock lock(c.p.folder / "sinav.mdb",
                                         testing_support::HeldLock::Kind::Write);
    ASSERT_TRUE(lock.held());
    c.save();
  }
  EXPECT_EQ(c.w.dialogs.messages,
            std::vector<std::string>{"Bu sınavın sabit bilgi kaydı oluşturulamadı: veritabanı "
                                     "başka bir program tarafından kullanılıyor."});
  EXPECT_TRUE(c.shown());
  EXPECT_TRUE(c.rows().empty());
  EXPECT_EQ(c.w.ana.state().mainExamDate, "");
  // With the lock gone, this one save has to create the row and fill it, and only then does the
  // state take the new values.
  c.save();
  EXPECT_FALSE(c.shown());
  EXPECT_EQ(c.row("12")["der_adi"].text(), "DERSHANE");
  EXPECT_EQ(c.w.ana.state().mainExamDate, "12.03.2024");
}

TEST(ConstantsWindow, EscIsCikisInTheLumoraWindowToo) {
  Constants c("3", true);
  c.open();
  c.type(0, QStringLiteral("fen"));
  app_testing::keyClick(c.box(0), Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_FALSE(c.shown());
  EXPECT_FALSE(c.w.ana.menusLocked());
  // The row made on opening stays, but the typed "fen" is dropped, so Esc stores no more here than
  // Çıkış does.
  EXPECT_TRUE(c.row("3")["Ders1"].isNull());
  EXPECT_EQ(c.w.ended, 0);
}

TEST(ConstantsWindow, AfterAnEvaluationOpenedOneTheOtherModesWindowCanOpenToo) {
  // This object stays in TEVO mode for the whole test, so shown() keeps watching the TEVO window
  // while the course window is looked up by its own name.
  Constants c("12");
  c.w.child<QAction>("degerlendirme")->trigger();
  c.w.child<QRadioButton>("Option1_1")->setChecked(true);
  c.w.child<QPushButton>("Command12")->click();
  ASSERT_TRUE(c.shown());
  ASSERT_FALSE(c.w.ana.menusLocked());

  app_testing::chooseExam(c.w, "4", true);
  c.w.child<QAction>("sabit")->trigger();
  auto* course = c.w.child<settings::ui::ConstantsWindow>("frmSABITd");
  ASSERT_NE(course, nullptr);
  EXPECT_TRUE(course->isVisible());
  EXPECT_TRUE(c.shown());
  EXPECT_TRUE(c.w.ana.menusLocked());
  course->exitButton()->click();
  // The course window locked the menus when it opened, and closing it releases them although the
  // TEVO window is still open.
  EXPECT_FALSE(c.w.ana.menusLocked());
  EXPECT_TRUE(c.shown());
}

}  // namespace
