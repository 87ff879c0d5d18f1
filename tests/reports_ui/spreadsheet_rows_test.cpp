// The spreadsheet of each of the nine layouts read back from the file: one
// sheet row per printed line, so each candidate's name and values share a
// row; numbers as numbers; the title texts present; the sheet starts at A;
// every printed text in a cell; each line of a card's answer block a row of
// its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>

#include "reports/lumora_layouts.h"
#include "reports/tevo_layouts.h"
#include "reports/ui/xlsx_export.h"
#include "result_rows.h"
#include "sheet_cells.h"
#include "store/result_tables.h"
#include "support/temp_folder.h"

namespace {

using namespace reports;
using reports_testing::candidateName;
using reports_testing::SheetRow;

constexpr int kCandidates = 20;

bool holds(const SheetRow& row, const std::string& text) {
  return std::any_of(row.begin(), row.end(),
                     [&](const auto& c) { return c.text.find(text) != std::string::npos; });
}

struct TwoLineHeading {
  const char* upper;
  const char* lower;
};

const struct LayoutCase {
  const char* name;
  Layout (*layout)();
  bool tevo;
  // The headings printed on two lines, each one cell of the sheet.
  std::vector<TwoLineHeading> twoLineHeadings;
} kLayouts[] = {
    {"Karne", karne, true, {}},
    {"Liste1", liste1, true, {}},
    {"GYGKListe", gygkListe, true, {{"GY", "Sıra"}, {"GK", "Sıra"}}},
    {"EBListe", ebListe, true, {{"TOPLAM", "EĞİTİM B."}}},
    {"IsimListe", isimListe, true, {}},
    {"ListeD", listeD, false, {}},
    {"ListeDNo", listeDNo, false, {}},
    {"ListeD1", listeD1, false, {}},
    {"ListeD1No", listeD1No, false, {}},
};

TEST(SpreadsheetRows, EachLayoutOneRowPerPrintedLine) {
  testing_support::TempFolder folder;
  for (const auto& l : kLayouts) {
    SCOPED_TRACE(l.name);
    Report report(l.layout());
    report.bindTable(1, reports_testing::filledResults(l.tevo ? store::mainResultTableDef("arv7")
                                                              : store::courseResultTableDef("arv7"),
                                                       kCandidates));
    for (const char* name : {"Text19", "Text23", "Text25", "Text17", "Text33"}) {
      report.setText(name, std::string(name) + " METNİ");
    }
    const auto file = folder / (std::string(l.name) + ".xlsx");
    std::string error;
    ASSERT_TRUE(reports::ui::writeXlsx(report, file, &error)) << error;
    const std::vector<SheetRow> rows = reports_testing::sheetRows(file.string());
    ASSERT_FALSE(rows.empty());

    int firstColumn = 1 << 20;
    for (const SheetRow& r : rows) {
      for (const auto& c : r) firstColumn = std::min(firstColumn, c.column);
    }
    EXPECT_EQ(firstColumn, 0);

    // The titles, as the page prints them above the first rows.
    const std::vector<PrintedBand> bands = report.bandsForExport();
    for (const PrintedText& t : bands.front().texts) {
      const std::string text = t.text.substr(0, t.text.find_last_not_of(' ') + 1);
      if (!text.empty() && !t.number) {
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const SheetRow& r) {
          return holds(r, text);
        })) << text;
      }
    }

    // Each title line is a cell of its own.
    for (const char* title : {"Text19 METNİ", "Text23 METNİ"}) {
      if (report.layout().name != "IsimListe" && report.layout().name != "Karne") {
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const SheetRow& r) {
          return std::any_of(r.begin(), r.end(), [&](const auto& c) { return c.text == title; });
        })) << title;
      }
    }
    const bool card = std::string(l.name) == "Karne";
    const bool names = card || !std::string(l.name).ends_with("No");
    int details = 0;
    for (const PrintedBand& b : bands) {
      if (b.kind != SectionKind::Details) continue;
      const std::string name = candidateName(details++);
      std::vector<double> printed;
      for (const PrintedText& t : b.texts) {
        if (t.number) printed.push_back(*t.number);
      }
      std::sort(printed.begin(), printed.end());
      // A card prints many lines; a list's detail stands in one sheet row
      // with its name and all its values, numbers as numbers.
      std::vector<const SheetRow*> found;
      for (const SheetRow& r : rows) {
        std::vector<double> inRow;
        for (const auto& c : r) {
          if (c.number) inRow.push_back(*c.number);
        }
        std::sort(inRow.begin(), inRow.end());
        if (card ? holds(r, name) : inRow == printed) found.push_back(&r);
      }
      ASSERT_EQ(found.size(), 1u) << name;
      if (names) EXPECT_TRUE(holds(*found[0], name)) << name;
      for (const auto& c : *found[0]) EXPECT_FALSE(c.text.ends_with(' ')) << c.text;
    }
    EXPECT_EQ(details, kCandidates);
    if (card) {
      // The institution on every card.
      EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                              [](const SheetRow& r) { return holds(r, "Text19 METNİ"); }),
                kCandidates);
    }
  }
}

// A candidate's marked answers as the evaluation stores them (upper case
// where right, lower case where wrong, a blank where nothing was marked),
// the two halves and the two sections of each candidate different.
std::string markedAnswers(int candidate, int section) {
  const std::string letters = "ABCDE";
  std::string s;
  for (int q = 0; q < 120; ++q) {
    char c = letters[(q * 7 + candidate + 2 * section + q / 60) % 5];
    if ((q + candidate) % 6 == 0) c = static_cast<char>(std::tolower(c));
    s += q % 13 == 4 ? ' ' : c;
  }
  return s;
}

std::string keyString(int section) {
  std::string s;
  for (int q = 0; q < 120; ++q) s += "ABCDE"[(q * 3 + section + q / 60) % 5];
  return s;
}

// The layout on kCandidates rows with every field filled, each candidate
// with answers of its own, booklet A's keys and every run-time text.
std::unique_ptr<Report> filledReport(const LayoutCase& l) {
  auto report = std::make_unique<Report>(l.layout());
  const RowSet filled = reports_testing::filledResults(
      l.tevo ? store::mainResultTableDef("arv7") : store::courseResultTableDef("arv7"),
      kCandidates);
  const int sos = filled.fieldIndex("E_CEVSOS"), fen = filled.fieldIndex("E_CEVFEN");
  RowSet rows(filled.fields());
  for (std::size_t r = 0; r < filled.size(); ++r) {
    std::vector<db::Value> values;
    for (int f = 0; f < static_cast<int>(filled.fields().size()); ++f) {
      values.push_back(f == sos   ? db::Value(markedAnswers(static_cast<int>(r), 0))
                       : f == fen ? db::Value(markedAnswers(static_cast<int>(r), 1))
                                  : filled.value(r, f));
    }
    rows.addRow(values);
  }
  report->bindTable(1, std::move(rows));
  if (report->layout().tables.size() > 1) {
    RowSet keys({"Sozel_A", "Sayisal_A"});
    keys.addRow({keyString(0), keyString(1)});
    report->bindTable(2, std::move(keys));
  }
  for (const char* name : {"Text19", "Text23", "Text25", "Text17", "Text33"}) {
    report->setText(name, std::string(name) + " METNİ");
  }
  return report;
}

std::vector<SheetRow> exported(Report& report, const std::filesystem::path& file) {
  std::string error;
  EXPECT_TRUE(reports::ui::writeXlsx(report, file, &error)) << error;
  return reports_testing::sheetRows(file.string());
}

std::vector<std::string> textsOf(const SheetRow& row) {
  std::vector<std::string> texts;
  for (const auto& c : row) {
    if (!c.number) texts.push_back(c.text);
  }
  return texts;
}

TEST(SpreadsheetRows, EveryCardHoldsItsEightAnswerLinesEachStringInItsOwnCell) {
  testing_support::TempFolder folder;
  auto report = filledReport(kLayouts[0]);
  ASSERT_EQ(report->layout().name, "Karne");
  ASSERT_GT(report->pageCount(), 2);
  const std::vector<SheetRow> rows = exported(*report, folder / "Karne.xlsx");
  // Each card begins with the institution's line.
  std::vector<std::size_t> cards;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (textsOf(rows[r]) == std::vector<std::string>{"Text19 METNİ"}) cards.push_back(r);
  }
  ASSERT_EQ(cards.size(), static_cast<std::size_t>(kCandidates));
  cards.push_back(rows.size());
  const std::string gyKey = keyString(0).substr(0, 60), gkKey = keyString(0).substr(60);
  const std::string ebKey1 = keyString(1).substr(0, 60), ebKey2 = keyString(1).substr(60);
  for (int c = 0; c < kCandidates; ++c) {
    SCOPED_TRACE(candidateName(c));
    const std::string sos = markedAnswers(c, 0), fen = markedAnswers(c, 1);
    const std::vector<std::vector<std::string>> block = {
        {"GENEL YETENEK", "Doğru", gyKey},
        {"Öğrenci", sos.substr(0, 60)},
        {"GENEL KÜLTÜR", "Doğru", gkKey},
        {"Öğrenci", sos.substr(60)},
        {"EĞİTİM BİLİMLERİ", "Doğru", ebKey1},
        {"Öğrenci", fen.substr(0, 60)},
        {"Doğru", ebKey2},
        {"Öğrenci", fen.substr(60)},
    };
    std::vector<std::vector<std::string>> card;
    for (std::size_t r = cards[c]; r < cards[c + 1]; ++r) card.push_back(textsOf(rows[r]));
    ASSERT_TRUE(std::any_of(card.begin(), card.end(), [&](const auto& texts) {
      return std::find(texts.begin(), texts.end(), candidateName(c)) != texts.end();
    })) << "the card of another candidate";
    const auto first = std::find(card.begin(), card.end(), block.front());
    ASSERT_NE(first, card.end()) << "no line of GENEL YETENEK with its key";
    ASSERT_GE(card.end() - first, static_cast<std::ptrdiff_t>(block.size()));
    for (std::size_t line = 0; line < block.size(); ++line) {
      EXPECT_EQ(first[line], block[line]) << "answer line " << line + 1;
    }
  }
}

// Every text the pages print stands in the workbook, as often as the rows
// it belongs to: the page header once, since the sheet has no pages and so
// no page numbers either; a two-line heading is one cell of both lines. The
// workbook holds nothing else.
TEST(SpreadsheetRows, EveryPrintedTextStandsInTheWorkbook) {
  testing_support::TempFolder folder;
  auto key = [](const std::optional<double>& number, const std::string& text) {
    return number ? "number " + std::to_string(std::llround(*number * 1e6)) : text;
  };
  for (const auto& l : kLayouts) {
    SCOPED_TRACE(l.name);
    auto report = filledReport(l);
    const std::vector<SheetRow> rows = exported(*report, folder / (std::string(l.name) + ".xlsx"));
    std::multiset<std::string> cells;
    std::size_t headings = 0;
    for (const SheetRow& r : rows) {
      for (const auto& c : r) {
        const auto heading = std::find_if(
            l.twoLineHeadings.begin(), l.twoLineHeadings.end(),
            [&](const auto& h) { return c.text == std::string(h.upper) + " " + h.lower; });
        if (heading == l.twoLineHeadings.end()) {
          cells.insert(key(c.number, c.text));
        } else {
          ++headings;
          cells.insert(heading->upper);
          cells.insert(heading->lower);
        }
      }
    }
    EXPECT_EQ(headings, l.twoLineHeadings.size());
    std::vector<std::string> missing;
    std::size_t printed = 0;
    for (int n = 1; n <= report->pageCount(); ++n) {
      for (const PrintedBand& b : report->page(n).bands) {
        if (b.kind == SectionKind::PageFooter || (b.kind == SectionKind::PageHeader && n > 1)) {
          continue;
        }
        for (const PrintedText& t : b.texts) {
          const std::string text = t.text.substr(0, t.text.find_last_not_of(' ') + 1);
          if (text.empty() && !t.number) continue;
          ++printed;
          const auto cell = cells.find(key(t.number, text));
          if (cell == cells.end()) {
            missing.push_back("page " + std::to_string(n) + ": " + text);
          } else {
            cells.erase(cell);
          }
        }
      }
    }
    EXPECT_GT(printed, static_cast<std::size_t>(kCandidates));
    EXPECT_TRUE(missing.empty()) << missing.size() << " printed texts in no cell, the first "
                                 << missing.front();
    EXPECT_TRUE(cells.empty()) << cells.size() << " cells the pages do not print, the first "
                               << *cells.begin();
  }
}

TEST(SpreadsheetRows, TwoLineHeadingsShareOneRow) {
  testing_support::TempFolder folder;
  Report report(gygkListe());
  report.bindTable(1,
                   reports_testing::filledResults(store::mainResultTableDef("arv7"), kCandidates));
  ASSERT_TRUE(reports::ui::writeXlsx(report, folder / "gygk.xlsx"));
  const std::vector<SheetRow> rows = reports_testing::sheetRows((folder / "gygk.xlsx").string());
  const auto headings = std::find_if(rows.begin(), rows.end(),
                                     [](const SheetRow& r) { return holds(r, "Adı Soyadı"); });
  ASSERT_NE(headings, rows.end());
  std::vector<std::string> texts;
  for (const auto& c : *headings) texts.push_back(c.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "GY Sıra"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "GK Sıra"), texts.end());
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Doğru"), 6);
}

}  // namespace
