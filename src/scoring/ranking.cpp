#include "scoring/ranking.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scoring/row_numbers.h"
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

  void read(const db::Value& value) {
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

// Sizes `numbers` for the rows of the table `stored` walks in stored order.
template <class T>
void prepareFor(db::Table& stored, PerRow<T>& numbers) {
  stored.moveLast();
  numbers.prepare(stored.hasCurrentRow() ? stored.rowId() : 0, stored.recordCount());
}

// Numbers the rows 1, 2, 3 ... from the last entry of `index` backwards, so
// the highest key gets 1 and every row a number of its own. Our index holds
// equal keys in the order the rows were added (rowid), and this walk goes
// backwards: among equal keys the row added later gets the better rank.
// `found` tells whether the table has the index; without it nothing is
// numbered.
bool numberFromHighest(db::Table& walk, std::string_view index, RowNumbers& numbers,
                       RowProgress& progress, bool& found) {
  found = walk.setIndex(index);
  if (!found) return true;
  std::int32_t rank = 1;
  for (walk.moveLast(); !walk.bof(); walk.movePrevious()) {
    if (!progress.next()) return false;
    numbers.set(walk.rowId(), rank++);
  }
  return true;
}

// Edits every row once, in stored order, with what `write` sets; `write`
// returns false when a value was refused.
template <class Write>
Step writeInStoredOrder(db::Table& stored, RowProgress& progress, Write&& write) {
  for (stored.moveFirst(); !stored.eof(); stored.moveNext()) {
    if (!progress.next()) return Step::Stopped;
    if (!stored.edit() || !write(stored, stored.rowId()) || !stored.update()) {
      return Step::NotStored;
    }
  }
  return Step::Done;
}

// The ranks a walk from the last entry of an index over `score` of each
// row backwards would give (see numberFromHighest), by stored position:
// the index holds the stored values in ascending order, equal ones in the
// order the rows were added, and a stored position follows that order.
// `weighted` is given up to keep the memory of a large table low.
template <class Score>
std::vector<std::int32_t> ranksFromHighest(std::vector<double> weighted, const Score& score) {
  const std::size_t n = weighted.size();
  std::vector<float> scores(n);
  for (std::size_t p = 0; p < n; ++p) scores[p] = static_cast<float>(score(weighted[p]));
  std::vector<double>().swap(weighted);
  std::vector<std::int32_t> order(n);
  for (std::size_t p = 0; p < n; ++p) order[p] = static_cast<std::int32_t>(p);
  std::sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
    return scores[a] < scores[b] || (scores[a] == scores[b] && a < b);
  });
  std::vector<std::int32_t> ranks(n);
  for (std::size_t i = 0; i < n; ++i) ranks[order[i]] = static_cast<std::int32_t>(n - i);
  return ranks;
}

db::Value rankValue(std::int32_t rank) { return db::Value(static_cast<double>(rank)); }

}  // namespace

Step computeStandardScoresAndRanks(db::Database& db, db::Table& results, double topWeightedScore,
                                   int transferCount, store::OperatorConsole& console) {
  db::IndexesSetAside indexes(db, results.name());
  return computeStandardScoresAndRanks(db, results, indexes, topWeightedScore, transferCount,
                                       console);
}

Step computeStandardScoresAndRanks(db::Database& db, db::Table& results,
                                   db::IndexesSetAside& indexes, double topWeightedScore,
                                   int transferCount, store::OperatorConsole& console) {
  // Written by the walks in stored order below.
  if (!indexes.setAside({"E_TVPUAN", "der_GYE", "der_GKU", "der_EBI", "der_TEV"})) {
    return Step::NotStored;
  }
  const int weighted = results.fieldIndex("E_ASP");
  const int standard = results.fieldIndex("E_TVPUAN");
  // The sums and the scores do not depend on the order of the rows, so they
  // go in stored order, the cheapest walk, whatever index `results` has.
  // Only another program can have taken the table away (deleting the
  // exam while a message of the run waited); the fault is in the connection.
  const auto stored = db.openTable(results.name());
  if (!stored) return Step::NotStored;

  console.hideProgress();
  console.setStatus("Hesaplama yapılıyor...");
  RunningStats stats;
  // The weighted scores in stored order, so that the standard scores and
  // their ranks are known before the one walk that writes them.
  std::vector<double> weightedScores;
  {
    RowProgress progress(console, transferCount);
    for (stored->moveFirst(); !stored->eof(); stored->moveNext()) {
      if (!progress.next()) return Step::Stopped;
      weightedScores.push_back(stored->get(weighted).number());
      stats.add(weightedScores.back());
    }
  }
  const double mean = stats.mean();
  const double deviation = stats.deviation();
  const bool totalRanked = indexes.has("E_TVPUAN");
  const std::vector<std::int32_t> totalRanks =
      totalRanked ? ranksFromHighest(std::move(weightedScores),
                                     [&](double x) {
                                       return db::Value::single(standardScore(x, mean, deviation,
                                                                              topWeightedScore))
                                           .number();
                                     })
                  : std::vector<std::int32_t>();
  std::vector<double>().swap(weightedScores);

  console.hideProgress();
  console.setStatus("Sıralama yapılıyor...");
  // Four shares per sheet: three index walks and the writing walk.
  RowProgress progress(console, 4.0 * transferCount);
  const struct {
    const char* index;
    const char* rank;
  } sections[] = {{"E_GYPUAN", "der_GYE"}, {"E_GKPUAN", "der_GKU"}, {"E_EBPUAN", "der_EBI"}};
  RowNumbers ranks[3];
  bool found[3] = {};
  int rankFields[3];
  if (!indexes.build({"E_GYPUAN", "E_GKPUAN", "E_EBPUAN"})) return Step::NotStored;
  for (int k = 0; k < 3; ++k) {
    prepareFor(*stored, ranks[k]);
    rankFields[k] = results.fieldIndex(sections[k].rank);
    if (!numberFromHighest(results, sections[k].index, ranks[k], progress, found[k])) {
      return Step::Stopped;
    }
  }
  // The standard score and the four ranks go in one walk.
  const int totalRank = results.fieldIndex("der_TEV");
  std::size_t position = 0;
  const Step scored = writeInStoredOrder(*stored, progress, [&](db::Table& row, long long id) {
    const double x = row.get(weighted).number();
    bool ok = row.set(standard, db::Value(standardScore(x, mean, deviation, topWeightedScore)));
    for (int k = 0; k < 3; ++k) {
      if (found[k]) ok = row.set(rankFields[k], rankValue(ranks[k].get(id))) && ok;
    }
    if (totalRanked && position < totalRanks.size()) {
      ok = row.set(totalRank, rankValue(totalRanks[position])) && ok;
    }
    ++position;
    return ok;
  });
  if (scored != Step::Done) return scored;
  if (!indexes.restore()) return Step::NotStored;
  // Where the walk along E_TVPUAN that gave der_TEV would have left it.
  if (results.setIndex("E_TVPUAN") && results.hasCurrentRow()) results.movePrevious();
  console.setStatus("Değerlendirme işlemi tamamlandı. ");
  return Step::Done;
}

Step rankCourseResults(db::Database& db, db::Table& results, int transferCount,
                       store::OperatorConsole& console) {
  db::IndexesSetAside indexes(db, results.name());
  return rankCourseResults(db, results, indexes, transferCount, console);
}

Step rankCourseResults(db::Database& db, db::Table& results, db::IndexesSetAside& indexes,
                       int transferCount, store::OperatorConsole& console) {
  const auto stored = db.openTable(results.name());
  if (!stored) return Step::NotStored;
  console.hideProgress();
  console.setStatus("Sıralama yapılıyor...");
  RowProgress progress(console, 3.0 * transferCount);

  // GrupSos orders by group code, then der_sos. Walked after der_sos is
  // written, it meets the codes in the same sequence as now, each distinct
  // code as one run, and within a run the rows in overall rank order; a
  // group is a row of runs whose codes compare as one group, numbered on
  // across its runs. So each run's first number within its group is known
  // from this walk, and each row's number from the overall walk below.
  RowNumbers runOf;
  prepareFor(*stored, runOf);
  std::vector<std::int32_t> runStart;  // a run's first in-group rank, less one
  std::vector<std::int32_t> runRows;
  const int groupField = results.fieldIndex("E_Grno");
  if (!indexes.build({"GrupSos"})) return Step::NotStored;
  const bool grouped = results.setIndex("GrupSos");
  if (grouped) {
    GroupCode current, code;
    db::Value previous;
    for (results.moveFirst(); !results.eof(); results.moveNext()) {
      if (!progress.next()) return Step::Stopped;
      const db::Value value = results.get(groupField);
      if (runStart.empty() || !(value == previous)) {
        code.read(value);
        if (runStart.empty() || !code.sameGroup(current)) {
          current = code;
          runStart.push_back(0);
        } else {
          runStart.push_back(runStart.back() + runRows.back());
        }
        runRows.push_back(0);
        previous = value;
      }
      ++runRows.back();
      runOf.set(results.rowId(), static_cast<std::int32_t>(runStart.size()));
    }
  }

  RowNumbers overall, inGroup;
  prepareFor(*stored, overall);
  prepareFor(*stored, inGroup);
  std::vector<std::int32_t> taken(runStart.size(), 0);
  auto giveInGroupRank = [&](long long id) {
    const std::int32_t run = runOf.get(id);
    if (run > 0) inGroup.set(id, runStart[run - 1] + ++taken[run - 1]);
  };
  // Written by the walk in stored order below.
  if (!indexes.setAside({"der_sos", "GrupSos"}) || !indexes.build({"E_SOSPUAN"})) {
    return Step::NotStored;
  }
  // Our index holds equal keys in the order the rows were added (rowid),
  // and this walk goes backwards: among equal scores the row added later
  // gets the better rank.
  const bool ranked = results.setIndex("E_SOSPUAN");
  if (ranked) {
    std::int32_t rank = 1;
    for (results.moveLast(); !results.bof(); results.movePrevious()) {
      if (!progress.next()) return Step::Stopped;
      overall.set(results.rowId(), rank++);
      giveInGroupRank(results.rowId());
    }
  } else {
    // Without overall ranks GrupSos holds each run's rows in stored order.
    for (stored->moveFirst(); !stored->eof(); stored->moveNext()) giveInGroupRank(stored->rowId());
  }

  const int overallField = results.fieldIndex("der_sos");
  const int inGroupField = results.fieldIndex("gder_sos");
  const Step written = writeInStoredOrder(*stored, progress, [&](db::Table& row, long long id) {
    bool ok = true;
    if (ranked) ok = row.set(overallField, rankValue(overall.get(id)));
    if (grouped) ok = row.set(inGroupField, rankValue(inGroup.get(id))) && ok;
    return ok;
  });
  if (written != Step::Done) return written;
  if (!indexes.restore()) return Step::NotStored;
  if (grouped) results.setIndex("GrupSos");
  return Step::Done;
}

}  // namespace scoring
