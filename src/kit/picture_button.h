#pragma once
// The record editors' buttons: a picture that is clicked, with its caption as
// a separate label beside it. Hiding the button hides the picture only; the
// caption stays where it is, as the operator knows these screens.
#include <QLabel>

namespace kit {

// The pictures of the record editors' buttons.
enum class RecordPicture {
  First,
  Previous,
  Next,
  Last,
  Search,
  New,
  Save,
  Clear,
  Delete,
  Exit,
  Grid
};

class PictureButton : public QLabel {
  Q_OBJECT

 public:
  // The picture is named `objectName`, its caption `objectName` + "Caption".
  PictureButton(QWidget* parent, const QString& objectName, const QString& caption,
                RecordPicture picture);

  QLabel* caption() const { return caption_; }
  // The picture at `left`, `top` (twips, in the parent) and its caption
  // beside it on the right.
  void place(int leftTwips, int topTwips);
  // What a mouse click on the picture does; nothing while it is hidden.
  void click();

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QLabel* caption_;
};

}  // namespace kit
