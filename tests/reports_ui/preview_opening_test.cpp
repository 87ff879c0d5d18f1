// The shared opening of the Lumora previews: every guard path, the texts,
// the rows it keeps and the connection it lets go.
#include <gtest/gtest.h>

#include <filesystem>

#include "lumora_exam.h"
#include "reports/preview_opening.h"

namespace {

using reports_testing::ReportWindow;
using reports_testing::writeResults;
using testing_support::TempFolder;

// Keeps the band's own order, because the tests pick texts by position.
std::vector<std::string> texts(const reports::PrintedBand& b) {
  std::vector<std::string> out;
  for (const auto& t : b.texts) out.push_back(t.text);
  return out;
}

// Refusal means exactly one message, no window under that name or below the main window, and no
// override cursor left. The whole message list is compared, so the console must be empty when this
// is called.
void expectRefused(ReportWindow& w, const char* window) {
  w.previews().open(window);
  EXPECT_EQ(w.console().messages, std::vector<std::string>{reports::kNotEvaluatedMessage})
      << window;
  EXPECT_EQ(w.previews().window(window), nullptr);
  EXPECT_TRUE(w.ana().findChildren<reports::ui::PreviewWindow*>().empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(PreviewOpening, GuardPaths) {
  struct Case {
    const char* what;
    // prepare fills the folder while the window is being built, and state edits the working state
    // afterwards. A case can therefore spoil the files, the settings or both.
    std::function<void(TempFolder&)> prepare;
    std::function<void(store::WorkingState&)> state;
  } cases[] = {
      {"no exam chosen", [](TempFolder&) {},
       [](store::WorkingState& s) { s.courseExamNumber.clear(); }},
      {"never evaluated", [](TempFolder&) {}, [](store::WorkingState&) {}},
      {"index the table lacks",
       [](TempFolder& f) { writeResults(f, " 7 ", reports_testing::sampleResults(), false); },
       [](store::WorkingState&) {}},
      {"unset index",
       [](TempFolder& f) { writeResults(f, " 7 ", reports_testing::sampleResults()); },
       [](store::WorkingState& s) { s.listSortIndex.clear(); }},
      {"quotes and brackets in the exam number",
       [](TempFolder& f) { writeResults(f, "7", reports_testing::sampleResults()); },
       [](store::WorkingState& s) { s.courseExamNumber = "7\"]; DROP TABLE [arv7"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* window : {"PreListeD", "PreListeD1", "PreListeDNo", "PreListeD1No"}) {
      // A fresh window for each preview name keeps messages from one round out of the next, which
      // the exact comparison in expectRefused depends on.
      ReportWindow w(c.prepare);
      // A usable index is set before the case's own change, so a case that does not touch the
      // index is refused for its own reason. The "unset index" case clears it again.
      w.ana().state().listSortIndex = "E_Adi";
      c.state(w.ana().state());
      // The console starts out busy, so the cursor check in expectRefused also covers a busy state
      // that was already on before the opening.
      w.ana().console().setBusy(true);
      expectRefused(w, window);
    }
  }
}

TEST(PreviewOpening, VanishedDatabaseFileRefuses) {
  ReportWindow w;
  // The index is valid and the default exam has results, so the missing file is the one reason
  // left for a refusal.
  w.ana().state().listSortIndex = "E_Adi";
  // The main window keeps its own connection; the preview opens the file by name.
  ASSERT_TRUE(std::filesystem::remove(w.program.folder / "lum.mdb"));
  expectRefused(w, "PreListeD");
}

TEST(PreviewOpening, ExamNumberWithQuotesAndBracketsOpensItsOwnTable) {
  // The number holds both kinds of quote and both brackets. It has to reach the same table that
  // writeResults made and then appear unchanged in the title.
  const std::string exam = "7'\"][ ";
  ReportWindow w([&](TempFolder& f) { writeResults(f, exam, reports_testing::sampleResults()); });
  w.ana().state().courseExamNumber = exam;
  w.ana().state().listSortIndex = "E_Adi";
  reports::ui::PreviewWindow* preview = w.openPreview("PreListeDNo");
  ASSERT_TRUE(preview);
  EXPECT_TRUE(w.console().messages.empty());
  EXPECT_EQ(texts(preview->report().page(1).bands.at(0)).at(1),
            "12.04.2009 Tarihinde yapılan 7'\"][ numaralı Lumora Sınavı");
}

TEST(PreviewOpening, EmptyResultsTableOpensAnEmptyReport) {
  // A results table without rows is not the same as an exam never evaluated: it opens without a
  // message and still has one page.
  ReportWindow w([](TempFolder& f) { writeResults(f, " 7 ", {}); });
  w.ana().state().listSortIndex = "E_Adi";
  reports::ui::PreviewWindow* preview = w.openPreview("PreListeD");
  ASSERT_TRUE(preview);
  EXPECT_TRUE(w.console().messages.empty());
  EXPECT_EQ(preview->report().pageCount(), 1);
}

TEST(PreviewOpening, LumoraTextsCaptionAndMaximised) {
  ReportWindow w;
  w.ana().state().listSortIndex = "E_Adi";
  w.ana().state().listSortCaption = "Adı Soyadı";
  reports::ui::PreviewWindow* preview = w.openPreview("PreListeD");
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->windowTitle(), "Liste");
  EXPECT_TRUE(preview->isMaximized() || preview->windowState().testFlag(Qt::WindowMaximized));
  EXPECT_TRUE(w.prompt.asked.empty());  // the Lumora lists show no export prompt
  const std::vector<std::string> title = texts(preview->report().page(1).bands.at(0));
  const std::vector<std::string> expected{"DENEME KOLEJİ",
                                          "12.04.2009 Tarihinde yapılan 7 numaralı Lumora Sınavı",
                                          "Sıralama Şekli", "Adı Soyadı", "MATEMATİK"};
  // Compares just the first five texts, in printing order; the band may hold more after them.
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), title.begin()))
      << ::testing::PrintToString(title);
  // Goes through the whole band, including the texts past the five compared above.
  for (const std::string& t : title) {
    EXPECT_EQ(t.find("TEVO"), std::string::npos);
    EXPECT_EQ(t.find("01.01.2001"), std::string::npos);
  }
}

TEST(PreviewOpening, KeepsItsRowsAndHoldsNoConnection) {
  ReportWindow w;
  w.ana().state().listSortIndex = "der_sos";
  // The main window has its own connection to this file, so the count is compared with the one
  // before opening and not with zero.
  const int before = db::Database::openConnectionCount(w.program.folder / "lum.mdb");
  reports::ui::PreviewWindow* preview = w.openPreview("PreListeD");
  ASSERT_TRUE(preview);
  EXPECT_EQ(db::Database::openConnectionCount(w.program.folder / "lum.mdb"), before);
  // A later change of the table does not reach the open preview.
  EXPECT_TRUE(w.ana().databases().course.db->dropTable("arv 7 "));
  EXPECT_EQ(texts(preview->report().page(1).bands.at(1)).at(3), "ZEYNEP KAYA");
  // One title band, five student rows, the averages line and the page number line.
  EXPECT_EQ(preview->report().page(1).bands.size(), 1u + 5u + 1u + 1u);
}

TEST(PreviewOpening, DefaultSettingsPrintTheLogo) {
  // No sinav.ini: start-up writes the one-line default, which turns the logo on.
  ReportWindow w([](TempFolder& f) {
    std::filesystem::remove(f / "sinav.ini");
    // Two bytes are enough here: the test compares the bytes carried by the printed picture and
    // draws nothing.
    f.writeFile("logo.bmp", "BM");
    writeResults(f, " 7 ", reports_testing::sampleResults());
  });
  ASSERT_TRUE(w.ana().state().logoOnLists);
  w.ana().state().listSortIndex = "E_Adi";
  reports::ui::PreviewWindow* preview = w.openPreview("PreListeD");
  ASSERT_TRUE(preview);
  const reports::PrintedPage page = preview->report().page(1);
  const reports::PrintedPicture& picture = page.bands.at(0).pictures.at(0);
  EXPECT_EQ(*picture.picture, (std::vector<std::uint8_t>{'B', 'M'}));
}

TEST(PreviewOpening, GroupedListGroupsByGroupNumber) {
  ReportWindow w;
  w.ana().state().listSortIndex = "GrupSos";
  reports::ui::PreviewWindow* preview = w.openPreview("PreListeD1");
  ASSERT_TRUE(preview);
  std::vector<std::string> sira;
  int groups = 0;
  for (const auto& b : preview->report().page(1).bands) {
    if (b.kind == reports::SectionKind::GroupHeader) ++groups;
    if (b.kind == reports::SectionKind::Details) {
      // Joins the running number and the name, as in "1:ALİ VELİ", so one comparison covers both
      // the order and the numbering. The expected numbers run from 1 to 5 across the two groups
      // without starting again.
      sira.push_back(b.texts.at(0).text + ":" + b.texts.at(2).text);
    }
  }
  EXPECT_EQ(groups, 2);
  EXPECT_EQ(sira, (std::vector<std::string>{"1:ALİ VELİ", "2:ÇAĞLA ŞEN", "3:AYŞE YILMAZ",
                                            "4:ZEYNEP KAYA", "5:MEHMET ÖZ"}));
}

}  // namespace
