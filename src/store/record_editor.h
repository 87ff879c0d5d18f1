#pragma once
// What the record editors (the sheet review screens and the group editor)
// share: their messages, which of their picture buttons each action leaves
// shown, the four moves through the rows with their end-of-table rules, and
// Kaydet and Sil with the new-row mode.
#include <functional>
#include <vector>

#include "db/table.h"
#include "store/operator_console.h"

namespace store {

namespace record_messages {
inline constexpr const char* kEmptyTable = "Dosyada Kayıt Bulunmamaktadır";  // moves, warning icon
inline constexpr const char* kEmptyTableOnSearch = "Dosyada kayıt bulunmamaktadır";  // searches
inline constexpr const char* kFirstRecord = "Dosyadaki İlk Kayıt";
inline constexpr const char* kLastRecord = "Dosyadaki Son Kayıt";
inline constexpr const char* kNotFound = "Aradığınız Kayıt Bulunamadı";
inline constexpr const char* kIncomplete = "Eksik bilgi girişi yaptınız";
inline constexpr const char* kDeleteQuestion = "Bu kayıt silinecek";  // OK/Cancel, warning icon
}  // namespace record_messages

// Which buttons are shown. "Temizle", "Çıkış" (and "Tablo") always are.
struct RecordButtons {
  bool remove = false;     // "Sil"
  bool save = false;       // "Kaydet"
  bool search = true;      // "Ara" (each of them)
  bool add = true;         // "Yeni Kayıt"
  bool navigation = true;  // "İlk Kayıt", "Önceki", "Sonraki", "Son Kayıt"

  // The view emptied: opening, "Temizle", a search or "Sil" meeting an
  // empty table.
  static RecordButtons cleared() { return {}; }
  // A row shown by a search, by "Sil" leaving rows or by the return from a
  // grid view.
  static RecordButtons showingRow() { return {true, true, true, true, true}; }
  // After one of the four moves on a table with rows.
  static RecordButtons moved() { return {true, true, false, false, true}; }
  // "Yeni Kayıt": only "Kaydet" of the five.
  static RecordButtons adding() { return {false, true, false, false, false}; }
  // A stored "Kaydet".
  static RecordButtons saved() { return cleared(); }

  bool operator==(const RecordButtons&) const = default;
};

enum class RecordMove { First, Previous, Next, Last };

enum class MoveOutcome {
  Refused,    // the table has no rows: the operator was told; change nothing
  ShowRow,    // show the current row in the boxes
  KeepBoxes,  // at an end of the table: the boxes already show the current row
};

// One of the four moves on `rows`. "Önceki" before the first row and
// "Sonraki" past the last stay on that row and say so; the boxes are then
// refilled only when the view had been emptied (`viewCleared`), so that typed
// changes of the shown row stay and "Sil" and "Kaydet" never stand beside
// boxes that show another row. The caller then shows RecordButtons::moved().
MoveOutcome moveRecord(db::Table& rows, RecordMove move, bool viewCleared, ModalDialogs& dialogs);

enum class Removal {
  Refused,  // the table refused the delete
  Emptied,  // the deleted row was the last one left
  Moved,    // the row after it, or the last row, is now current
};

// Kaydet and Sil of a record editor, with its new-row mode: "Yeni Kayıt"
// starts it; a stored Kaydet ends it, so that a second Kaydet changes the
// stored row rather than adding a copy of it, and so do "Temizle" and, in
// the review screens, a row shown in the boxes.
class RecordChanges {
 public:
  bool newRowMode() const { return newRow_; }
  void startNewRow() { newRow_ = true; }
  void endNewRow() { newRow_ = false; }

  // Kaydet: `setFields` fills a new row in new-row mode, otherwise the
  // current row. Stored, the row is the current one (a new row comes last
  // in stored order) and new-row mode ends. False when `rows` is missing or
  // refused the change: the change is cancelled, and the table, the current
  // row and the mode are as they were.
  bool store(db::Table* rows, const std::function<bool(db::Table&)>& setFields);

  // Sil: deletes the current row and moves to the row after it, or to the
  // last row when it was the last.
  static Removal removeCurrent(db::Table* rows);

 private:
  bool newRow_ = false;
};

}  // namespace store
