// Constants windows left open beside the review screens: what they show
// after another exam was chosen, and the menus while more than one is open.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "app/exam_choice.h"
#include "kit/filtered_line_edit.h"
#include "settings/exam_constants.h"
#include "settings/ui/constants_window.h"
#include "settings/ui/settings_screens.h"
#include "sheets_ui/review_window_fixture.h"
#include "support/table_rows.h"

namespace {

using testing_support::Row;

// Activation is only a request to the window system, so the result is awaited. The return value
// tells whether the focus really arrived.
bool focusOn(QWidget* widget) {
  widget->activateWindow();
  return app_testing::waitUntil(
      [widget] { return QGuiApplication::focusWindow() == widget->windowHandle(); });
}

struct Screens : sheets_testing::ReviewWindows {
  // Selects the database, window names and box numbers throughout, so that one test body can serve
  // both modes.
  bool lumora;
  explicit Screens(bool course) : lumora(course) {
    settings::ui::installSettingsScreens(w.ana);
    if (lumora) {
      writeFile("SINIF.dat", {sheets_testing::lumoraLine("ALİ", "001", "00011", 'A', "ABC")});
    } else {
      writeFile("SINIF.dat", {sheets_testing::tevoLine("ALİ", "1", "ABC")});
    }
  }
  std::filesystem::path file() const { return p.folder / (lumora ? "lum.mdb" : "sinav.mdb"); }
  // Exam numbers are compared as text. A missing row marks the test as failed but returns an empty
  // Row, so the caller runs on.
  Row row(const std::string& exam) const {
    for (Row& r : testing_support::tableRows(file(), "sabit")) {
      if (r["s_no"].text() == exam) return r;
    }
    ADD_FAILURE() << "no row for " << exam;
    return {};
  }
  std::size_t rowCount() const { return testing_support::tableRows(file(), "sabit").size(); }
  // An evaluation of an exam without constants opens its window and leaves
  // it open with the menus unlocked.
  settings::ui::ConstantsWindow* leftOpenBy(const std::string& exam) {
    chooseExam(lumora, exam);
    w.child<QAction>("degerlendirme")->trigger();
    // TEVO needs an option and a button press after the menu item before the constants window
    // opens; in Lumora the menu item alone is enough.
    if (!lumora) {
      w.child<QRadioButton>("Option1_1")->setChecked(true);
      w.child<QPushButton>("Command12")->click();
    }
    // The callers choose another exam next, through menus that must be free for it.
    EXPECT_FALSE(w.ana.menusLocked());
    return w.child<settings::ui::ConstantsWindow>(lumora ? "frmSABITd" : "frmSABITLER");
  }
  QWidget* review() const { return w.child<QWidget>(lumora ? "frmLUMGECICI" : "Frame2"); }
  int examBox() const {
    return lumora ? settings::lumora_box::kExamNumber : settings::tevo_box::kExamNumber;
  }
  int institutionBox() const {
    return lumora ? settings::lumora_box::kInstitution : settings::tevo_box::kInstitution;
  }
};

TEST(OpenScreens, AConstantsWindowLeftOpenReloadsForTheExamChosenSince) {
  Screens s(true);
  testing_support::addRow(
      s.file(), "sabit",
      {{"s_no", "4"}, {"der_adi", "DÖRT"}, {"Ders1", "MAT"}, {"sosss", db::Value(20)}});
  settings::ui::ConstantsWindow* window = s.leftOpenBy("3");
  ASSERT_NE(window, nullptr);
  // Typed for exam 3 and never saved. The reload has to discard it, and it must end up in neither
  // row.
  window->box(s.institutionBox())->setText(QStringLiteral("ÜÇ"));
  s.chooseExam(true, "4");
  s.kontrol("SINIF");
  ASSERT_NE(s.review(), nullptr);
  // From the review into the constants window: the main window never had the focus.
  ASSERT_TRUE(focusOn(s.review()));
  // The focus was put on the review first, so this is a real return to the window, and it is the
  // return that makes the window load exam 4.
  ASSERT_TRUE(focusOn(window));
  EXPECT_EQ(window->box(s.examBox())->text(), QStringLiteral("4"));
  EXPECT_EQ(window->box(s.institutionBox())->text(), QStringLiteral("DÖRT"));
  window->saveButton()->click();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(s.row("4")["der_adi"].text(), "DÖRT");
  EXPECT_EQ(s.row("4")["Ders1"].text(), "MAT");
  // Exam 3 has a row of its own, but without the typed institution. Together with exam 4 that
  // makes the two rows counted next.
  EXPECT_TRUE(s.row("3")["der_adi"].isNull());
  EXPECT_EQ(s.rowCount(), 2u);
}

TEST(OpenScreens, KaydetNeverWritesAnotherExamsValuesIntoTheCurrentExam) {
  for (bool lumora : {false, true}) {
    SCOPED_TRACE(lumora ? "Lumora" : "TEVO");
    Screens s(lumora);
    testing_support::addRow(s.file(), "sabit", {{"s_no", "4"}, {"der_adi", "DÖRT"}});
    settings::ui::ConstantsWindow* window = s.leftOpenBy("3");
    ASSERT_NE(window, nullptr);
    if (!lumora) {
      window->defaultsButton()->click();
      window->box(settings::tevo_box::kDate)->setText(QStringLiteral("12.03.2024"));
    }
    window->box(s.institutionBox())->setText(QStringLiteral("ÜÇ"));
    s.chooseExam(lumora, "4");
    // Drops whatever was reported on the way here, so the comparison below sees only the message
    // from Kaydet.
    s.w.dialogs.messages.clear();
    // Kaydet without any return to the window first.
    window->saveButton()->click();
    EXPECT_EQ(s.w.dialogs.messages,
              std::vector<std::string>{"Pencere başka bir sınavın sabit bilgilerini gösteriyordu; "
                                       "hiçbir şey kaydedilmedi. Şimdi geçerli sınavın bilgileri "
                                       "gösteriliyor."});
    // Here Kaydet itself notices that the exam has changed. It writes nothing, loads exam 4 into
    // the boxes and leaves the window open, whereas an ordinary save closes it.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->box(s.examBox())->text(), QStringLiteral("4"));
    EXPECT_EQ(window->box(s.institutionBox())->text(), QStringLiteral("DÖRT"));
    EXPECT_EQ(s.row("4")["der_adi"].text(), "DÖRT");
    EXPECT_TRUE(s.row("3")["der_adi"].isNull());
    EXPECT_EQ(s.rowCount(), 2u);
  }
}

TEST(OpenScreens, ClosingAConstantsWindowKeepsTheMenusLockedUnderAReview) {
  for (bool lumora : {false, true}) {
    SCOPED_TRACE(lumora ? "Lumora" : "TEVO");
    Screens s(lumora);
    settings::ui::ConstantsWindow* window = s.leftOpenBy("3");
    ASSERT_NE(window, nullptr);
    s.kontrol("SINIF");
    ASSERT_NE(s.review(), nullptr);
    ASSERT_TRUE(s.review()->isVisible());
    // The review has locked the menus again while the constants window is still open, which is the
    // situation the next click tests.
    ASSERT_TRUE(s.w.ana.menusLocked());
    window->exitButton()->click();
    EXPECT_TRUE(s.w.ana.menusLocked()) << "the review is still open";
    ASSERT_NE(s.review(), nullptr);
    s.press(s.review(), 1);  // Çıkış with the write-back
    // The review may be deleted or only hidden, and may take a moment over it. It is looked up
    // anew on each pass, so no pointer to a deleted window is used.
    ASSERT_TRUE(
        app_testing::waitUntil([&] { return s.review() == nullptr || !s.review()->isVisible(); }));
    // Closing the review is what releases the menus, now that neither window is open.
    EXPECT_FALSE(s.w.ana.menusLocked());
  }
}

}  // namespace
