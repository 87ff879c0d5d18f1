#pragma once
// A review's rules over ARGECICI of one mode, filled from a reader file and
// answered by a scripted operator.
#include <gtest/gtest.h>

#include "db/connection.h"
#include "sheets/sheet_fixture.h"
#include "sheets/sheet_review.h"
#include "support/scripted_console.h"
#include "text/cp1254.h"

namespace sheets_testing {

// A TEVO line of 272 columns, the name given in UTF-8; `answers` fills both sections from the
// start.
inline std::string tevoLine(const std::string& name, const std::string& number,
                            const std::string& answers = "", char booklet = 'A') {
  std::string line = text::encodeCp1254(name);
  line.resize(20, ' ');
  std::string n = number;
  n.resize(11, ' ');
  line += n;
  std::string a = answers;
  a.resize(240, ' ');
  return line + a + booklet;
}

inline std::string lumoraLine(const std::string& name, const std::string& group,
                              const std::string& number, char booklet,
                              const std::string& answers = "") {
  std::string line = text::encodeCp1254(name);
  line.resize(20, ' ');
  std::string a = answers;
  a.resize(100, ' ');
  return line + group + number + booklet + a;
}

struct Review : SheetTable {
  testing_support::ScriptedConsole console;
  store::WorkingState state;
  sheets::SheetReview review{mode, console, state, [this] { return sheets.get(); }};

  Review(store::Mode m, const std::vector<std::string>& lines) : SheetTable(m) {
    std::string file;
    for (const auto& l : lines) file += l + "\r\n";
    EXPECT_EQ(importBytes(file).rows, static_cast<long long>(lines.size()));
    sheets->moveFirst();
    review.showSheetRecord();
  }

  std::string& box(std::size_t b) { return review.boxes()[b]; }
  std::string shownName() {
    return box(sheets::kNameBox).substr(0, box(0).find_last_not_of(' ') + 1);
  }
  std::string currentName() {
    const std::string n = sheets->get("E_Adi").text();
    return n.substr(0, n.find_last_not_of(' ') + 1);
  }
  std::string lastMessage() { return console.messages.empty() ? "" : console.messages.back(); }
  // Writes fail from here on, as on a read-only database.
  void refuseWrites() { ASSERT_TRUE(db->connection().exec("PRAGMA query_only = 1")); }
};

}  // namespace sheets_testing
