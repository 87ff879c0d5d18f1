/*
 * Holds the steps an evaluation run is put together from: finding an exam's constants and key
 * rows, asking for the reader file, loading its lines into the sheets table in one transaction,
 * and turning field values into numbers, answers and booklet indexes. askReaderFile sets
 * state.readerFileName, which transferSheets uses in its messages, so it has to run first.
 * UnknownBooklets and RowProgress gather state over the rows of a run, one for a closing message,
 * the other for progress and window events.
 */
#include "scoring/evaluation_steps.h"

#include <charconv>
#include <system_error>

#include "scoring/sheet_line_fields.h"
#include "store/fault_wording.h"
#include "text/leading_number.h"
#include "text/utf8.h"

namespace scoring {

namespace {

// One optional sign, digits and at most one point, with at least one digit: "-3", ".5" and "7."
// pass, while "", "+", "1e5" and "1,5" do not.
bool isDecimal(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool digits = false;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, digits = true;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, digits = true;
  }
  return digits && i == t.size();
}

}  // namespace

std::string faultyKeyMessage(const std::string& lineBreak) {
  return "Cevap anahtarında hatalı giriş." + lineBreak +
         "Lütfen cevap anahtarlarını kontrol edin. Tekrar değerlendirin.";
}

// Empty for null, blank or non-decimal text. Spaces and tabs around a number are ignored, so "
// +12.5 " gives 12.5.
std::optional<double> numberOf(const db::Value& value) {
  if (value.isNull()) return std::nullopt;
  if (value.isNumber()) return value.number();
  const std::string text = value.text();
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  std::string_view s(text.data() + first, text.find_last_not_of(" \t") + 1 - first);
  if (!isDecimal(s)) return std::nullopt;
  // from_chars accepts a leading minus but not a plus.
  if (s.front() == '+') s.remove_prefix(1);
  // from_chars, unlike strtod, ignores the locale the window system set.
  double number = 0;
  std::from_chars(s.data(), s.data() + s.size(), number);
  return number;
}

// Whatever is not a number, or gets no value from roundToInt16, becomes 0, so a caller cannot tell
// it from a stored 0.
int wholeNumberOf(const db::Value& value) {
  const auto number = numberOf(value);
  if (!number) return 0;
  return text::roundToInt16(*number).value_or(0);
}

// Gives the operator the message itself, so a caller has nothing to add on false. A null table and
// an empty one both count as constants not entered.
bool findConstantsRow(db::Table* constants, const std::string& examNumber, EvaluationContext& ctx) {
  const std::string& lineBreak = ctx.state.lineBreak;
  const std::string next = lineBreak + "Bilgileri girdikten sonra tekrar değerlendirin.";
  if (constants == nullptr || constants->recordCount() == 0) {
    ctx.console.message("Bu sınava ait sabit değerler girilmemiş" + next);
    return false;
  }
  constants->setIndex("S_NO");
  if (!constants->seek(db::Value(examNumber))) {
    ctx.console.message("Bu sınava ait sabit değerler girilmemiş." + next);
    return false;
  }
  return true;
}

// Silent when no row is found, unlike findConstantsRow; telling the operator is left to the
// caller.
bool findKeyRow(db::Table* keys, const std::string& examNumber) {
  if (keys == nullptr || keys->recordCount() == 0) return false;
  keys->setIndex("S_No");
  return keys->seek(db::Value(examNumber));
}

// No answer and an empty one both return nothing, without a message. The name is typed without its
// extension: "sinav1" becomes "sinav1.dat", and it stays in the state even when the file is not
// found.
std::optional<std::filesystem::path> askReaderFile(EvaluationContext& ctx,
                                                   const std::string& defaultText) {
  const std::string name =
      ctx.console.input("Transfer edilecek dosya adı", defaultText).value_or("");
  if (name.empty()) return std::nullopt;
  ctx.state.readerFileName = name + ".dat";
  const std::filesystem::path file = store::readerFilePath(ctx.folder, ctx.state.readerFileName);
  // With an error code exists() does not throw; a path that cannot be examined is reported as not
  // found.
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    ctx.console.message(store::fileNotFoundMessage(ctx.state.readerFileName));
    return std::nullopt;
  }
  return file;
}

Step writeFailed(store::OperatorConsole& console, std::string_view what, db::Fault fault) {
  console.message(store::failureMessage(what, fault));
  return Step::NotStored;
}

// Replaces all rows of `sheets` by the file's lines, or leaves the old ones when a step before the
// commit fails. `addSheet` returns false when its line could not be stored; the reason is then
// read from sheets.fault(), so it has to write through `sheets`.
Step transferSheets(EvaluationContext& ctx, db::Database& db, db::Table& sheets,
                    const std::filesystem::path& file, std::size_t lineWidth,
                    const std::function<bool(std::string_view line)>& addSheet) {
  ctx.console.setBusy(true);
  ctx.console.setStatus("Okunan kağıtlar transfer ediliyor...");
  const std::string unreadable = store::fileUnreadableMessage(ctx.state.readerFileName);
  store::ReaderFile reader;
  if (!reader.open(file)) {
    ctx.console.message(unreadable);
    return Step::Stopped;
  }
  db::Database::Transaction unit(db);
  // Rolled back before the message, which waits for the operator: the file
  // is not held meanwhile.
  const auto notStored = [&] {
    // Copied before the rollback, so that the message names the fault of the failed write.
    const db::Fault fault = sheets.fault();
    unit.rollback();
    return writeFailed(ctx.console, kSheetsNotStored, fault);
  };
  if (!sheets.removeAll()) return notStored();
  // Starts at 1 and is raised before each addSheet call, so the first line is stored while it
  // reads 2, and after n lines it is n + 1.
  ctx.state.transferCount = 1;
  std::string line;
  while (reader.nextLine(line, lineWidth)) {
    ++ctx.state.transferCount;
    if (!addSheet(line)) return notStored();
  }
  // nextLine also ends the loop on a read error; without this test a file read only in part would
  // be committed.
  if (reader.failed()) {
    unit.rollback();
    ctx.console.message(unreadable);
    return Step::Stopped;
  }
  if (!unit.commit()) return writeFailed(ctx.console, kSheetsNotStored, db.fault());
  return Step::Done;
}

// Pure ASCII is widened character by character into `out`, whose capacity is reused from sheet to
// sheet; a single byte from 0x80 up sends the whole text through toU32 instead.
void answersOf(const db::Value& field, std::u32string& out) {
  const std::string text = field.text();
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      out = text::toU32(text);
      return;
    }
  }
  out.assign(text.begin(), text.end());
}

// Index of the booklet's key: "A" and a blank give 0, "C" gives 2. Anything but exactly one
// capital from A to E, such as "c", "F" or "AB", gives -1.
int bookletKey(std::string_view letter) {
  if (letter.find_first_not_of(' ') == std::string_view::npos) return 0;
  if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'E') return letter[0] - 'A';
  return -1;
}

// Every sheet is counted, but only the first kShown are kept by name, so the message stays short
// however many there are. A sheet with a blank name is listed by its number.
void UnknownBooklets::note(std::string_view name, std::string_view number) {
  ++count_;
  if (shown_.size() >= kShown) return;
  const auto trimmed = [](std::string_view t) {
    const auto first = t.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view()
                                           : t.substr(first, t.find_last_not_of(' ') + 1 - first);
  };
  const std::string_view shown = trimmed(name);
  shown_.emplace_back(shown.empty() ? trimmed(number) : shown);
}

void UnknownBooklets::report(store::OperatorConsole& console, const std::string& lineBreak) const {
  if (count_ == 0) return;
  std::string names;
  for (const std::string& name : shown_) names += (names.empty() ? "" : ", ") + name;
  if (static_cast<std::size_t>(count_) > shown_.size()) names += ", ...";
  console.message(std::to_string(count_) +
                  " kağıdın kitapçık türü A, B, C, D veya E değil; bu kağıtlar boş cevap "
                  "anahtarıyla değerlendirildi." +
                  lineBreak + names + lineBreak +
                  "Kitapçık türlerini düzeltip tekrar değerlendirin.");
}

RowProgress::RowProgress(store::OperatorConsole& console, double total)
    : console_(console), total_(total) {
  console_.resetProgress();
}

// Meant to be called once per row; false means the operator asked to end, and that row is not
// counted as done. Events are processed after kRowsPerEvents rows, or sooner when rows are slow
// and kEventInterval has passed. The clock is read only at every kRowsPerClockLook-th row, which
// keeps the call cheap.
bool RowProgress::next() {
  ++sinceEvents_;
  const bool due = sinceEvents_ >= kRowsPerEvents ||
                   (sinceEvents_ % kRowsPerClockLook == 0 &&
                    std::chrono::steady_clock::now() - lastEvents_ >= kEventInterval);
  if (due) {
    console_.processEvents();
    // Asked right after processEvents, since handling the events is what can bring the request in.
    if (console_.endRequested()) return false;
    sinceEvents_ = 0;
    lastEvents_ = std::chrono::steady_clock::now();
  }
  ++done_;
  if (due) console_.showProgress(done_, total_);
  return true;
}

}  // namespace scoring
