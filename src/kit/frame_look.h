#pragma once
// The working frames: captioned boxes over the main window's client area.
#include <QColor>

class QWidget;

namespace kit {

// The frame's background; the frames fill it themselves.
void setFrameColour(QWidget* frame, const QColor& colour);
// Caption and option texts.
void setFrameTextColour(QWidget* frame, const QColor& colour);

inline const QColor kFrameCaptionYellow{0xFF, 0xFF, 0x00};

}  // namespace kit
