#pragma once
// Laying out the program's frames and windows as they were drawn: every
// place and size in twips, labels in the faces the screens were drawn with.
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace kit {

// A fixed-size dialog window with a title and a close box, without
// minimise and maximise buttons.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::MSWindowsFixedSizeDialogHint;

void setTwipsGeometry(QWidget* widget, int left, int top, int width, int height);

// A label named `name` (none when empty) at a place given in twips.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                 int width, int height);

QFont arialFont(double points, bool bold = false);

}  // namespace kit
