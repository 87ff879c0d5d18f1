// The general settings window on real sinav.ini files in the program folder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include "app/started_window.h"
#include "kit/input_events.h"
#include "settings/ui/general_settings_window.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;
using settings::ui::GeneralSettingsWindow;

// Ends every entry with CR LF, the last one too, so the text holds as many line feeds as the list
// has entries. An empty entry gives a bare line, which keeps the lines after it at their places.
std::string lines(const std::vector<std::string>& all) {
  std::string out;
  for (const std::string& l : all) out += l + "\r\n";
  return out;
}

// Each line of a complete file as an operator's editor may leave it (blanks
// around values, a ";" typed into the last box of a line, line 13 with
// blanks), and as the window writes it back where that differs.
struct CompleteLine {
  const char* typed;
  // Null means that the line comes back exactly as it was typed.
  const char* rewritten = nullptr;
};
// The order is the line order of the file, 18 lines in all. A literal is split after \xE7 because
// the "e" that follows is itself a hex digit and would otherwise be read as part of the escape.
const CompleteLine kCompleteLines[] = {
    {"Arvfen=2"},
    {"Sozel= 50 ;10", "Sozel=50;10"},
    {"Say\xFDsal=51;11"},
    {"T\xFCrk\xE7"
     "e=52;12"},
    {"Sosyal=53;13"},
    {"Matematik=54;14"},
    {"Fen=55;15"},
    {"VFen=1;2;3;4;5;6"},
    {"VMat=7;8;9;10;11;a;b"},
    {"VTur=;;;;;"},
    {"VSos=1;;;;;2"},
    {"Donustur=100;0;99;1;98;2"},
    {"  KURS MERKEZ\xDD  ", "KURS MERKEZ\xDD"},
    {"Logo=1", "Logo= 1 "},
    {"ASoz=1;2;3;4;5"},
    {"ASay=;;;;"},
    {"AEa=9;8;7;6;5"},
    {"Isim=0", "Isim= 0 "},
};
// With `rewritten` set, a line that has no second form still falls back to its typed one. "Sozel=
// 50 ;10" becomes "Sozel=50;10", for instance, while "Fen=55;15" is the same in both results.
std::string completeFile(bool rewritten) {
  std::vector<std::string> all;
  for (const CompleteLine& l : kCompleteLines) {
    all.push_back(rewritten && l.rewritten ? l.rewritten : l.typed);
  }
  return lines(all);
}
const std::string kComplete = completeFile(false);
const std::string kRewritten = completeFile(true);

// The folder is declared first and so destroyed last, after the program that runs on it. The
// QPointer turns null if the window is deleted, so a test can still ask about the window after
// closing it.
struct Settings {
  ProgramFolder p;
  std::unique_ptr<StartedWindow> w;
  QPointer<GeneralSettingsWindow> window;

  // The file has to be in place before StartedWindow is made, since start-up reads it. For the
  // case without a file the removal must fall between start-up, which creates one, and the
  // settings window, which is to find none.
  explicit Settings(const std::optional<std::string>& file) {
    if (file) p.folder.writeFile("sinav.ini", *file);
    w = std::make_unique<StartedWindow>(p.folder);
    if (!file) std::filesystem::remove(p.folder / "sinav.ini");  // start-up wrote its default
    window = new GeneralSettingsWindow(w->ana);
    window->show();
  }
  std::string file() const { return p.folder.readFile("sinav.ini"); }
};

TEST(GeneralSettingsWindow, ACompleteFileComesBackTrimmed) {
  Settings s(kComplete);
  EXPECT_EQ(s.window->windowTitle(), QStringLiteral("Genel Sabitler"));
  EXPECT_TRUE(s.window->option(1)->isChecked());  // startMode 2 from start-up
  EXPECT_EQ(s.window->field(0)->text(), QStringLiteral("50"));
  // VMat has seven values for six boxes: the sixth box takes the rest of the line, separator
  // included, and so "a;b" is written back unchanged.
  EXPECT_EQ(s.window->text1(21)->text(), QStringLiteral("a;b"));
  EXPECT_EQ(s.window->text1(23)->text(), QStringLiteral("2"));
  EXPECT_EQ(s.window->field(17)->text(), QStringLiteral("2"));
  EXPECT_EQ(s.window->field(18)->text(), QStringLiteral("  KURS MERKEZİ  "));
  EXPECT_EQ(s.window->field(35)->text(), QStringLiteral("5"));
  EXPECT_TRUE(s.window->logoCheck()->isChecked());
  EXPECT_FALSE(s.window->namesCheck()->isChecked());
  // Both flags are set to the opposite of what the file says, so the values checked after
  // pressTamam can only have come from the window.
  s.w->ana.state().logoOnLists = false;
  s.w->ana.state().namesFromFile = true;
  s.window->pressTamam();
  EXPECT_EQ(s.file(), kRewritten);
  EXPECT_TRUE(s.w->ana.state().logoOnLists);
  EXPECT_FALSE(s.w->ana.state().namesFromFile);
  // Either outcome passes: a window already deleted or one that is merely hidden.
  EXPECT_FALSE(s.window && s.window->isVisible());
}

TEST(GeneralSettingsWindow, ValuesLongerThanTheirBoxesAreKeptAndTypingStaysBounded) {
  const std::string institution(60, 'K');
  std::vector<std::string> file = {"Arvfen=1", "Sozel=1234567890;10"};
  for (int line = 3; line <= 12; ++line) file.push_back("");
  file.push_back(institution);
  Settings s(lines(file));
  EXPECT_EQ(s.window->field(0)->text(), QStringLiteral("1234567890"));
  EXPECT_EQ(s.window->field(18)->text().size(), 60);
  // Typed, a box takes no more than its limit; a long loaded value can still be shortened.
  s.window->field(1)->clear();
  // Eight characters are typed and six remain. The limit applies to typing, while the ten
  // characters loaded into field 0 stay whole.
  app_testing::typeText(s.window->field(1), QStringLiteral("12345678"));
  EXPECT_EQ(s.window->field(1)->text(), QStringLiteral("123456"));
  // Puts back the value from the file, so that the complete Sozel line can be looked for below.
  s.window->field(1)->setText(QStringLiteral("10"));
  s.window->pressTamam();
  const std::string written = s.file();
  // The line ends on both sides make this match a whole line, so a shortened or lengthened value
  // would not pass.
  EXPECT_NE(written.find("\r\nSozel=1234567890;10\r\n"), std::string::npos) << written;
  EXPECT_NE(written.find("\r\n" + institution + "\r\n"), std::string::npos) << written;
}

TEST(GeneralSettingsWindow, AMissingFileWritesEighteenEmptyLines) {
  Settings s(std::nullopt);
  for (int i = 0; i <= 35; ++i) {
    // Indexes 19 and 20 are left out of the check.
    if (i < 19 || i > 20) {
      EXPECT_EQ(s.window->field(i)->text(), QString()) << i;
    }
  }
  EXPECT_FALSE(s.window->logoCheck()->isChecked());
  EXPECT_FALSE(s.window->namesCheck()->isChecked());
  EXPECT_TRUE(s.window->option(0)->isChecked());
  s.window->pressTamam();
  EXPECT_EQ(s.file(), lines({"Arvfen=1", "Sozel=;", "Say\xFDsal=;",
                             "T\xFCrk\xE7"
                             "e=;",
                             "Sosyal=;", "Matematik=;", "Fen=;", "VFen=;;;;;", "VMat=;;;;;",
                             "VTur=;;;;;", "VSos=;;;;;", "Donustur=;;;;;", "", "Logo= 0 ",
                             "ASoz=;;;;", "ASay=;;;;", "AEa=;;;;", "Isim= 0 "}));
  EXPECT_FALSE(s.w->ana.state().logoOnLists);
}

TEST(GeneralSettingsWindow, TheStartModeAndTheLogoReachTheNextStart) {
  struct Case {
    int option;
    bool logo;
    const char* line1;
    store::Mode started;
  };
  // An option's index is one less than the start mode: option 2 gives mode 3, "Arvfen=3" and a
  // start in Lumora. The second case clicks the option that the file had already selected.
  for (const Case& c : {Case{2, true, "Arvfen=3", store::Mode::Lumora},
                        Case{1, false, "Arvfen=2", store::Mode::Tevo}}) {
    SCOPED_TRACE(c.line1);
    Settings s(kComplete);
    s.window->option(c.option)->click();
    // The option is taken at once, before and without "&Tamam".
    EXPECT_EQ(s.w->ana.state().startMode, c.option + 1);
    s.window->logoCheck()->setChecked(c.logo);
    s.window->pressTamam();
    EXPECT_EQ(s.w->ana.state().logoOnLists, c.logo);
    EXPECT_EQ(s.file().substr(0, s.file().find('\r')), c.line1);
    // The first program is ended before another one starts on the same folder, so the second has
    // only the written file to go by.
    s.w.reset();
    StartedWindow next(s.p.folder);
    EXPECT_EQ(next.ana.state().activeMode, c.started);
    EXPECT_EQ(next.ana.state().logoOnLists, c.logo);
  }
}

TEST(GeneralSettingsWindow, TheCloseBoxWritesNothing) {
  Settings s(kComplete);
  s.window->logoCheck()->setChecked(false);
  s.w->ana.state().logoOnLists = true;
  s.window->close();
  // Comparing with the typed form matters: writing would have trimmed "Sozel= 50 ;10" and turned
  // "Logo=1" into "Logo= 1 ", even with no box touched.
  EXPECT_EQ(s.file(), kComplete);
  EXPECT_TRUE(s.w->ana.state().logoOnLists);
}

TEST(GeneralSettingsWindow, AFileThatCannotBeWrittenIsReportedAndTheWindowStays) {
  Settings s(kComplete);
  s.window->namesCheck()->setChecked(true);
  // sinav.ini replaced by a folder of that name: the file cannot be created.
  std::filesystem::remove(s.p.folder / "sinav.ini");
  // The file has to be removed first, because a directory cannot be created under a name that is
  // taken.
  std::filesystem::create_directory(s.p.folder / "sinav.ini");
  s.w->ana.state().namesFromFile = false;
  s.window->pressTamam();
  EXPECT_EQ(s.w->dialogs.messages,
            std::vector<std::string>{"Ayarlar sinav.ini dosyasına yazılamadı."});
  ASSERT_TRUE(s.window);
  EXPECT_TRUE(s.window->isVisible());
  // The box is checked but the flag stays false: the program's state takes over the window's
  // values only when the file could be written.
  EXPECT_FALSE(s.w->ana.state().namesFromFile);
  EXPECT_EQ(s.w->ended, 0);
}

TEST(GeneralSettingsWindow, ShortAndBinaryFilesLoadWithoutHarm) {
  // The second text begins with a zero byte, so its length of 9 is given; without it the string
  // would end before its first character.
  for (const std::string& file :
       {lines({"Arvfen=3", "Sozel=1;2"}), std::string("\x00\xFF\x01;=\r\r\n\x80", 9)}) {
    Settings s(file);
    EXPECT_FALSE(s.window->namesCheck()->isChecked());
    s.window->pressTamam();
    const std::string written = s.file();
    // However short or broken the input was, the full 18 lines are written, so the two-line file
    // is filled up with the missing ones.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 18);
  }
}

TEST(GeneralSettingsWindow, TheMenuItemOnlySaysItIsNotReady) {
  ProgramFolder p;
  p.folder.writeFile("sinav.ini", kComplete);
  StartedWindow w(p.folder);
  w.child<QAction>("gensab")->trigger();
  EXPECT_EQ(w.dialogs.messages, std::vector<std::string>{"Bu bölüm henüz hazırlanmadı"});
  EXPECT_EQ(w.child<QWidget>("GenSabit"), nullptr);
  EXPECT_EQ(p.folder.readFile("sinav.ini"), kComplete);
}

}  // namespace
