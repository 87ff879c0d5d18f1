#include "kit/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

namespace kit {

namespace {

// Qt presses a focused button on Enter only inside a dialog, and only when
// the button is an auto-default one; the frames of the main window are no
// dialogs, and without this Enter on their İptal would go on to the window's
// default button Tamam.
class EnterPressesFocusedButton : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr || button->window()->focusWidget() != button) return false;
    if (!button->isEnabled()) return false;
    button->click();
    return true;
  }
};

}  // namespace

void setUpApplication(QApplication& application) {
  // The windows were drawn in Arial and Courier New; where those are missing
  // their metric twins keep every text at its designed width.
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));

  application.installEventFilter(new EnterPressesFocusedButton(&application));

  auto* translation = new QTranslator(&application);
  if (!translation->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translation;
    return;
  }
  QCoreApplication::installTranslator(translation);
}

}  // namespace kit
