#include "kit/qt_dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>

#include "kit/application_title.h"

namespace kit {

namespace {

QString titleOrApplication(const std::string& title) {
  return QString::fromStdString(title.empty() ? std::string(kApplicationTitle) : title);
}

// Sentences of one message are joined by a lone carriage return.
QString shownText(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

QMessageBox::Icon boxIcon(store::Icon icon) {
  switch (icon) {
    case store::Icon::Warning:
      return QMessageBox::Warning;
    case store::Icon::Information:
      return QMessageBox::Information;
    case store::Icon::Question:
      return QMessageBox::Question;
    case store::Icon::Critical:
      return QMessageBox::Critical;
    case store::Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(store::Buttons buttons) {
  switch (buttons) {
    case store::Buttons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case store::Buttons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case store::Buttons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case store::Buttons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

// A box is as wide as its text, and the window manager cuts a title that
// does not fit beside the title bar's icon and buttons: a short message
// showed "Sına…irme". The title's width in bold, as title bars draw it, with
// room for those.
// Both boxes size themselves from their layouts, so the width goes in there.
void reserveTitleWidth(QWidget& box) {
  constexpr int kTitleBarRoom = 120;
  QFont bold = box.font();
  bold.setBold(true);
  auto* room =
      new QSpacerItem(QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitleBarRoom, 0,
                      QSizePolicy::Fixed, QSizePolicy::Fixed);
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
  } else if (box.layout() != nullptr) {
    box.layout()->addItem(room);
  } else {
    delete room;
  }
}

BoxesOver* innermost = nullptr;

// A box that stands where BoxesOver says, once it has taken its size.
template <class Box>
class PlacedBox : public Box {
 public:
  using Box::Box;

 protected:
  void showEvent(QShowEvent* event) override {
    Box::showEvent(event);
    if (const QWidget* screen = BoxesOver::current()) {
      const QPoint centre = screen->mapToGlobal(screen->rect().center());
      this->move(centre - this->rect().center());
    }
  }
};

}  // namespace

BoxesOver::BoxesOver(QWidget* screen) : outer_(innermost), screen_(screen) { innermost = this; }

BoxesOver::~BoxesOver() { innermost = outer_; }

QWidget* BoxesOver::current() { return innermost != nullptr ? innermost->screen_.data() : nullptr; }

QWidget* askingWindow(QWidget* owner) {
  for (QWidget* w = QApplication::activeWindow(); w != nullptr; w = w->parentWidget()) {
    if (w == owner) return QApplication::activeWindow();
  }
  return owner;
}

// A box asked for by one of the owner's own windows (a constants window)
// stands over that window and gives the activation back to it.
QWidget* QtModalDialogs::parentWindow() const {
  if (QWidget* screen = BoxesOver::current()) return screen->window();
  return askingWindow(owner_);
}

store::Answer QtModalDialogs::message(const std::string& text, store::Buttons buttons,
                                      store::Icon icon, const std::string& title) {
  PlacedBox<QMessageBox> box(boxIcon(icon), titleOrApplication(title), shownText(text),
                             boxButtons(buttons), parentWindow());
  reserveTitleWidth(box);
  switch (box.exec()) {
    case QMessageBox::Cancel:
      return store::Answer::Cancel;
    case QMessageBox::Yes:
      return store::Answer::Yes;
    case QMessageBox::No:
      return store::Answer::No;
    default:
      break;
  }
  return store::Answer::Ok;
}

std::optional<std::string> QtModalDialogs::input(const std::string& prompt,
                                                 const std::string& defaultText,
                                                 const std::string& title) {
  PlacedBox<QInputDialog> box(parentWindow());
  box.setWindowTitle(titleOrApplication(title));
  box.setLabelText(shownText(prompt));
  box.setTextValue(QString::fromStdString(defaultText));
  (void)box.sizeHint();  // an input box builds its layout only when measured
  reserveTitleWidth(box);
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  const QString answer = box.textValue();
  return answer.toStdString();
}

}  // namespace kit
