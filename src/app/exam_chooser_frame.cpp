#include "app/exam_chooser_frame.h"

#include <QComboBox>
#include <QPushButton>

#include "app/frame_look.h"
#include "app/twips.h"

namespace app {

ExamChooserFrame::ExamChooserFrame(QWidget* parent)
    : QGroupBox(QStringLiteral("Sınav Numarası"), parent),
      combo(new QComboBox(this)),
      accept(new QPushButton(QStringLiteral("Tamam"), this)),
      cancel(new QPushButton(QStringLiteral("İptal"), this)) {
  setObjectName(QStringLiteral("Frame13"));
  resize(px(3855), px(2655));
  setFrameTextColour(this, kFrameCaptionYellow);

  combo->setObjectName(QStringLiteral("Combo12"));
  combo->setEditable(true);
  // The typed text is the candidate; the list is rebuilt at every opening.
  combo->setInsertPolicy(QComboBox::NoInsert);
  // Qt's inline completion would turn a typed "1" into a listed "12" and
  // load the wrong exam.
  combo->setCompleter(nullptr);
  combo->setGeometry(px(840), px(720), px(2175), px(315));

  accept->setObjectName(QStringLiteral("Command44"));
  accept->setGeometry(px(2040), px(1560), px(1095), px(495));
  cancel->setObjectName(QStringLiteral("Command45"));
  cancel->setGeometry(px(480), px(1560), px(1095), px(495));
  setTabOrder(combo, accept);
  setTabOrder(accept, cancel);
  hide();
}

}  // namespace app
