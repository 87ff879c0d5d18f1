/*
 * Drives real Qt message and input boxes through the store::ModalDialogs interface, then the main
 * window's console against scripted answers. message() and input() block until their box closes,
 * so a test first registers a hook with whenModalOpens, then asks. The hook reads or answers the
 * open box and copies what it saw into locals of the test, because the box can't be examined after
 * the call. Tests that depend on which window is active also wait for the window system to report
 * the focus before they go on.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <functional>

#include "app/window_console.h"
#include "kit/input_events.h"
#include "kit/qt_dialogs.h"
#include "kit/return_activation.h"
#include "started_window.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;

TEST(QtModalDialogs, MessageBoxShowsTheApplicationTitleAndLineBreaks) {
  QWidget owner;
  kit::QtModalDialogs real(&owner);
  // Calls go through the interface, so arguments left out, such as the title, take what the
  // interface declares for them.
  store::ModalDialogs& dialogs = real;
  QString title, text;
  app_testing::whenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    // Leaves only the hook, not the test, but keeps the lines below from using a null box.
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    box->button(QMessageBox::Cancel)->click();
  });
  // The "\r" in the text must reach the box as "\n", and with no title given the application's own
  // is shown.
  EXPECT_EQ(dialogs.message("Bir.\rİki.", store::Buttons::OkCancel, store::Icon::Warning),
            store::Answer::Cancel);
  EXPECT_EQ(title, QStringLiteral("Sınav Değerlendirme"));
  EXPECT_EQ(text, QStringLiteral("Bir.\nİki."));

  app_testing::whenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    box->button(QMessageBox::No)->click();
  });
  // A title that is passed replaces the application's.
  EXPECT_EQ(
      dialogs.message("Hesaplanacak mı?", store::Buttons::YesNoCancel, store::Icon::None, "Başlık"),
      store::Answer::No);
  EXPECT_EQ(title, QStringLiteral("Başlık"));
}

TEST(QtModalDialogs, ANarrowBoxIsWideEnoughForItsTitleAndTheTitleBarsButtons) {
  QWidget owner;
  kit::QtModalDialogs real(&owner);
  store::ModalDialogs& dialogs = real;
  // The first row passes an empty title and still expects the application's, so empty counts as
  // not given. Each text is shorter than its title, so a box sized by its text alone would be too
  // narrow.
  const struct {
    const char* name;
    std::function<void()> ask;
    const char* title;
  } boxes[] = {
      {"message", [&] { dialogs.message("Tamam.", store::Buttons::Ok, store::Icon::None, ""); },
       "Sınav Değerlendirme"},
      {"message with an icon",
       [&] {
         dialogs.message("Yok.", store::Buttons::Ok, store::Icon::Warning,
                         "Transfer edilecek dosya adı");
       },
       "Transfer edilecek dosya adı"},
      {"input",
       [&] { dialogs.input("No:", "", "Silinecek sınav numarasını giriniz ve onaylayınız"); },
       "Silinecek sınav numarasını giriniz ve onaylayınız"},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.name);
    int width = 0;
    QString title;
    app_testing::whenModalOpens([&](QWidget* modal) {
      width = modal->width();
      title = modal->windowTitle();
    });
    b.ask();
    EXPECT_EQ(title, QString::fromUtf8(b.title));
    // Measured in bold, the wider case for a title bar. A title 150 pixels long needs a box of at
    // least 250.
    QFont bold = owner.font();
    bold.setBold(true);
    // An icon and three buttons of a title bar take about a hundred pixels.
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 100) << width;
  }
}

TEST(QtModalDialogs, ABoxAskedForByOneOfTheOwnersWindowsStandsOverIt) {
  QWidget owner;
  owner.show();
  // A dialog with a parent is still a window of its own, and the owner deletes it.
  auto* window = new QDialog(&owner);
  window->show();
  window->activateWindow();
  // Activation arrives asynchronously from the window system; asking earlier could find no active
  // window to stand over.
  ASSERT_TRUE(app_testing::waitUntil(
      [&] { return QGuiApplication::focusWindow() == window->windowHandle(); }));
  int activations = 0;
  new kit::ReturnActivation(window, &owner, [&] { ++activations; });
  kit::QtModalDialogs real(&owner);
  store::ModalDialogs& dialogs = real;
  QWidget* parent = nullptr;
  app_testing::whenModalOpens([&](QWidget* modal) {
    parent = modal->parentWidget();
    // The box must really have taken the focus, or its closing would not hand activation back and
    // the count of 0 below would prove nothing.
    ASSERT_TRUE(app_testing::waitUntil(
        [&] { return QGuiApplication::focusWindow() == modal->windowHandle(); }));
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  dialogs.message("Katsayı kutusuna sayı girin.", store::Buttons::Ok, store::Icon::Warning);
  EXPECT_EQ(parent, window);
  // The condition is never true, so this simply lets events run for 100 ms, time for a late
  // activation to be counted.
  app_testing::waitUntil([] { return false; }, 100);
  // Its closing is no return from the main window.
  EXPECT_EQ(activations, 0);

  // A window of another owner does not take the box.
  QWidget stranger;
  stranger.show();
  // This window is active but has no tie to the owner, so the box must fall back to the owner as
  // its parent.
  stranger.activateWindow();
  ASSERT_TRUE(app_testing::waitUntil(
      [&] { return QGuiApplication::focusWindow() == stranger.windowHandle(); }));
  app_testing::whenModalOpens([&](QWidget* modal) {
    parent = modal->parentWidget();
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  dialogs.message("Bir.", store::Buttons::Ok, store::Icon::None);
  EXPECT_EQ(parent, &owner);
}

TEST(QtModalDialogs, BoxesOverAFrameOfTheWindowStandOverThatFrame) {
  QWidget owner;
  owner.setGeometry(0, 0, 900, 700);
  auto* frame = new QWidget(&owner);
  // With the owner at (0, 0), its centre is (449, 349) and the frame's is (169, 519). They are 280
  // + 170 = 450 apart in Manhattan length, so a tolerance of 10 can't confuse them.
  frame->setGeometry(20, 420, 300, 200);
  auto* box = new QLineEdit(frame);
  owner.show();
  owner.activateWindow();
  box->setFocus();
  ASSERT_TRUE(app_testing::waitUntil([&] { return QApplication::focusWidget() == box; }));
  kit::QtModalDialogs real(&owner);
  store::ModalDialogs& dialogs = real;
  const auto centreOfTheBox = [&] {
    QPoint centre;
    app_testing::whenModalOpens([&](QWidget* modal) {
      centre = modal->frameGeometry().center();
      // Waiting for the focus makes the closing return it, which the last check of this test
      // relies on.
      ASSERT_TRUE(app_testing::waitUntil(
          [&] { return QGuiApplication::focusWindow() == modal->windowHandle(); }));
      qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(dialogs.message("Kapatılsın mı?", store::Buttons::YesNo, store::Icon::Question),
              store::Answer::No);
    return centre;
  };
  const QPoint overTheWindow = centreOfTheBox();
  // Within a window frame's width: the two centres lie far apart.
  constexpr int kNear = 10;
  EXPECT_LE((overTheWindow - owner.geometry().center()).manhattanLength(), kNear);
  {
    // Works for as long as the object lives, so it needs a name and a block; an unnamed temporary
    // would be gone before the box opens.
    const kit::BoxesOver over(frame);
    const QPoint overTheFrame = centreOfTheBox();
    EXPECT_LE((overTheFrame - frame->mapToGlobal(frame->rect().center())).manhattanLength(), kNear);
  }
  // The box's parent is the window, so the activation comes back to it and
  // its focus to the frame's box.
  EXPECT_EQ(owner.focusWidget(), box);
}

TEST(QtModalDialogs, InputBoxGivesTheTypedTextOrNothingOnCancel) {
  QWidget owner;
  kit::QtModalDialogs real(&owner);
  store::ModalDialogs& dialogs = real;
  app_testing::whenModalOpens([](QWidget* modal) {
    auto* box = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Sınav Değerlendirme"));
    EXPECT_EQ(box->labelText(), QStringLiteral("Dosya Adını Giriniz"));
    EXPECT_EQ(box->textValue(), QStringLiteral("ön"));
    // Replaces the preset "ön", so the result below can only come from the typed text.
    box->setTextValue(QStringLiteral("sınav1"));
    box->accept();
  });
  EXPECT_EQ(dialogs.input("Dosya Adını Giriniz", "ön"), std::optional<std::string>("sınav1"));

  app_testing::whenModalOpens([](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    static_cast<QDialog*>(modal)->reject();
  });
  // Cancelling gives no value at all, which a caller can tell from an accepted empty text.
  EXPECT_EQ(dialogs.input("Dosya Adını Giriniz"), std::nullopt);
}

QStringList buttonTexts(const QList<QAbstractButton*>& buttons) {
  QStringList texts;
  for (const QAbstractButton* b : buttons) texts << b->text();
  // The order of buttons in a box depends on the platform's style, so it is sorted away. QString
  // compares by code unit: "&" comes before letters and "T" before "İ" (U+0130), hence "Tamam"
  // before "İptal" in the expected lists.
  texts.sort();
  return texts;
}

// "&" marks the letter that Alt presses.
TEST(QtModalDialogs, StandardButtonsReadInTurkish) {
  QWidget owner;
  kit::QtModalDialogs real(&owner);
  store::ModalDialogs& dialogs = real;
  QStringList seen;
  app_testing::whenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    seen = buttonTexts(box->buttons());
  });
  dialogs.message("Soru", store::Buttons::YesNoCancel, store::Icon::Question);
  EXPECT_EQ(seen, (QStringList{"&Evet", "&Hayır", "İptal"}));

  app_testing::whenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    seen = buttonTexts(box->buttons());
  });
  dialogs.message("Soru", store::Buttons::OkCancel, store::Icon::Question);
  EXPECT_EQ(seen, (QStringList{"Tamam", "İptal"}));

  app_testing::whenModalOpens([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    // An input dialog has no buttons() of its own; they sit in the button box inside it.
    seen = buttonTexts(modal->findChild<QDialogButtonBox*>()->buttons());
  });
  dialogs.input("Dosya Adını Giriniz");
  EXPECT_EQ(seen, (QStringList{"Tamam", "İptal"}));
}

TEST(WindowConsole, ForwardsQuestionsAndDrivesTheWindow) {
  ProgramFolder p;
  StartedWindow w(p.folder);
  store::OperatorConsole& console = w.ana.console();
  // Queued in advance because the window's dialogs are scripted here: each question takes its
  // reply from these lists and is recorded, and no real box opens.
  w.dialogs.answers.push_back(store::Answer::Cancel);
  w.dialogs.inputs.push_back("dosya");
  EXPECT_EQ(console.message("Soru", store::Buttons::OkCancel), store::Answer::Cancel);
  EXPECT_EQ(console.input("İsim"), std::optional<std::string>("dosya"));
  EXPECT_EQ(w.dialogs.messages, std::vector<std::string>{"Soru"});
  EXPECT_EQ(w.dialogs.prompts, std::vector<std::string>{"İsim"});

  console.setStatus("Değerlendiriliyor....");
  EXPECT_EQ(w.ana.status(), "Değerlendiriliyor....");
  console.resetProgress();
  console.showProgress(1, 4);
  EXPECT_TRUE(w.child<QWidget>("Frame5")->isVisible());
  console.hideProgress();
  EXPECT_FALSE(w.child<QWidget>("Frame5")->isVisible());

  console.setBusy(true);
  // Qt stacks override cursors, so a second push would survive a single restore. One
  // setBusy(false) must clear the cursor however often busy was set.
  console.setBusy(true);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  console.setBusy(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  EXPECT_FALSE(console.endRequested());
  w.child<QAction>("cikis")->trigger();
  EXPECT_TRUE(console.endRequested());
}

}  // namespace
