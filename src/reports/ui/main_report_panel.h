#pragma once
// Frame3: the TEVO report panel. The sort combo and the buttons that open
// the five TEVO previews.
#include <QFrame>

class QComboBox;
class QPushButton;

namespace app {
class Ana;
}

namespace reports_ui {

class PreviewWindows;

class MainReportPanel : public QFrame {
 public:
  MainReportPanel(app::Ana& ana, PreviewWindows& previews);

  // The main window's TEVO report command: the combo shows the exam
  // chooser's preset or the last choice (nothing before any exam), and the
  // panel comes up in its place.
  void open();

  QComboBox* combo = nullptr;         // Combo2
  QPushButton* cards = nullptr;       // Command4 "Kar&ne"
  QPushButton* list = nullptr;        // Command3 "&Liste"
  QPushButton* subjectList = nullptr;  // Command13
  QPushButton* sciencesList = nullptr; // Command10
  QPushButton* close = nullptr;       // Command5 "&Kapat"
  QPushButton* nameList = nullptr;    // Command14 "İ&sim Listesi"

 private:
  // A list button: the hourglass where the button has it, the sort order
  // from the combo, then the preview.
  void openList(bool hourglass, const char* window);

  app::Ana& ana_;
  PreviewWindows& previews_;
};

}  // namespace reports_ui
