#pragma once
// Frame3: the TEVO report panel. The sort combo and the buttons that open
// the five TEVO previews.
#include <QFrame>

class QComboBox;
class QLabel;
class QPushButton;

namespace app {
class Ana;
}

namespace reports_ui {

class PreviewWindows;

class MainReportPanel : public QFrame {
 public:
  explicit MainReportPanel(QWidget* parent);

  // The combo shows `choice`, or nothing when it is none of its items.
  void showSortChoice(const std::string& choice);

  QLabel* const label;
  QComboBox* const sortChoice;  // Combo2
  QPushButton* const cards;     // Command4 "Kar&ne"
  QPushButton* const list;      // Command3 "&Liste"
  QPushButton* const gygkList;  // Command13
  QPushButton* const ebList;    // Command10
  QPushButton* const close;     // Command5 "&Kapat"
  QPushButton* const nameList;  // Command14 "İ&sim Listesi"
};

// Makes Frame3 and fills the main window's TEVO report slot with it.
void installMainReportPanel(app::Ana& ana, PreviewWindows& previews);

}  // namespace reports_ui
