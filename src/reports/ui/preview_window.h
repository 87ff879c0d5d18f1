#pragma once
// A report preview: the viewer fills the window; first, previous, next and
// last page, zoom, print and export above it. The window owns its report and
// holds no database.
#include <QWidget>
#include <memory>

#include "reports/export_prompt.h"
#include "reports/report.h"
#include "store/operator_console.h"

class QLabel;
class QComboBox;
class QScrollArea;
class QTimer;
class QToolButton;

namespace reports::ui {

class PreviewWindow : public QWidget {
  Q_OBJECT

 public:
  // `prompt` and `console` must outlive the window.
  PreviewWindow(std::unique_ptr<reports::Report> report, reports::ExportPrompt& prompt,
                store::OperatorConsole& console, QWidget* parent = nullptr);
  ~PreviewWindow() override;

  reports::Report& report() { return *report_; }
  int currentPage() const { return page_; }
  void showPage(int number);
  void firstPage();
  void previousPage();
  void nextPage();
  void lastPage();
  // Percent of the page's real size.
  void setZoom(int percent);
  // Asks the export prompt and writes the chosen file under the hourglass;
  // the file is replaced only by a whole export. A destination that cannot
  // be written is reported, keeps its older file, and the preview stays.
  void exportReport();
  void printReport();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void renderCurrent();
  void showPageLabel();
  // Lays out the next pages while the operator reads; the label shows the
  // page count once the last page is laid out.
  void layOutFurther();

  std::unique_ptr<reports::Report> report_;
  reports::ExportPrompt& prompt_;
  store::OperatorConsole& console_;
  int page_ = 1;
  int zoom_ = 100;
  int laidOut_ = 0;  // pages laid out so far
  QTimer* layingOut_ = nullptr;
  QWidget* viewerFrame_ = nullptr;  // CRViewer1: the controls and the page
  QScrollArea* viewer_ = nullptr;
  QLabel* pageView_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QComboBox* zoomBox_ = nullptr;
};

}  // namespace reports::ui
