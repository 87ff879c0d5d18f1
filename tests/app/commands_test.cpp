// Every menu item and toolbar key reaches its command; a toolbar key runs
// exactly what its menu item runs.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QToolBar>

#include "kit/input_events.h"
#include "started_window.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;

// Which plugged-in screen a command reached.
struct Recorder {
  // Kept in call order, so a test can compare the whole list and catch a missing, extra or swapped
  // call.
  std::vector<std::string> calls;
  // Each assigned function holds this Recorder's address and the name pointer, so the Recorder
  // must stay in place while commands run, and the names must be string literals, which outlive
  // the local rec.
  void plugInto(app::Screens& s) {
    auto rec = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
    s.mainAnswerKeys = rec("mainAnswerKeys");
    s.courseAnswerKeys = rec("courseAnswerKeys");
    s.mainReview = rec("mainReview");
    s.courseReview = rec("courseReview");
    s.mainConstants = rec("mainConstants");
    s.courseConstants = rec("courseConstants");
    s.mainReports = rec("mainReports");
    s.courseReports = rec("courseReports");
    s.groupEditor = rec("groupEditor");
    s.itemAnalysis = rec("itemAnalysis");
    s.groupItemAnalysis = rec("groupItemAnalysis");
  }
};

// A TEVO window with exam 12 chosen, the screens recorded and a status text
// that a command may clear.
struct Ready {
  // Declared before w because members are initialised in this order and w is built from p.folder;
  // on destruction the folder goes last.
  ProgramFolder p;
  StartedWindow w{p.folder};
  Recorder screens;
  Ready() {
    screens.plugInto(w.ana.screens());
    w.child<QComboBox>("Combo12")->setEditText(QStringLiteral("12"));
    w.child<QPushButton>("Command44")->click();
    // Set last, so nothing in the set-up can replace it. A command that clears the status leaves
    // "", one that does not touch it leaves "önceki".
    w.ana.setStatus("önceki");
  }
  bool visible(const char* frame) const { return w.child<QWidget>(frame)->isVisible(); }
};

// One row serves up to two runs, by key and by item, each on its own Ready. The same check judges
// both, which is what holds a toolbar key to the effect of its menu item.
struct Case {
  const char* key;   // toolbar key, nullptr for a command only the menu has
  const char* item;  // menu item, nullptr for one only the toolbar has
  // May be nullptr, which makes an empty function that the test skips; check is called
  // unconditionally and must be set.
  std::function<void(Ready&)> before;
  std::function<void(Ready&)> check;
};

void locked(Ready& r, bool expected) { EXPECT_EQ(r.w.ana.menusLocked(), expected); }

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"ipucu", "ipucu",
       [](Ready&) {
         // Registered before the command runs, because a modal dialog keeps the command from
         // returning until it is closed. The ASSERT leaves only this lambda, so a null modal is
         // never dereferenced.
         app_testing::whenModalOpens([](QWidget* modal) {
           ASSERT_NE(modal, nullptr);
           EXPECT_EQ(modal->windowTitle(), QStringLiteral("İpucu"));
           modal->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
         });
       },
       [](Ready& r) {
         // The command has returned by now, so a dialog still active here was not closed by its
         // button.
         EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
         locked(r, false);
       }},
      {"Arv", "ARV", [](Ready& r) { r.w.ana.switchToLumora(); },
       [](Ready& r) {
         // Ready already leaves the window in TEVO, so the row first switches to Lumora; otherwise
         // a command that did nothing would pass. The title shows that exam 12 is still chosen
         // after the way back.
         EXPECT_EQ(r.w.ana.state().activeMode, store::Mode::Tevo);
         EXPECT_EQ(r.w.ana.windowTitle(), QStringLiteral("TEVO  Sınav no: 12"));
       }},
      {"lum", "lum", nullptr,
       [](Ready& r) {
         EXPECT_EQ(r.w.ana.state().activeMode, store::Mode::Lumora);
         EXPECT_TRUE(r.visible("Frame13"));
       }},
      {"Degis", "sinavdegis", nullptr,
       [](Ready& r) {
         EXPECT_TRUE(r.visible("Frame13"));
         locked(r, false);
       }},
      {"cevap", "cevap", nullptr,
       [](Ready& r) {
         // Comparing the whole list also proves that the main screen was reached and not its
         // course counterpart, since Ready is in TEVO mode.
         EXPECT_EQ(r.screens.calls, std::vector<std::string>{"mainAnswerKeys"});
         EXPECT_EQ(r.w.ana.status(), "");
         // The recorder opens no window, so the lock comes from the command itself and stays until
         // something releases it.
         locked(r, true);
       }},
      {"sabit", "sabit", nullptr,
       [](Ready& r) {
         EXPECT_EQ(r.screens.calls, std::vector<std::string>{"mainConstants"});
         EXPECT_EQ(r.w.ana.status(), "");
         locked(r, true);
       }},
      {"kontrol", "kontrol", nullptr,
       [](Ready& r) {
         EXPECT_EQ(r.screens.calls, std::vector<std::string>{"mainReview"});
         EXPECT_EQ(r.w.ana.status(), "");
         locked(r, true);
       }},
      {"deger", "degerlendirme", nullptr,
       [](Ready& r) {
         EXPECT_TRUE(r.visible("Frame6"));
         EXPECT_TRUE(r.visible("Frame5"));
         locked(r, true);
       }},
      {"karne", "karneliste", nullptr,
       [](Ready& r) {
         EXPECT_EQ(r.screens.calls, std::vector<std::string>{"mainReports"});
         locked(r, true);
       }},
      {"detay", nullptr, nullptr,
       [](Ready& r) {
         EXPECT_TRUE(r.visible("Frame4"));
         EXPECT_EQ(r.w.ana.status(), "");
         locked(r, true);
       }},
      {"duzen", "dosduz", nullptr,
       [](Ready& r) {
         // Both backups are looked for right after the command, so the work must be finished when
         // it returns.
         EXPECT_TRUE(std::filesystem::exists(r.p.folder / "arvyedek.mdb"));
         EXPECT_TRUE(std::filesystem::exists(r.p.folder / "lumyedek.mdb"));
         EXPECT_EQ(r.w.ana.status(), "Dosya Düzenleme işlemi tamamlandı.");
         locked(r, false);
       }},
      {"cikis", "cikis", nullptr, [](Ready& r) { EXPECT_EQ(r.w.ended, 1); }},
      {"OptikOku", "optik", nullptr,
       [](Ready& r) {
         // The fresh folder holds no zimbar.exe, so the start fails with a message and the menus
         // must not stay locked.
         EXPECT_EQ(r.w.dialogs.messages,
                   std::vector<std::string>{"Optik Okuyucu Programı bulunamadı."});
         EXPECT_EQ(r.w.ana.status(), "");
         locked(r, false);
       }},
      {"fullscr", nullptr, nullptr, [](Ready& r) { EXPECT_TRUE(r.w.ana.isMaximized()); }},
      {"-", nullptr, nullptr,
       [](Ready& r) {
         // A key without a command must leave everything alone: the old status is still there, no
         // message was shown and the window kept its size.
         EXPECT_EQ(r.w.ana.status(), "önceki");
         EXPECT_TRUE(r.w.dialogs.messages.empty());
         EXPECT_FALSE(r.w.ana.isMaximized());
         locked(r, false);
       }},
      {nullptr, "sinavsil", [](Ready& r) { r.w.dialogs.inputs.push_back("12"); },
       [](Ready& r) {
         // The "12" queued beforehand answers this prompt, and it is the exam Ready has chosen.
         EXPECT_EQ(r.w.dialogs.prompts,
                   std::vector<std::string>{"Silinecek sınav numarasını giriniz"});
         ASSERT_EQ(r.w.dialogs.messages.size(), 1u);  // the current exam is refused
         locked(r, false);
       }},
      {nullptr, "gensab", nullptr,
       [](Ready& r) {
         EXPECT_EQ(r.w.dialogs.messages, std::vector<std::string>{"Bu bölüm henüz hazırlanmadı"});
       }},
      {nullptr, "grupgir", nullptr,
       [](Ready& r) {
         // Unlike the exam screens above, this one leaves the menus unlocked.
         EXPECT_EQ(r.screens.calls, std::vector<std::string>{"groupEditor"});
         locked(r, false);
       }},
      {nullptr, "fre1", nullptr,
       [](Ready& r) { EXPECT_EQ(r.screens.calls, std::vector<std::string>{"itemAnalysis"}); }},
      {nullptr, "fre2", nullptr,
       [](Ready& r) { EXPECT_EQ(r.screens.calls, std::vector<std::string>{"groupItemAnalysis"}); }},
      {nullptr, "degrgraf", nullptr, [](Ready& r) { EXPECT_EQ(r.w.ana.status(), ""); }},
  };
  return all;
}

TEST(Commands, EveryToolbarKeyAndMenuItemRunsItsCommand) {
  for (const Case& c : cases()) {
    if (c.key != nullptr) {
      SCOPED_TRACE(std::string("toolbar key ") + c.key);
      // A new window and folder for each half: the first run may leave menus locked, messages
      // recorded or the program ended, which would spoil the second.
      Ready r;
      // Calling an empty std::function throws, hence the test.
      if (c.before) c.before(r);
      // Passes the key directly, without a click; the next test covers the way from a real button
      // to its key.
      r.w.ana.runToolbarKey(QString::fromLatin1(c.key));
      c.check(r);
    }
    if (c.item != nullptr) {
      SCOPED_TRACE(std::string("menu item ") + c.item);
      Ready r;
      if (c.before) c.before(r);
      r.w.child<QAction>(c.item)->trigger();
      c.check(r);
    }
  }
}

TEST(Commands, ClickedToolbarButtonsDispatchOnTheirKeys) {
  Ready r;
  auto* toolbar = r.w.child<QToolBar>("Toolbar1");
  auto click = [&](int number) {
    // toolbarButton gives the action, and the toolbar knows which widget it made for it; the click
    // needs that widget.
    app_testing::mouseClick(toolbar->widgetForAction(r.w.ana.toolbarButton(number)));
  };
  // Lumora comes first because the window starts in TEVO: a first click on button 1 would change
  // nothing that could be seen.
  click(2);
  EXPECT_EQ(r.w.ana.state().activeMode, store::Mode::Lumora);
  click(1);
  EXPECT_EQ(r.w.ana.state().activeMode, store::Mode::Tevo);
  click(19);
  EXPECT_EQ(r.w.ended, 1);
}

TEST(Commands, LumoraModeReachesTheLumoraScreens) {
  Ready r;
  r.w.ana.switchToLumora();
  // Exam 3 is chosen after the mode switch, as the exam's screens open only with an exam chosen.
  r.w.child<QComboBox>("Combo12")->setEditText(QStringLiteral("3"));
  r.w.child<QPushButton>("Command44")->click();
  for (const char* item : {"cevap", "sabit", "kontrol", "karneliste"}) {
    r.w.child<QAction>(item)->trigger();
    // Each of these commands locks the menus, and the recorder has no window whose closing could
    // release them, so the lock is lifted by hand before the next item.
    r.w.ana.unlockMenus();
  }
  // The list follows the order of the items in the loop. The outer parentheses keep the commas
  // inside the braces from splitting the macro's arguments.
  EXPECT_EQ(r.screens.calls, (std::vector<std::string>{"courseAnswerKeys", "courseConstants",
                                                       "courseReview", "courseReports"}));
}

TEST(Commands, WithoutAnExamTheScreensOfTheExamDoNotOpen) {
  ProgramFolder p;
  // Built without Ready, which would choose an exam.
  StartedWindow w(p.folder);
  Recorder screens;
  screens.plugInto(w.ana.screens());
  w.child<QAction>("cevap")->trigger();
  w.child<QAction>("sabit")->trigger();
  EXPECT_TRUE(screens.calls.empty());
  EXPECT_FALSE(w.ana.menusLocked());
}

TEST(Commands, WithoutAPluggedInScreenTheMenusStayUnlocked) {
  const std::pair<const char*, bool> items[] = {
      // item, clears the status line
      {"cevap", true},    {"sabit", true}, {"kontrol", true}, {"karneliste", true},
      {"grupgir", false}, {"fre1", false}, {"fre2", false}};
  for (const auto& [item, clearsStatus] : items) {
    SCOPED_TRACE(item);
    Ready r;
    // Replaces the whole set, recorder functions included, with empty ones. The commands must then
    // not call them, and must not lock menus that no screen would unlock.
    r.w.ana.screens() = {};
    r.w.child<QAction>(item)->trigger();
    EXPECT_FALSE(r.w.ana.menusLocked());
    EXPECT_EQ(r.w.ana.status(), clearsStatus ? "" : "önceki");
  }
}

TEST(Commands, OpticalReaderStartsFromTheProgramFolderForTheActiveMode) {
  for (const auto& [item, argument] : {std::pair{"ARV", "TEVO"}, std::pair{"lum", "LUM"}}) {
    SCOPED_TRACE(item);
    Ready r;
    r.w.child<QAction>(item)->trigger();
    r.p.folder.writeFile("zimbar.exe", "#!/bin/sh\necho \"$(pwd) $# $1\" > started\n");
    // Without the execute permission the script could not be started.
    std::filesystem::permissions(r.p.folder / "zimbar.exe", std::filesystem::perms::owner_all);
    r.w.child<QAction>("optik")->trigger();
    EXPECT_TRUE(r.w.dialogs.messages.empty());
    // The script runs in its own process, so its output is polled for. The shell creates the file
    // empty before echo writes to it, so the wait is for content, not for the file's existence.
    app_testing::waitUntil([&] { return !r.p.folder.readFile("started").empty(); });
    EXPECT_EQ(r.p.folder.readFile("started"), r.p.folder.path().string() + " 1 " + argument + "\n");
    EXPECT_FALSE(r.w.ana.menusLocked());
  }
}

}  // namespace
