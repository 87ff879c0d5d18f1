#pragma once
// What differs from one preview window to the next; the opening they share
// reads one of these rows. Every preview opens its mode's database by file
// name, opens the exam's results table, sets its index, guards, builds the
// report from its layout and shows it.
#include <filesystem>
#include <functional>
#include <string>

#include "reports/layout.h"
#include "reports/report.h"
#include "store/working_state.h"

namespace reports {

// The second data source of a window, bound as report table 2.
struct SecondSource {
  enum class When { None, BeforeGuard, AfterGuard };
  When when = When::None;
  std::string table;  // opened by this name
  std::string index;  // set when not empty; part of the guard with BeforeGuard
};

// What the preview hands its layout while opening, beyond the rows.
struct OpeningContext {
  const store::WorkingState& state;
  std::filesystem::path folder;  // the program's folder
};

struct PreviewWindowRow {
  std::string window;   // "PreListeD"
  std::string caption;  // "Liste"
  std::function<Layout()> layout;
  std::string databaseFile;  // "lum.mdb"
  // The exam number whose results table ("arv" + number) the window binds.
  std::function<std::string(const store::WorkingState&)> examNumber;
  // The index of the results table.
  std::function<std::string(const store::WorkingState&)> resultsIndex;
  SecondSource second;
  // Text objects set, in this order.
  std::function<std::vector<std::pair<std::string, std::string>>(const store::WorkingState&)> texts;
  // Empty: every row.
  std::function<RecordSelection(const store::WorkingState&)> selection;
  // Format hooks and anything else the window does to its report.
  std::function<void(Report&, const OpeningContext&)> prepare;
  bool exportPrompt = false;
};

}  // namespace reports
