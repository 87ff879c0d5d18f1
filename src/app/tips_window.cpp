/*
 * Builds a modal dialog with a read-only text box and one button, places it in the middle of the
 * primary screen whenever it is shown, and swallows the keys that would normally close a dialog.
 * Clicking the button accepts the dialog.
 */
#include "app/tips_window.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "app/tips_text.h"
#include "kit/twips.h"

namespace app {

TipsWindow::TipsWindow(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmIpucu"));
  setWindowTitle(QStringLiteral("İpucu"));
  setModal(true);
  // A dialog's title bar carries only the close box; this window has all
  // three buttons and a border the operator can drag.
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  resize(kit::px(9825), kit::px(7125));

  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("Text1"));
  text_->setGeometry(kit::px(240), kit::px(120), kit::px(9375), kit::px(6255));
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(9.75);
  font.setBold(true);
  text_->setFont(font);
  // A CR would start a paragraph of its own.
  text_->setPlainText(
      QString::fromUtf8(kTipsText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  // setReadOnly replaces the interaction flags, so selecting by keyboard has to be allowed after
  // it.
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setFocusPolicy(Qt::StrongFocus);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text_->setWordWrapMode(QTextOption::WordWrap);

  ok_ = new QPushButton(QStringLiteral("&Tamam"), this);
  ok_->setObjectName(QStringLiteral("Command1"));
  ok_->setGeometry(kit::px(4200), kit::px(6600), kit::px(1335), kit::px(375));
  // A push button in a QDialog is auto-default unless told otherwise, and Enter would then press
  // it.
  ok_->setAutoDefault(false);
  ok_->setDefault(false);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  setTabOrder(text_, ok_);
}

// Accepting the event without calling QDialog keeps its handler from rejecting the dialog on Esc;
// other keys still reach it.
void TipsWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

// QDialog may place the window itself in its own handler, so the move comes after it. Without a
// primary screen that placement stands.
void TipsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  text_->setFocus();
}

}  // namespace app
