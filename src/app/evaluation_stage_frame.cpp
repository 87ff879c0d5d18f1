/*
 * Builds the frame that asks for the evaluation stage and turns the checked radio button into a
 * number. It connects no signals itself: its owner handles the two push buttons, clears the
 * options before showing the frame, reads the choice and disables the buttons during a run. The
 * frame starts hidden.
 */
#include "app/evaluation_stage_frame.h"

#include <QPushButton>
#include <QRadioButton>

#include "kit/frame_look.h"
#include "kit/twips.h"

namespace app {

namespace {

// The position in this array is the stage number chosenStage returns, so reordering the captions
// changes what a stored stage means.
const char* const kStageCaptions[4] = {
    "İlk kez Eğitim Bilimleri'ni değerlendiriyorum",
    "İlk kez Genel Yetenek ve Genel Kültür'ü  değerlendiriyorum",
    "Eğitim Bilimleri'ni değerlendirdim, şimdi Genel Yetenek ve Genel Kültür'ü değerlendiriyorum",
    "Genel Yetenek ve Genel Kültür'ü değerlendirdim, şimdi Eğitim Bilimleri'ni değerlendiriyorum",
};

}  // namespace

EvaluationStageFrame::EvaluationStageFrame(QWidget* parent)
    : QGroupBox(QStringLiteral("Değerlendirme"), parent),
      accept(new QPushButton(QStringLiteral("Tamam"), this)),
      cancel(new QPushButton(QStringLiteral("İptal"), this)) {
  setObjectName(QStringLiteral("Frame6"));
  resize(kit::px(7455), kit::px(3375));
  kit::setFrameColour(this, QColor(0x80, 0x80, 0x80));
  kit::setFrameTextColour(this, kit::kFrameCaptionYellow);

  // The longest caption fits the frame's width in one line at Arial's widths.
  QFont small(QStringLiteral("Arial"));
  small.setPointSizeF(8.25);
  for (int n = 0; n < 4; ++n) {
    options[n] = new QRadioButton(QString::fromUtf8(kStageCaptions[n]), this);
    options[n]->setFont(small);
    options[n]->setObjectName(QStringLiteral("Option1_%1").arg(n));
    // Rows are 540 twips apart from 360: the last starts at 1980 and ends at 2355, above the
    // buttons at 2640.
    options[n]->setGeometry(kit::px(120), kit::px(360) + n * kit::px(540),
                            kit::px(7455) - kit::px(240), kit::px(375));
  }
  accept->setObjectName(QStringLiteral("Command12"));
  accept->setGeometry(kit::px(240), kit::px(2640), kit::px(1335), kit::px(495));
  cancel->setObjectName(QStringLiteral("Command11"));
  cancel->setGeometry(kit::px(7455) - kit::px(240) - kit::px(1335), kit::px(2640), kit::px(1335),
                      kit::px(495));
  hide();
}

void EvaluationStageFrame::clearOptions() {
  // Exclusive options cannot all be cleared while they are exclusive.
  for (auto* o : options) o->setAutoExclusive(false);
  for (auto* o : options) o->setChecked(false);
  // Without this the operator could check several options at once.
  for (auto* o : options) o->setAutoExclusive(true);
}

// At most one option is checked, so the loop needs no early exit. kNoStage lies outside 0..3 and
// cannot be mistaken for a choice.
int EvaluationStageFrame::chosenStage() const {
  int stage = kNoStage;
  for (int n = 0; n < 4; ++n) {
    if (options[n]->isChecked()) stage = n;
  }
  return stage;
}

void EvaluationStageFrame::setButtonsEnabled(bool enabled) {
  accept->setEnabled(enabled);
  cancel->setEnabled(enabled);
}

}  // namespace app
