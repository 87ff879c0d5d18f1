#pragma once
// The formula language of the layouts, as far as they use it: field
// references {alias.field}, number and string literals, "+" on numbers and on
// texts, Mid, trim, "if IsNull (...) then ... else ...", and Average over the
// whole report or, with a group field as second argument, over the current
// group. Names of functions and fields are matched without regard to case.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/value.h"

namespace reports {

struct FieldRef {
  std::string alias;
  std::string field;
  // Filled when the formula is bound to the report's tables.
  int table = -1;  // 0 for table 1, 1 for table 2
  int index = -1;
};

// What a formula reads while it is evaluated for one row.
class FormulaRow {
 public:
  virtual ~FormulaRow() = default;
  virtual db::Value field(const FieldRef& ref) const = 0;
  // The value of Average call `id` of the formula for this row's group (or
  // the whole report); Null when it averaged no value.
  virtual db::Value average(int id) const = 0;
};

class Formula {
 public:
  struct Node;

  // nullopt with `error` set when the text does not parse.
  static std::optional<Formula> parse(std::string_view text, std::string* error = nullptr);
  Formula(Formula&&) noexcept;
  Formula& operator=(Formula&&) noexcept;
  ~Formula();

  // Every field reference of the formula, Average arguments included, for
  // binding to table columns.
  std::vector<FieldRef*> fields();
  // The Average calls by id: the argument to evaluate per row, and the group
  // field when the average is over the current group.
  int averageCount() const;
  db::Value evaluateAverageArgument(int id, const FormulaRow& row) const;
  const FieldRef* averageGroup(int id) const;

  db::Value evaluate(const FormulaRow& row) const;

 private:
  Formula();
  std::unique_ptr<Node> root_;
  std::vector<const Node*> averages_;
};

}  // namespace reports
