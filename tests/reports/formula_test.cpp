// The formula language on one row: fields, literals, "+", Mid, trim, IsNull.
#include <gtest/gtest.h>

#include <map>

#include "reports/formula.h"

namespace db {
// It lives in namespace db so that GoogleTest finds it by argument-dependent lookup when a
// comparison fails. Null is asked first and text is quoted, so a failure tells Null, the text "2"
// and the number 2 apart.
inline void PrintTo(const Value& v, std::ostream* os) {
  *os << (v.isNull() ? "Null" : v.isText() ? "\"" + v.text() + "\"" : v.text());
}
}  // namespace db

namespace {

using reports::FieldRef;
using reports::Formula;

// A row of named values; Average is not part of these cases.
struct MapRow : reports::FormulaRow {
  std::map<std::string, db::Value> values;
  // The key is alias, dot and field, matched with its case. An unknown name gives a default Value,
  // which the Null cases below rely on.
  db::Value field(const FieldRef& ref) const override {
    auto it = values.find(ref.alias + "." + ref.field);
    return it == values.end() ? db::Value() : it->second;
  }
  db::Value average(int) const override { return {}; }
};

// A text that does not parse fails the test with the parser's message and then yields Null, so the
// empty optional is not dereferenced.
db::Value run(const std::string& text, const MapRow& row) {
  std::string error;
  std::optional<Formula> f = Formula::parse(text, &error);
  EXPECT_TRUE(f) << text << ": " << error;
  return f ? f->evaluate(row) : db::Value();
}

TEST(Formula, EvaluatesTheLayoutsSubset) {
  MapRow row;
  // Digits held as text: "+" joins them to the blank and the trimmed name instead of adding.
  row.values["Tevo.E_Grno"] = "12345678901";
  row.values["Tevo.E_Adi"] = "  AYŞE YILMAZ   ";
  row.values["Tevo.E_GYD"] = 10.0;
  row.values["Tevo.E_GKD"] = 5.0;
  row.values["Tevo.E_EBD"] = 2.5;
  row.values["Tevo.E_CEVSOS"] = "ABCDEÇĞ";
  row.values["armaster.e_grno"] = "3";

  struct Case {
    const char* text;
    db::Value expected;
  } cases[] = {
      {"{Tevo.E_GYD}+{Tevo.E_GKD}+{Tevo.E_EBD}", 17.5},
      {"{Tevo.E_Grno}+\" \"+trim({Tevo.E_Adi})", "12345678901 AYŞE YILMAZ"},
      {"Mid({Tevo.E_CEVSOS},2,3)", "BCD"},
      {"Mid({Tevo.E_CEVSOS},6,60)", "ÇĞ"},  // characters, not bytes; a short text ends early
      {"mid({Tevo.E_CEVSOS},3)", "CDEÇĞ"},
      {"if IsNull ({armaster.e_grno})\nthen 2\nelse 2", 2.0},
      {"if IsNull ({armaster.e_missing}) then 'yok' else 'var'", "yok"},
      {"if isnull ({armaster.e_grno}) then 'yok' else 'var'", "var"},
      {"({Tevo.E_GYD} + 1)", 11.0},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.text, row), c.expected) << c.text;
}

// One Null operand makes the whole result Null; it does not count as 0 or as empty text. The last
// case has both operands and gives "xy".
TEST(Formula, NullOperandGivesNoValue) {
  MapRow row;
  row.values["t.a"] = 4.0;
  row.values["t.s"] = "x";
  EXPECT_TRUE(run("{t.a} + {t.missing}", row).isNull());
  EXPECT_TRUE(run("{t.missing} + \"y\"", row).isNull());
  EXPECT_TRUE(run("Mid({t.missing},1,2)", row).isNull());
  EXPECT_TRUE(run("trim({t.missing})", row).isNull());
  EXPECT_EQ(run("{t.s} + \"y\"", row), db::Value("xy"));
}

TEST(Formula, RefusesTextOutsideTheSubset) {
  // Among them are a name without a dot, a call outside the subset and an if whose condition is
  // not IsNull. Each must also leave a message in error.
  for (const char* text :
       {"", "{t.a} +", "Sum ({t.a})", "{t.a", "if {t.a} then 1 else 2", "\"open", "{ta}"}) {
    std::string error;
    EXPECT_FALSE(Formula::parse(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
