// Pictures of the windows for a person to look at: the main window with its
// menus, toolbar, status line and exam chooser as the program first shows
// them, and the tips window.
#include <gtest/gtest.h>

#include <QDir>
#include <QMenuBar>
#include <QPixmap>

#include "app/tips_window.h"
#include "started_window.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;

TEST(WindowPictures, MainWindowAtFirstStart) {
  // The program folder becomes the current folder, so the path is fixed first.
  const QString file = QDir(QCoreApplication::applicationDirPath()).filePath("app_main_window.png");
  ProgramFolder p;
  StartedWindow w(p.folder);
  ASSERT_TRUE(w.started && w.ana.isVisible()) << "the main window did not open";
  w.ana.setStatus("Dosya Düzenleme işlemi tamamlandı.");
  w.ana.resetProgress();
  w.ana.showProgress(28, 100);
  const QPixmap picture = w.ana.grab();
  EXPECT_EQ(picture.size(), w.ana.size());
  ASSERT_TRUE(picture.save(file, "PNG"));
  std::cout << "main window picture: " << file.toStdString() << std::endl;
}

TEST(WindowPictures, TipsWindow) {
  const QString file = QDir(QCoreApplication::applicationDirPath()).filePath("app_tips_window.png");
  QWidget owner;
  app::TipsWindow tips(&owner);
  tips.show();
  ASSERT_TRUE(tips.isVisible()) << "the tips window did not open";
  const QPixmap picture = tips.grab();
  ASSERT_TRUE(picture.save(file, "PNG"));
  std::cout << "tips window picture: " << file.toStdString() << std::endl;
}

}  // namespace
