#pragma once
// Frame9: the Lumora report panel, with the sort choice and the list buttons.
#include <QFrame>

class QComboBox;
class QPushButton;

namespace app {
class Ana;
}

namespace reports_ui {

class PreviewWindows;

class CourseReportPanel : public QFrame {
  Q_OBJECT

 public:
  CourseReportPanel(app::Ana& ana, PreviewWindows& previews);

  // Shows the panel with the current sort choice, at its place.
  void open();

  QComboBox* combo = nullptr;             // Combo6
  QPushButton* list = nullptr;            // Command22 "&Liste"
  QPushButton* numberList = nullptr;      // Command37
  QPushButton* close = nullptr;           // Command20 "&Kapat"
  QPushButton* listFile = nullptr;        // Command28 "Liste &Dosya", does nothing
  QPushButton* printedCards = nullptr;    // Command23 "&Matbu Karne", never visible

 private:
  // A list button: the hourglass, the sort order, then the plain or the
  // grouped preview.
  void openList(const char* plain, const char* grouped);

  app::Ana& ana_;
  PreviewWindows& previews_;
};

}  // namespace reports_ui
