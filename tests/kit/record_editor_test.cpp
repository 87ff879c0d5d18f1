/*
 * Checks how moving between records responds at the ends of a table and on an empty one, and how a
 * set of buttons follows the state it is given. The moves run on real rows in a temporary
 * database, with a scripted console collecting the warnings. The button test needs only widgets
 * and uses no database.
 */
#include "kit/record_button_set.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "kit/picture_button.h"
#include "support/scripted_console.h"
#include "support/temp_folder.h"

namespace {

using store::MoveOutcome;
using store::RecordMove;
using testing_support::ScriptedConsole;

// Members are destroyed in reverse order, so the table and then the database are gone before the
// folder that holds the file.
struct Groups {
  testing_support::TempFolder folder;
  std::unique_ptr<db::Database> db;
  std::unique_ptr<db::Table> rows;
  ScriptedConsole console;

  explicit Groups(std::initializer_list<const char*> numbers) {
    folder.shipDatabase("sinav");
    db = testing_support::openOrFail(folder / "sinav.mdb");
    rows = db->openDynaset("gruplar");
    for (const char* n : numbers) {
      EXPECT_TRUE(rows->addNew() && rows->set("E_Grno", n) && rows->update());
    }
    rows->moveFirst();
  }
  std::string current() { return rows->get("E_Grno").text(); }
};

TEST(RecordEditor, MovesOnAnEmptyTableAreRefusedWithAWarning) {
  // There is no default constructor, so the empty braces call the list constructor with no numbers
  // and no rows are added.
  Groups g{};
  for (RecordMove move :
       {RecordMove::First, RecordMove::Previous, RecordMove::Next, RecordMove::Last}) {
    EXPECT_EQ(store::moveRecord(*g.rows, move, true, g.console), MoveOutcome::Refused);
  }
  ASSERT_EQ(g.console.messages, std::vector<std::string>(4, "Dosyada Kayıt Bulunmamaktadır"));
}

TEST(RecordEditor, TheEndsOfTheTableKeepTheirRowAndSaySo) {
  Groups g{"1", "2", "3"};
  EXPECT_EQ(store::moveRecord(*g.rows, RecordMove::Last, false, g.console), MoveOutcome::ShowRow);
  EXPECT_EQ(g.current(), "3");
  // Already on row 3, the move changes nothing and adds the first of the two messages checked at
  // the end.
  EXPECT_EQ(store::moveRecord(*g.rows, RecordMove::Next, false, g.console), MoveOutcome::KeepBoxes);
  EXPECT_EQ(g.current(), "3");
  EXPECT_EQ(store::moveRecord(*g.rows, RecordMove::Previous, false, g.console),
            MoveOutcome::ShowRow);
  EXPECT_EQ(g.current(), "2");
  EXPECT_EQ(store::moveRecord(*g.rows, RecordMove::First, false, g.console), MoveOutcome::ShowRow);
  // From an emptied view the end's row is shown, so that Sil and Kaydet act
  // on the row the boxes show.
  EXPECT_EQ(store::moveRecord(*g.rows, RecordMove::Previous, true, g.console),
            MoveOutcome::ShowRow);
  EXPECT_EQ(g.current(), "1");
  // Both moves past an end warn, even the one that returned ShowRow because the view was emptied.
  EXPECT_EQ(g.console.messages,
            (std::vector<std::string>{"Dosyadaki Son Kayıt", "Dosyadaki İlk Kayıt"}));
}

TEST(RecordEditor, HidingAButtonHidesItsPictureOnly) {
  QWidget frame;
  auto* save = new kit::PictureButton(&frame, QStringLiteral("Image8"), QStringLiteral("Kaydet"),
                                      kit::RecordPicture::Save);
  auto* first = new kit::PictureButton(&frame, QStringLiteral("Image2"),
                                       QStringLiteral("İlk Kayıt"), kit::RecordPicture::First);
  frame.show();
  int clicks = 0;
  QObject::connect(save, &kit::PictureButton::clicked, [&] { ++clicks; });
  const kit::RecordButtonSet set{{first}, {}, nullptr, save, nullptr};

  set.show(store::RecordButtons::cleared());
  EXPECT_FALSE(save->isVisible());
  EXPECT_TRUE(save->caption()->isVisible());
  EXPECT_TRUE(first->isVisible());
  // A hidden picture ignores click(), so the count stays 0 until adding() shows it again.
  save->click();
  EXPECT_EQ(clicks, 0);

  set.show(store::RecordButtons::adding());
  EXPECT_TRUE(save->isVisible());
  EXPECT_FALSE(first->isVisible());
  save->click();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
