// The Lumora review's question after a failed write-back, asked with the
// program's own message boxes: where it stands and where the focus goes
// after Hayır.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/started_window.h"
#include "kit/input_events.h"
#include "kit/picture_button.h"
#include "sheets/review_fixture.h"
#include "sheets/ui/lumora_review_window.h"
#include "sheets/ui/sheet_screens.h"

namespace {

// Answers each box as it comes: Tamam on a message, Hayır on the question,
// whose parent it keeps.
struct Answering {
  QTimer timer;
  QWidget* questionParent = nullptr;
  Answering() {
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      if (box->text().endsWith(QStringLiteral("kapatılsın mı?"))) {
        questionParent = box->parentWidget();
        box->button(QMessageBox::No)->click();
        timer.stop();
      } else if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
      }
    });
    timer.start();
  }
};

TEST(LumoraReviewQuestion, StandsOverTheReviewAndHayirGivesTheFocusBackToItsBox) {
  app_testing::ProgramFolder p;
  app::Ana ana;  // the program's own boxes
  int ended = 0;
  ana.setProgramEnd([&] { ++ended; });
  ASSERT_TRUE(ana.start(p.folder.path()));
  sheets::ui::installSheetScreens(ana);
  ana.show();
  ana.findChild<QAction*>(QStringLiteral("lum"))->trigger();
  ana.findChild<QComboBox*>(QStringLiteral("Combo12"))->setEditText(QStringLiteral("8"));
  ana.findChild<QPushButton*>(QStringLiteral("Command44"))->click();
  p.folder.writeFile("SINIF.dat",
                     sheets_testing::lumoraLine("ALİ", "001", "00011", 'A', "ABCDE") + "\r\n");
  app_testing::whenModalOpens([](QWidget* prompt) {
    ASSERT_NE(prompt, nullptr);
    prompt->findChild<QLineEdit*>()->setText(QStringLiteral("SINIF"));
    static_cast<QDialog*>(prompt)->accept();
  });
  ana.findChild<QAction*>(QStringLiteral("kontrol"))->trigger();
  auto* review = ana.findChild<sheets::ui::LumoraReviewWindow*>();
  ASSERT_NE(review, nullptr);
  ASSERT_TRUE(app_testing::waitUntil([&] { return review->isVisible(); }));
  // A folder in the reader file's place: the write-back fails, also for root.
  std::filesystem::remove(p.folder / "SINIF.dat");
  std::filesystem::create_directory(p.folder / "SINIF.dat");

  auto* box = review->findChild<QLineEdit*>(QStringLiteral("txtFields_2"));
  review->activateWindow();
  ASSERT_TRUE(app_testing::waitUntil([&] { return review->isActiveWindow(); }));
  box->setFocus();
  Answering answering;
  review->findChild<kit::PictureButton*>(QStringLiteral("Image1"))->click();  // Çıkış
  EXPECT_EQ(answering.questionParent, review);
  ASSERT_TRUE(review->isVisible());
  ASSERT_TRUE(app_testing::waitUntil([&] { return QApplication::focusWidget() == box; }));

  // The next Esc is one in the box: the program goes on.
  app_testing::keyClick(QApplication::focusWidget(), Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(review->isVisible());
  std::filesystem::remove(p.folder / "SINIF.dat");
  review->close();
}

}  // namespace
