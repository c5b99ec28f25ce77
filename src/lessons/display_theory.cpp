#include "lessons/display_theory.h"

#include <cctype>
#include <cstdlib>
#include <span>

#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/nodes/items.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"
#include "graphs/plots/curve_item.h"

namespace calvora {

namespace {

constexpr int kBuiltinSin = 256;
constexpr int kBuiltinCos = 257;

struct Arity {
  std::string_view head;
  int least, most;
};

// The operators and items by head, with how many operands each takes.
constexpr Arity kExpressions[] = {{"=", 2, 2},     {"+", 2, 2},   {"-", 2, 2},     {"*", 2, 3},
                                  {"^", 2, 2},     {"_", 2, 2},   {"range", 2, 2}, {"row", 2, 2},
                                  {"apply", 2, 2}, {"sin", 1, 1}, {"cos", 1, 1}};
constexpr Arity kItems[] = {{"given", 1, 1}, {"rule", 2, 2}, {"curve", 2, 2}};

const Arity* Find(std::span<const Arity> table, std::string_view head) {
  for (const Arity& a : table)
    if (a.head == head) return &a;
  return nullptr;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool items(std::vector<DisplayTerm>& out) {
    do {
      DisplayTerm t;
      if (!term(t)) return false;
      const Arity* a = Find(kItems, t.head);
      if (!a) return fail("not an item: " + t.head);
      if (!checkExpressions(t)) return false;
      out.push_back(std::move(t));
    } while (take(','));
    blanks();
    return pos_ == text_.size() || fail("text after the items");
  }
  const std::string& error() const { return error_; }

 private:
  bool fail(std::string what) {
    if (error_.empty()) error_ = std::move(what);
    return false;
  }
  void blanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  bool take(char c) {
    blanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  // The operands of an item or operator are expressions of the right number.
  bool checkExpressions(const DisplayTerm& t) {
    const Arity* a = Find(kItems, t.head);
    if (!a) a = Find(kExpressions, t.head);
    const int n = static_cast<int>(t.operands.size());
    if (!a) return n == 0 || fail("no such operator: " + t.head);
    if (n < a->least || n > a->most) return fail("wrong number of operands: " + t.head);
    for (const DisplayTerm& o : t.operands) {
      if (Find(kItems, o.head)) return fail("an item inside an expression: " + o.head);
      if (!checkExpressions(o)) return false;
    }
    return true;
  }

  bool term(DisplayTerm& t) {
    blanks();
    const std::size_t start = pos_;
    if (pos_ < text_.size() && text_[pos_] == '?') {
      pos_ += 2;
      if (pos_ > text_.size() || !std::islower(static_cast<unsigned char>(text_[pos_ - 1])))
        return fail("a wildcard is ? and a lower-case letter");
      t.head = std::string(text_.substr(start, 2));
      return true;
    }
    if (pos_ < text_.size() && text_[pos_] == '-' && pos_ + 1 < text_.size() &&
        std::isdigit(static_cast<unsigned char>(text_[pos_ + 1])))
      ++pos_;
    while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) ||
                                   (pos_ == start && std::string_view("=+-*^_").find(text_[pos_]) != std::string_view::npos)))
      ++pos_;
    t.head = std::string(text_.substr(start, pos_ - start));
    if (t.head.empty()) return fail("a term is missing");
    if (!take('(')) return isLeaf(t.head) || fail("an operator without operands: " + t.head);
    do {
      DisplayTerm o;
      if (!term(o)) return false;
      t.operands.push_back(std::move(o));
    } while (take(','));
    return take(')') || fail("a ')' is missing after " + t.head);
  }

  static bool isLeaf(const std::string& head) {
    return std::isalnum(static_cast<unsigned char>(head.back())) && !Find(kItems, head) && !Find(kExpressions, head);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string error_;
};

ObjHandle Build(const DisplayTerm& t);

ObjHandle Operand(const DisplayTerm& t, std::size_t i) { return Build(t.operands[i]); }

ObjHandle BuildLeaf(const std::string& h) {
  if (h[0] == '?') return MakeWildcard(h[1]);
  if (std::isdigit(static_cast<unsigned char>(h[0])) || h[0] == '-')
    return MakeInteger(static_cast<std::int32_t>(std::strtol(h.c_str(), nullptr, 10)));
  return MakeName(h.c_str());
}

// Each operand is owned until the node that adopts it is made.
ObjHandle Build(const DisplayTerm& t) {
  const std::string& h = t.head;
  if (t.operands.empty()) return BuildLeaf(h);
  if (h == "sin" || h == "cos") return MakeBuiltinApply(h == "sin" ? kBuiltinSin : kBuiltinCos, Operand(t, 0));
  UniqueTree a(Operand(t, 0));
  if (h == "given") return NewProp(a.release());
  UniqueTree b(Operand(t, 1));
  if (h == "*" && t.operands.size() == 3) {
    UniqueTree c(Operand(t, 2));
    ObjHandle x = a.release(), y = b.release();
    return MakeProduct3(x, y, c.release());
  }
  ObjHandle x = a.release(), y = b.release();
  if (h == "rule") return NewSimplifyRule(x, y);
  if (h == "curve") return NewCurvePlot(x, y, 0);
  if (h == "=") return MakeEquation(x, y);
  if (h == "+") return MakeSum(x, y);
  if (h == "-") return MakeDifference(x, y);
  if (h == "*") return MakeProduct(x, y);
  if (h == "^") return MakePower(x, y);
  if (h == "_") return MakeSubscript(x, y);
  if (h == "range") return MakeRange(x, y);
  if (h == "row") return MakeRow2(x, y);
  return MakeApply(x, y);  // "apply"
}

}  // namespace

bool ParseDisplayItems(std::string_view text, std::vector<DisplayTerm>& items, std::string* error) {
  Reader reader(text);
  std::vector<DisplayTerm> out;
  if (!reader.items(out)) {
    if (error) *error = reader.error();
    return false;
  }
  items = std::move(out);
  return true;
}

ObjHandle BuildDisplayTheory(const std::vector<DisplayTerm>& items) {
  UniqueTree theory(NewMainTheory(nullptr));
  const int first = FirstProp(theory.get());
  for (std::size_t i = 0; i < items.size(); ++i)
    InsertChild(theory.get(), first + static_cast<int>(i), Build(items[i]));
  return theory.release();
}

}  // namespace calvora
