#include "reports/ui/missed_question_frame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ana.h"
#include "app/frame_look.h"
#include "app/mode_look.h"
#include "app/twips.h"
#include "reports/ui/working_frame.h"
#include "reports/missed_question.h"

namespace reports_ui {

using app::px;

MissedQuestionFrame::MissedQuestionFrame(QWidget* parent)
    : QGroupBox(QStringLiteral("Belli Bir Soruyu Yapamayan Öğrenciler"), parent),
      section(new QComboBox(this)),
      booklet(new QComboBox(this)),
      question(new QLineEdit(this)),
      list(new QPushButton(QStringLiteral("Liste"), this)),
      close(new QPushButton(QStringLiteral("Kapat"), this)) {
  setObjectName(QStringLiteral("Frame12"));
  resize(px(4335), px(2895));
  app::setFrameColour(this, app::modeColour(store::Mode::Tevo));
  app::setFrameTextColour(this, app::kFrameCaptionYellow);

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
    app::setFrameTextColour(label, app::kFrameCaptionYellow);
    label->setGeometry(px(240), px(top), px(1215), px(315));
    r.control->setObjectName(QString::fromLatin1(r.name));
    r.control->setGeometry(px(1560), px(top), px(r.width), px(315));
    top += 480;
  }
  section->addItems({QStringLiteral("Sözel"), QStringLiteral("Sayısal")});
  booklet->addItems({"A", "B", "C", "D", "E"});
  question->setMaxLength(3);

  list->setObjectName(QStringLiteral("Command35"));
  list->setGeometry(px(480), px(2040), px(1335), px(495));
  close->setObjectName(QStringLiteral("Command36"));
  close->setGeometry(px(2400), px(2040), px(1335), px(495));
  hide();
}

void installMissedQuestionFrame(app::Ana& ana) {
  auto* frame = new MissedQuestionFrame(ana.clientArea());
  QObject::connect(frame->list, &QPushButton::clicked, frame, [&ana, frame] {
    reports::selectMissedQuestion(frame->section->currentText().toStdString(),
                                  frame->booklet->currentText().toStdString(),
                                  frame->question->text().toStdString(), ana.state());
  });
  QObject::connect(frame->close, &QPushButton::clicked, frame, [&ana, frame] {
    closeWorkingFrame(ana, frame);
  });
}

void showMissedQuestionFrame(app::Ana& ana) {
  if (ana.state().activeMode != store::Mode::Tevo) return;
  auto* frame = ana.clientArea()->findChild<MissedQuestionFrame*>(QStringLiteral("Frame12"));
  if (!frame) return;
  ana.placeFrame(frame, 60, 840);
  frame->section->setCurrentText(QStringLiteral("Sözel"));
  frame->booklet->setCurrentText(QStringLiteral("A"));
  frame->show();
}

}  // namespace reports_ui
