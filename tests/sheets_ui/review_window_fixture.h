#pragma once
// The main window with the sheet screens installed, on the shipped
// databases of a fresh program folder, and the review screens' controls as
// the operator reaches them.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/exam_choice.h"
#include "kit/input_events.h"
#include "kit/picture_button.h"
#include "sheets/review_fixture.h"
#include "sheets/ui/lumora_review_window.h"
#include "sheets/ui/sheet_screens.h"

namespace sheets_testing {

struct ReviewWindows {
  app_testing::ProgramFolder p;
  app_testing::StartedWindow w{p.folder};

  ReviewWindows() { sheets::ui::installSheetScreens(w.ana); }

  void chooseExam(bool lumora, const std::string& exam) {
    app_testing::chooseExam(w, exam, lumora);
  }
  void writeFile(const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    p.folder.writeFile(name, bytes);
  }
  // "&Kontrol", the file name answered from the script.
  void kontrol(std::optional<std::string> name) {
    w.dialogs.inputs.push_back(std::move(name));
    auto* item = w.child<QAction>("kontrol");
    ASSERT_TRUE(item) << "the Kontrol menu item";
    item->trigger();
  }

  QWidget* frame2() const { return w.child<QWidget>("Frame2"); }
  sheets::ui::LumoraReviewWindow* course() const {
    return w.ana.findChild<sheets::ui::LumoraReviewWindow*>();
  }

  static QLineEdit* box(QWidget* screen, const std::string& name) {
    return screen->findChild<QLineEdit*>(QString::fromStdString(name));
  }
  static kit::PictureButton* button(QWidget* screen, int image) {
    return screen->findChild<kit::PictureButton*>(QStringLiteral("Image%1").arg(image));
  }
  static void press(QWidget* screen, int image) { button(screen, image)->click(); }
  static bool shown(QWidget* screen, int image) { return !button(screen, image)->isHidden(); }

  std::string lastMessage() const {
    return w.dialogs.messages.empty() ? "" : w.dialogs.messages.back();
  }
  std::vector<std::string> column(const char* database, const char* field) {
    auto db = testing_support::openOrFail(p.folder / database);
    auto t = db->openDynaset("ARGECICI");
    std::vector<std::string> values;
    for (t->moveFirst(); t->hasCurrentRow(); t->moveNext()) values.push_back(t->get(field).text());
    return values;
  }
};

// The name as the box shows it, without its trailing blanks.
inline std::string trimmed(const QLineEdit* box) { return box->text().trimmed().toStdString(); }

}  // namespace sheets_testing
