// The toolbar's pictures at the size the toolbar shows them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <iostream>

#include "app/toolbar_pictures.h"

namespace {

bool reddish(QRgb c) { return qAlpha(c) > 128 && qRed(c) - std::max(qGreen(c), qBlue(c)) > 40; }

// The longest run of reddish pixels in one row.
int longestRedRun(const QImage& image) {
  int longest = 0;
  for (int y = 0; y < image.height(); ++y) {
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
      run = reddish(image.pixel(x, y)) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

TEST(ToolbarPictures, TheOpticalReaderDoesNotLookCrossedOut) {
  const QImage image = app::toolbarPicture(app::ToolbarCommand::OpticalReader)
                           .pixmap(app::kToolbarPictureSize)
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(image.width(), app::kToolbarPictureSize);
  // A strike-through is a red line running across the picture.
  EXPECT_LT(longestRedRun(image), app::kToolbarPictureSize / 2);
  EXPECT_GT(longestRedRun(image), 0) << "the reader's light still shows";
  const QString path = QDir(QCoreApplication::applicationDirPath())
                           .filePath(QStringLiteral("app_toolbar_optical_reader.png"));
  ASSERT_TRUE(image.scaled(8 * image.width(), 8 * image.height()).save(path, "PNG"));
  std::cout << "picture: " << path.toStdString() << std::endl;
}

}  // namespace
