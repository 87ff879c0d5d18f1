// The spreadsheet of each of the nine layouts read back from the file: one
// sheet row per printed line, so each candidate's name and values share a
// row; numbers as numbers; the title texts present; the sheet starts at A.
#include <gtest/gtest.h>

#include <algorithm>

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

TEST(SpreadsheetRows, EachLayoutOneRowPerPrintedLine) {
  const struct {
    const char* name;
    Layout (*layout)();
    bool tevo;
  } layouts[] = {{"Karne", karne, true},         {"Liste1", liste1, true},
                 {"GYGKListe", gygkListe, true}, {"EBListe", ebListe, true},
                 {"IsimListe", isimListe, true}, {"ListeD", listeD, false},
                 {"ListeDNo", listeDNo, false},  {"ListeD1", listeD1, false},
                 {"ListeD1No", listeD1No, false}};
  testing_support::TempFolder folder;
  for (const auto& l : layouts) {
    SCOPED_TRACE(l.name);
    Report report(l.layout());
    report.bindTable(1, reports_testing::filledResults(l.tevo ? store::mainResultTableDef("arv7")
                                                              : store::courseResultTableDef("arv7"),
                                                       kCandidates));
    for (const char* name : {"Text19", "Text23", "Text25", "Text17", "Text33"})
      report.setText(name, std::string(name) + " METNİ");
    const auto file = folder / (std::string(l.name) + ".xlsx");
    std::string error;
    ASSERT_TRUE(reports::ui::writeXlsx(report, file, &error)) << error;
    const std::vector<SheetRow> rows = reports_testing::sheetRows(file.string());
    ASSERT_FALSE(rows.empty());

    int firstColumn = 1 << 20;
    for (const SheetRow& r : rows)
      for (const auto& c : r) firstColumn = std::min(firstColumn, c.column);
    EXPECT_EQ(firstColumn, 0);

    // The titles, as the page prints them above the first rows.
    const std::vector<PrintedBand> bands = report.bandsForExport();
    for (const PrintedText& t : bands.front().texts) {
      const std::string text = t.text.substr(0, t.text.find_last_not_of(' ') + 1);
      if (!text.empty() && !t.number)
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const SheetRow& r) {
          return holds(r, text);
        })) << text;
    }

    // Each title line is a cell of its own.
    for (const char* title : {"Text19 METNİ", "Text23 METNİ"})
      if (report.layout().name != "IsimListe" && report.layout().name != "Karne")
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const SheetRow& r) {
          return std::any_of(r.begin(), r.end(), [&](const auto& c) { return c.text == title; });
        })) << title;
    const bool card = std::string(l.name) == "Karne";
    const bool names = card || !std::string(l.name).ends_with("No");
    int details = 0;
    for (const PrintedBand& b : bands) {
      if (b.kind != SectionKind::Details) continue;
      const std::string name = candidateName(details++);
      std::vector<double> printed;
      for (const PrintedText& t : b.texts)
        if (t.number) printed.push_back(*t.number);
      std::sort(printed.begin(), printed.end());
      // A card prints many lines; a list's detail stands in one sheet row
      // with its name and all its values, numbers as numbers.
      std::vector<const SheetRow*> found;
      for (const SheetRow& r : rows) {
        std::vector<double> inRow;
        for (const auto& c : r)
          if (c.number) inRow.push_back(*c.number);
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
