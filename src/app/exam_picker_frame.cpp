/*
 * Lays out two lists with four buttons between them and copies the picker model into them on
 * request. The frame holds no model of its own: after a change to the model the owner calls
 * showModel, which refills both lists and sets the two move buttons.
 */
#include "app/exam_picker_frame.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/twips.h"
#include "store/exam_picker.h"

namespace app {

namespace {

// Clearing removes the selection along with the entries, so after a refill the operator has to
// select again.
void fillList(QListWidget* list, const std::vector<std::string>& entries) {
  list->clear();
  for (const auto& e : entries) list->addItem(QString::fromStdString(e));
}

}  // namespace

ExamPickerFrame::ExamPickerFrame(QWidget* parent)
    : QGroupBox(parent),
      heading(new QLabel(QStringLiteral("Sınav No     Tarih"), this)),
      available(new QListWidget(this)),
      chosen(new QListWidget(this)),
      add(new QPushButton(QStringLiteral("&Ekle >>"), this)),
      remove(new QPushButton(QStringLiteral("<< Çıka&r"), this)),
      accept(new QPushButton(QStringLiteral("&Tamam"), this)),
      close(new QPushButton(QStringLiteral("&Kapat"), this)) {
  setObjectName(QStringLiteral("Frame4"));
  resize(px(7095), px(4455));

  // The entries line up in columns, so the lists use a fixed-pitch font.
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::TypeWriter);
  heading->setObjectName(QStringLiteral("Label22"));
  heading->setFont(fixed);
  heading->setAutoFillBackground(true);
  heading->setGeometry(px(240), px(240), px(2775), px(255));
  available->setObjectName(QStringLiteral("List1"));
  available->setFont(fixed);
  available->setGeometry(px(240), px(540), px(2775), px(3675));
  chosen->setObjectName(QStringLiteral("List2"));
  chosen->setFont(fixed);
  chosen->setGeometry(px(4560), px(540), px(2295), px(3675));

  // Both arrays run in step, from the top button down. With i from 0 to 3 the tops are 720, 1440,
  // 2160 and 2880 twips.
  const char* const names[] = {"Command8", "Command6", "Command7", "Command9"};
  QPushButton* const buttons[] = {add, remove, accept, close};
  for (int i = 0; i < 4; ++i) {
    buttons[i]->setObjectName(QString::fromLatin1(names[i]));
    buttons[i]->setGeometry(px(3180), px(720) + i * px(720), px(1215), px(495));
  }
  hide();
}

void ExamPickerFrame::showModel(const store::ExamPicker& model) {
  fillList(available, model.available());
  fillList(chosen, model.chosen());
  // The model decides when a move is possible; accept and close are left alone.
  add->setEnabled(model.addEnabled());
  remove->setEnabled(model.removeEnabled());
}

}  // namespace app
