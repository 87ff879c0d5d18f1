// Enter typed into a box of one of the program's windows presses no button
// unless the window names that button as its default one: a dialog makes
// its first push button the default on its own, and Enter in a box then
// pressed it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "app/exam_choice.h"
#include "kit/input_events.h"
#include "settings/ui/constants_window.h"
#include "settings/ui/general_settings_window.h"
#include "settings/ui/settings_screens.h"
#include "sheets_ui/review_window_fixture.h"
#include "support/table_rows.h"

namespace {

using sheets_testing::lumoraLine;

// Every button of `window` that Enter pressed, with the box it was typed
// into, after Enter in each shown box.
std::vector<std::string> pressedByEnter(QWidget* window) {
  std::vector<std::string> pressed;
  std::string typedInto;
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    QObject::connect(button, &QPushButton::clicked, window, [&pressed, &typedInto, button] {
      pressed.push_back(button->objectName().toStdString() + " from " + typedInto);
    });
  }
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    if (!box->isVisible() || !box->isEnabled()) continue;
    typedInto = box->objectName().toStdString();
    box->setFocus();
    app_testing::keyClick(box, Qt::Key_Return, QStringLiteral("\r"));
  }
  for (QPushButton* button : window->findChildren<QPushButton*>()) button->disconnect(window);
  return pressed;
}

struct Program : sheets_testing::ReviewWindows {
  Program() { settings::ui::installSettingsScreens(w.ana); }
};

TEST(EnterInBoxes, TheLumoraReviewHasNoDefaultButton) {
  Program r;
  r.chooseExam(true, "8");
  r.writeFile("SINIF.dat", {lumoraLine("ALİ", "001", "00011", 'A', "ABCDE")});
  r.kontrol("SINIF");
  ASSERT_NE(r.course(), nullptr);
  const std::size_t keys = testing_support::tableRows(r.p.folder / "lum.mdb", "cevap").size();
  EXPECT_EQ(pressedByEnter(r.course()), std::vector<std::string>{});
  EXPECT_EQ(testing_support::tableRows(r.p.folder / "lum.mdb", "cevap").size(), keys)
      << "no key was taken from the shown sheet";
}

TEST(EnterInBoxes, TheGeneralSettingsWindowHasNoDefaultButton) {
  Program r;
  const std::string before = r.p.folder.readFile("sinav.ini");
  auto* window = new settings::ui::GeneralSettingsWindow(r.w.ana);
  window->show();
  EXPECT_EQ(pressedByEnter(window), std::vector<std::string>{});
  EXPECT_EQ(r.p.folder.readFile("sinav.ini"), before);
}

TEST(EnterInBoxes, AConstantsWindowPressesOnlyItsKaydet) {
  for (const bool lumora : {false, true}) {
    Program r;
    app_testing::chooseExam(r.w, "3", lumora);
    r.w.child<QAction>("sabit")->trigger();
    auto* window = r.w.child<settings::ui::ConstantsWindow>(lumora ? "frmSABITd" : "frmSABITLER");
    ASSERT_NE(window, nullptr);
    for (const std::string& press : pressedByEnter(window)) {
      EXPECT_EQ(press.substr(0, press.find(' ')), "Command1") << press;
    }
  }
}

}  // namespace
