/*
 * Checks the main window from outside: its menu and toolbar contents, layout, fonts and pictures,
 * then its behaviour when modes, exams, locks and keys change. Every test ships a fresh program
 * folder and starts a window in it, so no state passes from one test to the next. Exams that a
 * test needs are written to the databases first, because the chooser is filled as the window
 * starts. Widgets are found by object name, which makes those names part of what the tests hold
 * fixed. The end of the program is counted in `ended` instead of quitting, so a test can go on
 * after it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>

#include "kit/input_events.h"
#include "started_window.h"
#include "store/exam_selection.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;

QColor clientColour(const app::Ana& ana) {
  // The palette is read, not the painted pixels, so the colour is known without waiting for a
  // repaint.
  return ana.clientArea()->palette().color(QPalette::Window);
}

// Adds one row to sabit and lets go of the database on return, before the window opens it. A
// failed ASSERT here leaves this helper only; the calling test runs on with the failure recorded.
void addExam(const std::filesystem::path& db, const std::string& number, const std::string& date) {
  auto d = testing_support::openOrFail(db);
  auto sabit = d->openTable("sabit");
  ASSERT_TRUE(sabit->addNew());
  EXPECT_TRUE(sabit->set("s_no", number));
  EXPECT_TRUE(sabit->set("tarih", date));
  ASSERT_TRUE(sabit->update());
}

void choose(StartedWindow& w, const QString& number) {
  // The text is set whole, without key events, so no completion takes part. Tests about typing
  // send keys to the box instead.
  w.child<QComboBox>("Combo12")->setEditText(number);
  w.child<QPushButton>("Command44")->click();
}

QStringList comboItems(const StartedWindow& w) {
  QStringList items;
  auto* combo = w.child<QComboBox>("Combo12");
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

TEST(MainWindow, MenuTreeHasItsCaptionsAndHiddenItems) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  struct Item {
    // The order of the entries is checked as well as their content, since tree and menus are
    // compared by index.
    const char* menu;
    std::vector<std::pair<const char*, const char*>> items;  // name, caption; "" for a separator
  };
  const Item tree[] = {
      {"&Sınav",
       {{"ARV", "&TEVO"},
        {"lum", "&Lumora"},
        {"sep1", ""},
        {"grupgir", "&Grup Bilgi Girişi"},
        {"dosduz", "Dosya Dü&zenleme"},
        {"sinavdegis", "Sınav &No Değiştir"},
        {"sinavsil", "Sına&v Sil"},
        {"sep2", ""},
        {"ipucu", "İ&pucu"},
        {"gensab", "Genel Sa&bitler"},
        {"sep3", ""},
        {"cikis", "Çı&kış"}}},
      {"&Bilgi",
       {{"cevap", "&Cevap Anahtarları"},
        {"sabit", "&Sabit bilgiler"},
        {"optik", "&Optik Okuyucu"},
        {"kontrol", "&Kontrol"},
        {"degerlendirme", "&Değerlendirme"}}},
      {"&Raporlar",
       {{"karneliste", "&Karne ve Listeler"},
        {"fre1", "&Soru Analizi (Genel)"},
        {"fre2", "Soru &Analizi (Grup)"},
        {"OgrFrek", "Soru Analizi (Öğrenci)"},
        {"pugrgraf", "Puanlara Göre Karşılaştırmalı Grup &Grafiği"},
        {"degrgraf", "Derslere Göre Karşılaştırmalı Gru&p Grafiği"},
        {"grbbaz_tum", "Grup Bazında Tüm Sınavlar Listesi"},
        {"ogrbaztum", "Öğrenci &Bazında Tüm Sınavlar Listesi"},
        {"grbaztum", "Grup Ba&zında Tüm Sınavlar Listesi"}}},
  };
  const auto menus = w.ana.menuBar()->actions();
  ASSERT_EQ(menus.size(), 3);
  for (int m = 0; m < 3; ++m) {
    EXPECT_EQ(menus[m]->text(), QString::fromUtf8(tree[m].menu));
    const auto items = menus[m]->menu()->actions();
    // The sizes must agree before the loop, which uses the menu's index to read the expected list.
    ASSERT_EQ(items.size(), static_cast<qsizetype>(tree[m].items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
      const auto& [name, caption] = tree[m].items[i];
      SCOPED_TRACE(name);
      EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(name));
      // An empty caption marks a separator, yet its object name (sep1, sep2, sep3) is still
      // compared.
      EXPECT_EQ(items[i]->isSeparator(), *caption == '\0');
      if (*caption != '\0') {
        EXPECT_EQ(items[i]->text(), QString::fromUtf8(caption));
      }
      // Only the report menu's items after the first are hidden.
      EXPECT_EQ(items[i]->isVisible(), m != 2 || i == 0);
      // The & letters in the captions are mnemonics, which work through the menu; no item has a
      // shortcut key of its own.
      EXPECT_TRUE(items[i]->shortcut().isEmpty());
    }
  }
}

TEST(MainWindow, ToolbarHasItsTwentyThreeButtonsAndStatusLine) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  // Pairs of key and tip in button order. An empty tip means a separator, and the key is compared
  // even then: the twentieth is a separator that carries the key "-".
  const std::vector<std::pair<const char*, const char*>> keyed = {{"Arv", "TEVO"},
                                                                  {"lum", "Lumora"},
                                                                  {"", ""},
                                                                  {"Degis", "Sınav No Değiştir"},
                                                                  {"", ""},
                                                                  {"OptikOku", "Optik Okuyucu"},
                                                                  {"", ""},
                                                                  {"cevap", "Cevap Anahtarı"},
                                                                  {"sabit", "Sabit Bilgiler"},
                                                                  {"kontrol", "Kontrol"},
                                                                  {"deger", "Değerlendirme"},
                                                                  {"", ""},
                                                                  {"karne", "Karne ve Listeler"},
                                                                  {"", ""},
                                                                  {"", ""},
                                                                  {"", ""},
                                                                  {"", ""},
                                                                  {"duzen", "Dosya Düzenleme"},
                                                                  {"cikis", "Çıkış"},
                                                                  {"-", ""},
                                                                  {"fullscr", "Ekranı Kapla"},
                                                                  {"", ""},
                                                                  {"ipucu", "İpucu"}};
  for (int n = 1; n <= 23; ++n) {
    SCOPED_TRACE(n);
    QAction* b = w.ana.toolbarButton(n);
    ASSERT_NE(b, nullptr);
    // Buttons are numbered from 1 and the list from 0, so button 21 is keyed[20], "fullscr".
    const auto& [key, tip] = keyed[n - 1];
    EXPECT_EQ(b->isSeparator(), *tip == '\0');
    EXPECT_EQ(b->data().toString(), QString::fromLatin1(key));
    if (*tip != '\0') {
      // Button 21 shows "Ekranı Kapla" here because no mouse has moved over the toolbar yet; the
      // first movement rewrites it with a small k.
      EXPECT_EQ(b->toolTip(), QString::fromUtf8(tip));
      EXPECT_FALSE(b->icon().isNull());
      EXPECT_TRUE(b->text().isEmpty());
    }
  }
  // One past the last button gives null, not a neighbour or a crash.
  EXPECT_EQ(w.ana.toolbarButton(24), nullptr);

  EXPECT_EQ(w.child<QLabel>("Label33")->text(), QStringLiteral("Sürüm 2.01"));
  auto* sta = w.child<QLabel>("staLabel");
  // This is the font asked for, whatever the machine has installed; the font really shown is
  // checked through fontInfo further down.
  EXPECT_EQ(sta->font().family(), QStringLiteral("Arial"));
  EXPECT_DOUBLE_EQ(sta->font().pointSizeF(), 9.75);
  EXPECT_TRUE(sta->text().isEmpty());
}

// Each button's picture is its own: no two keyed buttons look alike, even
// seen as a blur of their colours, and none is blank.
TEST(MainWindow, ToolbarPicturesAreDistinct) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  const QSize size = w.child<QToolBar>("Toolbar1")->iconSize();
  std::vector<std::pair<int, QImage>> blurs;
  for (int n = 1; n <= 23; ++n) {
    QAction* b = w.ana.toolbarButton(n);
    if (b->isSeparator()) continue;
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing it to transparent lets the count below take
    // any alpha above 0 as drawn by the icon.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    b->icon().paint(&painter, picture.rect());
    // The painter must be finished before the picture is read or scaled.
    painter.end();
    int drawn = 0;
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) drawn += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
    }
    // A quarter of the area must be covered: for a 32 by 32 icon that would be more than 256 of
    // 1024 pixels.
    EXPECT_GT(drawn, size.width() * size.height() / 4) << "button " << n;
    // Smooth scaling to 7 by 7 averages away fine detail, so two pictures that differ in a few
    // pixels come out nearly equal and fail below.
    blurs.emplace_back(n, picture.scaled(7, 7, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  // 23 buttons less the 10 separators. Without this count, a button turned into a separator would
  // simply drop out of the comparison.
  ASSERT_EQ(blurs.size(), 13u);
  // Mean difference of the four channels, scaled to 0 to 1. Opaque black against opaque white
  // gives 0.75, because their alpha is equal; opaque white against full transparency gives 1.
  const auto distance = [](const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
        sum += std::abs(qRed(u) - qRed(v)) + std::abs(qGreen(u) - qGreen(v)) +
               std::abs(qBlue(u) - qBlue(v)) + std::abs(qAlpha(u) - qAlpha(v));
      }
    }
    return sum / (a.width() * a.height() * 4 * 255.0);
  };
  // 0 for equal pictures, 1 for opposites; two alike but for a detail stay
  // below 0.1.
  for (size_t i = 0; i < blurs.size(); ++i) {
    // Starting at i + 1 compares each pair once, 13 * 12 / 2 = 78 in total, and keeps a picture
    // from being measured against itself.
    for (size_t j = i + 1; j < blurs.size(); ++j) {
      EXPECT_GT(distance(blurs[i].second, blurs[j].second), 0.1)
          << "buttons " << blurs[i].first << " and " << blurs[j].first;
    }
  }
}

TEST(MainWindow, FramesStandWhereTheyWereDrawn) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  EXPECT_EQ(w.ana.clientArea()->size(), QSize(741, 533));
  EXPECT_EQ(w.child<QToolBar>("Toolbar1")->geometry(), QRect(0, 0, 741, 44));
  // The status line ends exactly at the bottom of the client area: 508 + 25 = 533. These
  // rectangles are relative to each widget's parent, not to the screen.
  EXPECT_EQ(w.child<QWidget>("Picture1")->geometry(), QRect(0, 508, 741, 25));
  EXPECT_EQ(w.child<QWidget>("staLabel")->geometry(), QRect(0, 0, 465, 17));
  EXPECT_EQ(w.child<QWidget>("Label33")->geometry(), QRect(616, 0, 121, 17));
  EXPECT_EQ(w.child<QWidget>("Frame13")->geometry(), QRect(4, 56, 257, 177));
  EXPECT_EQ(w.child<QWidget>("Combo12")->geometry(), QRect(56, 48, 145, 21));
  EXPECT_EQ(w.child<QWidget>("Frame5")->geometry(), QRect(8, 376, 121, 113));
  EXPECT_EQ(w.ana.pos(), QPoint(0, 0));
}

// The texts keep their designed widths because the fonts they were drawn
// in, or metric twins of them, are the ones that show.
TEST(MainWindow, TextsShowInTheirDesignedFontsOrTheirMetricTwins) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  const struct {
    const char* widget;
    QStringList families;
  } cases[] = {
      {"staLabel", {"Arial", "Liberation Sans"}},
      {"Option1_3", {"Arial", "Liberation Sans"}},
      {"List1", {"Courier New", "Liberation Mono"}},
      {"List2", {"Courier New", "Liberation Mono"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.widget);
    // fontInfo tells which family was matched on this machine, while font() would only repeat the
    // request and pass even with a stranger in its place.
    const QString shown = w.child<QWidget>(c.widget)->fontInfo().family();
    EXPECT_TRUE(c.families.contains(shown)) << shown.toStdString();
  }
  // The longest stage caption stands on one line within the frame.
  for (const char* option : {"Option1_2", "Option1_3"}) {
    auto* caption = w.child<QWidget>(option);
    // The size hint is the width the caption needs in the font in use, so a wider substitute font
    // fails here even if its name was accepted.
    EXPECT_LE(caption->sizeHint().width(), caption->width()) << option;
  }
}

TEST(MainWindow, CaptionAndColourFollowTheModeAndItsExam) {
  ProgramFolder p;
  // One exam in each mode's database, with different numbers, so a list read from the wrong file
  // shows at once.
  addExam(p.folder / "sinav.mdb", "12", "01.02.2009");
  addExam(p.folder / "lum.mdb", "7", "03.04.2009");
  StartedWindow w(p.folder);
  auto* chooser = w.child<QGroupBox>("Frame13");
  EXPECT_EQ(comboItems(w), QStringList{"12"});
  // The exam is offered but not filled in: nothing is current until the user confirms it.
  EXPECT_TRUE(w.child<QComboBox>("Combo12")->currentText().isEmpty());
  choose(w, "12");
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_EQ(w.ana.windowTitle(), QStringLiteral("TEVO  Sınav no: 12"));
  EXPECT_FALSE(w.ana.state().ilkgecis);

  w.child<QAction>("lum")->trigger();
  // The exam number belongs to the mode. 12 was chosen for TEVO, so Lumora starts without one and
  // opens the chooser again.
  EXPECT_EQ(w.ana.windowTitle(), QStringLiteral("LUM  Sınav no girilmedi"));
  EXPECT_EQ(clientColour(w.ana), QColor(0x00, 0xC0, 0xC0));
  EXPECT_TRUE(chooser->isVisible());
  EXPECT_EQ(chooser->palette().color(QPalette::Window), QColor(0x00, 0xC0, 0xC0));
  EXPECT_EQ(comboItems(w), QStringList{"7"});
  EXPECT_TRUE(w.child<QAction>("lum")->isChecked());
  EXPECT_FALSE(w.child<QAction>("ARV")->isChecked());

  w.child<QAction>("ARV")->trigger();
  // TEVO still has its 12, so the way back needs no question and closes the chooser that Lumora
  // had left open.
  EXPECT_EQ(w.ana.windowTitle(), QStringLiteral("TEVO  Sınav no: 12"));
  EXPECT_EQ(clientColour(w.ana), QColor(0x80, 0x80, 0x80));
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_TRUE(w.child<QAction>("ARV")->isChecked());
  EXPECT_FALSE(w.child<QAction>("lum")->isChecked());

  // Switching to the mode already active runs the same steps.
  w.child<QAction>("ARV")->trigger();
  // A lone checkable action would lose its tick on a second trigger, so the tick has to survive
  // the toggle.
  EXPECT_TRUE(w.child<QAction>("ARV")->isChecked());
  EXPECT_EQ(w.ana.windowTitle(), QStringLiteral("TEVO  Sınav no: 12"));
}

TEST(MainWindow, ChooserKeepsTheTextAsTypedAndRefusesOutOfRange) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  choose(w, "10000");
  // ilkgecis stays true until an exam is accepted. 10000 is refused without a new question: the
  // chooser closes and the title still says that no number was entered.
  EXPECT_TRUE(w.ana.state().ilkgecis);
  EXPECT_EQ(w.ana.windowTitle(), QStringLiteral("TEVO  Sınav no girilmedi"));
  EXPECT_FALSE(w.child<QGroupBox>("Frame13")->isVisible());

  w.child<QAction>("sinavdegis")->trigger();
  w.child<QComboBox>("Combo12")->setEditText(QStringLiteral(" 7a"));
  app_testing::keyClick(w.child<QComboBox>("Combo12"), Qt::Key_Return, QStringLiteral("\r"));
  // The leading blank and the letter are both kept: one blank from the title's own text and one
  // from the typed " 7a" make the two after the colon.
  EXPECT_EQ(w.ana.windowTitle(), QStringLiteral("TEVO  Sınav no:  7a"));
  EXPECT_FALSE(w.child<QGroupBox>("Frame13")->isVisible());
}

TEST(MainWindow, ChooserTakesATypedPrefixOfAListedNumberAsTyped) {
  ProgramFolder p;
  addExam(p.folder / "sinav.mdb", "12", "01.02.2009");
  StartedWindow w(p.folder);
  auto* combo = w.child<QComboBox>("Combo12");
  ASSERT_EQ(comboItems(w), QStringList{"12"});
  // The completion works on the box that holds the keyboard focus.
  w.ana.activateWindow();
  // Activation is answered by the window system later, so the focus is waited for. The box
  // receives it without being told to, as the test never calls setFocus.
  ASSERT_TRUE(app_testing::waitUntil([&] { return combo->lineEdit()->hasFocus(); }));
  app_testing::typeText(combo, QStringLiteral("1"));
  // Inline completion would turn the typed 1 into 12, and Enter would then choose the listed exam
  // instead of exam 1.
  EXPECT_EQ(combo->currentText(), QStringLiteral("1"));
  app_testing::keyClick(combo, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(w.ana.state().examNumber(store::Mode::Tevo), "1");
  EXPECT_EQ(w.ana.windowTitle(), QStringLiteral("TEVO  Sınav no: 1"));
}

TEST(MainWindow, EnterPressesTheFocusedButtonAndElsewhereInTheChooserTheDefault) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  auto* chooser = w.child<QGroupBox>("Frame13");
  auto* cancel = w.child<QPushButton>("Command45");
  w.child<QComboBox>("Combo12")->setEditText(QStringLiteral("5"));
  // With the focus on the cancel button, Enter has to press that button and not the default one,
  // or exam 5 would be taken.
  cancel->setFocus();
  app_testing::keyClick(cancel, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_TRUE(w.ana.state().ilkgecis);
  EXPECT_EQ(w.ana.state().examNumber(store::Mode::Tevo), "");

  // The keypad's Enter too. Tamam takes an Enter typed in the chooser only,
  // not one that reaches the window from elsewhere.
  w.child<QAction>("sinavdegis")->trigger();
  w.child<QComboBox>("Combo12")->setEditText(QStringLiteral("5"));
  cancel->setFocus();
  // The keypad sends Key_Enter with a modifier, a different key code from Key_Return, so it needs
  // its own check.
  app_testing::keyClick(cancel, Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier);
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_EQ(w.ana.state().examNumber(store::Mode::Tevo), "");

  w.child<QAction>("sinavdegis")->trigger();
  w.child<QComboBox>("Combo12")->setEditText(QStringLiteral("5"));
  w.ana.setFocus();
  // Sent to the window itself, Enter must leave the chooser open and the typed 5 unused; the same
  // key sent to the box afterwards accepts it.
  app_testing::keyClick(&w.ana, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(chooser->isVisible());
  EXPECT_EQ(w.ana.state().examNumber(store::Mode::Tevo), "");
  w.child<QComboBox>("Combo12")->setFocus();
  app_testing::keyClick(w.child<QComboBox>("Combo12"), Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_EQ(w.ana.state().examNumber(store::Mode::Tevo), "5");
}

TEST(MainWindow, LockedMenusRefuseTheCloseBox) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  w.ana.lockMenus();
  // The lock is a state, not a count: locked twice, it is undone by the single unlock below.
  w.ana.lockMenus();
  for (const char* menu : {"sinav", "bilgi", "raporlar1"}) {
    EXPECT_FALSE(w.child<QMenu>(menu)->menuAction()->isEnabled()) << menu;
  }
  EXPECT_FALSE(w.child<QToolBar>("Toolbar1")->isEnabled());
  // close() returns false when the close event is refused, which is how a running task keeps its
  // window.
  EXPECT_FALSE(w.ana.close());
  EXPECT_TRUE(w.ana.isVisible());

  w.ana.unlockMenus();
  for (const char* menu : {"sinav", "bilgi", "raporlar1"}) {
    EXPECT_TRUE(w.child<QMenu>(menu)->menuAction()->isEnabled()) << menu;
  }
  EXPECT_TRUE(w.child<QToolBar>("Toolbar1")->isEnabled());
  EXPECT_TRUE(w.ana.close());
  EXPECT_FALSE(w.ana.isVisible());
}

TEST(MainWindow, LockedToolbarRunsNothing) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  w.ana.lockMenus();
  // The key is run directly, past the disabled toolbar, so the refusal has to come from
  // runToolbarKey itself. Neither the end of the program nor the mode change may happen.
  w.ana.runToolbarKey(QStringLiteral("cikis"));
  w.ana.runToolbarKey(QStringLiteral("lum"));
  EXPECT_EQ(w.ended, 0);
  EXPECT_EQ(w.ana.state().activeMode, store::Mode::Tevo);
}

TEST(MainWindow, WindowSizeButtonTogglesAndKeepsItsTip) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  const QSize design = w.ana.size();
  QAction* button = w.ana.toolbarButton(21);
  auto* toolbar = w.child<QToolBar>("Toolbar1");
  // The tip follows the window's state when the mouse moves over the toolbar, and this movement
  // puts the small-k wording in place.
  app_testing::mouseMove(toolbar, QPoint(5, 5));
  EXPECT_EQ(button->toolTip(), QStringLiteral("Ekranı kapla"));

  button->trigger();
  EXPECT_TRUE(w.ana.isMaximized());
  EXPECT_EQ(button->toolTip(), QStringLiteral("Önceki boyut"));

  button->trigger();
  EXPECT_FALSE(w.ana.isMaximized());
  // Restoring must give back the size from before, not just leave the maximised state.
  EXPECT_EQ(w.ana.size(), design);
  EXPECT_EQ(button->toolTip(), QStringLiteral("Ekranı kapla"));

  // Maximised by the title bar: the next movement over a button fixes the tip.
  w.ana.showMaximized();
  // The movement goes to the widget of button 1, since a button under the mouse receives the event
  // before the toolbar does. The tip of button 21 changes all the same.
  app_testing::mouseMove(toolbar->widgetForAction(w.ana.toolbarButton(1)), QPoint(3, 3));
  EXPECT_EQ(button->toolTip(), QStringLiteral("Önceki boyut"));
}

TEST(MainWindow, EscapeReachingTheWindowEndsTheProgram) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  // In the chooser's box it does not.
  app_testing::keyClick(w.child<QComboBox>("Combo12"), Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(w.ended, 0);
  // Cancelling puts the chooser away first, so that the keys below are tested on the window alone.
  w.child<QPushButton>("Command45")->click();
  app_testing::keyClick(&w.ana, Qt::Key_A, QStringLiteral("a"));
  EXPECT_EQ(w.ended, 0);
  app_testing::keyClick(&w.ana, Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(w.ended, 1);
  // The window and its console both learn of the end, so work that asks either of them can stop.
  EXPECT_TRUE(w.ana.endRequested());
  EXPECT_TRUE(w.ana.console().endRequested());
}

TEST(MainWindow, AnEscapeReleaseWhosePressWentToAnotherWindowIsIgnored) {
  // A message box or dialog closes on the press; the release then reaches the
  // main window alone.
  ProgramFolder p;
  StartedWindow w(p.folder);
  w.child<QPushButton>("Command45")->click();
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
  // Sent by hand because keyClick stands for a whole keystroke, and this case needs a release with
  // no press before it.
  QApplication::sendEvent(&w.ana, &release);
  EXPECT_EQ(w.ended, 0);
  app_testing::keyClick(&w.ana, Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(w.ended, 1);
}

TEST(MainWindow, FilterKeyUpperCasesByTurkishRules) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  EXPECT_EQ(w.ana.filterKey(U'a'), U'A');
  EXPECT_EQ(w.ana.filterKey(U'i'), U'İ');
  EXPECT_EQ(w.ana.filterKey(U'ı'), U'I');
  EXPECT_EQ(w.ana.filterKey(U'ş'), U'Ş');
  EXPECT_EQ(w.ana.filterKey(U'7'), U'7');
  EXPECT_EQ(w.ended, 0);
  // 27 is Escape. It comes back unchanged, but passing it through the filter ends the program, so
  // `ended` is checked before and after.
  EXPECT_EQ(w.ana.filterKey(27), 27u);
  EXPECT_EQ(w.ended, 1);
}

}  // namespace
