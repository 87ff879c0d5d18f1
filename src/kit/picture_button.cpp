/*
 * Builds a clickable picture from a label, with a second label as its caption. The constructor
 * makes both under the same parent and picks the icon, but gives them no position; place() must do
 * that, turning twips into pixels. A left mouse release inside the picture and a call to click()
 * both end in the clicked() signal.
 */
#include "kit/picture_button.h"

#include <QIcon>
#include <QMouseEvent>
#include <QStyle>

#include "kit/twips.h"

namespace kit {

namespace {

constexpr int kPictureTwips = 480;
constexpr int kCaptionGapTwips = 60;
constexpr int kCaptionWidthTwips = 1095;

struct PictureDef {
  const char* themeIcon;
  QStyle::StandardPixmap fallback;
};

PictureDef pictureDef(RecordPicture picture) {
  switch (picture) {
    case RecordPicture::First:
      return {"go-first", QStyle::SP_MediaSkipBackward};
    case RecordPicture::Previous:
      return {"go-previous", QStyle::SP_ArrowBack};
    case RecordPicture::Next:
      return {"go-next", QStyle::SP_ArrowForward};
    case RecordPicture::Last:
      return {"go-last", QStyle::SP_MediaSkipForward};
    case RecordPicture::Search:
      return {"edit-find", QStyle::SP_FileDialogContentsView};
    case RecordPicture::New:
      return {"document-new", QStyle::SP_FileDialogNewFolder};
    case RecordPicture::Save:
      return {"document-save", QStyle::SP_DialogSaveButton};
    case RecordPicture::Clear:
      return {"edit-clear", QStyle::SP_DialogResetButton};
    case RecordPicture::Delete:
      return {"edit-delete", QStyle::SP_TrashIcon};
    case RecordPicture::Exit:
      return {"application-exit", QStyle::SP_DialogCloseButton};
    case RecordPicture::Grid:
      return {"view-list-details", QStyle::SP_FileDialogDetailedView};
  }
  // Reached only by a value outside the enumerators, as each of them returns above.
  return {"", QStyle::SP_CustomBase};
}

}  // namespace

// The caption is a child of `parent`, not of the picture, so hiding the picture leaves it showing.
PictureButton::PictureButton(QWidget* parent, const QString& objectName, const QString& caption,
                             RecordPicture picture)
    : QLabel(parent), caption_(new QLabel(caption, parent)) {
  setObjectName(objectName);
  caption_->setObjectName(objectName + QStringLiteral("Caption"));
  const PictureDef def = pictureDef(picture);
  // The style's own icon stands in when the icon theme lacks the name.
  const QIcon icon =
      QIcon::fromTheme(QString::fromLatin1(def.themeIcon), style()->standardIcon(def.fallback));
  // 480 twips give 32 pixels, so the icon gets 28 and keeps a 2 pixel margin around it.
  setPixmap(icon.pixmap(px(kPictureTwips) - 4, px(kPictureTwips) - 4));
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::PointingHandCursor);
}

void PictureButton::place(int leftTwips, int topTwips) {
  setGeometry(px(leftTwips), px(topTwips), px(kPictureTwips), px(kPictureTwips));
  // The offsets are added in twips and rounded once: for a left of 100 the caption starts at
  // px(640) = 43.
  caption_->setGeometry(px(leftTwips + kPictureTwips + kCaptionGapTwips), px(topTwips),
                        px(kCaptionWidthTwips), px(kPictureTwips));
}

void PictureButton::click() {
  // isHidden() rather than !isVisible(), so that a click still works while only the parent is not
  // shown.
  if (!isHidden() && isEnabled()) emit clicked();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  // A press that is dragged off the picture before the release does not count.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace kit
