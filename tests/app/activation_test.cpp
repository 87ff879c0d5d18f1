/*
 * Checks what the main window does when one of its own windows closes and hands the activation
 * back. While a start mode is pending, that return brings back the mode and its exam chooser; an
 * accepted number ends this. While the main review shows, the return loads the sheet row that the
 * grid chose. Files and rows a test needs are written before its window starts.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "started_window.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;

bool chooserShown(const StartedWindow& w) { return w.child<QGroupBox>("Frame13")->isVisible(); }

// The click is arranged before the trigger, because the tips window is modal and has to be closed
// from inside its own event loop.
void openAndCloseTips(StartedWindow& w) {
  app_testing::whenModalOpens([](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    modal->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  });
  w.child<QAction>("ipucu")->trigger();
}

TEST(Activation, ClosingOurWindowReappliesThePendingStartMode) {
  ProgramFolder p;
  // This setting makes Lumora the start mode, on which the last check of the test relies.
  p.folder.writeFile("sinav.ini", "Arvfen=3\r\n");
  StartedWindow w(p.folder);
  ASSERT_TRUE(chooserShown(w));
  w.child<QPushButton>("Command45")->click();
  ASSERT_FALSE(chooserShown(w));

  // The window system activating the window again is not one of ours handing
  // the activation back.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&w.ana, &activate);
  w.ana.activateWindow();
  EXPECT_FALSE(chooserShown(w));

  // Switched to TEVO meanwhile: the tips window's closing brings back the
  // start mode and its chooser.
  w.child<QAction>("ARV")->trigger();
  w.child<QPushButton>("Command45")->click();
  openAndCloseTips(w);
  EXPECT_TRUE(chooserShown(w));
  EXPECT_EQ(w.ana.state().activeMode, store::Mode::Lumora);
}

TEST(Activation, AnAcceptedNumberEndsThePendingStartMode) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  w.child<QPushButton>("Command44")->click();  // the empty text
  // Even an empty text counts as accepted and ends the pending start mode.
  EXPECT_FALSE(w.ana.state().ilkgecis);
  EXPECT_EQ(w.ana.windowTitle(), QStringLiteral("TEVO  Sınav no girilmedi"));
  openAndCloseTips(w);
  EXPECT_FALSE(chooserShown(w));
}

TEST(Activation, TheTevoReviewGetsBackTheRowItsGridChose) {
  ProgramFolder p;
  {
    auto db = testing_support::openOrFail(p.folder / "sinav.mdb");
    auto sheets = db->openTable("ARGECICI");
    for (const char* name : {"BİR", "İKİ", "ÜÇ"}) {
      ASSERT_TRUE(sheets->addNew());
      EXPECT_TRUE(sheets->set("E_Adi", name));
      ASSERT_TRUE(sheets->update());
    }
  }
  StartedWindow w(p.folder);
  w.child<QPushButton>("Command44")->click();
  bool reviewShown = false;
  std::vector<std::string> shownRows;
  w.ana.screens().mainReviewVisible = [&] { return reviewShown; };
  w.ana.screens().showSheetRecord = [&] {
    // Reading the recordset's current row here also checks that the window moves to the row before
    // it calls showSheetRecord.
    shownRows.push_back(w.ana.dataControls().sheets.recordset()->get("E_Adi").text());
  };

  w.ana.state().gridRowPosition = 2;
  w.ana.activatedByOurWindow();
  EXPECT_TRUE(shownRows.empty());

  reviewShown = true;
  w.ana.activatedByOurWindow();
  w.ana.state().gridRowPosition = 1;
  w.ana.activatedByOurWindow();
  // Positions count from zero in the order the rows were added: 2 gives ÜÇ and 1 gives İKİ.
  EXPECT_EQ(shownRows, (std::vector<std::string>{"ÜÇ", "İKİ"}));
}

}  // namespace
