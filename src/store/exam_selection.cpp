#include "store/exam_selection.h"

#include "text/utf8.h"

#include <array>
#include <cmath>
#include <optional>

#include "store/exam_picker.h"
#include "store/fault_wording.h"
#include "store/result_tables.h"
#include "text/decimal_number.h"
#include "text/leading_number.h"

namespace store {

namespace {

constexpr const char* kKeysNotStored = "Cevap anahtarları yazılamadı";

constexpr std::size_t kTevoKeyWidth = 120;
constexpr std::size_t kLumoraKeyWidth = 100;

// The fields of a TEVO sabit row and the count slot each one fills; several
// belong to older exam layouts and are missing from the shipped table.
constexpr std::array<const char*, 10> kLegacyCountFields = {
    "matss", "fizikss", "kimyass", "biyoss", "turss", "tarss", "cogss", "felss", "sosss", "fbss"};

constexpr std::array<const char*, 10> kTevoKeyFields = {
    "sozel_a",   "sayisal_a", "sozel_b",   "sayisal_b", "sozel_c",
    "sayisal_c", "sozel_d",   "sayisal_d", "sozel_e",   "sayisal_e"};
constexpr std::array<const char*, 5> kLumoraKeyFields = {"sozel_a", "sozel_b", "sozel_c", "sozel_d",
                                                         "sozel_e"};

// A text read as a number must be a number as a whole.
std::optional<double> wholeNumber(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  if (b == e) return std::nullopt;
  const auto d = text::decimalNumber(std::string_view(text).substr(b, e - b));
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return d;
}

std::string printedNumber(std::string digits) {
  // The printed form drops the zero before the decimal point and writes the
  // exponent with a capital E.
  for (char& c : digits) {
    if (c == 'e') c = 'E';
  }
  const bool negative = !digits.empty() && digits[0] == '-';
  const std::size_t start = negative ? 1 : 0;
  if (digits.compare(start, 2, "0.") == 0) digits.erase(start, 1);
  return negative ? digits : " " + digits;
}

// The number text of a stored value; nullopt when it is no number.
std::optional<std::string> numberText(const db::Value& value) {
  if (value.isNumber()) return printedNumber(value.text());
  if (value.isText()) {
    if (auto d = wholeNumber(value.text())) return basicNumberText(*d);
  }
  return std::nullopt;
}

// The key of one booklet section: the stored text, or blanks across the whole
// width when nothing was saved.
void loadKey(db::Table& keys, const char* field, std::size_t width, std::string& key) {
  if (keys.fieldIndex(field) < 0) return;
  const db::Value v = keys.get(field);
  key = v.isEmpty() ? std::string(width, ' ') : v.text();
}

// A table without a row or without one of the fields is skipped, as the
// loading skips whatever it cannot read; false only when the row could not be
// written.
template <std::size_t N>
bool mirrorKeys(db::Table* currentKeys, const std::array<const char*, N>& fields,
                const std::array<std::string, N>& keys) {
  if (currentKeys == nullptr || !currentKeys->moveFirst() || !currentKeys->edit()) return true;
  for (std::size_t i = 0; i < N; ++i) {
    if (currentKeys->fieldIndex(fields[i]) >= 0 && !currentKeys->set(fields[i], keys[i])) {
      return false;
    }
  }
  return currentKeys->update();
}

// The row of the exam in sabit or cevap; false when there is none.
bool seekExam(db::Table* table, const char* index, const std::string& examNumber) {
  if (table == nullptr || !table->setIndex(index)) return false;
  return table->seek(db::Value(examNumber)) && !table->noMatch();
}

void copyText(db::Table& row, const char* field, std::string& variable) {
  if (row.fieldIndex(field) < 0) return;
  const db::Value v = row.get(field);
  if (!v.isEmpty()) variable = v.text();
}

void copyNumberText(db::Table& row, const char* field, std::string& variable) {
  if (row.fieldIndex(field) < 0) return;
  const db::Value v = row.get(field);
  if (v.isEmpty()) return;
  if (auto text = numberText(v)) variable = *text;
}

bool loadTevoExam(OpenDatabases& open, WorkingState& state) {
  const std::string& number = state.mainExamNumber;
  if (db::Table* sabit = open.main.constants.get(); seekExam(sabit, "S_NO", number)) {
    state.mainInstitutionName.clear();
    state.mainExamDate.clear();
    for (std::string& slot : state.legacyCountSlots) slot.clear();
    copyText(*sabit, "der_adi", state.mainInstitutionName);
    copyText(*sabit, "tarih", state.mainExamDate);
    for (std::size_t i = 0; i < kLegacyCountFields.size(); ++i) {
      copyNumberText(*sabit, kLegacyCountFields[i], state.legacyCountSlots[i]);
    }
    if (sabit->fieldIndex("OObp") >= 0) {
      const db::Value top = sabit->get("OObp");
      if (top.isEmpty()) {
        state.topWeightedScoreText.assign(1, '0');  // GCC 12 misreads a literal here (-Wrestrict)
      } else if (auto text = numberText(top)) {
        state.topWeightedScoreText = *text;
      }
    }
  }

  for (std::string& key : state.mainAnswerKeys) key.clear();
  if (db::Table* cevap = open.main.keys.get(); seekExam(cevap, "S_No", number)) {
    for (std::size_t i = 0; i < kTevoKeyFields.size(); ++i) {
      loadKey(*cevap, kTevoKeyFields[i], kTevoKeyWidth, state.mainAnswerKeys[i]);
    }
  }
  return mirrorKeys(open.main.currentKeys.get(), kTevoKeyFields, state.mainAnswerKeys);
}

bool loadLumoraExam(OpenDatabases& open, WorkingState& state) {
  const std::string& number = state.courseExamNumber;
  if (db::Table* sabit = open.course.constants.get(); seekExam(sabit, "S_NO", number)) {
    state.courseInstitutionName.clear();
    state.courseName.clear();
    state.courseExamDate.clear();
    state.courseQuestionCount.clear();
    copyText(*sabit, "der_adi", state.courseInstitutionName);
    copyText(*sabit, "Ders1", state.courseName);
    copyText(*sabit, "tarih", state.courseExamDate);
    copyNumberText(*sabit, "sosss", state.courseQuestionCount);
  }

  for (std::string& key : state.courseAnswerKeys) key.clear();
  if (db::Table* cevap = open.course.keys.get(); seekExam(cevap, "S_No", number)) {
    for (std::size_t i = 0; i < kLumoraKeyFields.size(); ++i) {
      loadKey(*cevap, kLumoraKeyFields[i], kLumoraKeyWidth, state.courseAnswerKeys[i]);
    }
  }
  return mirrorKeys(open.course.currentKeys.get(), kLumoraKeyFields, state.courseAnswerKeys);
}

}  // namespace

std::vector<std::string> examNumbersInDateOrder(db::Table& constants) {
  std::vector<std::string> numbers;
  if (!constants.setIndex("TARIH") || constants.recordCount() == 0) return numbers;
  for (constants.moveFirst(); !constants.eof(); constants.moveNext()) {
    std::string number = constants.get("s_no").text();
    if (!number.empty()) numbers.push_back(std::move(number));
  }
  return numbers;
}

bool examNumberAcceptable(std::string_view candidate) {
  const double value = text::leadingNumber(candidate);
  return value >= 0 && value <= 9999;
}

std::string basicNumberText(double value) { return printedNumber(db::Value(value).text()); }

ExamChoice acceptExamNumber(const std::string& candidate, OpenDatabases& open, WorkingState& state,
                            ExamPicker* picker, ModalDialogs* dialogs) {
  if (!examNumberAcceptable(candidate)) return ExamChoice::Refused;
  // Every later save of the exam would fail on its s_no.
  if (text::utf8Length(candidate) > kExamNumberLength) {
    if (dialogs != nullptr) dialogs->message(kExamNumberTooLongMessage);
    return ExamChoice::TooLong;
  }
  state.ilkgecis = false;
  if (candidate.empty()) return ExamChoice::AcceptedEmpty;

  const bool tevo = state.activeMode == Mode::Tevo;
  ModeTables& mode = open.mode(tevo);
  // The only writes are the gecicicevap row and, for an older TEVO results
  // table, its Numara index; both become visible together, or neither and
  // the previous exam stays loaded.
  std::optional<db::Database::Transaction> unit;
  if (mode.db && mode.db->isOpen()) unit.emplace(*mode.db);
  const WorkingState before = state;
  const auto notStored = [&](const char* what) {
    const db::Fault fault = mode.db ? mode.db->fault() : db::Fault::Other;
    unit.reset();
    state = before;
    if (dialogs != nullptr) dialogs->message(store::failureMessage(what, fault));
    return ExamChoice::NotStored;
  };

  state.examNumber(state.activeMode) = candidate;
  if (tevo && mode.db && !ensureNumaraIndex(*mode.db, resultTableName(candidate))) {
    return notStored(kResultsNotStored);
  }

  state.mainSortChoice = "TEVO Puanı";
  state.courseSortChoice = "Adı Soyadı";

  for (int i = 1; i <= ExamPicker::kMaxChosen; ++i) state.chosenExamNumbers[i].clear();
  state.chosenExamCount = 0;

  state.mainInstitutionName.clear();

  const bool mirrored = tevo ? loadTevoExam(open, state) : loadLumoraExam(open, state);
  if (!mirrored) return notStored(kKeysNotStored);
  if (unit && !unit->commit()) return notStored(kKeysNotStored);
  if (picker != nullptr) picker->clearLists();
  return ExamChoice::Loaded;
}

}  // namespace store
