/*
 * Passes a single typed character through the box's filter and gives QLineEdit a key event
 * carrying the result, so insertion itself stays with the base class.
 */
#include "kit/filtered_line_edit.h"

#include <QKeyEvent>

#include "text/turkish_text.h"

namespace kit {

namespace {

constexpr char32_t kEscape = 27;

}  // namespace

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
  const QList<uint> typed = event->text().toUcs4();
  if (!filter_ || typed.size() != 1 || (typed[0] < 32 && typed[0] != kEscape) || typed[0] == 127) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const char32_t code = typed[0];
  const char32_t filtered = filter_(code);
  // Accepting the dropped key keeps Qt from offering it to the parent widget.
  if (filtered == 0) {
    event->accept();
    return;
  }
  if (code == kEscape && filtered == kEscape) {
    QLineEdit::keyPressEvent(event);  // unused by the box: the window gets it
    return;
  }
  QKeyEvent changed(event->type(), event->key(), event->modifiers(),
                    QString::fromUcs4(&filtered, 1), event->isAutoRepeat(),
                    static_cast<quint16>(event->count()));
  QLineEdit::keyPressEvent(&changed);
  // The base class judged the copy, so its verdict is carried back to the event Qt is delivering.
  event->setAccepted(changed.isAccepted());
}

char32_t upperCaseKey(char32_t code) { return code == kEscape ? code : text::turkishUpper(code); }

}  // namespace kit
