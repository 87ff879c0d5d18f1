// The road of one exam through the program's own windows: choose the exam,
// enter its constants and its keys, evaluate a reader file.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <clocale>

#include "app/exam_choice.h"
#include "app/started_window.h"
#include "kit/filtered_line_edit.h"
#include "kit/input_events.h"
#include "settings/ui/constants_window.h"
#include "settings/ui/settings_screens.h"
#include "sheets/ui/sheet_screens.h"
#include "support/table_rows.h"
#include "text/cp1254.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;
using testing_support::Row;

// Encoding comes before padding, because the reader file counts its widths in bytes: "AYŞE" is
// five bytes in UTF-8 but four in CP1254, so at width 20 it gets 16 blanks. Text longer than the
// width is cut without notice.
std::string field(const std::string& text, std::size_t width) {
  std::string bytes = text::encodeCp1254(text);
  bytes.resize(width, ' ');
  return bytes;
}

// The operator's locale, as the window system sets it for the program: a
// number that passes through it reads "2,5" or prints "2,5" where a point
// is meant.
class OperatorLocale {
 public:
  // The name is copied into a string before the body runs, since the text that setlocale points to
  // may be overwritten by the next setlocale call.
  OperatorLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
    set_ = std::setlocale(LC_ALL, "tr_TR.UTF-8") != nullptr;
  }
  // The locale belongs to the whole process, so it is put back for the tests that run afterwards.
  ~OperatorLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  bool set() const { return set_; }

 private:
  std::string previous_;
  bool set_ = false;
};

// Member order matters: the folder must exist before the window starts in it, and destruction runs
// backwards, so the locale is restored first and the window goes before its folder.
struct Program {
  ProgramFolder p;
  StartedWindow w{p.folder};
  OperatorLocale locale;
  Program() {
    EXPECT_TRUE(locale.set()) << "the Turkish locale is missing";
    sheets::ui::installSheetScreens(w.ana);
    settings::ui::installSettingsScreens(w.ana);
  }
  // The menu action opens the window, so the lookup by object name comes after it. Callers check
  // the result for null.
  settings::ui::ConstantsWindow* constants(const char* name) const {
    w.child<QAction>("sabit")->trigger();
    return w.child<settings::ui::ConstantsWindow>(name);
  }
  void type(QLineEdit* box, const QString& text) const {
    box->clear();
    app_testing::typeText(box, text);
  }
  QLineEdit* keyBox(int index) const {
    return w.child<QLineEdit>(("txtFields_" + std::to_string(index)).c_str());
  }
  std::vector<Row> results(const char* file, const char* table) const {
    return testing_support::tableRows(p.folder / file, table);
  }
};

TEST(Road, ALumoraExamFromItsChoiceToItsRanks) {
  Program r;
  app_testing::chooseExam(r.w, "5", true);

  auto* constants = r.constants("frmSABITd");
  ASSERT_NE(constants, nullptr);
  r.type(constants->box(13), QStringLiteral("12.03.2024"));
  r.type(constants->box(12), QStringLiteral("kurs"));
  r.type(constants->box(10), QStringLiteral("0"));
  r.type(constants->box(0), QStringLiteral("mat"));
  r.type(constants->box(5), QStringLiteral("10"));
  // A decimal comma, as the operator writes it. The scores checked below are right answers times
  // 2.5; a value cut to 2 would give 20 instead of 25.
  r.type(constants->box(15), QStringLiteral("2,5"));
  constants->saveButton()->click();
  EXPECT_FALSE(r.w.ana.menusLocked());

  r.w.child<QAction>("cevap")->trigger();
  r.type(r.keyBox(10), QStringLiteral("abcdeabcde"));
  r.w.child<QPushButton>("Command18")->click();
  r.w.child<QPushButton>("Command19")->click();

  const std::string key = "ABCDEABCDE";
  // Each line is 20 + 3 + 5 + 1 + 100 = 129 bytes before CR LF. Against the key, BORA's ABCDEEEEEE
  // matches in places 1 to 5 and 10, so six answers are right and four wrong.
  r.p.folder.writeFile("LUM.dat", field("AYŞE", 20) + field("101", 3) + field("7", 5) + "A" +
                                      field(key, 100) + "\r\n" + field("BORA", 20) +
                                      field("101", 3) + field("8", 5) + "A" +
                                      field("ABCDEEEEEE", 100) + "\r\n");
  // The name is queued before the action, which asks for it while it runs.
  r.w.dialogs.inputs.push_back(std::string("LUM"));
  r.w.child<QAction>("degerlendirme")->trigger();
  EXPECT_EQ(r.w.dialogs.messages, std::vector<std::string>{});

  const auto rows = r.results("lum.mdb", "arv5");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].at("E_SD"), db::Value(10));
  EXPECT_EQ(rows[0].at("E_SOSPUAN").number(), 25);
  EXPECT_EQ(rows[0].at("der_sos"), db::Value(1));
  EXPECT_EQ(rows[1].at("E_SD"), db::Value(6));
  EXPECT_EQ(rows[1].at("E_SY"), db::Value(4));
  EXPECT_EQ(rows[1].at("E_SOSPUAN").number(), 15);
  EXPECT_EQ(rows[1].at("der_sos"), db::Value(2));
  EXPECT_EQ(r.w.ana.state().courseName, "MAT");
  EXPECT_FALSE(r.w.ana.menusLocked());
}

TEST(Road, ATevoExamThroughBothStages) {
  Program r;
  app_testing::chooseExam(r.w, "8", false);

  auto* constants = r.constants("frmSABITLER");
  ASSERT_NE(constants, nullptr);
  constants->defaultsButton()->click();
  r.type(constants->box(14), QStringLiteral("12.03.2024"));
  r.type(constants->box(13), QStringLiteral("kurs"));
  // click() on a disabled button does nothing, so this check makes a refused save fail here and
  // not later at the ranks.
  ASSERT_TRUE(constants->saveButton()->isEnabled());
  constants->saveButton()->click();

  r.w.child<QAction>("cevap")->trigger();
  for (int box : {0, 2, 1, 3}) r.type(r.keyBox(box), QString(60, QLatin1Char('a')));
  r.w.child<QPushButton>("Command1")->click();
  r.w.child<QPushButton>("Command2")->click();

  // A line is 20 + 11 + 120 + 120 + 1 = 272 bytes, then CR LF. One mark fills both sections, and
  // both candidates get booklet A.
  const auto sheet = [](const char* name, const char* number, char mark) {
    return field(name, 20) + field(number, 11) + std::string(120, mark) + std::string(120, mark) +
           "A\r\n";
  };
  r.p.folder.writeFile("ARV.dat",
                       sheet("AYŞE", "11111111111", 'A') + sheet("BORA", "22222222222", 'B'));
  // Eğitim Bilimleri first, then Genel Yetenek and Genel Kültür.
  for (int option : {0, 2}) {
    // One input is queued for each pass; both passes evaluate the same ARV.dat.
    r.w.dialogs.inputs.push_back(std::string("ARV"));
    r.w.child<QAction>("degerlendirme")->trigger();
    r.w.child<QRadioButton>(("Option1_" + std::to_string(option)).c_str())->setChecked(true);
    r.w.child<QPushButton>("Command12")->click();
  }
  EXPECT_EQ(r.w.dialogs.messages, std::vector<std::string>{});

  const auto rows = r.results("sinav.mdb", "arv8");
  // Still one row per candidate after two evaluations: the second stage fills in the rows of the
  // first.
  ASSERT_EQ(rows.size(), 2u);
  // The keys are all A. AYŞE marked A throughout, which gives 60 right here and 120 in E_EBD; BORA
  // marked B, hence 60 wrong in E_GKY.
  EXPECT_EQ(rows[0].at("E_GYD"), db::Value(60));
  EXPECT_EQ(rows[0].at("E_EBD"), db::Value(120));
  EXPECT_EQ(rows[1].at("E_GKY"), db::Value(60));
  EXPECT_EQ(rows[0].at("der_TEV"), db::Value(1));
  EXPECT_EQ(rows[1].at("der_TEV"), db::Value(2));
  EXPECT_GT(rows[0].at("E_TVPUAN").number(), rows[1].at("E_TVPUAN").number());
  EXPECT_EQ(r.w.ana.state().mainInstitutionName, "KURS");
  EXPECT_FALSE(r.w.ana.menusLocked());
}

}  // namespace
