/*
 * Drives the exam picker through its own buttons, from the toolbar key "detay" to the closing
 * click, and checks list texts, enabled buttons, menu lock and stored choice as exams move. The
 * exams go into sinav.mdb before the window starts, so its first reading already finds them. The
 * first test makes 12 the current exam, which keeps 12 off the offer; the second opens the picker
 * with no current exam and shows that choosing one empties it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "started_window.h"

namespace {

using app_testing::ProgramFolder;
using app_testing::StartedWindow;

QStringList entries(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

void select(QListWidget* list, int row) {
  list->setCurrentRow(row);
  // setCurrentRow selects the row or not according to the list's selection mode, so the selection
  // is set outright. The row must exist: item() returns null outside the list.
  list->item(row)->setSelected(true);
}

TEST(ExamPickerFrame, MovesExamsBetweenItsListsAndClosesUnlocked) {
  ProgramFolder p;
  {
    auto db = testing_support::openOrFail(p.folder / "sinav.mdb");
    auto sabit = db->openTable("sabit");
    for (auto [number, date] : {std::pair{"7", "01.01.2009"},
                                {"12", "02.01.2009"},
                                {"3", "03.01.2009"},
                                {"9", ""},
                                {"5", "05.01.2009"}}) {
      ASSERT_TRUE(sabit->addNew());
      EXPECT_TRUE(sabit->set("s_no", number));
      if (*date != '\0') {
        EXPECT_TRUE(sabit->set("tarih", date));
      }
      ASSERT_TRUE(sabit->update());
    }
  }
  StartedWindow w(p.folder);
  w.child<QComboBox>("Combo12")->setEditText(QStringLiteral("12"));
  w.child<QPushButton>("Command44")->click();

  w.ana.runToolbarKey(QStringLiteral("detay"));
  auto* frame = w.child<QWidget>("Frame4");
  ASSERT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->pos(), QPoint(72, 56));
  EXPECT_TRUE(w.ana.menusLocked());
  EXPECT_EQ(w.child<QLabel>("Label22")->text(), QStringLiteral("Sınav No     Tarih"));
  auto* available = w.child<QListWidget>("List1");
  auto* chosen = w.child<QListWidget>("List2");
  auto* add = w.child<QPushButton>("Command8");
  auto* remove = w.child<QPushButton>("Command6");
  // The current exam is not offered.
  ASSERT_EQ(available->count(), 4);
  // TARIH order: the exam without a date first.
  EXPECT_EQ(available->item(0)->text(), QStringLiteral("   9          "));
  EXPECT_TRUE(add->isEnabled());
  EXPECT_FALSE(remove->isEnabled());

  add->click();  // nothing selected
  EXPECT_EQ(chosen->count(), 0);
  for (int i = 0; i < 3; ++i) {
    // Row 0 serves each time because a moved exam leaves its list: 9 goes first, then 7, then 3
    // has slid up to the top.
    select(available, 0);
    add->click();
  }
  EXPECT_EQ(entries(chosen),
            (QStringList{"   9          ", "   7  01.01.2009", "   3  03.01.2009"}));
  // Three is the limit: adding is refused although exam 5 is still on offer.
  EXPECT_FALSE(add->isEnabled());
  EXPECT_TRUE(remove->isEnabled());
  EXPECT_EQ(w.ana.state().chosenExamCount, 3);

  select(chosen, 1);
  remove->click();
  // Exam 7 comes back at the end, not at its date's place, which would be ahead of 5.
  EXPECT_EQ(entries(available), (QStringList{"   5  05.01.2009", "   7  01.01.2009"}));
  EXPECT_TRUE(add->isEnabled());
  EXPECT_EQ(w.ana.state().chosenExamCount, 2);
  // The stored numbers count from 1 and close the gap: with 7 gone, 3 moves up to place 2.
  EXPECT_EQ(w.ana.state().chosenExamNumbers[2], "3");

  w.child<QPushButton>("Command7")->click();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(w.ana.menusLocked());
  w.child<QPushButton>("Command9")->click();
  EXPECT_FALSE(frame->isVisible());
  EXPECT_FALSE(w.ana.menusLocked());
}

TEST(ExamPickerFrame, ChoosingAnExamEmptiesItsLists) {
  ProgramFolder p;
  {
    auto db = testing_support::openOrFail(p.folder / "sinav.mdb");
    auto sabit = db->openTable("sabit");
    ASSERT_TRUE(sabit->addNew());
    EXPECT_TRUE(sabit->set("s_no", "7"));
    ASSERT_TRUE(sabit->update());
  }
  StartedWindow w(p.folder);
  // The chooser that start-up opened locks nothing, so it is still usable.
  w.ana.runToolbarKey(QStringLiteral("detay"));
  ASSERT_EQ(w.child<QListWidget>("List1")->count(), 1);
  w.child<QComboBox>("Combo12")->setEditText(QStringLiteral("4"));
  w.child<QPushButton>("Command44")->click();
  // 4 is not in sabit, yet choosing it still drops the offer made before.
  EXPECT_EQ(w.child<QListWidget>("List1")->count(), 0);
  EXPECT_EQ(w.ana.state().chosenExamCount, 0);
}

}  // namespace
