// The invisible Raporlar items run the analyses in the main window, which
// locks its menus around them and shows the hourglass meanwhile.
#include "reports/ui/item_analysis_install.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "app/ana.h"
#include "store/result_tables.h"
#include "support/scripted_console.h"
#include "support/temp_folder.h"

namespace {

// Notes whether the menus were locked and the pointer busy at each message.
struct WatchingDialogs : testing_support::ScriptedConsole {
  // Set by Window once both objects exist, since Ana takes the dialogs' address in its
  // constructor. It must be set before the first message.
  app::Ana* ana = nullptr;
  std::vector<std::string> seen;
  store::Answer message(const std::string& text, store::Buttons buttons, store::Icon icon,
                        const std::string& title) override {
    // The state is noted before the scripted answer is given, thus as it is while the message is
    // up.
    seen.push_back(text + (ana->menusLocked() ? " [locked]" : "") +
                   (QApplication::overrideCursor() != nullptr ? " [busy]" : ""));
    return ScriptedConsole::message(text, buttons, icon, title);
  }
};

// The member order matters: ana uses dialogs and the folder, so it is built after them and
// destroyed before them.
struct Window {
  testing_support::TempFolder folder;
  WatchingDialogs dialogs;
  app::Ana ana{&dialogs};
  Window() {
    folder.shipAll();
    dialogs.ana = &ana;
    ana.setProgramEnd([] {});
    reports::ui::installItemAnalysis(ana);
    EXPECT_TRUE(ana.start(folder.path()));
    ana.switchToLumora();
    ana.state().courseExamNumber = "3";
    ana.state().courseName = "FİZİK";
    ana.state().courseQuestionCount = "2";
  }
  // Finds the action by its object name; an unknown name would give a null pointer here.
  void trigger(const char* item) { ana.findChild<QAction*>(QString::fromLatin1(item))->trigger(); }
  long long rows(const char* table) {
    return ana.databases().course.db->openTable(table)->recordCount();
  }
};

TEST(ItemAnalysisInstall, BothItemsRunTheirAnalysisWithTheMenusLocked) {
  Window w;
  for (const char* item : {"fre1", "fre2"}) {
    SCOPED_TRACE(item);
    w.dialogs.seen.clear();
    w.trigger(item);
    // The question comes before the menus are locked, the refusal after. Exam 3 has no results
    // table yet, so both items end in the refusal.
    EXPECT_EQ(w.dialogs.seen,
              (std::vector<std::string>{"Hesaplanacak mı? [busy]",
                                        "Bu sınav değerlendirilmemiş [locked] [busy]"}));
    // A refused analysis must also undo the lock and the hourglass and leave no status text.
    EXPECT_FALSE(w.ana.menusLocked());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w.ana.status(), "");
  }

  // One candidate with the answers AB is enough for the two questions set in the state.
  ASSERT_TRUE(store::createCourseResultTable(*w.ana.databases().course.db, "arv3"));
  auto results = w.ana.databases().course.db->openTable("arv3");
  ASSERT_TRUE(results->addNew());
  ASSERT_TRUE(results->set("E_Grno", db::Value("101")));
  ASSERT_TRUE(results->set("E_KT", db::Value("A")));
  ASSERT_TRUE(results->set("E_CEVSOS", db::Value("AB")));
  ASSERT_TRUE(results->update());
  // fre2 runs twice on purpose. Both tables still hold two rows afterwards, one for each question,
  // so a repeated run replaces its rows; adding to them would give four.
  for (const char* item : {"fre1", "fre2", "fre2"}) {
    SCOPED_TRACE(item);
    w.trigger(item);
    EXPECT_EQ(w.ana.status(), "Soru Analizi yapıldı.");
    EXPECT_FALSE(w.ana.menusLocked());
  }
  EXPECT_EQ(w.rows("Frekans"), 2);
  EXPECT_EQ(w.rows("Frekans1"), 2);
}

}  // namespace
