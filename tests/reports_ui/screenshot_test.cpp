// Pictures of the Lumora report panel and of a preview for a person to look
// at, saved beside the test binary.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include "lumora_exam.h"
#include "reports/ui/lumora_report_panel.h"

namespace {

// The path is absolute, so the pictures land in the same folder whatever directory the tests are
// started from.
QString besideBinary(const char* name) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

TEST(WindowPictures, LumoraReportPanel) {
  const QString file = besideBinary("reports_frame9.png");
  reports_testing::ReportWindow w;
  w.ana().runToolbarKey(QStringLiteral("karne"));
  // Pending show and layout events have to run before the grab, which draws the window as it
  // stands.
  QCoreApplication::processEvents();
  ASSERT_TRUE(w.ana().findChild<reports::ui::LumoraReportPanel*>())
      << "the report panel did not open";
  const QPixmap picture = w.ana().grab();
  ASSERT_TRUE(picture.save(file, "PNG"));
  std::cout << "Frame9 picture: " << file.toStdString() << std::endl;
}

TEST(WindowPictures, Preview) {
  const QString file = besideBinary("reports_preview.png");
  reports_testing::ReportWindow w;
  // The sort is already in the window's state by the time the preview is opened.
  w.ana().state().listSortIndex = "GrupSos";
  w.ana().state().listSortCaption = "Grup No";
  reports::ui::PreviewWindow* preview = w.openPreview("PreListeD1");
  ASSERT_TRUE(preview);
  // A maximized window has to return to its normal state first, so that the resize decides the
  // picture's size.
  preview->showNormal();
  preview->resize(1000, 760);
  QCoreApplication::processEvents();
  const QPixmap picture = preview->grab();
  ASSERT_TRUE(picture.save(file, "PNG"));
  std::cout << "preview picture: " << file.toStdString() << std::endl;
}

}  // namespace
