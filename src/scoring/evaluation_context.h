#pragma once
// What an evaluation run works with: the program folder, the main window's
// open databases and shared state, and the operator it talks to. The runs
// themselves are in tevo_evaluation.h and lumora_evaluation.h.
#include <filesystem>
#include <functional>

#include "store/open_databases.h"
#include "store/operator_console.h"
#include "store/working_state.h"

namespace scoring {

struct EvaluationContext {
  std::filesystem::path folder;  // the program folder: reader files are relative to it
  store::OpenDatabases& open;    // the main window's open databases and tables
  store::WorkingState& state;    // activeMode, exam numbers, lineBreak, evaluationStage, ...
  store::OperatorConsole&
      console;  // message/input boxes, status line, progress, busy pointer, processEvents
  // "&Sabit bilgiler" (Ana::openConstantsWindow): opens the mode's constants
  // window.
  std::function<void()> openConstantsWindow;
};

// Window events processed between the sheets of a run can reach a command
// that starts another evaluation; only the outermost run may go on, in either
// mode, and a nested one returns at once.
class ExclusiveRun {
 public:
  ExclusiveRun() : acquired_(!running()) {
    if (acquired_) running() = true;
  }
  ~ExclusiveRun() {
    if (acquired_) running() = false;
  }
  ExclusiveRun(const ExclusiveRun&) = delete;
  ExclusiveRun& operator=(const ExclusiveRun&) = delete;

  bool acquired() const { return acquired_; }

 private:
  // One user-interface thread runs every command, so a plain flag will do.
  static bool& running() {
    static bool flag = false;
    return flag;
  }
  bool acquired_;
};

}  // namespace scoring
