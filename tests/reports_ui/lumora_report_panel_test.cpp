// Frame9: the sort table, the list buttons and the panel's life.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QPushButton>

#include "lumora_exam.h"
#include "reports/lumora_list_order.h"
#include "reports/lumora_previews.h"
#include "reports/preview_opening.h"
#include "reports/ui/lumora_report_panel.h"

namespace {

using reports_testing::ReportWindow;

// Opens the panel through the toolbar key, as the operator does, and finds it by its object name.
reports::ui::LumoraReportPanel* openPanel(ReportWindow& w) {
  w.ana().runToolbarKey(QStringLiteral("karne"));
  return w.window->child<reports::ui::LumoraReportPanel>("Frame9");
}

void choose(reports::ui::LumoraReportPanel* panel, const char* text) {
  const int i = panel->combo->findText(QString::fromUtf8(text));
  ASSERT_GE(i, 0) << text;
  panel->combo->setCurrentIndex(i);
  // Qt sends activated only when the user picks an entry, not after setCurrentIndex, so the signal
  // is emitted by hand.
  emit panel->combo->activated(i);
}

TEST(LumoraReportPanel, LooksAsDesigned) {
  ReportWindow w;
  auto* panel = openPanel(w);
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(w.ana().menusLocked());
  EXPECT_EQ(panel->size(), QSize(401, 193));
  QStringList items;
  for (int i = 0; i < panel->combo->count(); ++i) items << panel->combo->itemText(i);
  EXPECT_EQ(items, (QStringList{"Adı Soyadı", "Öğrenci No", "Puan", "Grup No"}));
  EXPECT_EQ(panel->combo->currentText(), "Adı Soyadı");
  EXPECT_EQ(panel->list->text(), "&Liste");
  EXPECT_EQ(panel->numberList->text(), "Sadece &Numara Olan Liste");
  EXPECT_EQ(panel->close->text(), "&Kapat");
  EXPECT_EQ(panel->listFile->text(), "Liste &Dosya");
  EXPECT_FALSE(panel->printedCards->isVisible());
  EXPECT_EQ(panel->printedCards->text(), "&Matbu Karne");
}

// The caption's pixels: where the button drawn with its caption differs
// from the same button drawn without one.
QRect captionPixels(QPushButton* b) {
  // The caption is taken off for the second picture and put back before the function goes on, so
  // callers can still print it.
  const QString caption = b->text();
  const QImage with = b->grab().toImage();
  b->setText(QString());
  const QImage without = b->grab().toImage();
  b->setText(caption);
  QRect box;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      // The box starts null and grows to enclose each differing pixel; it stays empty if the two
      // pictures are equal.
      if (with.pixel(x, y) != without.pixel(x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST(LumoraReportPanel, CaptionsKeepClearOfTheButtonsBorders) {
  ReportWindow w;
  auto* panel = openPanel(w);
  ASSERT_TRUE(panel);
  // The card button is left out because the panel keeps it hidden.
  for (QPushButton* b : {panel->list, panel->numberList, panel->close, panel->listFile}) {
    const QRect caption = captionPixels(b);
    ASSERT_FALSE(caption.isEmpty()) << b->text().toStdString();
    // Takes three pixels off each side: a button of 100 by 30 leaves 94 by 24, starting at (3, 3).
    const QRect inside = QRect(QPoint(0, 0), b->size()).adjusted(3, 3, -3, -3);
    EXPECT_TRUE(inside.contains(caption)) << b->text().toStdString() << ": " << caption.top()
                                          << ".." << caption.bottom() << " of " << b->height();
  }
}

TEST(LumoraReportPanel, SortTableChoosesIndexAndWindow) {
  struct Case {
    const char* choice;
    const char* index;
    int grouped;
    const char* listWindow;
    const char* numberWindow;
  } cases[] = {
      {"Adı Soyadı", "E_Adi", 0, "PreListeD", "PreListeDNo"},
      {"Öğrenci No", "E_DERNO", 0, "PreListeD", "PreListeDNo"},
      {"Puan", "der_sos", 0, "PreListeD", "PreListeDNo"},
      {"Grup No", "GrupSos", 1, "PreListeD1", "PreListeD1No"},
  };
  for (const Case& c : cases) {
    // A new window for each choice. The first three share PreListeD, and a preview still open from
    // the case before would only be brought forward, not opened in the new order.
    ReportWindow w;
    auto* panel = openPanel(w);
    choose(panel, c.choice);
    EXPECT_EQ(w.ana().state().courseSortChoice, c.choice);
    panel->list->click();
    EXPECT_EQ(w.ana().state().listSortIndex, c.index);
    // Only Grup No sets the grouped flag, and it also leads to the two windows with D1 in their
    // names.
    EXPECT_EQ(w.ana().state().groupedList, c.grouped);
    EXPECT_EQ(w.ana().state().listSortCaption, c.choice);
    EXPECT_TRUE(w.previews().window(c.listWindow)) << c.choice;
    panel->numberList->click();
    EXPECT_TRUE(w.previews().window(c.numberWindow)) << c.choice;
    EXPECT_TRUE(w.console().messages.empty()) << c.choice;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

TEST(LumoraReportPanel, HourglassFirstAndSortStateBeforeTheOpening) {
  ReportWindow w;
  auto* panel = openPanel(w);
  choose(panel, "Puan");
  bool busy = false;
  std::string index;
  std::vector<reports::PreviewWindowRow> rows = reports::lumoraPreviews();
  for (reports::PreviewWindowRow& row : rows) {
    // The hook runs during the opening, the only moment at which the hourglass and the order of
    // the steps can be seen. It keeps references to busy and index, so the button must be pressed
    // while both still exist.
    row.prepare = [&](reports::Report&, const reports::OpeningContext& c) {
      busy = QApplication::overrideCursor() != nullptr;
      index = c.state.listSortIndex;
    };
  }
  // These rows carry the window names already installed; the checks below hold only if the added
  // ones are used.
  w.previews().add(std::move(rows));
  panel->numberList->click();
  EXPECT_TRUE(busy);
  EXPECT_EQ(index, "der_sos");
  EXPECT_TRUE(w.previews().window("PreListeDNo"));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(LumoraReportPanel, NoMatchKeepsTheIndexAndTakesTheCaption) {
  store::WorkingState s;
  s.listSortIndex = "der_TEV";
  // Starts at 1 so that the 0 below shows a reset: an unmatched text keeps the index but clears
  // the grouping.
  s.groupedList = 1;
  for (const char* text : {"", "adı soyadı", "Grup No "}) {
    reports::setCourseListOrder(text, s);
    EXPECT_EQ(s.listSortIndex, "der_TEV") << text;
    EXPECT_EQ(s.groupedList, 0) << text;
    EXPECT_EQ(s.listSortCaption, text);
  }
}

TEST(LumoraReportPanel, SecondPressBringsTheOpenPreviewForwardUnchanged) {
  ReportWindow w;
  auto* panel = openPanel(w);
  panel->list->click();
  reports::ui::PreviewWindow* first = w.previews().window("PreListeD");
  ASSERT_TRUE(first);
  // Band 1 is the first detail row and its text 3 the name. The string is copied, so it can be
  // compared after the second press.
  const std::string firstName = first->report().page(1).bands.at(1).texts.at(3).text;
  EXPECT_EQ(firstName, "ALİ VELİ");
  choose(panel, "Puan");
  panel->list->click();
  // The same pointer means the same window. Its first name is still ALİ VELİ, although by score
  // ZEYNEP KAYA would lead.
  EXPECT_EQ(w.previews().window("PreListeD"), first);
  EXPECT_EQ(first->report().page(1).bands.at(1).texts.at(3).text, firstName);
  // The pointer is normal again although no opening ran.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(w.ana().findChildren<reports::ui::PreviewWindow*>().size(), 1);
  // Closed, the next press opens it anew with the new order.
  first->close();
  // Delivers the pending deletion at once, so that the closed window is gone before the next press
  // looks for it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  panel->list->click();
  ASSERT_TRUE(w.previews().window("PreListeD"));
  EXPECT_EQ(w.previews().window("PreListeD")->report().page(1).bands.at(1).texts.at(3).text,
            "ZEYNEP KAYA");
}

TEST(LumoraReportPanel, OpensWithoutAnExamAndEveryListRefuses) {
  // The callback writes nothing, so the folder has no results for the exam.
  ReportWindow w([](testing_support::TempFolder&) {});
  w.ana().state().courseExamNumber.clear();
  w.ana().state().courseSortChoice.clear();
  auto* panel = openPanel(w);
  ASSERT_TRUE(panel && panel->isVisible());
  EXPECT_EQ(panel->combo->currentIndex(), -1);
  // Cleared after the panel has opened, so the empty index checked below shows what the two
  // presses do.
  w.ana().state().listSortIndex.clear();
  panel->list->click();
  panel->numberList->click();
  // One message for each press; a refusal neither opens a preview nor closes the panel.
  EXPECT_EQ(w.console().messages, (std::vector<std::string>(2, reports::kNotEvaluatedMessage)));
  EXPECT_EQ(w.ana().state().listSortIndex, "");
  EXPECT_EQ(w.ana().state().listSortCaption, "");
  EXPECT_EQ(w.ana().state().groupedList, 0);
  EXPECT_TRUE(w.ana().findChildren<reports::ui::PreviewWindow*>().empty());
  EXPECT_TRUE(panel->isVisible());
}

TEST(LumoraReportPanel, ExamChoicePresetsTheSort) {
  ReportWindow w;
  // With no choice kept, the panel would open with nothing selected, so the name order seen later
  // must come from choosing the exam.
  w.ana().state().courseSortChoice.clear();
  // The exam is chosen while TEVO is active and must still preset the Lumora sort.
  w.ana().switchToTevo();
  w.ana().showExamNumberChooser();
  w.window->child<QComboBox>("Combo12")->setEditText(QStringLiteral("7"));
  w.window->child<QPushButton>("Command44")->click();
  w.ana().switchToLumora();
  auto* panel = openPanel(w);
  EXPECT_EQ(panel->combo->currentText(), "Adı Soyadı");
  choose(panel, "Grup No");
  panel->close->click();
  // Reopened after closing, the panel must show the operator's choice and not the preset.
  w.ana().runToolbarKey(QStringLiteral("karne"));
  EXPECT_EQ(panel->combo->currentText(), "Grup No");  // the operator's last choice stays
}

TEST(LumoraReportPanel, ListFileDoesNothingAndCloseUnlocks) {
  ReportWindow w;
  auto* panel = openPanel(w);
  // A copy and not a reference, or the caption would be compared with itself.
  const store::WorkingState before = w.ana().state();
  panel->listFile->click();
  EXPECT_EQ(w.ana().state().listSortCaption, before.listSortCaption);
  EXPECT_TRUE(w.ana().findChildren<reports::ui::PreviewWindow*>().empty());
  EXPECT_TRUE(w.console().messages.empty());
  panel->close->click();
  EXPECT_FALSE(w.ana().menusLocked());
  EXPECT_FALSE(panel->isVisible());
}

}  // namespace
