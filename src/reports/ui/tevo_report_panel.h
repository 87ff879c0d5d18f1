#pragma once
// Frame3: the TEVO report panel. The sort combo (Combo2) and the buttons that
// open the five TEVO previews.
#include "reports/ui/sort_panel.h"

namespace reports::ui {

class TevoReportPanel : public SortPanel {
 public:
  TevoReportPanel(kit::Host& host, PreviewWindows& previews);

  QPushButton* cards = nullptr;         // Command4 "Kar&ne"
  QPushButton* list = nullptr;          // Command3 "&Liste"
  QPushButton* subjectList = nullptr;   // Command13
  QPushButton* sciencesList = nullptr;  // Command10
  QPushButton* close = nullptr;         // Command5 "&Kapat"
  QPushButton* nameList = nullptr;      // Command14 "İ&sim Listesi"

 private:
  // A list button: the hourglass where the button has it, the sort order
  // from the combo, then the preview.
  void openList(bool hourglass, const char* window);
};

}  // namespace reports::ui
