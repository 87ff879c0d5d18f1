#pragma once
// The steps the TEVO and the Lumora evaluation share: finding the exam's
// rows, asking for the reader file, moving its sheets into ARGECICI, the
// booklet rule and the progress kept row by row.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/fault.h"
#include "db/table.h"
#include "db/value.h"
#include "scoring/evaluation_context.h"
#include "store/result_tables.h"

namespace scoring {

inline constexpr const char* kKeysMissingMessage =
    "Cevap anahtarlarını kontrol edin. Tekrar değerlendirin.";
inline constexpr const char* kResultsTableFailedMessage = "Sonuç tablosu açılamadı.";
// What a failed write could not store, the first half of its message.
inline constexpr const char* kSheetsNotStored = "Okunan kağıtlar tablosuna yazılamadı";
using store::kResultsNotStored;
inline constexpr const char* kResultsNotCreated = "Sonuç tablosu oluşturulamadı";

// How a step of a run ended. A run that ends on NotStored has shown the one
// message of its failed write and rolled its unit back; it never reports
// itself complete.
enum class Step {
  Done,
  Stopped,    // by one of the run's own checks, or the operator ending the program
  NotStored,  // a write failed
};

// Shows the message of a write that failed for `fault`, naming `what` could
// not be stored; gives NotStored for the caller to return.
Step writeFailed(store::OperatorConsole& console, std::string_view what, db::Fault fault);

std::string faultyKeyMessage(const std::string& lineBreak);

// A stored value as a number. Null, an empty or blank text and a text that
// is not a decimal number as a whole ("12a", "inf") give none.
std::optional<double> numberOf(const db::Value& value);

// A stored count rounded to a whole number; 0 when it is empty or not a
// number, so that such a dy costs wrong answers nothing.
int wholeNumberOf(const db::Value& value);

// Moves `constants` (sabit) to the exam's row. Without one it shows which
// of the two is the case, an empty table or no row for the exam, and
// returns false; the caller then opens the constants window.
bool findConstantsRow(db::Table* constants, const std::string& examNumber, EvaluationContext& ctx);

// Moves `keys` (cevap) to the exam's row; false, without a message, when
// the exam has none.
bool findKeyRow(db::Table* keys, const std::string& examNumber);

// Asks for the reader file by name, ".dat" appended, and remembers the name
// in readerFileName. Nothing when the operator gives no name, or (after its
// message) when the folder holds no file of that name.
std::optional<std::filesystem::path> askReaderFile(EvaluationContext& ctx,
                                                   const std::string& defaultText);

// Empties `sheets` (ARGECICI) and adds a row for every line of the reader
// file that `addSheet` takes, in file order, as one unit: when the file
// cannot be read to its end (Stopped) or a write fails (`addSheet` returns
// false for a row it could not store: NotStored) the table keeps the sheets
// it had and the message says so. `addSheet` gets at most the first
// `lineWidth` bytes of each line. transferCount becomes 1 more than the
// lines read.
Step transferSheets(EvaluationContext& ctx, db::Database& db, db::Table& sheets,
                    const std::filesystem::path& file, std::size_t lineWidth,
                    const std::function<bool(std::string_view line)>& addSheet);

// A sheet's answer field, one code point per question, into `out`, whose
// capacity is reused from sheet to sheet.
void answersOf(const db::Value& field, std::u32string& out);

// The key a sheet is scored against, by its booklet letter: 0..4 for "A".."E";
// a blank or missing letter is booklet A, as the review screens write it
// back; any other letter gives -1, a key of blanks that cancels every
// question, and never the key of the sheet before.
int bookletKey(std::string_view letter);

// The sheets of a run that `bookletKey` gave no key, so that the operator
// hears of them once at the end of a completed run: a section of right
// answers scored against blanks would otherwise pass as a score of 0.
class UnknownBooklets {
 public:
  // A sheet scored without a key: its name, or its number when the name is
  // blank.
  void note(std::string_view name, std::string_view number);
  // One message with the count and the first few sheets; nothing when no
  // sheet was noted.
  void report(store::OperatorConsole& console, const std::string& lineBreak) const;

 private:
  static constexpr std::size_t kShown = 5;
  int count_ = 0;
  std::vector<std::string> shown_;
};

// The per-row step of the long walks: now and then lets the window repaint
// and hear the operator, and moves the progress display. Doing that on
// every row would cost a walk of cheap rows most of its time, so it happens
// on the first row it counts, then every kRowsPerEvents rows or after
// kEventInterval, whichever comes first; an end asked for is thus heard
// within about that interval.
class RowProgress {
 public:
  static constexpr int kRowsPerEvents = 256;
  static constexpr std::chrono::milliseconds kEventInterval{50};

  // Starts the display at 0 of `total`.
  RowProgress(store::OperatorConsole& console, double total);
  // False when the operator asked to end the program; the row is then not
  // counted and the walk must stop.
  bool next();

 private:
  // Rows between two looks at the clock: reading it costs more than a row
  // of some walks.
  static constexpr int kRowsPerClockLook = 16;

  store::OperatorConsole& console_;
  double total_;
  double done_ = 0;
  int sinceEvents_ = kRowsPerEvents;  // so that the first row processes them
  std::chrono::steady_clock::time_point lastEvents_;
};

}  // namespace scoring
