#pragma once
// The shipped databases open as the main window holds them, an evaluated
// exam of either mode whose results rows a test writes directly, a scripted
// operator, and the frequency rows read back in the order of their index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/analysis_context.h"
#include "reports/group_key_list.h"
#include "scoring/evaluation_fixture.h"
#include "store/result_tables.h"

namespace reports_testing {

using db::Value;
using Texts = std::vector<std::string>;

inline std::string rep(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

class AnalysisTest : public scoring_testing::EvaluationTest {
 protected:
  // Lumora exam 3, course "FİZİK" of `questions` questions, keys "ABCD...",
  // "BCDE...", ... for booklets A to E, evaluated.
  void lumoraExam(const std::string& questions = "4") {
    state.activeMode = store::Mode::Lumora;
    state.courseExamNumber = "3";
    state.courseName = "FİZİK";
    state.courseQuestionCount = questions;
    for (int b = 0; b < 5; ++b) state.courseAnswerKeys[b] = keyText(b, 100);
    ASSERT_TRUE(store::createCourseResultTable(*open.course.db, "arv3"));
  }
  void addLumora(const Value& group, const Value& booklet, const Value& answers) {
    auto t = open.course.db->openTable("arv3");
    add(*t, {{"s_no", "3"}, {"E_Grno", group}, {"E_KT", booklet}, {"E_CEVSOS", answers}});
  }

  // TEVO exam 12, evaluated; with E_KitFen unless the table predates it
  // (tables made before the field came into the layout lack it).
  void tevoExam(bool withSecondBooklet = true) {
    state.activeMode = store::Mode::Tevo;
    state.mainExamNumber = "12";
    for (int b = 0; b < 5; ++b) {
      state.mainAnswerKeys[2 * b] = keyText(b, 120);
      state.mainAnswerKeys[2 * b + 1] = keyText(b + 1, 120);
    }
    ASSERT_TRUE(store::createMainResultTable(*open.main.db, "arv12"));
    if (!withSecondBooklet) {
      ASSERT_TRUE(open.main.db->deleteField("arv12", "E_KitFen"));
    }
  }
  void addTevo(const Value& number, const Value& booklet, const Value& section1,
               const Value& section2, const Value& secondBooklet = Value()) {
    auto t = open.main.db->openTable("arv12");
    scoring_testing::Fields fields{{"s_no", "12"},
                                   {"E_Grno", number},
                                   {"E_Kit", booklet},
                                   {"E_CEVSOS", section1},
                                   {"E_CEVFEN", section2}};
    if (t->fieldIndex("E_KitFen") >= 0) fields.push_back({"E_KitFen", secondBooklet});
    add(*t, fields);
  }

  // "ABCDE" repeated from letter `first` on, `width` characters.
  static std::string keyText(int first, int width) {
    std::string key;
    for (int i = 0; i < width; ++i) key += static_cast<char>('A' + (first + i) % 5);
    return key;
  }

  db::Database& db() {
    return state.activeMode == store::Mode::Tevo ? *open.main.db : *open.course.db;
  }

  // The rows of Frekans or Frekans1 of the active mode in index order (or
  // in stored order), one text each: "Kitap/grup/section/question dogru=X"
  // and every counter that has a value with its percentage, "a=2:100". No
  // grup part for Frekans.
  Texts rows(const std::string& table, bool inStoredOrder = false) {
    Texts out;
    auto t = db().openTable(table);
    if (!t || (!inStoredOrder && !t->setIndex("Kitap"))) return {"<no table>"};
    const bool grouped = t->fieldIndex("grup") >= 0;
    const char* counters[] = {"a", "b", "c", "d", "e", "bos", "gecersiz"};
    const char* percents[] = {"yuzdeA", "yuzdeB",   "yuzdeC", "yuzdeD",
                              "yuzdeE", "yuzdeBos", "yuzdeG"};
    for (t->moveFirst(); !t->eof(); t->moveNext()) {
      std::string row = t->get("Kitap").text() + "/";
      if (grouped) row += t->get("grup").text() + "/";
      row += t->get("sozelsayisal").text() + "/" + t->get("soruno").text() +
             " dogru=" + t->get("dogru").text();
      for (int c = 0; c < 7; ++c) {
        const Value n = t->get(counters[c]);
        const Value p = t->get(percents[c]);
        if (n.isNull() && p.isNull()) continue;
        row += std::string(" ") + counters[c] + "=" + (n.isNull() ? "<null>" : n.text()) + ":" +
               (p.isNull() ? "<null>" : p.text());
      }
      out.push_back(row);
    }
    return out;
  }
  Texts overall() { return rows("Frekans"); }
  Texts perGroup() { return rows("Frekans1"); }

  // Rows of a frequency table whose text starts with `prefix`.
  static Texts starting(const Texts& all, const std::string& prefix) {
    Texts out;
    for (const std::string& r : all) {
      if (r.rfind(prefix, 0) == 0) out.push_back(r);
    }
    return out;
  }

  Texts keyTexts() const {
    Texts out;
    for (std::size_t k = 0; k < keys.size(); ++k) out.push_back(keys.text(k));
    return out;
  }

  std::vector<std::string> menuCalls;
  reports::GroupKeyList keys;
  reports::AnalysisContext actx{open, state, console, [this] { menuCalls.push_back("lock"); },
                                [this] { menuCalls.push_back("unlock"); }};
};

// On the Lumora exam from the start.
class LumoraAnalysisTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    lumoraExam();
  }
};

}  // namespace reports_testing
