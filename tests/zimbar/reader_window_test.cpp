// The reader program's window says which file it writes and what it wrote.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <iostream>

#include "support/scripted_console.h"
#include "support/temp_folder.h"
#include "zimbar/reader_window.h"

namespace {

// Members are built in this order and destroyed in reverse, so the folder and the scripted dialogs
// exist before the window that uses them and outlast it.
struct Window {
  testing_support::TempFolder folder;
  testing_support::ScriptedConsole dialogs;
  zimbar::ReaderWindow window;

  explicit Window(store::Mode mode) : window(zimbar::ReaderBatch(folder.path(), mode), &dialogs) {
    window.show();
  }
  // The name must be one the window gave to a label, "plan" or "said", because the result of
  // findChild is used without a null check.
  QString label(const char* name) const {
    return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
  // click() runs the connected slot before it returns, so the file and the label can be checked
  // straight after a press.
  void press(const char* name) {
    window.findChild<QPushButton*>(QString::fromLatin1(name))->click();
  }
};

TEST(ReaderWindow, SaysTheFileItWritesThenHowManySheetsItWrote) {
  Window w(store::Mode::Lumora);
  EXPECT_EQ(w.window.windowTitle(), "Optik Okuyucu - LUM.dat");
  EXPECT_EQ(w.label("plan"), QStringLiteral("Okunan kağıtlar bu dosyaya yazılacak:\n") +
                                 QString::fromStdString((w.folder / "LUM.dat").string()));
  EXPECT_EQ(w.label("said"), "");
  w.press("oku");
  const std::string batch = w.folder.readFile("LUM.dat");
  // The window draws its own seed, so the sheet count differs between runs and is taken from the
  // file's line ends.
  const auto lines = std::count(batch.begin(), batch.end(), '\n');
  EXPECT_EQ(w.label("said").toStdString(),
            "LUM.dat dosyasına " + std::to_string(lines) + " kağıt yazıldı.");
  EXPECT_FALSE(std::filesystem::exists(w.folder / "TEVO.dat"));

  // A second batch over the first is asked for; Hayır keeps the first.
  w.dialogs.answers = {store::Answer::No};
  w.press("oku");
  // The list covers both presses, so a size of 1 also shows that the first press asked nothing.
  EXPECT_EQ(w.dialogs.messages.size(), 1u);
  EXPECT_EQ(w.folder.readFile("LUM.dat"), batch);
  EXPECT_EQ(w.label("said"), "LUM.dat olduğu gibi bırakıldı.");

  w.press("kapat");
  EXPECT_FALSE(w.window.isVisible());
}

TEST(WindowPictures, ReaderWindow) {
  const QString path = QDir(QCoreApplication::applicationDirPath())
                           .filePath(QStringLiteral("zimbar_reader_window.png"));
  Window w(store::Mode::Tevo);
  auto* read = w.window.findChild<QPushButton*>(QStringLiteral("oku"));
  ASSERT_TRUE(read && w.window.isVisible()) << "the reader window did not open";
  // The temporary folder is new, so this press writes without a question and the picture shows the
  // finished sentence.
  read->click();
  ASSERT_TRUE(w.window.grab().save(path, "PNG"));
  std::cout << "picture: " << path.toStdString() << std::endl;
}

}  // namespace
