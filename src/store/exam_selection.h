#pragma once
// Choosing the current exam of a mode: the chooser's list of exam numbers, the
// acceptance rule for a typed number, and the loading of the exam's constants
// and answer keys into the working state.
#include <string>
#include <string_view>
#include <vector>

#include "db/table.h"
#include "store/open_databases.h"
#include "store/operator_console.h"
#include "store/working_state.h"

namespace store {

class ExamPicker;

// The mode's exam numbers in the order of the TARIH index of its sabit table;
// rows without an exam number are skipped, equal numbers listed as often as
// they occur. Leaves TARIH as the table's current index.
std::vector<std::string> examNumbersInDateOrder(db::Table& constants);

// A typed exam number is taken when the number it begins with lies in
// 0..9999 (a text that begins with no number counts as 0).
bool examNumberAcceptable(std::string_view candidate);

// A number as the classic BASIC Str prints it: one leading blank for a value
// that is not negative (30 gives " 30", 0.5 gives " .5", -2 gives "-2").
std::string basicNumberText(double value);

// The exam number columns hold this many characters.
inline constexpr std::size_t kExamNumberLength = 4;
inline constexpr const char* kExamNumberTooLongMessage =
    "Sınav numarası en çok 4 karakter olabilir.";

enum class ExamChoice {
  Refused,        // out of range: nothing changed
  TooLong,        // longer than the exam number columns hold: nothing changed, the
                  // operator told
  AcceptedEmpty,  // the empty text: only the pending start mode was cleared
  Loaded,         // the active mode's exam was set and loaded
  NotStored,      // a write failed: rolled back, the previous exam still loaded
};

// The chooser's "Tamam" after the chooser was hidden and before the caption is
// updated. The candidate becomes the active mode's exam number exactly as
// typed. Loading clears the constants before filling them from a found sabit
// row; for a number without a sabit row the previous exam's constants stay
// (the constants windows write them when the new exam's row is saved). The
// keys are always cleared first and the mode's gecicicevap row rewritten. When
// the window's picker is given, its lists are emptied too. A step that cannot
// read what it needs (a missing field, no gecicicevap row) is skipped and the
// remaining steps run; a write that fails ends the loading instead: it is
// rolled back, the working state is as it was, and `dialogs` (when given)
// shows what could not be written and why.
ExamChoice acceptExamNumber(const std::string& candidate, OpenDatabases& open, WorkingState& state,
                            ExamPicker* picker = nullptr, ModalDialogs* dialogs = nullptr);

}  // namespace store
