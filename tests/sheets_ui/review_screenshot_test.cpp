// Pictures of the review screens and the grid views for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include "review_window_fixture.h"
#include "sheets/ui/sheet_grid_window.h"

namespace {

using sheets_testing::lumoraLine;
using sheets_testing::ReviewWindows;
using sheets_testing::tevoLine;

// Makes the same answers on each run for a given seed. As 7 and 11 share no factor, one question
// in any eleven in a row is blank. With seed 1 it starts B, E, C and a blank, since 3 * 7 + 1 = 22
// divides by 11.
std::string answers(int n, int seed) {
  std::string a;
  for (int i = 0; i < n; ++i) {
    a.push_back(((i * 7 + seed) % 11 == 0) ? ' ' : "ABCDE"[(i * 3 + seed) % 5]);
  }
  return a;
}

// Writes the picture next to the test program and overwrites the one from an earlier run. ASSERT
// works here because the function returns void, but a failure ends this function alone.
void save(QWidget* widget, const char* file) {
  const QString path =
      QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(file));
  ASSERT_TRUE(widget->grab().save(path, "PNG"));
  std::cout << "picture: " << path.toStdString() << std::endl;
}

// Each sheet carries all 240 answers, so both answer boxes are filled to the end in the pictures.
std::vector<std::string> tevoBatch() {
  return {tevoLine("YILDIZ AYŞE", "12345678901", answers(240, 1), 'B'),
          tevoLine("ÖZTÜRK MEHMET", "23456789012", answers(240, 2), 'A'),
          tevoLine("ÇELİK ŞÜKRÜ", "34567890123", answers(240, 3), 'C')};
}

std::vector<std::string> lumoraBatch() {
  return {lumoraLine("GÜNEŞ HÜLYA", "012", "00101", 'A', answers(100, 4)),
          lumoraLine("KOÇ ÜMİT", "007", "00102", 'D', answers(100, 5)),
          lumoraLine("IŞIK DOĞAN", "012", "00103", 'E', answers(100, 6))};
}

TEST(WindowPictures, Frame2) {
  ReviewWindows r;
  // A fatal failure inside a helper returns from the helper alone; this macro passes it on, so the
  // test stops before it photographs the wrong screen.
  ASSERT_NO_FATAL_FAILURE(r.chooseExam(false, "12"));
  r.writeFile("TEVO.dat", tevoBatch());
  ASSERT_NO_FATAL_FAILURE(r.kontrol("TEVO"));
  // Frame2 exists from the start and is merely hidden, so finding it proves nothing until it is
  // also visible.
  ASSERT_TRUE(r.frame2() && !r.frame2()->isHidden()) << "the review frame did not open";
  // The frame lies inside the main window, so the whole main window is taken; the Lumora review is
  // a window of its own and is grabbed alone.
  save(&r.w.ana, "sheets_ui_frame2.png");
}

TEST(WindowPictures, FrmLumgecici) {
  ReviewWindows r;
  ASSERT_NO_FATAL_FAILURE(r.chooseExam(true, "12"));
  r.writeFile("LUM.dat", lumoraBatch());
  ASSERT_NO_FATAL_FAILURE(r.kontrol("LUM"));
  ASSERT_NE(r.course(), nullptr);
  save(r.course(), "sheets_ui_frmlumgecici.png");
}

void grid(bool lumora, const char* file) {
  ReviewWindows r;
  ASSERT_NO_FATAL_FAILURE(r.chooseExam(lumora, "12"));
  r.writeFile("X.dat", lumora ? lumoraBatch() : tevoBatch());
  ASSERT_NO_FATAL_FAILURE(r.kontrol("X"));
  QWidget* review = lumora ? static_cast<QWidget*>(r.course()) : r.frame2();
  ASSERT_NE(review, nullptr);
  // press() uses the button without checking it, so both buttons are looked for first and a
  // missing one fails the test instead of crashing it.
  ASSERT_TRUE(ReviewWindows::button(review, 4) && ReviewWindows::button(review, 11));
  // Moves to the second sheet, so the grid opens with its mark on a row other than the first.
  ReviewWindows::press(review, 4);
  bool opened = false;
  // Registered before button 11 is pressed, because the grid is modal and keeps that press from
  // returning. The flag may be captured by reference, as the handler runs while this function is
  // still waiting.
  app_testing::whenModalOpens([file, &opened](QWidget* modal) {
    auto* window = dynamic_cast<sheets::ui::SheetGridWindow*>(modal);
    ASSERT_TRUE(window) << "the grid window did not open";
    opened = true;
    // The grid opens maximised, so it is restored before it gets a fixed size; otherwise the
    // picture would depend on the screen. sheet_grid_window_test.cpp checks the number column at
    // the same 900 x 400, so change both together.
    window->setWindowState(Qt::WindowNoState);
    window->resize(900, 400);
    QCoreApplication::processEvents();
    save(window, file);
  });
  ReviewWindows::press(review, 11);
  // An ASSERT in the handler leaves the handler alone, so the flag tells this function whether the
  // grid was really reached.
  EXPECT_TRUE(opened) << "the grid window did not open";
}

TEST(WindowPictures, FrmGrid) { grid(false, "sheets_ui_frmgrid.png"); }
TEST(WindowPictures, FrmGridD) { grid(true, "sheets_ui_frmgridd.png"); }

}  // namespace
