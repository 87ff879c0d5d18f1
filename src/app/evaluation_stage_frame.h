#pragma once
// Frame6 "Değerlendirme": which of the four TEVO evaluation stages this run is.
#include <QGroupBox>
#include <array>

class QPushButton;
class QRadioButton;

namespace app {

class EvaluationStageFrame : public QGroupBox {
 public:
  explicit EvaluationStageFrame(QWidget* parent);

  // No option chosen.
  static constexpr int kNoStage = 5;

  void clearOptions();
  // The chosen option's number 0..3, or kNoStage.
  int chosenStage() const;
  void setButtonsEnabled(bool enabled);

  std::array<QRadioButton*, 4> options;  // Option1(0) .. Option1(3)
  QPushButton* const accept;             // Command12 "Tamam"
  QPushButton* const cancel;             // Command11 "İptal"
};

}  // namespace app
