/*
 * Converts twips to pixels for widget geometry, and builds the labels and Arial fonts to go with
 * it.
 */
#include "kit/form_layout.h"

#include <QLabel>

#include "kit/twips.h"

namespace kit {

void setTwipsGeometry(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(px(left), px(top), px(width), px(height));
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                 int width, int height) {
  auto* label = new QLabel(text, parent);
  if (!name.isEmpty()) label->setObjectName(name);
  // Otherwise QLabel's automatic format detection could render a text that looks like markup as
  // rich text.
  label->setTextFormat(Qt::PlainText);
  setTwipsGeometry(label, left, top, width, height);
  return label;
}

QFont arialFont(double points, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace kit
