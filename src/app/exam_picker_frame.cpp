/*
 * Lays out the picker's two lists and four buttons and fills them from a model it is handed. The
 * frame keeps no reference to that model, so its owner must call showModel after every change. No
 * signals are connected here, and the frame starts hidden.
 */
#include "app/exam_picker_frame.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "kit/twips.h"
#include "store/exam_picker.h"

namespace app {

namespace {

// Clearing also drops the selection, so after each refill the operator has to select an entry
// again before moving it.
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
  resize(kit::px(7095), kit::px(4455));

  // The entries line up in columns, so the lists use a fixed-pitch font.
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::TypeWriter);
  heading->setObjectName(QStringLiteral("Label22"));
  heading->setFont(fixed);
  // A label normally lets its parent show through; filling its background makes the mode colour
  // set on it visible.
  heading->setAutoFillBackground(true);
  heading->setGeometry(kit::px(240), kit::px(240), kit::px(2775), kit::px(255));
  available->setObjectName(QStringLiteral("List1"));
  available->setFont(fixed);
  available->setGeometry(kit::px(240), kit::px(540), kit::px(2775), kit::px(3675));
  chosen->setObjectName(QStringLiteral("List2"));
  chosen->setFont(fixed);
  chosen->setGeometry(kit::px(4560), kit::px(540), kit::px(2295), kit::px(3675));

  // Names and buttons are paired by position, so both arrays must keep the same order. It is also
  // the order from top to bottom: tops at 720, 1440, 2160 and 2880 twips.
  const char* const names[] = {"Command8", "Command6", "Command7", "Command9"};
  QPushButton* const buttons[] = {add, remove, accept, close};
  for (int i = 0; i < 4; ++i) {
    buttons[i]->setObjectName(QString::fromLatin1(names[i]));
    buttons[i]->setGeometry(kit::px(3180), kit::px(720) + i * kit::px(720), kit::px(1215),
                            kit::px(495));
  }
  hide();
}

void ExamPickerFrame::showModel(const store::ExamPicker& model) {
  fillList(available, model.available());
  fillList(chosen, model.chosen());
  add->setEnabled(model.addEnabled());
  remove->setEnabled(model.removeEnabled());
}

}  // namespace app
