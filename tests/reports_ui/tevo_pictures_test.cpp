// Pictures for a person to look at: the TEVO report panel, the
// missed-question frame, and the first page of each of the five TEVO
// reports on a small exam, written beside the test binary.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <cctype>

#include "reports/tevo_layouts.h"
#include "reports/ui/missed_question_frame.h"
#include "reports/ui/page_painter.h"
#include "reports/ui/preview_windows.h"
#include "reports/ui/tevo_report_panel.h"
#include "tevo_report_window.h"

namespace {

QString besideBinary(const char* name) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

// A failed ASSERT returns from the function it stands in, which must be void. Here it leaves this
// helper alone, and the calling test goes on to its next picture.
void save(const QPixmap& picture, const char* name) {
  const QString file = besideBinary(name);
  ASSERT_TRUE(picture.save(file, "PNG"));
  std::cout << "picture: " << file.toStdString() << std::endl;
}

TEST(TevoPictures, ThePanelAndTheMissedQuestionFrame) {
  reports_testing::TevoReportWindow w;
  w.ana().runToolbarKey(QStringLiteral("karne"));
  // The close button doubles as the sign that the panel opened. It is kept for the click that
  // clears the panel away before the next frame is shown.
  auto* close = w.child<QPushButton>("Command5");
  ASSERT_TRUE(close) << "the report panel did not open";
  save(w.ana().grab(), "reports_tevo_panel.png");
  close->click();

  reports::ui::showMissedQuestionFrame(w.ana());
  auto* question = w.child<QLineEdit>("Text1");
  ASSERT_TRUE(question) << "the missed-question frame did not open";
  // The number is there for the picture, so that the field is not drawn empty.
  question->setText(QStringLiteral("12"));
  save(w.ana().grab(), "reports_missed_question_frame.png");
}

// Twenty candidates of both stages with full answer strings, and the keys.
void fillExam(db::Database& db) {
  const char* const names[] = {"AYŞE YILMAZ",    "MEHMET DEMİR",   "ZEYNEP KAYA",  "ALİ ÇELİK",
                               "FATMA ŞAHİN",    "MUSTAFA YILDIZ", "EMİNE ÖZTÜRK", "HÜSEYİN AYDIN",
                               "HATİCE ÖZDEMİR", "İBRAHİM ARSLAN", "ELİF DOĞAN",   "HASAN KILIÇ",
                               "MERVE ASLAN",    "OSMAN ÇETİN",    "ESRA KARA",    "YUSUF KOÇ",
                               "SEDA KURT",      "MURAT ÖZKAN",    "BÜŞRA ŞİMŞEK", "EMRE POLAT"};
  const std::string letters = "ABCDE";
  // Seven is 2 modulo 5, so the letters step by two and repeat after five questions: shift 0 gives
  // A, C, E, B, D and shift 3 gives D, A, C, E, B.
  auto keyOf = [&](int shift) {
    std::string k;
    for (int q = 0; q < 120; ++q) k += letters[(q * 7 + shift) % 5];
    return k;
  };
  const std::string key1 = keyOf(0), key2 = keyOf(3);
  // Both tables are written under one transaction. The commit at the end is reached only if no
  // ASSERT has returned from the function before it.
  db::Database::Transaction tx(db);
  auto keys = db.openTable("gecicicevap");
  // The key row is edited, not added, so the table must already hold one; with an empty table the
  // chain is expected to stop at moveFirst.
  ASSERT_TRUE(keys->moveFirst() && keys->edit() && keys->set("sozel_a", key1) &&
              keys->set("sayisal_a", key2) && keys->update());
  auto t = db.openTable("arv7");
  const char* const subjects[] = {"TUR", "MAT", "ITA", "COG", "TKU", "TYU",
                                  "GEL", "OGR", "REH", "PRO", "OGY", "OLC"};
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(t->addNew());
    // Each candidate starts from the right answers, and the loop below then spoils some of them.
    std::string cevsos = key1, cevfen = key2;
    for (int q = 0; q < 120; ++q) {
      // How many answers change depends on the candidate. For i = 0 every seventh question turns
      // lower case and every sixth blank. Where i + 3 is a multiple of 7 (i = 4, 11, 18) the whole
      // first string is lower case, and where i + 5 is a multiple of 6 (i = 1, 7, 13, 19) the
      // whole second string is blank.
      if ((q * (i + 3)) % 7 == 0) cevsos[q] = static_cast<char>(std::tolower(letters[(q + i) % 5]));
      if ((q * (i + 5)) % 6 == 0) cevfen[q] = ' ';
    }
    // For i = 1 the three scores are 30 + 8 + 0.25 = 38.25, 25 + 20 + 0.5 = 45.5 and 50 + 10 +
    // 0.125 = 60.125, which makes a total of 143.875. The fractions are halves, quarters and
    // eighths, which a double holds exactly.
    const double gy = 30 + (i * 37) % 29 + 0.25 * (i % 4);
    const double gk = 25 + (i * 53) % 33 + 0.5 * (i % 2);
    const double eb = 50 + (i * 71) % 61 + 0.125 * (i % 8);
    const int rank = 20 - i;  // the scores are not ranked for real; the layout does not care
    EXPECT_TRUE(t->set("E_Adi", names[i]));
    // The base does not fit in 32 bits, hence the LL suffixes. The numbers keep eleven digits up
    // to the last candidate, 10000150461.
    EXPECT_TRUE(t->set("E_Grno", std::to_string(10000000000LL + 7919LL * i)));
    EXPECT_TRUE(t->set("E_Kit", std::string(1, letters[i % 5])));
    for (int s = 0; s < 12; ++s) {
      // Right answers run from 5 to 19 and wrong ones from 0 to 5, varied by subject as well as by
      // candidate.
      EXPECT_TRUE(t->set(std::string("E_") + subjects[s] + "D", 5 + (i + s * 3) % 15));
      EXPECT_TRUE(t->set(std::string("E_") + subjects[s] + "Y", (i * s) % 6));
    }
    EXPECT_TRUE(t->set("E_GYD", 40 + i % 15));
    EXPECT_TRUE(t->set("E_GYY", i % 9));
    EXPECT_TRUE(t->set("E_GKD", 35 + i % 20));
    EXPECT_TRUE(t->set("E_GKY", i % 11));
    EXPECT_TRUE(t->set("E_EBD", 80 + i % 30));
    EXPECT_TRUE(t->set("E_EBY", i % 13));
    EXPECT_TRUE(t->set("E_GYPUAN", gy));
    EXPECT_TRUE(t->set("E_GKPUAN", gk));
    EXPECT_TRUE(t->set("E_EBPUAN", eb));
    EXPECT_TRUE(t->set("E_TVPUAN", gy + gk + eb));
    for (const char* r : {"der_GYE", "der_GKU", "der_EBI", "der_TEV"}) {
      EXPECT_TRUE(t->set(r, rank));
    }
    EXPECT_TRUE(t->set("E_CEVSOS", cevsos));
    EXPECT_TRUE(t->set("E_CEVFEN", cevfen));
    ASSERT_TRUE(t->update());
  }
  ASSERT_TRUE(tx.commit());
}

TEST(TevoPictures, TheFirstPageOfEachReport) {
  reports_testing::TevoReportWindow w;
  {
    // The database handle lives in this block alone, so it is released before the window's reports
    // read the file.
    auto db = testing_support::openOrFail(w.program.folder / "sinav.mdb");
    auto t = db->openTable("arv7");
    // The rows already in the table are removed, so that the reports show the twenty new
    // candidates and no others.
    ASSERT_TRUE(t->removeAll());
    fillExam(*db);
  }
  w.ana().runToolbarKey(QStringLiteral("karne"));
  const struct {
    const char *button, *window, *file;
  } reportsToShow[] = {{"Command4", "PreKarne", "reports_tevo_karne.png"},
                       {"Command3", "PreListe1", "reports_tevo_liste1.png"},
                       {"Command13", "PreGYGKListe", "reports_tevo_gygkliste.png"},
                       {"Command10", "PreEBListe", "reports_tevo_ebliste.png"},
                       {"Command14", "PreIsimListe", "reports_tevo_isimliste.png"}};
  auto* combo = w.child<QComboBox>("Combo2");
  ASSERT_TRUE(combo) << "the report panel did not open";
  for (const auto& r : reportsToShow) {
    // The name list by name, the others by the total's rank.
    combo->setCurrentText(std::string_view(r.window) == "PreIsimListe" ? "Adı Soyadı"
                                                                       : "TEVO Puanı");
    auto* button = w.child<QPushButton>(r.button);
    ASSERT_TRUE(button) << r.button;
    button->click();
    auto* preview = w.preview(r.window);
    ASSERT_TRUE(preview) << r.window;
    // The page is drawn from the report itself, so the picture does not depend on the size or
    // state of the preview window.
    const QImage page = reports::ui::renderPage(preview->report(), 1, 110);
    ASSERT_FALSE(page.isNull());
    save(QPixmap::fromImage(page), r.file);
  }
  // This preview is still open from the loop above, so no button is pressed again.
  auto* preview = w.preview("PreListe1");
  ASSERT_TRUE(preview);
  preview->showNormal();
  preview->resize(1100, 760);
  QCoreApplication::processEvents();
  save(preview->grab(), "reports_tevo_liste1_preview.png");
}

}  // namespace
