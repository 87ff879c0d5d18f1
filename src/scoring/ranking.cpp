#include "scoring/ranking.h"

#include <functional>
#include <optional>
#include <string>

#include "scoring/standard_score.h"

namespace scoring {

namespace {

// A group code as the in-group rank compares it. Codes that are numbers
// compare by value, so "001" and "1" are one group; when either of two codes
// is not a number (a blank code, letters) their texts, without surrounding
// blanks, are compared instead, so every distinct such code is a group of
// its own and never merges with a numbered one.
struct GroupCode {
  std::optional<double> number;
  std::string text;

  void read(const store::Value& value) {
    number = numberOf(value);
    text = value.text();
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
      text.clear();
    } else {
      text.erase(text.find_last_not_of(' ') + 1);
      text.erase(0, first);
    }
  }
  bool sameGroup(const GroupCode& other) const {
    if (number && other.number) return *number == *other.number;
    return text == other.text;
  }
};

}  // namespace

// Our index holds equal keys in the order the rows were added (rowid), and
// this walk goes backwards from the last entry: among equal keys the row
// added later gets the better rank.
bool rankFromHighest(store::Table& table, std::string_view index, int rankField,
                     RowProgress& progress, const RowWrite& alsoWrite) {
  if (!table.setIndex(index)) return true;
  double rank = 1;
  for (table.moveLast(); !table.bof(); table.movePrevious()) {
    if (!progress.next()) return false;
    table.edit();
    table.set(rankField, store::Value(rank));
    if (alsoWrite) alsoWrite(table);
    table.update();
    rank += 1;
  }
  return true;
}

// Forwards along GrupSos: within a group the rows come in der_sos order, so
// the best of each group gets 1.
bool rankWithinGroups(store::Table& table, int groupField, int rankField, RowProgress& progress) {
  if (!table.setIndex("GrupSos")) return true;
  GroupCode current, code;
  current.read(table.get(groupField));
  double rank = 1;
  for (; !table.eof(); table.moveNext()) {
    if (!progress.next()) return false;
    code.read(table.get(groupField));
    if (!code.sameGroup(current)) {
      rank = 1;
      std::swap(current, code);
    }
    table.edit();
    table.set(rankField, store::Value(rank));
    table.update();
    rank += 1;
  }
  return true;
}

bool computeStandardScoresAndRanks(store::Database& db, store::Table& results,
                                   double topWeightedScore, int transferCount,
                                   store::OperatorConsole& console) {
  const int weighted = results.fieldIndex("E_ASP");
  const int standard = results.fieldIndex("E_TVPUAN");
  // The sums do not depend on the order of the rows, so they are taken in
  // stored order, the cheapest walk, whatever index `results` has.
  const auto stored = db.openTable(results.name());
  if (!stored) return true;

  console.hideProgress();
  console.setStatus("Hesaplama yapılıyor...");
  RunningStats stats;
  {
    RowProgress progress(console, transferCount);
    for (stored->moveFirst(); !stored->eof(); stored->moveNext()) {
      if (!progress.next()) return false;
      stats.add(stored->get(weighted).number());
    }
  }
  const double mean = stats.mean();
  const double deviation = stats.deviation();
  RowWrite writeScore = [&](store::Table& row) {
    const double x = row.get(weighted).number();
    row.set(standard, store::Value(standardScore(x, mean, deviation, topWeightedScore)));
  };

  console.hideProgress();
  console.setStatus("Sıralama yapılıyor...");
  // Six shares per sheet for four walks: the display stops near two thirds,
  // as it always has.
  RowProgress progress(console, 6.0 * transferCount);
  const struct {
    const char* index;
    const char* rank;
  } passes[] = {{"E_GYPUAN", "der_GYE"},
                {"E_GKPUAN", "der_GKU"},
                {"E_EBPUAN", "der_EBI"},
                {"E_TVPUAN", "der_TEV"}};
  // A score depends on its own row alone, so it is written by the first
  // rank walk, which edits every row anyway, and only the last walk reads
  // the scores. A table without that index gets them in a walk of their own.
  if (!results.setIndex(passes[0].index)) {
    for (stored->moveFirst(); !stored->eof(); stored->moveNext()) {
      if (!progress.next()) return false;
      stored->edit();
      writeScore(*stored);
      stored->update();
    }
    writeScore = nullptr;
  }
  for (const auto& pass : passes) {
    if (!rankFromHighest(results, pass.index, results.fieldIndex(pass.rank), progress,
                         writeScore)) {
      return false;
    }
    writeScore = nullptr;
  }
  console.setStatus("Değerlendirme işlemi tamamlandı. ");
  return true;
}

bool rankCourseResults(store::Table& results, int transferCount,
                       store::OperatorConsole& console) {
  console.hideProgress();
  console.setStatus("Sıralama yapılıyor...");
  RowProgress progress(console, 2.0 * transferCount);
  if (!rankFromHighest(results, "E_SOSPUAN", results.fieldIndex("der_sos"), progress)) {
    return false;
  }
  if (!rankWithinGroups(results, results.fieldIndex("E_Grno"), results.fieldIndex("gder_sos"),
                        progress)) {
    return false;
  }
  return true;
}

}  // namespace scoring
