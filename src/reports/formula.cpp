/*
 * Turns a formula's text into a tree of nodes and evaluates that tree for one row at a time.
 * Parser descends from expression() to term() and numbers the Average calls as it meets their
 * ends. Between parsing and evaluation the caller can bind the field references through the
 * pointers from fields(). Evaluation reads fields and finished averages from the FormulaRow;
 * averages are not computed here, only their arguments, through evaluateAverageArgument().
 */
#include "reports/formula.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "db/name_folding.h"
#include "reports/blanks.h"

namespace reports {

struct Formula::Node {
  enum class Kind { Field, Number, Text, Add, Mid, Trim, IfIsNull, Average };
  Kind kind = Kind::Number;
  FieldRef ref;  // Field; the group of an Average over a group
  bool grouped = false;
  double number = 0;
  std::string text;
  int id = -1;  // Average
  // Operands in source order: one for Trim and Average, two for Add, two or three for Mid, and
  // condition, then, else for IfIsNull.
  std::vector<std::unique_ptr<Node>> args;
};

namespace {

using Node = Formula::Node;

// Stays inside this file: Formula::parse turns it into nullopt and the error text.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Parser {
 public:
  Parser(std::string_view text, std::vector<const Node*>& averages)
      : s_(text), averages_(averages) {}

  std::unique_ptr<Node> formula() {
    auto node = expression();
    skipBlanks();
    // Leftover text is an error, so "1 2" fails with position 3; positions in messages count bytes
    // from 1.
    if (pos_ != s_.size()) throw ParseError("unexpected text at " + std::to_string(pos_ + 1));
    return node;
  }

 private:
  void skipBlanks() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  bool take(char c) {
    skipBlanks();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  void expect(char c) {
    if (!take(c)) {
      throw ParseError(std::string("'") + c + "' expected at " + std::to_string(pos_ + 1));
    }
  }
  // A word, when the next token is one; the position stays when it is not `word`.
  bool takeWord(std::string_view word) {
    skipBlanks();
    std::size_t end = pos_;
    while (end < s_.size() &&
           (std::isalnum(static_cast<unsigned char>(s_[end])) || s_[end] == '_')) {
      ++end;
    }
    // The whole word is compared, so "iffy" is not taken for "if". Only the input is folded;
    // `word` must be given in folded form already.
    if (end == pos_ || db::foldName(s_.substr(pos_, end - pos_)) != word) return false;
    pos_ = end;
    return true;
  }

  std::unique_ptr<Node> expression() {
    // An if is accepted only where an expression starts, so as an operand of "+" it needs
    // parentheses. Its else branch is a full expression: in "else 2 + 3" the sum belongs to the
    // branch.
    if (takeWord("if")) {
      auto node = std::make_unique<Node>();
      node->kind = Node::Kind::IfIsNull;
      if (!takeWord("isnull")) throw ParseError("IsNull expected after if");
      expect('(');
      node->args.push_back(expression());
      expect(')');
      if (!takeWord("then")) throw ParseError("then expected");
      node->args.push_back(expression());
      if (!takeWord("else")) throw ParseError("else expected");
      node->args.push_back(expression());
      return node;
    }
    auto left = term();
    // Sums group from the left: a + b + c becomes (a + b) + c.
    while (take('+')) {
      auto sum = std::make_unique<Node>();
      sum->kind = Node::Kind::Add;
      sum->args.push_back(std::move(left));
      sum->args.push_back(term());
      left = std::move(sum);
    }
    return left;
  }

  // Starts just after the opening brace, which the caller has consumed. The first dot splits, so
  // {a.b.c} gives alias "a" and field "b.c"; blanks inside the braces are kept.
  FieldRef fieldRef() {
    const std::size_t close = s_.find('}', pos_);
    if (close == std::string_view::npos) throw ParseError("'}' missing");
    const std::string_view inside = s_.substr(pos_, close - pos_);
    pos_ = close + 1;
    const std::size_t dot = inside.find('.');
    if (dot == std::string_view::npos) throw ParseError("field reference without alias");
    FieldRef ref;
    ref.alias = std::string(inside.substr(0, dot));
    ref.field = std::string(inside.substr(dot + 1));
    return ref;
  }

  std::unique_ptr<Node> term() {
    skipBlanks();
    if (pos_ >= s_.size()) throw ParseError("formula ends too soon");
    auto node = std::make_unique<Node>();
    const char c = s_[pos_];
    if (c == '{') {
      ++pos_;
      node->kind = Node::Kind::Field;
      node->ref = fieldRef();
      return node;
    }
    if (c == '"' || c == '\'') {
      // There is no escape: the text runs to the next quote of the same kind, so a text holding
      // one kind must be enclosed in the other.
      const std::size_t close = s_.find(c, pos_ + 1);
      if (close == std::string_view::npos) throw ParseError("string not closed");
      node->kind = Node::Kind::Text;
      node->text = std::string(s_.substr(pos_ + 1, close - pos_ - 1));
      pos_ = close + 1;
      return node;
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
      double value = 0;
      // from_chars ignores the locale, so the decimal sign is a dot even on a Turkish system. A
      // leading minus never gets here, as a number must begin with a digit.
      auto [end, ec] = std::from_chars(s_.data() + pos_, s_.data() + s_.size(), value);
      if (ec != std::errc()) throw ParseError("bad number");
      pos_ = static_cast<std::size_t>(end - s_.data());
      node->kind = Node::Kind::Number;
      node->number = value;
      return node;
    }
    if (take('(')) {
      auto inner = expression();
      expect(')');
      return inner;
    }
    if (takeWord("mid")) {
      node->kind = Node::Kind::Mid;
      expect('(');
      node->args.push_back(expression());
      expect(',');
      node->args.push_back(expression());
      if (take(',')) node->args.push_back(expression());
      expect(')');
      return node;
    }
    if (takeWord("trim")) {
      node->kind = Node::Kind::Trim;
      expect('(');
      node->args.push_back(expression());
      expect(')');
      return node;
    }
    if (takeWord("average")) {
      node->kind = Node::Kind::Average;
      expect('(');
      node->args.push_back(expression());
      if (take(',')) {
        expect('{');
        node->ref = fieldRef();
        node->grouped = true;
      }
      expect(')');
      // The id is the index in averages_. It is given after the argument is parsed, so an Average
      // nested in another has the lower id.
      node->id = static_cast<int>(averages_.size());
      averages_.push_back(node.get());
      return node;
    }
    throw ParseError("unknown term at " + std::to_string(pos_ + 1));
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  std::vector<const Node*>& averages_;
};

// Characters are UTF-8 code points: Mid counts characters, not bytes.
std::size_t utf8Offset(const std::string& s, std::size_t chars) {
  std::size_t i = 0;
  while (i < s.size() && chars > 0) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    --chars;
  }
  return i;
}

// Start counts from 1. For "Sıra", start 2, length 2: begin is 1, the next two characters take 3
// bytes, end is 4, and the result is "ır". A start below 1 gives no value, while a start past the
// end or a length of 0 or less gives an empty text.
db::Value mid(const db::Value& text, const db::Value& start, const db::Value* length) {
  if (text.isNull() || start.isNull() || (length && length->isNull())) return {};
  const std::string s = text.text();
  const long long from = static_cast<long long>(start.number());
  if (from < 1) return {};
  const std::size_t begin = utf8Offset(s, static_cast<std::size_t>(from - 1));
  if (!length) return db::Value(s.substr(begin));
  const long long count = static_cast<long long>(length->number());
  if (count <= 0) return db::Value(std::string());
  const std::size_t end = begin + utf8Offset(s.substr(begin), static_cast<std::size_t>(count));
  return db::Value(s.substr(begin, end - begin));
}

db::Value evaluateNode(const Node& n, const FormulaRow& row) {
  switch (n.kind) {
    case Node::Kind::Field:
      return row.field(n.ref);
    case Node::Kind::Number:
      return db::Value(n.number);
    case Node::Kind::Text:
      return db::Value(n.text);
    case Node::Kind::Add: {
      const db::Value a = evaluateNode(*n.args[0], row);
      const db::Value b = evaluateNode(*n.args[1], row);
      // A Null operand gives no value: the sum prints empty.
      if (a.isNull() || b.isNull()) return {};
      if (a.isNumber() && b.isNumber()) return db::Value(a.number() + b.number());
      if (a.isText() && b.isText()) return db::Value(*a.textIf() + *b.textIf());
      // A number and a text are not converted to each other; their sum has no value.
      return {};
    }
    case Node::Kind::Mid: {
      const db::Value s = evaluateNode(*n.args[0], row);
      const db::Value start = evaluateNode(*n.args[1], row);
      if (n.args.size() < 3) return mid(s, start, nullptr);
      const db::Value length = evaluateNode(*n.args[2], row);
      return mid(s, start, &length);
    }
    case Node::Kind::Trim: {
      const db::Value s = evaluateNode(*n.args[0], row);
      if (s.isNull()) return {};
      return db::Value(trimBlanks(s.text()));
    }
    case Node::Kind::IfIsNull:
      // Only the chosen branch is evaluated.
      return evaluateNode(*n.args[evaluateNode(*n.args[0], row).isNull() ? 1 : 2], row);
    case Node::Kind::Average:
      return row.average(n.id);
  }
  return {};
}

// Hands out pointers into the nodes, so that a table and index written through them are what
// evaluation later sees. An Average without a group has an unused ref, which is left out.
void collectFields(Node& n, std::vector<FieldRef*>& out) {
  if (n.kind == Node::Kind::Field || (n.kind == Node::Kind::Average && n.grouped)) {
    out.push_back(&n.ref);
  }
  for (auto& a : n.args) collectFields(*a, out);
}

}  // namespace

// Defined here because the header only declares Node, and unique_ptr needs the complete type to
// delete it. Moving a Formula keeps averages_ valid, since the nodes stay where they are on the
// heap.
Formula::Formula() = default;
Formula::Formula(Formula&&) noexcept = default;
Formula& Formula::operator=(Formula&&) noexcept = default;
Formula::~Formula() = default;

std::optional<Formula> Formula::parse(std::string_view text, std::string* error) {
  Formula f;
  try {
    Parser parser(text, f.averages_);
    f.root_ = parser.formula();
  } catch (const ParseError& e) {
    if (error) *error = e.what();
    // The pointers in averages_ may refer to nodes already freed by the throw; they go away with
    // `f`.
    return std::nullopt;
  }
  return f;
}

std::vector<FieldRef*> Formula::fields() {
  std::vector<FieldRef*> out;
  if (root_) collectFields(*root_, out);
  return out;
}

int Formula::averageCount() const { return static_cast<int>(averages_.size()); }

// `id` must lie between 0 and averageCount() - 1; it is not checked, here or in averageGroup().
db::Value Formula::evaluateAverageArgument(int id, const FormulaRow& row) const {
  return evaluateNode(*averages_[static_cast<std::size_t>(id)]->args[0], row);
}

const FieldRef* Formula::averageGroup(int id) const {
  const Node* n = averages_[static_cast<std::size_t>(id)];
  return n->grouped ? &n->ref : nullptr;
}

db::Value Formula::evaluate(const FormulaRow& row) const {
  // A formula that has been moved from has no root and gives an empty value.
  return root_ ? evaluateNode(*root_, row) : db::Value();
}

}  // namespace reports
