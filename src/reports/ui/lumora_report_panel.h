#pragma once
// Frame9: the Lumora report panel, with the sort choice (Combo6) and the list
// buttons.
#include "reports/ui/sort_panel.h"

namespace reports::ui {

class LumoraReportPanel : public SortPanel {
  Q_OBJECT

 public:
  LumoraReportPanel(kit::Host& host, PreviewWindows& previews);

  QPushButton* list = nullptr;          // Command22 "&Liste"
  QPushButton* numberList = nullptr;    // Command37
  QPushButton* close = nullptr;         // Command20 "&Kapat"
  QPushButton* listFile = nullptr;      // Command28 "Liste &Dosya", does nothing
  QPushButton* printedCards = nullptr;  // Command23 "&Matbu Karne", never visible

 private:
  // A list button: the hourglass, the sort order, then the plain or the
  // grouped preview.
  void openList(bool numbersOnly);
};

}  // namespace reports::ui
