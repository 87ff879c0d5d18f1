#pragma once
// What a review screen does with its boxes and the current row of its
// recordset over ARGECICI, without the window: navigation, the two
// searches, new sheets, storing, deleting, and which picture buttons show.
// The window copies the boxes to and from its controls around each call.
#include <functional>
#include <string>
#include <vector>

#include "db/table.h"
#include "store/operator_console.h"
#include "store/working_state.h"

namespace sheets {

// One sheet box: `width` code points of `field` from position `offset`.
// A field spread over two boxes is an answer section, stored as its two
// halves, each blank-padded to its width, joined.
struct SheetBox {
  const char* field;
  std::size_t offset;
  std::size_t width;
  bool required;
};

// TEVO (txtFi 0, 1, 2, 4, 5, 6, 7): name, TC number, booklet and the four
// answer halves of 60. Lumora (txtFields 0-5): name, group, student number,
// booklet and the two answer halves of 50.
const std::vector<SheetBox>& sheetBoxes(store::Mode mode);
// Indexes into sheetBoxes.
constexpr std::size_t kNameBox = 0;
std::size_t bookletBox(store::Mode mode);
constexpr std::size_t kStudentNumberBox = 2;  // Lumora only
std::size_t firstAnswerBox(store::Mode mode);

struct ReviewButtons {
  bool remove = false;      // Sil
  bool save = false;        // Kaydet
  bool search = true;       // Ara (both in the Lumora window)
  bool newSheet = true;     // Yeni Kayıt
  bool navigation = true;   // İlk Kayıt, Önceki, Sonraki, Son Kayıt
};

class SheetReview {
 public:
  // `recordset` gives the screen's recordset afresh at each use (the data
  // control may have been refreshed); nullptr counts as an empty table.
  SheetReview(store::Mode mode, store::ModalDialogs& dialogs, store::WorkingState& state,
              std::function<db::Table*()> recordset);

  store::Mode mode() const { return mode_; }
  std::vector<std::string>& boxes() { return boxes_; }
  const ReviewButtons& buttons() const { return buttons_; }
  bool newSheetMode() const { return newSheetMode_; }
  // The window keeps the name search's state only through these.
  bool nameSearchActive() const { return nameSearchActive_; }

  void clearSheetView();
  // Fills the boxes from the current row; with none, they keep what they
  // show. Replacing the boxes ends new-sheet mode.
  void showSheetRecord();

  void moveFirst();
  void movePrevious();
  void moveNext();
  void moveLast();
  void searchByName();
  void searchByNumber();  // Lumora
  void startNewSheet();   // Yeni Kayıt
  void clear();           // Temizle
  // Kaydet. False when nothing was stored (boxes incomplete, or the store
  // failed: then the message said so and boxes, mode and row are as before).
  bool save();
  // Sil: asks DeletePromptPrefix + "Bu kayıt silinecek" and clears the
  // prefix; true when the row was deleted.
  bool remove();

  // Tablo: the position handed to the grid view (-1 without a current row).
  long long currentPosition();
  // Back from the grid view or from the main window: the row at
  // GridRowPosition, or (Lumora) the last row when that names none.
  void moveToGridPosition(bool lastRowWhenInvalid);

  // Whether Sil stands beside the boxes, so that they show the current row.
  bool showsCurrentRow() const { return buttons_.remove; }

 private:
  db::Table* table() { return recordset_(); }
  bool isEmpty();
  void afterMove();
  void stepOrStop(bool forward);
  void searchFailed();

  store::Mode mode_;
  store::ModalDialogs& dialogs_;
  store::WorkingState& state_;
  std::function<db::Table*()> recordset_;
  std::vector<std::string> boxes_;
  ReviewButtons buttons_;
  bool newSheetMode_ = false;
  bool nameSearchActive_ = false;
  std::string searchText_;
  // ClearSheetView emptied the boxes and no row has filled them since.
  bool boxesCleared_ = true;
};

// Messages of the review screens.
inline constexpr const char* kNoRowsMessage = "Dosyada Kayıt Bulunmamaktadır";
inline constexpr const char* kNoRowsSearchMessage = "Dosyada kayıt bulunmamaktadır";
inline constexpr const char* kFirstRowMessage = "Dosyadaki İlk Kayıt";
inline constexpr const char* kLastRowMessage = "Dosyadaki Son Kayıt";
inline constexpr const char* kNotFoundMessage = "Aradığınız Kayıt Bulunamadı";
inline constexpr const char* kIncompleteMessage = "Eksik bilgi girişi yaptınız";
inline constexpr const char* kDeleteQuestion = "Bu kayıt silinecek";
inline constexpr const char* kSheetNotStoredMessage = "Kağıt kaydedilemedi.";
inline constexpr const char* kSheetNotDeletedMessage = "Kağıt silinemedi.";

}  // namespace sheets
