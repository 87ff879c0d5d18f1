/*
 * Builds the window around one ReaderBatch and connects its two buttons. Oku leads to read, which
 * hands the batch the dialogs and a new seed and puts the returned sentence in the said label.
 * Batch text passes through shown before it reaches a label.
 */
#include "zimbar/reader_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zimbar {

namespace {

// plan joins its two lines with '\r'; the label needs '\n' to break there.
QString shown(const std::string& text) {
  return QString::fromStdString(text).replace(QChar('\r'), QChar('\n'));
}

QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  // Enter in this window presses only the button that has the focus.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// A dialogs object passed in is held by reference and must outlive the window. ownDialogs_ is
// declared before dialogs_, so it is already built when the reference binds to it.
ReaderWindow::ReaderWindow(ReaderBatch batch, store::ModalDialogs* dialogs)
    : batch_(std::move(batch)), dialogs_(dialogs != nullptr ? *dialogs : ownDialogs_) {
  setWindowTitle(QString::fromUtf8(ReaderBatch::kTitle) + QStringLiteral(" - ") +
                 QString::fromStdString(batch_.fileName()));
  auto* plan = new QLabel(shown(batch_.plan()), this);
  plan->setObjectName(QStringLiteral("plan"));
  said_ = new QLabel(this);
  said_->setObjectName(QStringLiteral("said"));
  auto* oku = button("oku", QStringLiteral("&Oku"), this);
  auto* kapat = button("kapat", QStringLiteral("&Kapat"), this);
  connect(oku, &QPushButton::clicked, this, [this] { read(); });
  connect(kapat, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(oku);
  buttons->addWidget(kapat);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(plan);
  layout->addWidget(said_);
  layout->addLayout(buttons);
  setMinimumWidth(360);
}

void ReaderWindow::read() {
  // Two draws fill the upper and lower 32 bits of the seed.
  said_->setText(shown(batch_.read(dialogs_, (std::uint64_t{seeds_()} << 32) | seeds_())));
}

}  // namespace zimbar
