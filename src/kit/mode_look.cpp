/*
 * Any mode other than Tevo gets the Lumora caption and colour.
 */
#include "kit/mode_look.h"

namespace kit {

std::string captionFor(store::Mode mode, const std::string& examNumber) {
  std::string caption = mode == store::Mode::Tevo ? "TEVO " : "LUM ";
  // For Lumora and "12" the caption becomes "LUM  Sınav no: 12".
  caption += examNumber.empty() ? " Sınav no girilmedi" : " Sınav no: " + examNumber;
  return caption;
}

QColor modeColour(store::Mode mode) {
  return mode == store::Mode::Tevo ? QColor(0x80, 0x80, 0x80) : QColor(0x00, 0xC0, 0xC0);
}

}  // namespace kit
