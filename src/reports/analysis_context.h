#pragma once
// What an item analysis works with: the main window's open databases and
// shared state, the operator it talks to, and the menu lock around the run.
#include <functional>

#include "store/open_databases.h"
#include "store/operator_console.h"
#include "store/working_state.h"

namespace reports {

struct AnalysisContext {
  store::OpenDatabases& open;
  store::WorkingState& state;  // activeMode, exam numbers, keys, analysisSucceeded
  store::OperatorConsole& console;
  std::function<void()> lockMenus;
  std::function<void()> unlockMenus;
};

}  // namespace reports
