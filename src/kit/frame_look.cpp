/*
 * Each call changes one role in a copy of the frame's palette, so background and text colours can
 * be set in either order.
 */
#include "kit/frame_look.h"

#include <QPalette>
#include <QWidget>

namespace kit {

void setFrameColour(QWidget* frame, const QColor& colour) {
  QPalette p = frame->palette();
  p.setColor(QPalette::Window, colour);
  frame->setPalette(p);
  frame->setAutoFillBackground(true);
}

void setFrameTextColour(QWidget* frame, const QColor& colour) {
  QPalette p = frame->palette();
  p.setColor(QPalette::WindowText, colour);
  frame->setPalette(p);
}

}  // namespace kit
