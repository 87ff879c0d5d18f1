// The group editor driven by sequences of the operator's actions, on the
// shipped sinav.mdb.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/started_window.h"
#include "kit/fake_host.h"
#include "kit/input_events.h"
#include "kit/picture_button.h"
#include "settings/ui/group_editor.h"
#include "settings/ui/settings_screens.h"
#include "support/real_faults.h"
#include "support/table_rows.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;
using testing_support::Row;

// Which of the eight switching buttons are shown, as the table of the
// window lists them: Sil, Kaydet, Ara, Yeni Kayıt, navigation.
struct Shown {
  // The constants below and shown() fill these by position, so a change in the order has to be
  // made in all of them.
  bool remove, save, search, add, navigation;
  bool operator==(const Shown&) const = default;
};
// GoogleTest finds this overload by argument lookup and prints the button names with it when a
// comparison fails.
void PrintTo(const Shown& s, std::ostream* os) {
  *os << "{Sil " << s.remove << " Kaydet " << s.save << " Ara " << s.search << " Yeni " << s.add
      << " nav " << s.navigation << "}";
}
// No row is being edited, so there is nothing to delete or save. The editor is like this when
// opened, after Image9, after a successful save and once the last row is deleted.
constexpr Shown kCleared{false, false, true, true, true};
// After any navigation button on a table with rows. Searching and adding stay hidden until the
// view is cleared, with Image9 for instance.
constexpr Shown kMoved{true, true, false, false, true};
// After a search that found its row, and after a deletion that left another row to show.
constexpr Shown kShowing{true, true, true, true, true};
// From Image7 until the new row is stored. A refused save stays in this state.
constexpr Shown kAdding{false, true, false, false, false};

// The editor needs nothing of the main window.
struct Editor {
  // The members depend on each other in this order: the host gets the folder's path and the editor
  // gets the host. Destruction runs backwards, so the editor goes first.
  ProgramFolder p;
  kit_testing::FakeHost host{p.folder.path()};
  std::unique_ptr<settings::ui::GroupEditor> editor;

  // The rows are stored before the editor is made, so it finds them on opening. `Editor e{}`
  // passes an empty list and starts with no groups.
  explicit Editor(std::initializer_list<std::pair<const char*, const char*>> groups) {
    for (const auto& [number, name] : groups) {
      testing_support::addRow(p.folder / "sinav.mdb", "gruplar",
                              {{"E_Grno", number}, {"E_GrAd", name}});
    }
    editor = std::make_unique<settings::ui::GroupEditor>(host);
    editor->show();
  }
  void press(const char* image) { editor->button(image)->click(); }
  // Also checks, on every call, what the five flags cannot tell: the four navigation buttons
  // appear and vanish together, and Image1 and Image9 are never hidden. isVisible() needs a shown
  // window, which is why the constructor calls show().
  Shown shown() const {
    const auto on = [this](const char* image) { return editor->button(image)->isVisible(); };
    const bool nav = on("Image2");
    EXPECT_EQ(on("Image3"), nav);
    EXPECT_EQ(on("Image4"), nav);
    EXPECT_EQ(on("Image5"), nav);
    EXPECT_TRUE(on("Image1"));
    EXPECT_TRUE(on("Image9"));
    return {on("Image10"), on("Image8"), on("Image6"), on("Image7"), nav};
  }
  QStringList boxes() const { return {editor->numberBox()->text(), editor->nameBox()->text()}; }
  void typeBoxes(const QString& number, const QString& name) {
    editor->numberBox()->setText(number);
    editor->nameBox()->setText(name);
  }
  // One "number=name" text for each row, read from the database file itself and not from the
  // editor.
  std::vector<std::string> stored() const {
    std::vector<std::string> out;
    for (Row& r : testing_support::tableRows(p.folder / "sinav.mdb", "gruplar")) {
      out.push_back(r["E_Grno"].text() + "=" + r["E_GrAd"].text());
    }
    return out;
  }
  const std::vector<std::string>& messages() const { return host.dialogs.messages; }
};

TEST(GroupEditor, AnEmptyTableRefusesEveryMove) {
  Editor e{};
  EXPECT_EQ(e.editor->windowTitle(), QStringLiteral("Kod Girişi"));
  EXPECT_EQ(e.boxes(), QStringList({QString(), QString()}));
  EXPECT_EQ(e.shown(), kCleared);
  for (const char* image : {"Image2", "Image3", "Image4", "Image5"}) {
    e.press(image);
    EXPECT_EQ(e.shown(), kCleared) << image;
  }
  // One message for each of the four presses.
  EXPECT_EQ(e.messages(), std::vector<std::string>(4, "Dosyada Kayıt Bulunmamaktadır"));
  // A search on the empty table says so in its own letter case.
  e.editor->numberBox()->setText(QStringLiteral("1"));
  e.press("Image6");
  EXPECT_EQ(e.messages().back(), "Dosyada kayıt bulunmamaktadır");
  // On an empty table the search also clears the typed number. A search that fails among existing
  // rows leaves the boxes as they are.
  EXPECT_EQ(e.boxes(), QStringList({QString(), QString()}));
}

TEST(GroupEditor, TheButtonTableOverASequenceOfActions) {
  Editor e{{"1", "BİR"}, {"2", "İKİ"}, {"3", "ÜÇ"}};
  // The steps form one continuous run, each starting from the state the one before it left, so
  // they cannot be reordered or run alone.
  struct Step {
    const char* action;  // a picture, or "type" to put the texts into the boxes
    QStringList typed;
    Shown shown;
    QStringList boxes;
    const char* message;
  };
  const QString none;
  // A deletion shows the following row, or the preceding one if none follows. With rows 1 to 4,
  // deleting 1 shows 2; after the move to the last row, deleting 4 shows 3. The failed search for
  // 9 does not move the editor off row 2, so the next Kaydet renames that row.
  const Step steps[] = {
      // The freshly opened window stands on the first row without showing it.
      {"Image3", {}, kMoved, {"1", "BİR"}, "Dosyadaki İlk Kayıt"},
      {"Image4", {}, kMoved, {"2", "İKİ"}, nullptr},
      {"Image5", {}, kMoved, {"3", "ÜÇ"}, nullptr},
      {"Image4", {}, kMoved, {"3", "ÜÇ"}, "Dosyadaki Son Kayıt"},
      {"Image9", {}, kCleared, {none, none}, nullptr},
      {"type", {"2", ""}, kCleared, {"2", none}, nullptr},
      {"Image6", {}, kShowing, {"2", "İKİ"}, nullptr},
      {"type", {"9", "İKİ"}, kShowing, {"9", "İKİ"}, nullptr},
      {"Image6", {}, kShowing, {"9", "İKİ"}, "Aradığınız Kayıt Bulunamadı"},
      // Kaydet still acts on the row the boxes came from.
      {"type", {"2", "YENİ İKİ"}, kShowing, {"2", "YENİ İKİ"}, nullptr},
      {"Image8", {}, kCleared, {"2", "YENİ İKİ"}, nullptr},
      {"Image7", {}, kAdding, {none, none}, nullptr},
      {"type", {"4", "DÖRT"}, kAdding, {"4", "DÖRT"}, nullptr},
      {"Image8", {}, kCleared, {"4", "DÖRT"}, nullptr},
      {"Image2", {}, kMoved, {"1", "BİR"}, nullptr},
      {"Image10", {}, kShowing, {"2", "YENİ İKİ"}, "Bu kayıt silinecek"},
      {"Image5", {}, kMoved, {"4", "DÖRT"}, nullptr},
      {"Image10", {}, kShowing, {"3", "ÜÇ"}, "Bu kayıt silinecek"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.action) + " " + s.typed.join(QLatin1Char('|')).toStdString());
    // Counting from here shows both that a silent step adds no message and that the others add
    // exactly one.
    const std::size_t before = e.messages().size();
    if (std::string_view(s.action) == "type") {
      e.typeBoxes(s.typed[0], s.typed[1]);
    } else {
      e.press(s.action);
    }
    EXPECT_EQ(e.shown(), s.shown);
    EXPECT_EQ(e.boxes(), s.boxes);
    if (s.message == nullptr) {
      EXPECT_EQ(e.messages().size(), before);
    } else {
      // Fatal, because back() must not be called on an empty list.
      ASSERT_EQ(e.messages().size(), before + 1);
      EXPECT_EQ(e.messages().back(), s.message);
    }
  }
  // Rows 1 and 4 were deleted on the way, and 2 carries its new name.
  EXPECT_EQ(e.stored(), (std::vector<std::string>{"2=YENİ İKİ", "3=ÜÇ"}));
}

TEST(GroupEditor, KaydetWantsBothBoxesAndBlanksCountAsFilled) {
  Editor e{};
  e.press("Image7");
  for (const auto& [number, name] : {std::pair{"", "AD"}, std::pair{"5", ""}}) {
    e.typeBoxes(QString::fromUtf8(number), QString::fromUtf8(name));
    e.press("Image8");
    EXPECT_EQ(e.messages().back(), "Eksik bilgi girişi yaptınız");
    // The refusal keeps new-row mode, so the next attempt below needs no second press of Image7.
    EXPECT_EQ(e.shown(), kAdding);
  }
  EXPECT_TRUE(e.stored().empty());
  e.typeBoxes(QStringLiteral("   "), QStringLiteral("Boş numara"));
  e.press("Image8");
  // Only a truly empty box is refused: three blanks are a valid number and are stored without
  // trimming.
  EXPECT_EQ(e.stored(), std::vector<std::string>{"   =Boş numara"});
  // Numbers need not be unique, and letter case is kept.
  e.press("Image7");
  e.typeBoxes(QStringLiteral("   "), QStringLiteral("ikinci"));
  e.press("Image8");
  EXPECT_EQ(e.stored(), (std::vector<std::string>{"   =Boş numara", "   =ikinci"}));
}

// A stored new row ends new-row mode: the next Kaydet, on the row reached
// by a search or a move, changes that row instead of adding another.
TEST(GroupEditor, KaydetAfterAStoredNewRowChangesTheRowItShows) {
  const struct {
    const char* reach;  // Ara or İlk Kayıt
  } cases[] = {{"Image6"}, {"Image2"}};
  for (const auto& c : cases) {
    Editor e{};
    e.press("Image7");
    e.typeBoxes(QStringLiteral("4"), QStringLiteral("DÖRT"));
    e.press("Image8");
    ASSERT_EQ(e.stored(), std::vector<std::string>{"4=DÖRT"}) << c.reach;
    // The boxes still hold the saved number and name, so Image6 can search for 4 without anything
    // being typed again.
    e.press(c.reach);
    ASSERT_EQ(e.boxes(), QStringList({"4", "DÖRT"})) << c.reach;
    e.editor->nameBox()->setText(QStringLiteral("DÖRDÜNCÜ"));
    e.press("Image8");
    // If new-row mode had lasted, the table would now hold two rows.
    EXPECT_EQ(e.stored(), std::vector<std::string>{"4=DÖRDÜNCÜ"}) << c.reach;
  }
}

TEST(GroupEditor, DeletingTheOnlyRowLeavesAClearedView) {
  Editor e{{"1", "BİR"}};
  e.press("Image2");
  // The queued Cancel answers only the first confirmation; the second press of Image10 goes
  // through.
  e.host.dialogs.answers.push_back(store::Answer::Cancel);
  e.press("Image10");
  EXPECT_EQ(e.stored().size(), 1u);
  EXPECT_EQ(e.shown(), kMoved);
  e.press("Image10");
  EXPECT_EQ(e.messages(), std::vector<std::string>(2, "Bu kayıt silinecek"));
  EXPECT_TRUE(e.stored().empty());
  // With no neighbouring row left to show, the view is cleared instead of going to kShowing.
  EXPECT_EQ(e.shown(), kCleared);
  EXPECT_EQ(e.boxes(), QStringList({QString(), QString()}));
}

TEST(GroupEditor, AGroupNumberWithAQuoteIsSearchedLiterally) {
  Editor e{{"1'2", "TIRNAKLI"}, {"'", "YALNIZ"}, {"12", "DÜZ"}};
  // The numbers have to match as a whole. A lone quote must not find "1'2", which also contains
  // one and was stored earlier, and "1'2" must not find "12".
  for (const auto& [number, name] : {std::pair{"'", "YALNIZ"}, std::pair{"1'2", "TIRNAKLI"}}) {
    e.editor->numberBox()->setText(QString::fromUtf8(number));
    e.press("Image6");
    EXPECT_EQ(e.editor->nameBox()->text(), QString::fromUtf8(name));
  }
  EXPECT_TRUE(e.messages().empty());
}

TEST(GroupEditor, EscChangesNothingAndTheCloseBoxIsCikis) {
  Editor e{{"1", "BİR"}};
  e.press("Image2");
  app_testing::keyClick(e.editor->nameBox(), Qt::Key_Escape, QStringLiteral("\x1b"));
  app_testing::keyClick(e.editor->numberBox(), Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_TRUE(e.editor->isVisible());
  EXPECT_EQ(e.boxes(), QStringList({"1", "BİR"}));
  EXPECT_EQ(e.host.ended, 0);
  e.press("Image7");
  // A new row typed but not saved is dropped when the window closes; only the first row is in the
  // table afterwards.
  e.typeBoxes(QStringLiteral("9"), QStringLiteral("KAYDEDİLMEZ"));
  e.editor->close();
  EXPECT_FALSE(e.editor->isVisible());
  EXPECT_EQ(e.stored(), std::vector<std::string>{"1=BİR"});
}

TEST(GroupEditor, RefusedWritesAreReportedAndTheTableStaysAsItWas) {
  Editor e{{"1", "BİR"}};
  e.press("Image2");
  e.editor->nameBox()->setText(QStringLiteral("DEĞİŞTİ"));
  {
    // The lock lasts to the end of this block, so the same editor can save again afterwards.
    const testing_support::HeldLock lock(e.p.folder / "sinav.mdb",
                                         testing_support::HeldLock::Kind::Write);
    // Without a held lock both writes would succeed and the messages below would never appear.
    ASSERT_TRUE(lock.held());
    e.press("Image8");
    EXPECT_EQ(e.messages().back(),
              "Grup bilgisi kaydedilemedi: veritabanı başka bir program tarafından kullanılıyor.");
    EXPECT_EQ(e.shown(), kMoved);
    // A deletion asks for confirmation first, so the failure is looked for as the last message and
    // not as the only one.
    e.press("Image10");
    EXPECT_EQ(e.messages().back(),
              "Grup kaydı silinemedi: veritabanı başka bir program tarafından kullanılıyor.");
  }
  EXPECT_EQ(e.stored(), std::vector<std::string>{"1=BİR"});
  EXPECT_TRUE(e.editor->isVisible());
  // The typed name outlived the refusal: pressing Kaydet again stores it with no new input.
  e.press("Image8");
  EXPECT_EQ(e.stored(), std::vector<std::string>{"1=DEĞİŞTİ"});
}

TEST(GroupEditor, TheMenuShowsItModallyInEitherMode) {
  for (const char* mode : {"ARV", "lum"}) {
    SCOPED_TRACE(mode);
    ProgramFolder p;
    StartedWindow w(p.folder);
    settings::ui::installSettingsScreens(w.ana);
    w.child<QAction>(mode)->trigger();
    // Counted after the mode was chosen, so connections opened by that choice belong to the
    // starting number.
    const int connections = db::Database::openConnectionCount(p.folder / "sinav.mdb");
    bool seen = false;
    // Has to be set up before the menu item is triggered, since trigger() returns only after the
    // modal window has closed. The callback therefore also closes it, through Image1.
    app_testing::whenModalOpens([&](QWidget* modal) {
      ASSERT_NE(modal, nullptr);
      EXPECT_EQ(modal->objectName(), QStringLiteral("frmGruplar"));
      // Proves that the callback ran: a failed ASSERT inside it leaves only the lambda, not the
      // test.
      seen = true;
      EXPECT_EQ(db::Database::openConnectionCount(p.folder / "sinav.mdb"), connections + 1);
      modal->findChild<kit::PictureButton*>(QStringLiteral("Image1"))->click();
    });
    w.ana.setStatus("kalsın");
    w.child<QAction>("grupgir")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(w.ana.status(), "kalsın");
    EXPECT_FALSE(w.ana.menusLocked());
    // The window's own connection went with it.
    EXPECT_EQ(db::Database::openConnectionCount(p.folder / "sinav.mdb"), connections);
  }
}

}  // namespace
