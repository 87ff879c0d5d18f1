#pragma once
// The controls of a review screen, Frame2 (TEVO) or frmLUMGECICI (Lumora),
// laid out on the screen's own widget: the sheet boxes with their labels and
// rulers, the picture buttons and "&Cevap Anahtarı Olarak Ata". They carry
// the boxes to and from the screen's rules around every button's action.
#include <QObject>
#include <functional>
#include <vector>

#include "kit/filtered_line_edit.h"
#include "kit/record_button_set.h"
#include "sheets/sheet_review.h"

#include "kit/picture_button.h"

class QColor;
class QPushButton;

namespace sheets::ui {

class ReviewControls : public QObject {
 public:
  // Typed characters pass `filter`; characters code page 1254 cannot hold
  // are refused, typed or pasted, so every written line keeps its width.
  ReviewControls(QWidget* screen, SheetReview& review, kit::FilteredLineEdit::KeyFilter filter,
                 const QColor& labelColour);

  // Runs one of the rules: the boxes go to the rules first and come back,
  // with the buttons the rules left shown, afterwards.
  void run(const std::function<void()>& rule);
  // The rules' boxes and buttons onto the screen.
  void show();

  kit::FilteredLineEdit* box(std::size_t b) const { return boxes_[b]; }
  kit::PictureButton* exitButton() const { return exit_; }
  kit::PictureButton* gridButton() const { return grid_; }
  QPushButton* keyButton() const { return key_; }

 private:
  void buildBoxes(QWidget* screen, const kit::FilteredLineEdit::KeyFilter& filter,
                  const QColor& labelColour);
  void buildButtons(QWidget* screen, const QColor& labelColour);
  kit::PictureButton* addButton(QWidget* screen, int image, const char* caption,
                                kit::RecordPicture picture, int left, int top,
                                const std::function<void()>& rule);
  void pull();

  SheetReview& review_;
  std::vector<kit::FilteredLineEdit*> boxes_;
  kit::RecordButtonSet buttons_;
  kit::PictureButton* exit_ = nullptr;
  kit::PictureButton* grid_ = nullptr;
  QPushButton* key_ = nullptr;
};

}  // namespace sheets::ui
