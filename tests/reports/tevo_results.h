#pragma once
// A program folder with sinav.mdb holding an evaluated TEVO exam 7, the
// working state of its choice, and the five TEVO previews opened on it the
// way the windows open them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "db/database.h"
#include "db/table.h"
#include "reports/preview_opening.h"
#include "reports/tevo_previews.h"
#include "store/result_tables.h"
#include "store/working_state.h"
#include "support/temp_folder.h"

namespace reports_testing {

using Fields = std::vector<std::pair<std::string, db::Value>>;

class TevoResults : public ::testing::Test {
 protected:
  testing_support::TempFolder folder;
  store::WorkingState state;
  std::unique_ptr<db::Database> db;

  void SetUp() override {
    folder.shipDatabase("sinav");
    db = testing_support::openOrFail(folder / "sinav.mdb");
    ASSERT_TRUE(store::createMainResultTable(*db, "arv7"));
    state.mainExamNumber = "7";
    state.mainExamDate = "12.04.2009";
    state.mainInstitutionName = "ÖRNEK DERSHANESİ";
    state.listSortIndex = "der_TEV";
    state.listSortCaption = "TEVO Puanı";
  }

  // One results row; the fields not given stay Null, as after stage 1.
  void addCandidate(const Fields& fields) {
    auto t = db->openTable("arv7");
    ASSERT_TRUE(t && t->addNew());
    for (const auto& [name, value] : fields) ASSERT_TRUE(t->set(name, value)) << name;
    ASSERT_TRUE(t->update()) << t->lastError();
  }

  // The one row of gecicicevap with booklet A's and B's keys.
  void setCurrentKeys(const std::string& sozelA, const std::string& sayisalA,
                      const std::string& sozelB = {}, const std::string& sayisalB = {}) {
    auto t = db->openTable("gecicicevap");
    ASSERT_TRUE(t && t->moveFirst() && t->edit());
    ASSERT_TRUE(t->set("sozel_a", sozelA) && t->set("sayisal_a", sayisalA));
    ASSERT_TRUE(t->set("sozel_b", sozelB) && t->set("sayisal_b", sayisalB));
    ASSERT_TRUE(t->update()) << t->lastError();
  }

  static reports::PreviewWindowRow row(const std::string& window) {
    for (auto& s : reports::tevoPreviews()) {
      if (s.window == window) return s;
    }
    ADD_FAILURE() << "no preview " << window;
    return {};
  }

  reports::OpenedPreview open(const std::string& window) {
    return reports::openPreview(row(window), reports::OpeningContext{state, folder.path()});
  }
};

// A full section string of 120 characters from a repeated pattern.
inline std::string answers(const std::string& pattern) {
  std::string s;
  while (s.size() < 120) s += pattern;
  s.resize(120);
  return s;
}

}  // namespace reports_testing
