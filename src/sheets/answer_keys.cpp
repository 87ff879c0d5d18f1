/*
 * Moves one booklet's answer key between the database row of an exam and the text boxes. Loading
 * and saving both begin with findExamRow, because the reads and updates that follow act on the
 * table's current row. The layout decides the half width and whether a second section takes part.
 * A TEVO save writes the key row first and the copy second, as two separate updates, so the result
 * has to tell which of them failed.
 */
#include "sheets/answer_keys.h"

#include "sheets/key_strings.h"
#include "store/exam_rows.h"

namespace sheets {

namespace {

std::size_t halfWidth(KeyLayout layout) {
  return layout == KeyLayout::Tevo ? kTevoHalfWidth : kLumoraHalfWidth;
}

std::array<std::string, 2> storedHalves(db::Table& keys, const std::string& column,
                                        std::size_t width) {
  // A table without this column gives two empty boxes. Otherwise a 70-character string at width 50
  // gives characters 1 to 50 and 51 to 70.
  if (keys.fieldIndex(column) < 0) return {};
  return splitHalves(keys.get(column).text(), width);
}

}  // namespace

bool writeBookletColumns(db::Table& row, const BookletColumns& columns, const std::string& section1,
                         const std::string* section2) {
  if (!row.edit()) return false;
  bool assigned = row.set(columns.section1, db::Value(section1));
  // set() stands before assigned, so the second column is tried even when the first was refused,
  // and either refusal is kept.
  if (section2 != nullptr) assigned = row.set(columns.section2, db::Value(*section2)) && assigned;
  if (!assigned) {
    // The edit begun above must be ended before leaving, or the row would stay in edit mode with
    // half its values assigned.
    row.cancelUpdate();
    return false;
  }
  return row.update();
}

bool ensureKeyRow(db::Table& keys, const std::string& examNumber) {
  // The row is added only when the search fails, so calling this again for the same exam adds no
  // second one.
  return store::findExamRow(keys, examNumber) || store::addExamRow(keys, examNumber);
}

std::optional<KeyBoxes> loadBookletKey(db::Table& keys, const std::string& examNumber,
                                       std::string_view booklet, KeyLayout layout) {
  if (!store::findExamRow(keys, examNumber)) return std::nullopt;
  const auto columns = bookletColumns(booklet);
  if (!columns) return std::nullopt;
  KeyBoxes boxes;
  boxes.section1 = storedHalves(keys, columns->section1, halfWidth(layout));
  if (layout == KeyLayout::Tevo) {
    boxes.section2 = storedHalves(keys, columns->section2, kTevoHalfWidth);
  }
  return boxes;
}

KeySave saveBookletKey(db::Table& keys, db::Table* currentKeys, const std::string& examNumber,
                       std::string_view booklet, const KeyBoxes& boxes, KeyLayout layout) {
  if (!store::findExamRow(keys, examNumber)) return KeySave::NoRow;
  const auto columns = bookletColumns(booklet);
  if (!columns) return KeySave::Stored;  // the combo offers nothing else
  const std::size_t width = halfWidth(layout);
  // Each half is padded, so a TEVO box of 45 characters still puts the second box's first answer
  // at position 61.
  const std::string section1 = joinHalves(boxes.section1[0], boxes.section1[1], width);
  if (layout == KeyLayout::Lumora) {
    return writeBookletColumns(keys, *columns, section1, nullptr) ? KeySave::Stored
                                                                  : KeySave::KeyNotStored;
  }
  const std::string section2 = joinHalves(boxes.section2[0], boxes.section2[1], width);
  if (!writeBookletColumns(keys, *columns, section1, &section2)) return KeySave::KeyNotStored;
  // The report card's copy is a separate update of the one-row table.
  if (currentKeys == nullptr) return KeySave::CopyNotStored;
  if (!currentKeys->moveFirst()) {
    // A table found empty has both ends met; any other failure is a refusal.
    return currentKeys->bof() && currentKeys->eof() ? KeySave::Stored : KeySave::CopyNotStored;
  }
  return writeBookletColumns(*currentKeys, *columns, section1, &section2) ? KeySave::Stored
                                                                          : KeySave::CopyNotStored;
}

}  // namespace sheets
