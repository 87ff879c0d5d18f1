#include "reports/item_frequencies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "reports/write_failure.h"
#include "scoring/evaluation_steps.h"
#include "store/fault_wording.h"
#include "store/result_tables.h"
#include "text/leading_number.h"
#include "text/utf8.h"

namespace reports {

namespace {

// soruno is a 16-bit whole number.
constexpr double kLargestQuestionNumber = 32767;

// The counters of one frequency row, in the order of their columns.
constexpr int kCounters = 7;
constexpr const char* kCounterFields[kCounters] = {"a", "b", "c", "d", "e", "bos", "gecersiz"};
constexpr const char* kPercentFields[kCounters] = {"yuzdeA", "yuzdeB",   "yuzdeC", "yuzdeD",
                                                   "yuzdeE", "yuzdeBos", "yuzdeG"};

// The counter an answer character counts in, after upper-casing; -1 for none.
int counterOf(char32_t answer) {
  if (answer >= U'a' && answer <= U'e') return static_cast<int>(answer - U'a');
  if (answer >= U'A' && answer <= U'E') return static_cast<int>(answer - U'A');
  if (answer == U' ') return 5;
  if (answer == U'*') return 6;
  return -1;
}

// 0..4 for a booklet that is exactly "A".."E", the booklets with a key.
std::optional<int> keyedBooklet(const std::string& booklet) {
  if (booklet.size() == 1 && booklet[0] >= 'A' && booklet[0] <= 'E') return booklet[0] - 'A';
  return std::nullopt;
}

// The keys met first are counted as the rows go by. The rows of every later
// key are only noted, and counted from the results table again when that
// key's rows are written, so that memory stays flat however many keys a run
// meets (two per candidate in the TEVO mode, where a group is a candidate).
constexpr std::size_t kCountedKeys = 256;

struct Section {
  std::string label;  // sozelsayisal
  int answers = -1;   // field of the results row
  int booklet = -1;
};

// One section of one group and booklet. A counter of 0 has no value: a
// counter that counted anything holds at least 1.
struct SectionCounts {
  long long rows = 0;    // results rows whose section carries the booklet: the divisor
  bool written = false;  // whether frequency rows are written for it
  // Per question, as far as the answers counted reached; questions past the
  // end carry no counts.
  std::vector<std::array<std::uint32_t, kCounters>> cells;
};

// A results row of a key past the counted ones, for one of its sections.
struct NotedRow {
  std::uint32_t key;
  std::uint32_t section;
  long long row;  // the engine's row number
};

class FrequencyRun {
 public:
  FrequencyRun(AnalysisContext& ctx, store::Mode mode, bool grouped, GroupKeyList& keys)
      : ctx_(ctx), mode_(mode), grouped_(grouped), keys_(keys) {}

  void run() {
    store::WorkingState& state = ctx_.state;
    state.analysisSucceeded = true;
    const std::string exam = state.examNumber(mode_);
    if (exam.empty()) {
      ctx_.console.message("Sınav no girilmedi");
      state.analysisSucceeded = false;
      return;
    }
    store::ModeTables& tables = ctx_.open.mode(mode_ == store::Mode::Tevo);
    db::Table* frequency = (grouped_ ? tables.groupFrequency : tables.frequency).get();
    if (!tables.db || frequency == nullptr) {
      state.analysisSucceeded = false;
      return;
    }
    db::Database& db = *tables.db;
    db::Database::Transaction unit(db);
    if (frequency->recordCount() > 0 && !frequency->removeAll()) {
      fail(unit, frequency->name(), engineFailureReason(db));
      return;
    }
    frequency->setIndex("Kitap");

    auto results = db.openTable(store::resultTableName(exam));
    if (!results) {
      // The emptied table is what the operator finds afterwards.
      if (!unit.commit()) {
        fail(unit, frequency->name(), engineFailureReason(db));
        return;
      }
      ctx_.console.message("Bu sınav değerlendirilmemiş");
      state.analysisSucceeded = false;
      return;
    }
    ctx_.open.results = std::move(results);
    if (!count(*ctx_.open.results)) {
      // The program is ending; the previous analysis stays as it was.
      unit.rollback();
      state.analysisSucceeded = false;
      return;
    }
    if (!grouped_) ctx_.console.setStatus("Yüzdeler hesaplanıyor...");
    std::string reason;
    if (!write(*frequency, *ctx_.open.results, reason) || !unit.commit()) {
      if (reason.empty()) reason = engineFailureReason(db);
      fail(unit, frequency->name(), reason);
      return;
    }
    ctx_.console.hideProgress();
  }

 private:
  void fail(db::Database::Transaction& unit, const std::string& table, const std::string& reason) {
    unit.rollback();
    ctx_.console.message(store::failureMessage(table + " tablosuna yazılamadı", reason));
    ctx_.state.analysisSucceeded = false;
  }

  void prepare(db::Table& results) {
    const store::WorkingState& state = ctx_.state;
    if (mode_ == store::Mode::Tevo) {
      questions_ = kTevoQuestionsPerSection;
      const int first = results.fieldIndex("E_Kit");
      const int second = results.fieldIndex("E_KitFen");
      sections_ = {
          Section{"Sözel", results.fieldIndex("E_CEVSOS"), first},
          Section{"Sayısal", results.fieldIndex("E_CEVFEN"), second >= 0 ? second : first}};
      for (int b = 0; b < 5; ++b) {
        for (int s = 0; s < 2; ++s) keyTexts_[b][s] = text::toU32(state.mainAnswerKeys[2 * b + s]);
      }
    } else {
      const double n = std::floor(text::leadingNumber(state.courseQuestionCount));
      // One question past what soruno holds is enough for the write to fail
      // and say so.
      questions_ = n < 1 ? 0 : static_cast<int>(std::min(n, kLargestQuestionNumber + 1));
      sections_ = {
          Section{state.courseName, results.fieldIndex("E_CEVSOS"), results.fieldIndex("E_KT")}};
      for (int b = 0; b < 5; ++b) keyTexts_[b][0] = text::toU32(state.courseAnswerKeys[b]);
    }
    group_ = grouped_ ? results.fieldIndex("E_Grno") : -1;
  }

  // The counting pass: every results row once, in stored order. False when
  // the operator asked to end the program.
  bool count(db::Table& results) {
    prepare(results);
    const long long rows = results.recordCount();
    if (rows == 0) return true;
    scoring::RowProgress progress(ctx_.console, static_cast<double>(rows));
    std::string group;
    for (results.moveFirst(); !results.eof(); results.moveNext()) {
      if (!progress.next()) return false;
      // A row without a group counts under the empty group, apart from
      // every group that has a code.
      if (group_ >= 0) group = results.get(group_).text();
      for (std::size_t s = 0; s < sections_.size(); ++s) countSection(results, group, s);
    }
    return true;
  }

  void countSection(db::Table& results, const std::string& group, std::size_t s) {
    const db::Value booklet = results.get(sections_[s].booklet);
    const std::string* letter = booklet.textIf();
    if (letter == nullptr) return;
    const std::size_t key = keys_.place(group, *letter);
    // A key of a single blank gets no rows, so nothing of it is needed.
    if (key >= kCountedKeys) {
      if (*letter != " ") {
        noted_.push_back(
            {static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(s), results.rowId()});
      }
      return;
    }
    if (key >= counts_.size()) counts_.resize(key + 1);
    SectionCounts& counts = counts_[key][s];
    ++counts.rows;
    if (*letter == " ") return;
    tally(results.get(sections_[s].answers), counts);
  }

  // One row's answers to a section, into the counts of its key.
  void tally(const db::Value& answers, SectionCounts& counts) {
    counts.written = true;
    scoring::answersOf(answers, answers_);
    const std::size_t reach = std::min(answers_.size(), static_cast<std::size_t>(questions_));
    if (counts.cells.size() < reach) counts.cells.resize(reach);
    for (std::size_t q = 0; q < reach; ++q) {
      const int c = counterOf(answers_[q]);
      if (c >= 0) ++counts.cells[q][static_cast<std::size_t>(c)];
    }
  }

  // The counts of a noted key's section, from its rows, which begin at
  // `next` among the noted rows; `next` moves past them. False when the
  // engine could not read a row.
  bool recount(db::Table& results, std::size_t key, std::size_t s, std::size_t& next) {
    recounted_.rows = 0;
    recounted_.written = false;
    recounted_.cells.clear();
    db::Value answers;
    for (; next < noted_.size() && noted_[next].key == key && noted_[next].section == s; ++next) {
      if (!results.readField(noted_[next].row, sections_[s].answers, answers)) return false;
      ++recounted_.rows;
      tally(answers, recounted_);
    }
    return true;
  }

  // The percentage pass, which also stores the counts: one row per
  // booklet, group, section and question, added in the order of the index
  // Kitap. False with `reason` set when a value does not fit its field, or
  // with `reason` empty when the engine refused.
  bool write(db::Table& frequency, db::Table& results, std::string& reason) {
    const Fields f(frequency, grouped_);
    std::vector<std::size_t> order(keys_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
      if (keys_.booklet(x) != keys_.booklet(y)) return keys_.booklet(x) < keys_.booklet(y);
      return keys_.group(x) < keys_.group(y);
    });
    std::vector<std::size_t> sectionOrder(sections_.size());
    std::iota(sectionOrder.begin(), sectionOrder.end(), std::size_t{0});
    std::sort(sectionOrder.begin(), sectionOrder.end(), [&](std::size_t x, std::size_t y) {
      return sections_[x].label < sections_[y].label;
    });
    // The noted rows in the order their keys and sections are written.
    std::vector<std::size_t> keyPlace(keys_.size());
    for (std::size_t i = 0; i < order.size(); ++i) keyPlace[order[i]] = i;
    std::vector<std::size_t> sectionPlace(sections_.size());
    for (std::size_t i = 0; i < sectionOrder.size(); ++i) sectionPlace[sectionOrder[i]] = i;
    std::sort(noted_.begin(), noted_.end(), [&](const NotedRow& x, const NotedRow& y) {
      if (x.key != y.key) return keyPlace[x.key] < keyPlace[y.key];
      if (x.section != y.section) return sectionPlace[x.section] < sectionPlace[y.section];
      return x.row < y.row;
    });
    std::size_t next = 0;

    auto set = [&](int field, const char* name, db::Value value) {
      if (frequency.set(field, value)) return true;
      reason = field < 0 ? std::string(name) + " alanı bulunamadı"
                         : valueFailureReason(value.text(), name);
      return false;
    };
    std::string keyCharacter;
    const std::u32string noKey;
    const SectionCounts none;  // of a key listed before this run, not met in it
    for (const std::size_t key : order) {
      const std::string& booklet = keys_.booklet(key);
      const std::optional<int> keyed = keyedBooklet(booklet);
      for (const std::size_t s : sectionOrder) {
        if (key >= kCountedKeys && !recount(results, key, s, next)) return false;
        const SectionCounts& counts = key >= kCountedKeys    ? recounted_
                                      : key < counts_.size() ? counts_[key][s]
                                                             : none;
        if (!counts.written) continue;
        const std::u32string& keyText = keyed ? keyTexts_[*keyed][s] : noKey;
        const double divisor = static_cast<double>(counts.rows);
        for (int q = 1; q <= questions_; ++q) {
          const auto at = static_cast<std::size_t>(q - 1);
          keyCharacter.clear();
          text::appendUtf8(keyCharacter, at < keyText.size() ? keyText[at] : U' ');
          if (!frequency.addNew()) return false;
          if (!set(f.booklet, "Kitap", db::Value(booklet))) return false;
          if (grouped_ && !set(f.group, "grup", db::Value(keys_.group(key)))) return false;
          if (!set(f.section, "sozelsayisal", db::Value(sections_[s].label))) return false;
          if (!set(f.question, "soruno", db::Value(q))) return false;
          if (!set(f.key, "dogru", db::Value(keyCharacter))) return false;
          for (int c = 0; c < kCounters; ++c) {
            const std::uint32_t n = at < counts.cells.size() ? counts.cells[at][c] : 0;
            if (!set(f.counters[c], kCounterFields[c],
                     n == 0 ? db::Value() : db::Value(static_cast<long long>(n)))) {
              return false;
            }
            // In the order the percentage is defined: the share, times 100.
            if (!set(f.percents[c], kPercentFields[c],
                     n == 0 ? db::Value() : db::Value(static_cast<double>(n) / divisor * 100))) {
              return false;
            }
          }
          if (!frequency.update()) return false;
        }
      }
    }
    return true;
  }

  struct Fields {
    Fields(const db::Table& t, bool grouped)
        : booklet(t.fieldIndex("Kitap")),
          group(grouped ? t.fieldIndex("grup") : -1),
          section(t.fieldIndex("sozelsayisal")),
          question(t.fieldIndex("soruno")),
          key(t.fieldIndex("dogru")) {
      for (int c = 0; c < kCounters; ++c) {
        counters[c] = t.fieldIndex(kCounterFields[c]);
        percents[c] = t.fieldIndex(kPercentFields[c]);
      }
    }
    int booklet, group, section, question, key;
    int counters[kCounters];
    int percents[kCounters];
  };

  AnalysisContext& ctx_;
  store::Mode mode_;
  bool grouped_;
  GroupKeyList& keys_;
  int questions_ = 0;
  int group_ = -1;
  std::vector<Section> sections_;
  std::array<std::array<std::u32string, 2>, 5> keyTexts_;
  // Per counted key position, grown with the keys; per section.
  std::vector<std::array<SectionCounts, 2>> counts_;
  std::vector<NotedRow> noted_;
  SectionCounts recounted_;  // of the noted key being written
  std::u32string answers_;   // reused from row to row
};

}  // namespace

namespace {

void analyse(AnalysisContext& ctx, store::Mode mode, bool grouped, GroupKeyList& keys) {
  FrequencyRun(ctx, mode, grouped, keys).run();
  // Reading the results filled the page cache, and the database stays open
  // for as long as the program runs.
  if (db::Database* db = ctx.open.mode(mode == store::Mode::Tevo).db.get()) db->releaseMemory();
}

}  // namespace

void buildItemFrequencies(AnalysisContext& ctx) {
  GroupKeyList booklets;
  analyse(ctx, store::Mode::Tevo, false, booklets);
}

void buildCourseItemFrequencies(AnalysisContext& ctx) {
  GroupKeyList booklets;
  analyse(ctx, store::Mode::Lumora, false, booklets);
}

void buildGroupItemFrequencies(AnalysisContext& ctx, GroupKeyList& keys) {
  analyse(ctx, store::Mode::Tevo, true, keys);
}

void buildCourseGroupItemFrequencies(AnalysisContext& ctx, GroupKeyList& keys) {
  analyse(ctx, store::Mode::Lumora, true, keys);
}

}  // namespace reports
