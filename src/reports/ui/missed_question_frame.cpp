/*
 * Collects a section, a booklet and a question number, and stores them as the missed question
 * selection when the list button is clicked. The constructor builds the frame hidden in the client
 * area; showMissedQuestionFrame later finds it there by object name, places it and shows it.
 * Changes to the fields reach the working state at the click, not while they are made.
 */
#include "reports/ui/missed_question_frame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kit/frame_look.h"
#include "kit/host.h"
#include "kit/mode_look.h"
#include "kit/twips.h"
#include "reports/missed_question.h"
#include "reports/ui/working_frame.h"

namespace reports::ui {

using kit::px;

MissedQuestionFrame::MissedQuestionFrame(kit::Host& host)
    : QGroupBox(QStringLiteral("Belli Bir Soruyu Yapamayan Öğrenciler"), host.clientArea()),
      host_(host) {
  setObjectName(QStringLiteral("Frame12"));
  resize(px(4335), px(2895));
  kit::setFrameColour(this, kit::modeColour(store::Mode::Tevo));
  kit::setFrameTextColour(this, kit::kFrameCaptionYellow);

  section = new QComboBox(this);
  section->addItems({QStringLiteral("Sözel"), QStringLiteral("Sayısal")});
  booklet = new QComboBox(this);
  booklet->addItems({"A", "B", "C", "D", "E"});
  question = new QLineEdit(this);
  // Limits the length, not the kind of character; the text is passed on as typed.
  question->setMaxLength(3);

  // The table holds pointers to the controls, so they have to be created above it. Rows fall at
  // 480, 960 and 1440, and the last ends at 1755, clear of the buttons at 2040.
  const struct {
    const char* caption;
    const char* name;
    QWidget* control;
    int width;
  } rows[] = {
      {"Ders Seçin", "Combo8", section, 1815},
      {"Kitapçık", "Combo9", booklet, 855},
      {"Soru No", "Text1", question, 855},
  };
  int top = 480;
  for (const auto& r : rows) {
    auto* label = new QLabel(QString::fromUtf8(r.caption), this);
    kit::setFrameTextColour(label, kit::kFrameCaptionYellow);
    label->setGeometry(px(240), px(top), px(1215), px(315));
    r.control->setObjectName(QString::fromLatin1(r.name));
    r.control->setGeometry(px(1560), px(top), px(r.width), px(315));
    top += 480;
  }

  list = new QPushButton(QStringLiteral("Liste"), this);
  list->setObjectName(QStringLiteral("Command35"));
  list->setGeometry(px(480), px(2040), px(1335), px(495));
  close = new QPushButton(QStringLiteral("Kapat"), this);
  close->setObjectName(QStringLiteral("Command36"));
  close->setGeometry(px(2400), px(2040), px(1335), px(495));

  // The selection takes effect at the next report card; there is nothing to
  // show now.
  connect(list, &QPushButton::clicked, this, [this] {
    reports::selectMissedQuestion(section->currentText().toStdString(),
                                  booklet->currentText().toStdString(),
                                  question->text().toStdString(), host_.state());
  });
  connect(close, &QPushButton::clicked, this, [this] { closeWorkingFrame(host_, this); });
  hide();
}

void showMissedQuestionFrame(kit::Host& host) {
  if (host.state().activeMode != store::Mode::Tevo) return;
  // The name must stay equal to the one set in the constructor. When no such frame has been built,
  // the call does nothing.
  auto* frame = host.clientArea()->findChild<MissedQuestionFrame*>(QStringLiteral("Frame12"));
  if (!frame) return;
  host.placeFrame(frame, 60, 840);
  // The combo is not editable, so the text has to equal one of its items to select it. The
  // question field is not reset here and keeps what was last typed.
  frame->section->setCurrentText(QStringLiteral("Sözel"));
  frame->booklet->setCurrentText(QStringLiteral("A"));
  frame->show();
  host.holdMenus(frame);
}

}  // namespace reports::ui
