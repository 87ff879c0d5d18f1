#include "app/exam_chooser_frame.h"

#include <QComboBox>
#include <QPushButton>

#include "kit/frame_look.h"
#include "kit/twips.h"

namespace app {

ExamChooserFrame::ExamChooserFrame(QWidget* parent)
    : QGroupBox(QStringLiteral("Sınav Numarası"), parent),
      combo(new QComboBox(this)),
      accept(new QPushButton(QStringLiteral("Tamam"), this)),
      cancel(new QPushButton(QStringLiteral("İptal"), this)) {
  setObjectName(QStringLiteral("Frame13"));
  resize(kit::px(3855), kit::px(2655));
  kit::setFrameTextColour(this, kit::kFrameCaptionYellow);

  combo->setObjectName(QStringLiteral("Combo12"));
  combo->setEditable(true);
  // The typed text is the candidate; the list is rebuilt at every opening.
  combo->setInsertPolicy(QComboBox::NoInsert);
  // Qt's inline completion would turn a typed "1" into a listed "12" and
  // load the wrong exam.
  combo->setCompleter(nullptr);
  combo->setGeometry(kit::px(840), kit::px(720), kit::px(2175), kit::px(315));

  accept->setObjectName(QStringLiteral("Command44"));
  accept->setGeometry(kit::px(2040), kit::px(1560), kit::px(1095), kit::px(495));
  cancel->setObjectName(QStringLiteral("Command45"));
  cancel->setGeometry(kit::px(480), kit::px(1560), kit::px(1095), kit::px(495));
  setTabOrder(combo, accept);
  setTabOrder(accept, cancel);
  hide();
}

}  // namespace app
