#pragma once
// An answer or key box under its two rulers: a fixed-pitch box of MaxLength
// characters with a tens line and a units line above it in the same face,
// placed so that the ruler digit over a character column gives its question
// number.
#include <QString>

#include "kit/filtered_line_edit.h"

class QLabel;
class QWidget;

namespace sheets::ui {

// The units line over a box of 60 or 50 characters.
inline constexpr const char* kUnits60 =
    "123456789012345678901234567890123456789012345678901234567890";
inline constexpr const char* kUnits50 = "12345678901234567890123456789012345678901234567890";
// The tens lines over questions 1-60 and 61-120 of a 60-character box, and
// over questions 1-50 and 51-100 of a 50-character box.
inline constexpr const char* kTensFirst60 =
    "         1         2         3         4         5         6";
inline constexpr const char* kTensSecond60 =
    "6        7         8         9        10        11        12";
inline constexpr const char* kTensFirst50 = "         1         2         3         4         5";
inline constexpr const char* kTensSecond50 = "5        6         7         8         9         10";

// The widgets belong to the parent; this is their layout and handles, and
// may go once they are placed.
class RuledAnswerBox {
 public:
  // The box is named `name`, its rulers `name` + "Tens" and `name` + "Units".
  RuledAnswerBox(QWidget* parent, const QString& name, int maxLength, double pointSize,
                 const QString& tensRuler, const QString& unitsRuler);

  // The box at `left`, `top` (twips, within the parent), its tens ruler 480
  // and its units ruler 300 twips above it, both starting over the box's
  // first character column.
  void place(int leftTwips, int topTwips, int widthTwips, int heightTwips);

  kit::FilteredLineEdit* box() const { return box_; }
  QLabel* tens() const { return tens_; }
  QLabel* units() const { return units_; }

 private:
  kit::FilteredLineEdit* box_;
  QLabel* tens_;
  QLabel* units_;
};

}  // namespace sheets::ui
