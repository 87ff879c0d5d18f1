#include "settings/exam_constants.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "settings/typed_values.h"
#include "store/exam_rows.h"
#include "store/open_databases.h"
#include "text/leading_number.h"

namespace settings {

const std::array<ConstantsBox, 17> kTevoConstantsBoxes = {{
    {15, "Sınav No", "s_no", 4, false},
    {14, "Tarih", "tarih", 10, false},
    {13, "Kurum Adı", "der_adi", 50, false},
    {12, "Kaç Yanlış 1 Doğruyu Götürsün?", "dy", 1, true},
    {16, "En Yüksek ASP", "aoobp", 2, true},
    {0, "Türkçe Soru Sayısı", "turss", 2, true},
    {1, "Matematik Soru Sayısı", "matss", 2, true},
    {2, "İ. Tarihi Soru Sayısı", "itass", 2, true},
    {3, "CoğrafyaSoru Sayısı", "cogss", 2, true},
    {4, "T. Kül - G. Olay S. Sayısı", "tkuss", 2, true},
    {5, "T. Yurt. Bil.  Soru Sayısı", "tyuss", 2, true},
    {6, "Gelişim Psi. Soru Sayısı", "gelss", 2, true},
    {7, "Öğrenme Psi. S. Sayısı", "ogrss", 2, true},
    {8, "Rehberlik Soru Sayısı", "rehss", 2, true},
    {9, "Prog Geliş. Soru Sayısı", "pross", 2, true},
    {10, "Öğ. Yön. Tek. S. Sayısı", "ogyss", 2, true},
    {11, "Ölçme ve Değ. S. Sayısı", "olcss", 2, true},
}};

const std::array<ConstantsBox, 7> kLumoraConstantsBoxes = {{
    {14, "Sınav Numarası", "s_no", 4, false},
    {13, "Tarih", "tarih", 10, false},
    {12, "Kurum Adı", "der_adi", 50, false},
    {10, "Kaç Yanlış 1 Doğruyu Götürsün?", "dy", 1, true},
    {0, "Ders Adı", "Ders1", 10, false},
    {5, "Soru Sayısı", "sosss", 3, true},
    {15, "Katsayı", "SOZ_SAP", 6, true},
}};

namespace {

// The twelve count boxes, turss to olcss.
constexpr std::array<int, 12> kCountBoxes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// The boxes that fill the working state's legacyCountSlots, in slot order:
// matss, itass, cogss, tkuss, gelss, ogrss, rehss, pross, tyuss, turss.
constexpr std::array<int, 10> kLegacySlotBoxes = {1, 2, 3, 4, 6, 7, 8, 9, 5, 0};

// Activate fills the TEVO boxes in this order, "En Yüksek ASP" first.
constexpr std::array<int, 17> kTevoLoadOrder = {16, 15, 14, 13, 12, 0, 1,  2, 3,
                                                4,  5,  6,  7,  8,  9, 10, 11};
constexpr std::array<int, 7> kLumoraLoadOrder = {14, 13, 12, 10, 15, 5, 0};

template <std::size_t N>
const ConstantsBox* findBox(const std::array<ConstantsBox, N>& boxes, int index) {
  for (const ConstantsBox& b : boxes) {
    if (b.index == index) return &b;
  }
  return nullptr;
}

// nullptr when the layout has no box of that index.
const ConstantsBox* boxOf(ConstantsLayout layout, int index) {
  return layout == ConstantsLayout::Tevo ? findBox(kTevoConstantsBoxes, index)
                                         : findBox(kLumoraConstantsBoxes, index);
}

std::string shownValue(db::Table& row, const ConstantsBox& box) {
  // A table without this column shows the same text as an empty value, and the column is not read.
  if (row.fieldIndex(box.column) < 0) return box.number ? "0" : "";
  const std::string stored = row.get(box.column).text();
  // The exam number is copied as it is; any other empty value shows as
  // "" or "0".
  if (stored.empty() && std::string_view(box.column) != "s_no") return box.number ? "0" : "";
  return stored;
}

// What Kaydet writes into one column.
struct ColumnWrite {
  const ConstantsBox* box;
  std::string text;   // a text column's value
  double number = 0;  // a number column's
  // The kind of the box decides which member counts; the other keeps its default.
  db::Value value() const { return box->number ? db::Value(number) : db::Value(text); }
};

// The Lumora question count, limited to 0..100 by its leading number; the
// text itself when it lies inside.
std::string limitedQuestionCount(const std::string& typed) {
  // "150" becomes "100" and "-5" becomes "0". Text inside the limits is returned unchanged, so
  // characters after the leading number are still there for boxNumber to refuse.
  const double n = text::leadingNumber(typed);
  if (n > 100) return "100";
  if (n < 0) return "0";
  return typed;
}

bool holdsWholeNumbers(const db::Table& sabit, std::string_view column) {
  for (const db::FieldDef& f : sabit.fields()) {
    if (f.name == column) {
      return f.type == db::FieldType::Byte || f.type == db::FieldType::Integer ||
             f.type == db::FieldType::Long;
    }
  }
  return false;
}

}  // namespace

store::HeldTable openConstantsTable(const std::filesystem::path& folder, ConstantsLayout layout) {
  return store::HeldTable(folder / (layout == ConstantsLayout::Tevo ? store::kMainDatabaseFile
                                                                    : store::kCourseDatabaseFile),
                          "sabit");
}

bool mainSaveAllowed(const BoxTexts& boxes) {
  double sum = 0;
  for (int index : kCountBoxes) {
    const auto it = boxes.find(index);
    if (it != boxes.end()) sum += text::leadingNumber(it->second);
  }
  const auto date = boxes.find(tevo_box::kDate);
  return sum != 0 && date != boxes.end() && isCalendarDate(date->second);
}

const BoxTexts& mainDefaultConstants() {
  static const BoxTexts defaults = {
      {tevo_box::kTopScore, "84"},
      {tevo_box::kWrongPerRight, "0"},
      {0, "30"},
      {1, "30"},
      {2, "25"},
      {3, "20"},
      {4, "5"},
      {5, "10"},
      {6, "12"},
      {7, "30"},
      {8, "18"},
      {9, "12"},
      {10, "30"},
      {11, "18"},
  };
  return defaults;
}

Activation activateConstants(db::Table& sabit, ConstantsLayout layout,
                             const std::string& examNumber, BoxTexts& boxes,
                             store::WorkingState& state) {
  const bool tevo = layout == ConstantsLayout::Tevo;
  if (store::findExamRow(sabit, examNumber)) {
    const auto load = [&](int index) {
      if (const ConstantsBox* box = boxOf(layout, index)) boxes[index] = shownValue(sabit, *box);
    };
    if (tevo) {
      for (int index : kTevoLoadOrder) load(index);
      state.topWeightedScoreText = boxes[tevo_box::kTopScore];
    } else {
      for (int index : kLumoraLoadOrder) load(index);
    }
    return Activation::Loaded;
  }
  if (!store::addExamRow(sabit, examNumber)) return Activation::CreateFailed;
  boxes[tevo ? tevo_box::kExamNumber : lumora_box::kExamNumber] = examNumber;
  return Activation::Created;
}

ConstantsSave saveConstants(db::Table& sabit, ConstantsLayout layout, const std::string& examNumber,
                            BoxTexts& boxes, store::WorkingState& state) {
  const bool tevo = layout == ConstantsLayout::Tevo;
  // Another exam's values must never be written over this exam's row.
  if (boxes[tevo ? tevo_box::kExamNumber : lumora_box::kExamNumber] != examNumber) {
    return {ConstantsSave::Kind::OtherExam, {}};
  }
  if (tevo) {
    for (const ConstantsBox& b : kTevoConstantsBoxes) {
      std::string& text = boxes[b.index];
      if (text.empty()) text.assign(1, '0');  // GCC 12 misreads a literal here (-Wrestrict)
    }
  }
  if (!store::findExamRow(sabit, examNumber) &&
      !(store::addExamRow(sabit, examNumber) && store::findExamRow(sabit, examNumber))) {
    return {ConstantsSave::Kind::NotCreated, {}};
  }

  // Every column's value first, so that a box the column cannot hold stops
  // the save before anything is written.
  std::vector<ColumnWrite> writes;
  const auto plan = [&](const ConstantsBox& b) -> ConstantsSave::Kind {
    std::string typed = boxes[b.index];
    if (!tevo && b.index == lumora_box::kQuestionCount) typed = limitedQuestionCount(typed);
    if (!tevo && typed.empty()) {
      // An emptied number box stores nothing; an emptied text box empties
      // its column, so that a text can be cleared.
      if (b.number || sabit.get(b.column).text().empty()) return ConstantsSave::Kind::Stored;
    }
    ColumnWrite& w = writes.emplace_back();
    w.box = &b;
    if (!b.number) {
      w.text = std::move(typed);
      return ConstantsSave::Kind::Stored;
    }
    const std::optional<double> n = boxNumber(typed);
    if (!n) return ConstantsSave::Kind::NotANumber;
    // A whole-number column would round a fraction without a word.
    if (holdsWholeNumbers(sabit, b.column) && *n != std::trunc(*n)) {
      return ConstantsSave::Kind::NotAWholeNumber;
    }
    w.number = *n;
    return ConstantsSave::Kind::Stored;
  };
  const auto planAll = [&](const auto& table) -> ConstantsSave {
    for (const ConstantsBox& b : table) {
      const ConstantsSave::Kind kind = plan(b);
      if (kind != ConstantsSave::Kind::Stored) return {kind, b.label};
    }
    return {};
  };
  if (const ConstantsSave refused =
          tevo ? planAll(kTevoConstantsBoxes) : planAll(kLumoraConstantsBoxes);
      refused.kind != ConstantsSave::Kind::Stored) {
    return refused;
  }

  if (!sabit.edit()) return {ConstantsSave::Kind::NotStored, {}};
  for (const ColumnWrite& w : writes) {
    if (!sabit.set(w.box->column, w.value())) {
      sabit.cancelUpdate();
      // A number out of its column's range is a number the column cannot hold.
      return w.box->number ? ConstantsSave{ConstantsSave::Kind::NotANumber, w.box->label}
                           : ConstantsSave{ConstantsSave::Kind::NotStored, {}};
    }
  }
  if (!sabit.update()) return {ConstantsSave::Kind::NotStored, {}};

  if (tevo) {
    state.mainInstitutionName = boxes[tevo_box::kInstitution];
    state.mainExamDate = boxes[tevo_box::kDate];
    state.topWeightedScoreText = boxes[tevo_box::kTopScore];
    for (std::size_t slot = 0; slot < kLegacySlotBoxes.size(); ++slot) {
      state.legacyCountSlots[slot] = boxes[kLegacySlotBoxes[slot]];
    }
  } else {
    // The state takes what the row now holds: the typed text where it was
    // stored, the stored value where nothing was.
    const auto stored = [&](int index) {
      const ConstantsBox* b = boxOf(layout, index);
      if (b == nullptr) return std::string();
      for (const ColumnWrite& w : writes) {
        if (w.box == b) return boxes[index];
      }
      return sabit.get(b->column).text();
    };
    state.courseInstitutionName = stored(lumora_box::kInstitution);
    state.courseName = stored(lumora_box::kCourseName);
    state.courseExamDate = stored(lumora_box::kDate);
    state.courseQuestionCount = stored(lumora_box::kQuestionCount);
  }
  return {ConstantsSave::Kind::Stored, {}};
}

}  // namespace settings
