// Pictures of the answer-key screens for a person to look at.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "app/started_window.h"
#include "sheets/ui/sheet_screens.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;

// Goes the operator's way from the start of the program to the filled key screen and saves the
// main window, which holds that screen. Each control is checked before use, so a step that did not
// open its screen stops here with a message and saves no picture.
void picture(bool lumora, const char* file,
             std::initializer_list<std::pair<int, const char*>> keys) {
  const QString path =
      QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(file));
  ProgramFolder p;
  StartedWindow w(p.folder);
  sheets::ui::installSheetScreens(w.ana);
  if (lumora) {
    // The mode is switched before an exam is chosen, because the chooser and the key screen that
    // follow belong to the active mode.
    auto* mode = w.child<QAction>("lum");
    ASSERT_TRUE(mode);
    mode->trigger();
  }
  auto* number = w.child<QComboBox>("Combo12");
  auto* ok = w.child<QPushButton>("Command44");
  ASSERT_TRUE(number && ok) << "the exam chooser did not open";
  number->setEditText(QStringLiteral("12"));
  ok->click();
  auto* keyScreen = w.child<QAction>("cevap");
  ASSERT_TRUE(keyScreen);
  keyScreen->trigger();
  for (const auto& [box, key] : keys) {
    // The first number of each pair is the one at the end of the box's object name, so {10, ...}
    // fills txtFields_10.
    const std::string name = "txtFields_" + std::to_string(box);
    auto* field = w.child<QLineEdit>(name.c_str());
    ASSERT_TRUE(field) << "the answer-key screen did not open: no " << name;
    field->setText(QString::fromLatin1(key));
  }
  ASSERT_TRUE(w.ana.grab().save(path, "PNG"));
  std::cout << "picture: " << path.toStdString() << std::endl;
}

TEST(WindowPictures, Frame1) {
  // The last letter of the long keys breaks their repeating pattern, so the picture shows whether
  // the end of a key is visible. Box 2 also has a blank in the middle, as for a question without
  // an answer.
  picture(false, "sheets_ui_frame1.png",
          {{0, "ABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDF"},
           {2, "EDCBA XFGHIJKLMNO"},
           {1, "AAAAABBBBBCCCCCDDDDDEEEEE"},
           {3, "ABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDX"}});
}

TEST(WindowPictures, Frame8) {
  picture(true, "sheets_ui_frame8.png",
          {{10, "ABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDX"}, {11, "EDCBA"}});
}

}  // namespace
