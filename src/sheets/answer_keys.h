#pragma once
// The key editors' rules over cevap: one booklet of the current exam at a
// time, loaded into and stored from its boxes. TEVO keeps two sections of
// 60 + 60 characters per booklet (sozel_x, sayisal_x) and copies a saved
// booklet into gecicicevap for the report card; Lumora keeps one of 50 + 50
// (sozel_x). The key codes are not checked here: the scorer has its own
// message for a code it cannot use.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "db/table.h"
#include "sheets/key_strings.h"

namespace sheets {

enum class KeyLayout { Tevo, Lumora };

// The boxes of one booklet: TEVO boxes 0 and 2 (section 1), 1 and 3
// (section 2); Lumora boxes 10 and 11 in section1, section2 unused.
struct KeyBoxes {
  std::array<std::string, 2> section1;
  std::array<std::string, 2> section2;
};

// Finds the exam's row and adds one holding s_no alone when it is missing;
// false when that row could not be stored.
bool ensureKeyRow(db::Table& keys, const std::string& examNumber);

// The stored booklet as its boxes show it; a Null or empty column gives
// empty boxes. nullopt when the exam has no row or the booklet is not "A" to
// "E": the boxes then keep what they show.
std::optional<KeyBoxes> loadBookletKey(db::Table& keys, const std::string& examNumber,
                                       std::string_view booklet, KeyLayout layout);

// One update of the current row with a booklet's key strings (no
// `section2` for Lumora); false, the row as it was, when it was refused.
bool writeBookletColumns(db::Table& row, const BookletColumns& columns, const std::string& section1,
                         const std::string* section2);

enum class KeySave {
  Stored,
  NoRow,          // the exam's row is gone: nothing stored
  KeyNotStored,   // the cevap row refused the update: nothing stored
  CopyNotStored,  // cevap was stored, its gecicicevap copy was not
};

// Stores the boxes, each half padded, into the booklet's columns of the
// exam's row and, for TEVO, into the same columns of gecicicevap's first row
// (`currentKeys`; nothing when it has no row). Other booklets stay as they are.
KeySave saveBookletKey(db::Table& keys, db::Table* currentKeys, const std::string& examNumber,
                       std::string_view booklet, const KeyBoxes& boxes, KeyLayout layout);

// What the operator is told, with the engine's reason, when a key was not
// stored, or stored without its gecicicevap copy.
inline constexpr const char* kKeyNotStored = "Cevap anahtarı kaydedilemedi";
inline constexpr const char* kKeyCopyNotStored =
    "Cevap anahtarı kaydedildi, ancak karnelerin okuduğu kopyası (gecicicevap) yazılamadı";

}  // namespace sheets
