// The TEVO report panel in the main window, and the previews it opens.
#include "reports/ui/tevo_report_panel.h"

#include <gtest/gtest.h>

#include <QChildEvent>
#include <QComboBox>
#include <QPushButton>

#include "kit/input_events.h"
#include "kit/twips.h"
#include "tevo_report_window.h"
#include "zip_entry.h"

namespace {

using reports::ui::TevoReportPanel;

// Each test gets a fresh main window with its own exam folder, scripted prompt and recorded
// messages, so state changed in one test does not reach the next.
class TevoReportPanelTest : public ::testing::Test {
 protected:
  reports_testing::TevoReportWindow w;
  // Members are initialized in the order they are declared, so the panel must stay below the
  // window it is looked up in. It is found before it is ever opened: the toolbar key shows a panel
  // that already exists.
  TevoReportPanel* panel = w.child<TevoReportPanel>("Frame3");

  void openPanel() { w.ana().runToolbarKey(QStringLiteral("karne")); }
  QPushButton* button(const char* name) { return w.child<QPushButton>(name); }
  void choose(const QString& sort) {
    auto* combo = w.child<QComboBox>("Combo2");
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user. It is emitted by hand so that the panel reacts as it would to a click.
    combo->setCurrentIndex(combo->findText(sort));
    emit combo->activated(combo->currentIndex());
  }
};

TEST_F(TevoReportPanelTest, OpensInPlaceWithThePresetSortAndLockedMenus) {
  ASSERT_TRUE(panel);
  openPanel();
  EXPECT_TRUE(panel->isVisible());
  // The expected place and size are written in twips and converted, so they follow the same
  // rounding as kit::px.
  EXPECT_EQ(panel->pos(), QPoint(kit::px(60), kit::px(840)));
  EXPECT_EQ(panel->size(), QSize(kit::px(7575), kit::px(2655)));
  EXPECT_TRUE(w.ana().menusLocked());
  EXPECT_EQ(panel->combo->currentText(), QStringLiteral("TEVO Puanı"));
  QStringList items;
  for (int i = 0; i < panel->combo->count(); ++i) items << panel->combo->itemText(i);
  EXPECT_EQ(items, (QStringList{"Adı Soyadı", "TC Kimlik No", "G Yetenek Puanı", "G Kültür Puanı",
                                "E Bilimleri Puanı", "TEVO Puanı"}));
  // The "&" marks Y as the button's Alt letter, which the test of the Alt letters further down
  // relies on.
  EXPECT_EQ(button("Command13")->text(), QStringLiteral("G &Yetenek ve   G Kültür Listesi"));

  choose(QStringLiteral("G Kültür Puanı"));
  // The state receives the caption shown in the list, not a field name.
  EXPECT_EQ(w.ana().state().mainSortChoice, "G Kültür Puanı");
}

TEST_F(TevoReportPanelTest, AnAcceptedExamNumberPresetsTheSortAgain) {
  openPanel();
  choose(QStringLiteral("Adı Soyadı"));
  button("Command5")->click();
  openPanel();
  // Closing and reopening alone must keep the user's choice. This is checked first, so that the
  // change at the end can be put down to the new exam number.
  EXPECT_EQ(panel->combo->currentText(), QStringLiteral("Adı Soyadı"));
  button("Command5")->click();

  w.ana().showExamNumberChooser();
  w.child<QComboBox>("Combo12")->setEditText(QStringLiteral("7"));
  w.child<QPushButton>("Command44")->click();
  openPanel();
  EXPECT_EQ(panel->combo->currentText(), QStringLiteral("TEVO Puanı"));
}

TEST_F(TevoReportPanelTest, BeforeAnyExamEveryButtonEndsInTheRefusalAndThePanelStays) {
  w.ana().state().mainSortChoice.clear();
  // With no exam number and no sort choice the window is as it would be before any exam, and the
  // combo box then shows no selection.
  w.ana().state().mainExamNumber.clear();
  openPanel();
  EXPECT_EQ(panel->combo->currentIndex(), -1);
  for (const char* name : {"Command4", "Command3", "Command13", "Command10", "Command14"}) {
    button(name)->click();
    // The override cursor belongs to the whole application, so one left behind by a refused report
    // would stay up over every window.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << name;
  }
  // The refusal comes before the sort is handed on, so both fields are still empty after five
  // presses.
  EXPECT_EQ(w.ana().state().listSortIndex, "");
  EXPECT_EQ(w.ana().state().listSortCaption, "");
  for (const char* window :
       {"PreKarne", "PreListe1", "PreGYGKListe", "PreEBListe", "PreIsimListe"}) {
    EXPECT_FALSE(w.preview(window)) << window;
  }
  // Five equal messages, one for each button, and nothing else on the console.
  EXPECT_EQ(
      w.console().messages,
      std::vector<std::string>(
          5, "Bu sınav değerlendirilmemiş. Lütfen değerlendirme işleminden sonra döküm alın"));
  EXPECT_TRUE(w.prompt.asked.empty());
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(w.ana().menusLocked());
}

TEST_F(TevoReportPanelTest, EachButtonOpensItsPreviewOnceWithItsCaption) {
  openPanel();
  const struct {
    const char *button, *window, *caption;
  } buttons[] = {{"Command4", "PreKarne", "Karne"},
                 {"Command3", "PreListe1", "Liste"},
                 {"Command13", "PreGYGKListe", "Liste"},
                 {"Command10", "PreEBListe", "Liste"},
                 {"Command14", "PreIsimListe", "Liste"}};
  for (const auto& b : buttons) {
    button(b.button)->click();
    auto* preview = w.preview(b.window);
    ASSERT_TRUE(preview) << b.window;
    EXPECT_EQ(preview->windowTitle(), QString::fromUtf8(b.caption));
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << b.window;
  }
  EXPECT_TRUE(w.console().messages.empty());
  // The four lists asked for an export; the card did not.
  EXPECT_EQ(w.prompt.asked,
            (std::vector<std::string>{"Liste1", "GYGKListe", "EBListe", "IsimListe"}));
}

TEST_F(TevoReportPanelTest, ASecondPressBringsTheOpenPreviewForwardUnchanged) {
  openPanel();
  button("Command3")->click();
  auto* first = w.preview("PreListe1");
  ASSERT_TRUE(first);
  // A copy of the page taken now, to be compared with what the same preview holds after the second
  // press.
  const auto before = first->report().page(1);

  choose(QStringLiteral("Adı Soyadı"));
  // The new sort and the new institution name would both show on the page if the second press
  // built the report again.
  w.ana().state().mainInstitutionName = "BAŞKA KURUM";
  button("Command3")->click();
  EXPECT_EQ(w.preview("PreListe1"), first);
  EXPECT_EQ(w.prompt.asked.size(), 1u);
  // The press still records the chosen sort in the window's state, although the open preview keeps
  // its old order.
  EXPECT_EQ(w.ana().state().listSortIndex, "E_Adi");
  const auto after = first->report().page(1);
  ASSERT_EQ(after.bands.size(), before.bands.size());
  for (std::size_t b = 0; b < after.bands.size(); ++b) {
    for (std::size_t t = 0; t < after.bands[b].texts.size(); ++t) {
      EXPECT_EQ(after.bands[b].texts[t].text, before.bands[b].texts[t].text);
    }
  }
}

TEST_F(TevoReportPanelTest, CancellingTheExportPromptStillShowsTheList) {
  openPanel();
  // No answer is scripted for the prompt, so it is asked once and gives no file to write.
  button("Command3")->click();
  EXPECT_EQ(w.prompt.asked.size(), 1u);
  auto* preview = w.preview("PreListe1");
  ASSERT_TRUE(preview);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_TRUE(w.console().messages.empty());
}

TEST_F(TevoReportPanelTest, AConfirmedExportIsWrittenAndTheListStillShows) {
  openPanel();
  const auto xlsx = w.program.folder / "liste.xlsx";
  // The answer has to be in place before the click, because the prompt is asked while the button's
  // handler runs.
  w.prompt.answers = {reports::ExportChoice{reports::ExportFormat::Xlsx, xlsx}};
  button("Command10")->click();
  ASSERT_TRUE(w.preview("PreEBListe"));
  EXPECT_TRUE(w.preview("PreEBListe")->isVisible());
  EXPECT_TRUE(w.console().messages.empty());
  const std::string sheet = reports_testing::zipEntry(xlsx.string(), "xl/worksheets/sheet1.xml");
  for (const char* text :
       {"ÖRNEK DERSHANESİ", "12.04.2009 Tarihinde yapılan 7 numaralı TEVO Deneme Sınavı",
        "EĞİTİM BİLİMLERİ", "30000000003 CEM", "Ortalamalar"}) {
    // The search runs over the raw XML, so each text must stand there in one piece: "30000000003
    // CEM" needs the number and the name in the same cell.
    EXPECT_NE(sheet.find(text), std::string::npos) << text;
  }
}

TEST_F(TevoReportPanelTest, KapatUnlocksTheMenusThenHidesThePanel) {
  openPanel();
  button("Command4")->click();
  button("Command5")->click();
  // The menus were locked when the panel opened, and closing it must release them even while a
  // preview is open.
  EXPECT_FALSE(w.ana().menusLocked());
  EXPECT_FALSE(panel->isVisible());
  // The preview stays open on its own.
  ASSERT_TRUE(w.preview("PreKarne"));
  EXPECT_TRUE(w.preview("PreKarne")->isVisible());
}

// The locked "&Bilgi" and "&Sınav" menus leave their Alt letters to the
// panel, whose lists they open as the other letters do.
TEST_F(TevoReportPanelTest, ItsAltLettersOpenTheirListsUnderTheLockedMenus) {
  openPanel();
  const struct {
    Qt::Key key;
    const char* text;
    const char* window;
  } letters[] = {{Qt::Key_B, "b", "PreEBListe"},
                 {Qt::Key_S, "s", "PreIsimListe"},
                 {Qt::Key_Y, "y", "PreGYGKListe"}};
  for (const auto& l : letters) {
    SCOPED_TRACE(l.window);
    // Alt letters reach the active window only, and the preview opened in the round before may
    // have taken that place. Activation can arrive late from the window system, hence the wait.
    w.ana().activateWindow();
    ASSERT_TRUE(app_testing::waitUntil([&] { return QApplication::activeWindow() == &w.ana(); }));
    app_testing::keyClick(panel->combo, l.key, QString::fromLatin1(l.text), Qt::AltModifier);
    // A button's Alt letter clicks it a moment later, as it shows the press.
    EXPECT_TRUE(app_testing::waitUntil([&] { return w.preview(l.window) != nullptr; }));
  }
  EXPECT_TRUE(w.ana().menusLocked());
}

// Whether the hourglass was up when a window was made on the main window:
// the preview, which is the only one a list button makes.
class PointerAtOpening : public QObject {
 public:
  // One entry for each child widget added since the last clear, in the order they were added.
  std::vector<bool> busy;
  bool eventFilter(QObject*, QEvent* e) override {
    // The cast is valid because ChildAdded events are QChildEvents. Children that are not widgets,
    // such as timers or layouts, are passed over.
    if (e->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(e)->child()->isWidgetType()) {
      busy.push_back(QApplication::overrideCursor() != nullptr);
    }
    // False lets the event go on to the main window, which is watched and not changed.
    return false;
  }
};

TEST_F(TevoReportPanelTest, KarneListeAndIsimListesiSetTheHourglassFirst) {
  openPanel();
  PointerAtOpening watch;
  // Installed after the panel is open, so that nothing made while opening it is counted.
  w.ana().installEventFilter(&watch);
  const struct {
    const char* button;
    bool hourglass;
  } buttons[] = {{"Command4", true},
                 {"Command3", true},
                 {"Command13", false},
                 {"Command10", false},
                 {"Command14", true}};
  for (const auto& b : buttons) {
    watch.busy.clear();
    button(b.button)->click();
    // Exactly one widget must have appeared, which also makes the index below valid. Each button
    // is pressed once, since a second press would bring the open preview forward and make no
    // widget.
    ASSERT_EQ(watch.busy.size(), 1u) << b.button;
    EXPECT_EQ(watch.busy[0], b.hourglass) << b.button;
    // Whether or not the hourglass was set, it must be gone once the click returns.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << b.button;
  }
  w.ana().removeEventFilter(&watch);
}

}  // namespace
