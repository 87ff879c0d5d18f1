// Pictures of the constants, group and general settings windows for a person
// to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "app/exam_choice.h"
#include "app/started_window.h"
#include "kit/filtered_line_edit.h"
#include "kit/picture_button.h"
#include "settings/ui/constants_window.h"
#include "settings/ui/general_settings_window.h"
#include "settings/ui/group_editor.h"
#include "settings/ui/settings_screens.h"
#include "support/table_rows.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;

// The picture goes beside the test program, and its path is printed so that a person can find it.
// A failed ASSERT returns from this helper and not from its caller.
void save(QWidget* window, const char* file) {
  const QString path =
      QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(file));
  ASSERT_TRUE(window->grab().save(path, "PNG"));
  std::cout << "picture: " << path.toStdString() << std::endl;
}

void constantsPicture(bool lumora, const char* file) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  settings::ui::installSettingsScreens(w.ana);
  // An ASSERT that fails inside chooseExam returns from chooseExam alone; the macro turns it into
  // a stop here, before a window is looked for.
  ASSERT_NO_FATAL_FAILURE(app_testing::chooseExam(w, "12", lumora));
  auto* constants = w.child<QAction>("sabit");
  ASSERT_TRUE(constants);
  constants->trigger();
  auto* window = w.child<settings::ui::ConstantsWindow>(lumora ? "frmSABITd" : "frmSABITLER");
  ASSERT_NE(window, nullptr);
  // The two windows number their boxes differently: the date is box 13 in frmSABITd and box 14 in
  // frmSABITLER, the institution 12 and 13.
  if (lumora) {
    window->box(13)->setText(QStringLiteral("12.03.2024"));
    window->box(12)->setText(QStringLiteral("KURS MERKEZİ"));
    window->box(0)->setText(QStringLiteral("MATEMATİK"));
    window->box(5)->setText(QStringLiteral("40"));
    window->box(15)->setText(QStringLiteral("2,5"));
  } else {
    window->defaultsButton()->click();
    window->box(14)->setText(QStringLiteral("12.03.2024"));
    window->box(13)->setText(QStringLiteral("KURS MERKEZİ"));
  }
  save(window, file);
}

TEST(WindowPictures, FrmSABITLER) { constantsPicture(false, "settings_ui_frmSABITLER.png"); }
TEST(WindowPictures, FrmSABITd) { constantsPicture(true, "settings_ui_frmSABITd.png"); }

TEST(WindowPictures, FrmGruplar) {
  ProgramFolder p;
  // The group is stored before the program starts, so the editor finds it when it opens.
  testing_support::addRow(p.folder / "sinav.mdb", "gruplar",
                          {{"E_Grno", "101"}, {"E_GrAd", "SAYISAL A"}});
  StartedWindow w(p.folder);
  settings::ui::GroupEditor editor(w.ana);
  editor.show();
  auto* add = editor.button("Image2");
  ASSERT_TRUE(add && editor.isVisible()) << "the group editor did not open";
  // Pressed before the picture is taken, so the picture shows the editor as this button leaves it.
  add->click();
  save(&editor, "settings_ui_frmGruplar.png");
}

TEST(WindowPictures, GenSabit) {
  ProgramFolder p;
  // Written in CP1254 before the window starts, so that it is there to be read. The literal breaks
  // after \xE7 because the "e" that follows would be taken as a further hex digit of the escape.
  p.folder.writeFile("sinav.ini",
                     "Arvfen=3\r\nSozel=50;10\r\nSay\xFDsal=51;11\r\nT\xFCrk\xE7"
                     "e=52;12\r\n"
                     "Sosyal=53;13\r\nMatematik=54;14\r\nFen=55;15\r\nVFen=1;2;3;4;5;6\r\n"
                     "VMat=7;8;9;10;11;12\r\nVTur=;;;;;\r\nVSos=;;;;;\r\n"
                     "Donustur=100;0;99;1;98;2\r\nKURS MERKEZ\xDD\r\nLogo= 1 \r\n"
                     "ASoz=1;2;3;4;5\r\nASay=;;;;\r\nAEa=9;8;7;6;5\r\nIsim= 0 \r\n");
  StartedWindow w(p.folder);
  auto* window = new settings::ui::GeneralSettingsWindow(w.ana);
  window->show();
  ASSERT_TRUE(window->isVisible()) << "the general settings window did not open";
  save(window, "settings_ui_GenSabit.png");
  window->close();
}

}  // namespace
