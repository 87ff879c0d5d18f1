// zimbar.exe, our stand-in for the optical mark reader program. The program
// starts it from the program folder with the mode's reader file name, "TEVO"
// or "LUM"; its window writes that file alone, beside itself.
#include <QApplication>

#include "kit/application_setup.h"
#include "kit/path_text.h"
#include "kit/qt_dialogs.h"
#include "store/file_size_limit.h"
#include "zimbar/reader_batch.h"
#include "zimbar/reader_window.h"

int main(int argc, char* argv[]) {
  store::ignoreFileSizeSignal();
  QApplication application(argc, argv);
  kit::setUpApplication(application);
  const auto mode = zimbar::modeOfArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!mode) {
    kit::QtModalDialogs(nullptr).message(
        "Optik okuyucu hangi dosyayı yazacağını bilmiyor: TEVO ya da LUM ile başlatılmalı.",
        store::Buttons::Ok, store::Icon::Critical, zimbar::ReaderBatch::kTitle);
    return 2;
  }
  zimbar::ReaderWindow window(
      zimbar::ReaderBatch(kit::pathOf(QCoreApplication::applicationDirPath()), *mode));
  window.show();
  return application.exec();
}
