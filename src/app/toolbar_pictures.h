#pragma once
// The toolbar's pictures, drawn here rather than taken from an icon theme:
// no theme has pictures for the two modes or the optical reader, and the
// program must look the same on every machine.
#include <QIcon>

#include "app/toolbar_dispatch.h"

namespace app {

// Pixels on a side, at normal density.
constexpr int kToolbarPictureSize = 28;

// The picture of the button that runs `command`; the null icon for the exam
// picker, which no button carries.
QIcon toolbarPicture(ToolbarCommand command);

}  // namespace app
