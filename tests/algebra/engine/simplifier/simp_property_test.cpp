// Properties of the simplifier over random expressions: the value is kept (by the tests'
// evaluator and by the calculator, at points of both signs), one pass already gives the
// settled form and a further pass changes nothing, results stand in the canonical order,
// and sums and products written in another order simplify to the same tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "algebra/engine/numbers/order.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "algebra/eval_util.h"
#include "algebra/record/switches.h"
#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

// An expression in the tree builder's notation, kept as a tree so that its sums and
// products can be written in another order.
struct Expr {
  std::string op;  // "" for a leaf
  std::string leaf;
  std::vector<Expr> kids;

  std::string Text() const {
    if (op.empty()) return leaf;
    std::string t = op + "(";
    for (std::size_t i = 0; i < kids.size(); ++i) t += (i ? ", " : "") + kids[i].Text();
    return t + ")";
  }
};

Expr Leaf(std::string text) { return Expr{"", std::move(text), {}}; }
Expr Node(std::string op, std::vector<Expr> kids) { return Expr{std::move(op), "", std::move(kids)}; }

class ExprGen {
 public:
  explicit ExprGen(unsigned seed) : rng_(seed) {}

  // An expression whose leaves are often drawn from a few shared subexpressions, so that
  // like terms, like factors and common factors of quotients occur.
  Expr MakeWithShared(int depth) {
    shared_.clear();
    for (int i = 0; i < 3; ++i) shared_.push_back(Make(Pick(3)));
    Expr e = Make(depth);
    shared_.clear();
    return e;
  }

  Expr Make(int depth) {
    if (depth <= 0) return Atom();
    switch (Pick(20)) {
      case 0: return Atom();
      case 1: return shared_.empty() ? Atom() : shared_[Pick(static_cast<int>(shared_.size()))];
      case 2: return Node("+", {Make(depth - 1), Make(depth - 1)});
      case 3: return Node("+", {Make(depth - 1), Make(depth - 1), Make(depth - 1)});
      case 4: return Node("*", {Make(depth - 1), Make(depth - 1)});
      case 5: return Node("*", {Make(depth - 1), Make(depth - 1), Make(depth - 1)});
      case 6: return Node("-", {Make(depth - 1)});
      case 7: return Node("/", {Make(depth - 1), Make(depth - 1)});
      case 8: return Node("^", {Make(depth - 1), IntegerExponent()});
      case 9: return Node("^", {Make(depth - 1), FractionExponent()});
      case 10: return Node("%", {Make(depth - 1)});
      case 11: return Node("$", {Make(depth - 1), Leaf(std::to_string(2 + Pick(3)))});
      case 12: return Node("(", {Make(depth - 1)});
      case 13: return Node("+", {Make(depth - 1), Node("-", {Make(depth - 1)})});
      case 14: return Node("^", {Atom(), SmallExponent(depth - 1)});
      case 15: return Node("*", {Atom(), Node("+", {Make(depth - 1), Atom()})});
      case 16: return Node("|", {Make(depth - 1)});
      case 17: return Node(";", {Leaf(Pick(2) ? "f" : "g"), Make(depth - 1)});
      case 18: return Node("_", {Leaf("a"), Leaf(std::to_string(1 + Pick(2)))});
      default: return Node("^", {Make(depth - 1), Node("-", {SmallExponent(depth - 1)})});
    }
  }

 private:
  // Mostly variables and small exact numbers; now and then a real or a number past 32 bits.
  Expr Atom() {
    static const char* const kVariables[] = {"x", "y", "z"};
    static const char* const kNumbers[] = {"0", "1", "2", "3", "4", "8", "12", "-(1)", "-(2)",
                                           "/(1, 2)", "/(2, 3)", "/(-(3), 4)"};
    static const char* const kOthers[] = {"0.5", "1.5", "2.25", "999999999", "65536", "46341",
                                          "-(65536)", "n\"4294967296\""};
    int kind = Pick(20);
    if (kind < 10) return Leaf(kVariables[Pick(3)]);
    if (kind < 18) return Leaf(kNumbers[Pick(sizeof kNumbers / sizeof kNumbers[0])]);
    return Leaf(kOthers[Pick(sizeof kOthers / sizeof kOthers[0])]);
  }
  // An exponent of variables and small numbers.
  Expr SmallExponent(int depth) {
    static const char* const kAtoms[] = {"x", "y", "2", "-(1)", "/(1, 2)", "0.5"};
    Expr a = Leaf(kAtoms[Pick(sizeof kAtoms / sizeof kAtoms[0])]);
    if (depth <= 0 || Pick(2)) return a;
    return Node(Pick(2) ? "+" : "*", {a, SmallExponent(depth - 1)});
  }
  Expr IntegerExponent() {
    static const char* const kExps[] = {"0", "1", "2", "3", "4", "-(1)", "-(2)", "-(3)"};
    return Leaf(kExps[Pick(sizeof kExps / sizeof kExps[0])]);
  }
  Expr FractionExponent() {
    static const char* const kExps[] = {"/(1, 2)", "/(1, 3)", "/(2, 3)", "/(3, 2)", "-(/(1, 2))", "0.5"};
    return Leaf(kExps[Pick(sizeof kExps / sizeof kExps[0])]);
  }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::mt19937 rng_;
  std::vector<Expr> shared_;
};

// The same expression with the operands of every sum and product shuffled.
Expr Shuffled(const Expr& e, std::mt19937* rng) {
  Expr r = e;
  for (Expr& k : r.kids) k = Shuffled(k, rng);
  if (r.op == "+" || r.op == "*") std::shuffle(r.kids.begin(), r.kids.end(), *rng);
  return r;
}

// A copy with the operands of every sum and product sorted in the canonical order.
ObjHandle SortedCopy(ObjHandle tree) {
  ObjHandle t = DupObj(tree);
  // Operands before their parents: pre-order, then walked backwards.
  std::vector<ObjHandle> order, stack{t};
  while (!stack.empty()) {
    ObjHandle n = stack.back();
    stack.pop_back();
    order.push_back(n);
    if (IsLeaf(n)) continue;
    for (int i = FirstChildIndex(n); i < ChildCount(n); ++i)
      if (IsOperandSlot(n, i) && GetChild(n, i)) stack.push_back(GetChild(n, i));
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    ObjHandle n = *it;
    char type = TypeOf(n);
    if (type != kObjSum && type != kObjProduct) continue;
    std::vector<ObjHandle> kids;
    for (int i = 0; i < ChildCount(n); ++i) kids.push_back(TakeChild(n, i));
    if (type == kObjSum)
      std::stable_sort(kids.begin(), kids.end(),
                       [](ObjHandle a, ObjHandle b) { return CompareTerms(a, b) == kOrderLess; });
    else
      std::stable_sort(kids.begin(), kids.end(), OrderLess);
    for (std::size_t i = 0; i < kids.size(); ++i) SetChild(n, static_cast<int>(i), kids[i]);
  }
  return t;
}

// Equal trees, reals equal up to rounding (sums and products of reals taken in another
// order round differently).
bool EqualUpToRounding(ObjHandle a, ObjHandle b) {
  if (!a || !b) return a == b;
  if (TypeOf(a) == kObjReal && TypeOf(b) == kObjReal) {
    double x = RealValue(a), y = RealValue(b);
    return x == y || std::fabs(x - y) <= 1e-12 * std::max(std::fabs(x), std::fabs(y));
  }
  if (IsLeaf(a) || IsLeaf(b)) return IsEqual(a, b);
  if (TypeOf(a) != TypeOf(b) || ChildCount(a) != ChildCount(b)) return false;
  for (int i = FirstChildIndex(a); i < ChildCount(a); ++i) {
    if (!IsOperandSlot(a, i)) continue;
    if (!EqualUpToRounding(GetChild(a, i), GetChild(b, i))) return false;
  }
  return true;
}

// Loose enough for the rounding of the input's own evaluation (2^32 + y - 2^32).
constexpr double kTolerance = 1e-6;

bool Close(std::complex<double> a, std::complex<double> b) {
  return std::abs(a - b) <= kTolerance * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

bool Finite(std::complex<double> v) { return std::isfinite(v.real()) && std::isfinite(v.imag()); }

// Values at points of both signs (away from 0, where quotients blow up): the tests' real
// evaluator and the calculator (principal values of powers of negative numbers), skipping
// points where either side is undefined. The text of the first disagreement, else empty.
std::string ValueFault(ObjHandle a, ObjHandle b, unsigned seed) {
  test::Bindings names;
  test::CollectNames(a, &names);
  test::CollectNames(b, &names);
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> dist(0.35, 2.4);
  for (int p = 0; p < 6; ++p) {
    std::vector<ObjHandle> bound;
    for (auto& [name, value] : names) {
      value = dist(rng) * (rng() % 2 ? -1 : 1);
      ObjHandle n = MakeName(name.c_str());
      BindVarReal(n, value);
      bound.push_back(n);
    }
    std::string at;
    for (auto& [name, value] : names) at += " " + name + "=" + std::to_string(value);
    double ra = test::EvalTree(a, names), rb = test::EvalTree(b, names);
    std::complex<double> ca(NAN), cb(NAN);
    int ea = RunGuarded([&] { ca = CalcComplex(a); });
    int eb = RunGuarded([&] { cb = CalcComplex(b); });
    ClearErrorFlag();
    for (ObjHandle n : bound) {
      UnbindVar(n);
      DisposeObj(n);
    }
    if (std::isfinite(ra) && std::isfinite(rb) && !Close(ra, rb))
      return "evaluator: " + std::to_string(ra) + " vs " + std::to_string(rb) + " at" + at;
    // Where the real evaluator has no value, a calculator value on the negative axis may
    // come out just below it and take the other branch (the conjugate). (An odd root of a
    // value that should be a negative real but comes out just off the axis is not caught
    // so: it differs by more than a conjugate; the fixed seeds here meet none.)
    bool realValued = std::isfinite(ra) && std::isfinite(rb);
    bool otherBranch = !realValued && Close(ca, std::conj(cb));
    if (ea == 0 && eb == 0 && Finite(ca) && Finite(cb) && !Close(ca, cb) && !otherBranch)
      return "calculator: (" + std::to_string(ca.real()) + ", " + std::to_string(ca.imag()) +
             ") vs (" + std::to_string(cb.real()) + ", " + std::to_string(cb.imag()) + ") at" + at;
  }
  return "";
}

std::string Simplified(const std::string& text) {
  ObjHandle s = SimpExpr(UniqueTree(BuildTree(text))).release();
  std::string t = TreeText(s);
  DisposeObj(s);
  return t;
}

bool HasZeroDivision(const std::string& simplified) {
  return simplified.find(", 0)") != std::string::npos || simplified.find(", 0.0)") != std::string::npos;
}

// Like terms and like factors of any expression e: e - e = 0 and e / e = 1 (where e has
// a value and is not 0; 0.0 and 1.0 when e holds a real).
std::string IdentityFaults(const std::string& e) {
  std::string s = Simplified(e);
  if (HasZeroDivision(s) || s.find('?') != std::string::npos || s.find("^(0") != std::string::npos)
    return "";
  std::string faults;
  auto expect = [&](const std::string& text, const char* exact, const char* real) {
    std::string got = Simplified(text);
    bool zeroByZero = got == "/(0, 0)" || got == "/(0.0, 0.0)";  // e was a zero in disguise
    if (got != exact && got != real && !zeroByZero) faults += text + " gives " + got + ", not " + exact + "\n";
  };
  expect("+(" + e + ", -(" + e + "))", "0", "0.0");
  if (s != "0" && s != "0.0") expect("/(" + e + ", " + e + ")", "1", "1.0");
  return faults;
}

// Every property of one random expression; the faults found, one line each.
std::string CheckProperties(const Expr& e, std::mt19937* rng) {
  std::string faults;
  std::string text = e.Text();
  ObjHandle input = BuildTree(text);
  ObjHandle result = SimpCopy(input).release();
  std::string value = ValueFault(input, result, static_cast<unsigned>((*rng)()));
  if (!value.empty()) faults += "value changed: " + TreeText(result) + ": " + value + "\n";
  ObjHandle again = SimpOne(UniqueTree(DupObj(result))).release();
  if (!EqualUpToRounding(again, result))
    faults += "not settled: " + TreeText(result) + " -> " + TreeText(again) + "\n";
  ObjHandle onePass;
  {
    SwitchScope off(AutoSimplifyFlag(), 0);
    onePass = SimpCopy(input).release();
  }
  if (!EqualUpToRounding(onePass, result))
    faults += "one pass gives " + TreeText(onePass) + ", not " + TreeText(result) + "\n";
  ObjHandle sorted = SortedCopy(result);
  ObjHandle sortedTwice = SortedCopy(sorted);
  if (!IsEqual(sorted, result)) faults += "not in canonical order: " + TreeText(result) + "\n";
  if (!IsEqual(sorted, sortedTwice)) faults += "order unstable: " + TreeText(sorted) + "\n";
  ObjHandle other = SimpExpr(UniqueTree(BuildTree(Shuffled(e, rng).Text()))).release();
  if (!EqualUpToRounding(other, result))
    faults += "order of operands matters: " + TreeText(result) + " vs " + TreeText(other) + "\n";
  faults += IdentityFaults(text);
  for (ObjHandle h : {input, result, again, onePass, sorted, sortedTwice, other}) DisposeObj(h);
  return faults.empty() ? "" : text + "\n" + faults;
}

OrderResult Inverse(OrderResult r) {
  return r == kOrderLess ? kOrderGreater : r == kOrderGreater ? kOrderLess : kOrderEqual;
}

// The canonical order (of expressions, and of terms) is antisymmetric and transitive over
// the given trees, and equal only for equal trees. The first fault found, else empty.
std::string OrderFault(const std::vector<ObjHandle>& e) {
  using Compare = OrderResult (*)(ObjHandle, ObjHandle);
  for (Compare cmp : {static_cast<Compare>(CompareObj), static_cast<Compare>(CompareTerms)}) {
    for (ObjHandle a : e) {
      for (ObjHandle b : e) {
        OrderResult r = cmp(a, b);
        if (cmp(b, a) != Inverse(r)) return "not antisymmetric: " + TreeText(a) + " / " + TreeText(b);
        if ((r == kOrderEqual) != IsEqual(a, b))
          return "equal in order only: " + TreeText(a) + " / " + TreeText(b);
        if (r != kOrderLess) continue;
        for (ObjHandle c : e)
          if (cmp(b, c) == kOrderLess && cmp(a, c) != kOrderLess)
            return "not transitive: " + TreeText(a) + " < " + TreeText(b) + " < " + TreeText(c);
      }
    }
  }
  return "";
}

// Adds copies of the tree and of the operands of its sums and products to the pool.
void AddToPool(ObjHandle tree, std::vector<ObjHandle>* pool) {
  pool->push_back(DupObj(tree));
  if (TypeOf(tree) != kObjSum && TypeOf(tree) != kObjProduct) return;
  for (int i = 0; i < ChildCount(tree); ++i) pool->push_back(DupObj(GetChild(tree, i)));
}

TEST(SimpProperty, CanonicalOrderOfResultsIsTotal) {
  ExprGen gen(99);
  for (int round = 0; round < 3; ++round) {
    std::vector<ObjHandle> pool;
    for (int i = 0; i < 20; ++i) {
      ObjHandle s = SimpExpr(UniqueTree(BuildTree(gen.MakeWithShared(2 + i % 2).Text()))).release();
      AddToPool(s, &pool);
      DisposeObj(s);
    }
    EXPECT_EQ(OrderFault(pool), "");
    for (ObjHandle h : pool) DisposeObj(h);
  }
}

class SimpProperty : public ::testing::TestWithParam<unsigned> {};

TEST_P(SimpProperty, RandomExpressions) {
  ExprGen gen(GetParam());
  std::mt19937 rng(GetParam() * 7919u + 1);
  std::size_t cells = LiveCellCount();
  int reported = 0;
  for (int i = 0; i < 300 && reported < 10; ++i) {
    Expr e = i % 2 ? gen.Make(1 + i % 4) : gen.MakeWithShared(2 + i % 3);
    std::string fault;
    std::size_t before = LiveCellCount();
    int error = RunGuarded([&] { fault = CheckProperties(e, &rng); });
    ClearErrorFlag();
    if (error != 0) fault = e.Text() + "\nraised " + std::to_string(error) + "\n";
    else if (LiveCellCount() != before) fault += e.Text() + "\nleaks " + std::to_string(LiveCellCount() - before) + " cells\n";
    if (fault.empty()) continue;
    ADD_FAILURE() << fault;
    ++reported;
  }
  EXPECT_EQ(LiveCellCount(), cells);
}

// The checks above see a wrong result, also one that is wrong only for negative values or
// only in its imaginary part, and an operand order that is not canonical.
TEST(SimpPropertyChecks, SeeFaults) {
  const char* const kWrong[][2] = {
      {"+(x, x)", "*(3, x)"}, {"%(^(x, 2))", "x"}, {"^(^(x, 2), /(1, 2))", "x"},
      {"*(%(x), %(y))", "%(*(x, y))"}, {"^(x, /(1, 3))", "$(x, 3)"}};
  for (const auto& pair : kWrong) {
    ObjHandle a = BuildTree(pair[0]), b = BuildTree(pair[1]);
    EXPECT_NE(ValueFault(a, b, 5), "") << pair[0];
    DisposeObj(a);
    DisposeObj(b);
  }
  ObjHandle unsorted = BuildTree("+(x, ^(x, 2))");
  ObjHandle sorted = SortedCopy(unsorted);
  EXPECT_EQ(TreeText(sorted), "+(^(x, 2), x)");
  DisposeObj(unsorted);
  DisposeObj(sorted);
}

// Faults the random expressions found, each reduced to a small case.
struct FoundCase {
  const char* input;
  const char* expected;
};

const FoundCase kFoundCases[] = {
    // 0 to a negative power has no value, also when the zero is a real.
    {"^(0.0, -(2))", "/(1, 0.0)"},
    {"^(^(0, 0.5), -(2))", "/(1, 0.0)"},
    {"*(x, ^(0.0, -(1)))", "*(x, /(1, 0.0))"},
    // Terms that divide by zero do not cancel or combine.
    {"+(/(1, 0), -(/(1, 0)))", "+(-(/(1, 0)), /(1, 0))"},
    {"+(x, /(+(1, x), 0), -(/(+(x, 1), 0)))", "+(x, -(/(+(x, 1), 0)), /(+(x, 1), 0))"},
    // A product holding a division by zero is still collected and ordered around it.
    {"*(2, x, /(1, 0), 3)", "*(6, x, /(1, 0))"},
    {"*(/(1, 0), y, x)", "*(x, y, /(1, 0))"},
    {"*(/(x, 0), +(y, y))", "*(2, y, /(x, 0))"},
    {"*(0, x, /(1, 0))", "*(0, /(1, 0))"},  // 0 x is 0, the division by 0 stays
    {"/(*(0, %(*(y, z))), /(y, 0))", "/(0, /(y, 0))"},
    // A zero met inside a denominator leaves the product whole, its factors where they were.
    {"*(y, x, /(1, *(2, 0)))", "*(x, y, /(1, 0))"},
    {"*(^(+(x, 1), 2), y, ^(*(0, 3), -(1.0)))", "*(^(+(x, 1), 2), y, ^(0, -(1.0)))"},
    // 0 to a positive fractional power.
    {"%(0)", "0"},
    {"^(0, /(1, 3))", "0"},
    {"*(3, ^(0, /(2, 3)))", "0"},
    // A real zero exponent.
    {"^(x, 0.0)", "1.0"},
    {"/(^(x, 0.5), ^(x, 0.5))", "1.0"},
    // Numeric radicals of one index join in one normal form.
    {"*(%(2), %(3))", "%(6)"},
    {"+(*(%(2), %(3)), -(%(6)))", "0"},
    {"*(%(/(1, 2)), %(2))", "1"},
    {"%(/(9, 2))", "/(*(3, %(2)), 2)"},
    {"*(^(2, /(1, 3)), ^(4, /(1, 3)))", "2"},
    {"/(%(6), %(3))", "%(2)"},
    {"^(4, /(1, 6))", "^(2, /(1, 3))"},
    {"^(2, /(2, 3))", "^(4, /(1, 3))"},
    {"+(%(8), %(18), -(%(50)))", "0"},
    {"*(%(-(2)), %(-(3)))", "*(%(-(3)), %(-(2)))"},  // principal roots: not sqrt(6)
    // A principal root of a principal root: (u^a)^b = u^(a b) for -1 < a <= 1.
    {"%(%(x))", "$(x, 4)"},
    {"^(%(x), /(1, 3))", "$(x, 6)"},
    {"*(%(%(y)), $(y, 4))", "%(y)"},
    {"^(^(x, 2), /(1, 2))", "%(^(x, 2))"},
    {"^($(x, 4), 2)", "%(x)"},  // as $(x, 4) $(x, 4) does
    // Powers of 0 with exponents of both signs do not cancel.
    {"/($(0.0, 3), $(0.0, 3))", "/(0.0, 0.0)"},
    {"/(^(0, y), ^(0, y))", "*(^(0, y), ^(0, -(y)))"},
    // A positive number comes out of a root of a product or sum as far as it goes.
    {"%(*(4, x))", "*(2, %(x))"},
    {"%(+(*(4, x), 4))", "*(2, %(+(x, 1)))"},
    {"+(%(*(4, x)), -(*(2, %(x))))", "0"},
    {"^(*(27, x), /(1, 3))", "*(3, ^(x, /(1, 3)))"},
    {"/(x, %(*(4, x)))", "/(%(x), 2)"},
    {"%(*(8, x))", "*(2, %(*(2, x)))"},
    {"%($(999999999, 2))", "*(3, $(12345679, 4))"},
    {"%(*(-(4), x))", "%(-(*(4, x)))"},  // -4 x has not the argument of x
    // A whole real exponent.
    {"^(-(x), 3.0)", "-(^(x, 3.0))"},
    {"^(-(%(+(y, 1))), -(5.0))", "-(/(1, ^(+(y, 1), 2.5)))"},
    // A typed negative integer stays exact.
    {"+(n\"-5\", 5)", "0"},
    {"*(n\"-12\", x)", "-(*(12, x))"},
    // No negative real zero.
    {"*(-(1), 0.0)", "0.0"},
    {"/(*(-(0.5), y, 0), x)", "0.0"},
};

TEST(SimpFoundFaults, SmallCases) {
  for (const FoundCase& c : kFoundCases) {
    ObjHandle input = BuildTree(c.input);
    ObjHandle result = SimpCopy(input).release();
    EXPECT_EQ(TreeText(result), c.expected) << c.input;
    ObjHandle again = SimpCopy(result).release();
    EXPECT_EQ(TreeText(again), c.expected) << c.input;
    EXPECT_EQ(ValueFault(input, result, 3), "") << c.input;
    EXPECT_EQ(test::SameValueAtRandomPoints(input, result), "") << c.input;
    for (ObjHandle h : {input, result, again}) DisposeObj(h);
  }
}

// Collecting a product takes its factors out of it; a zero met in a denominator on the way
// leaves the product as it was, every factor back in its place.
TEST(SimpFoundFaults, AProductThatDividesByZeroIsLeftWhole) {
  for (const char* text : {"*(y, x, /(1, *(2, 0)))", "*(^(+(x, 1), 2), y, ^(*(0, 3), -(1.0)))",
                           "/(*(^(x, y), y), *(x, 0))"}) {
    ObjHandle product = BuildTree(text);
    ObjHandle result = CollectProduct(product);
    EXPECT_EQ(result, product) << text;
    EXPECT_EQ(TreeText(result), text);
    DisposeObj(result);
  }
}

// Classic cases, each checked for its value at points of both signs (powers of negative
// numbers take their principal values, as the calculator does: sqrt(x) sqrt(x) = x holds for
// every x, sqrt(-4) sqrt(-4) being (2i)^2 = -4).
TEST(SimpFoundFaults, Classics) {
  const FoundCase cases[] = {
      {"*(^(2, 31), 2)", "n\"4294967296\""},
      {"+(-(^(2, 31)), -(1))", "-(n\"2147483649\")"},
      {"*(65536, -(32768))", "-(n\"2147483648\")"},
      {"%(8)", "*(2, %(2))"},
      {"*(^(x, /(1, 2)), ^(x, /(1, 2)))", "x"},
      {"*(%(-(4)), %(-(4)))", "-(4)"},
      {"^(0, 0)", "^(0, 0)"},
      {"/(x, 0)", "/(x, 0)"},
      {"^(-(1), /(1, 3))", "^(-(1), /(1, 3))"},
      {"^(^(-(8), /(1, 3)), 3)", "-(8)"},
      {"$(-(8), 3)", "-(2)"},
      // Without expanding, the square stays; the value is kept.
      {"+(^(+(x, 1), 2), -(+(^(x, 2), *(2, x), 1)))",
       "+(-(^(x, 2)), ^(+(x, 1), 2), -(*(2, x)), -(1))"},
  };
  for (const FoundCase& c : cases) {
    ObjHandle input = BuildTree(c.input);
    ObjHandle result = SimpCopy(input).release();
    EXPECT_EQ(TreeText(result), c.expected) << c.input;
    EXPECT_EQ(ValueFault(input, result, 6), "") << c.input;
    DisposeObj(input);
    DisposeObj(result);
  }
}

// An odd root of a real number folds as it does inside a product.
TEST(SimpFoundFaults, OddRootOfARealFolds) {
  ObjHandle s = SimpExpr(UniqueTree(BuildTree("$(8.0, 3)"))).release();  // *(x, $(8.0, 3)) gives *(2.0, x)
  EXPECT_EQ(TreeText(s), "2.0");
  DisposeObj(s);
}

// An exact value past the range of a real stays exact as factors of its own, never an
// infinite or zero real.
TEST(SimpFoundFaults, NumbersPastTheRealRangeStayExact) {
  std::string e200 = "n\"1" + std::string(200, '0') + "\"";
  ObjHandle s = SimpExpr(UniqueTree(BuildTree("*(^(10, 200), ^(10, 200))"))).release();
  EXPECT_EQ(TreeText(s), "*(" + e200 + ", " + e200 + ")");
  DisposeObj(s);
  s = SimpExpr(UniqueTree(BuildTree("/(x, *(^(10, 200), ^(10, 200)))"))).release();
  EXPECT_EQ(TreeText(s), "/(x, *(" + e200 + ", " + e200 + "))");
  DisposeObj(s);
  s = SimpExpr(UniqueTree(BuildTree("*(^(10, 200), /(x, ^(10, 200)), ^(10, 200))"))).release();
  EXPECT_EQ(TreeText(s), "*(" + e200 + ", x)");
  DisposeObj(s);
}

// One pass already gives the settled form (what Simplify without automatic simplification
// shows).
TEST(SimpFoundFaults, OnePassSettles) {
  const FoundCase cases[] = {
      {"*(-(1), +(y, 4))", "+(-(y), -(4))"},
      {"*(x, +(*(/(1, 2), +(-(*(x, y)), z)), x))", "-(/(*(x, +(*(x, y), -(*(2, x)), -(z))), 2))"},
      {"^(-(x), -(1.0))", "-(/(1, x))"},
      {"/(1, *(%(*(x, z)), %(*(x, z))))", "/(1, *(x, z))"},
      {"+(x, $(8.0, 3), -(1))", "+(x, 1.0)"},
      {"*($(2, 4), ^(2, /(1, 3)))", "$(128, 12)"},
  };
  SwitchScope onePass(AutoSimplifyFlag(), 0);
  for (const FoundCase& c : cases) {
    ObjHandle input = BuildTree(c.input);
    ObjHandle result = SimpCopy(input).release();
    EXPECT_EQ(TreeText(result), c.expected) << c.input;
    EXPECT_EQ(ValueFault(input, result, 4), "") << c.input;
    DisposeObj(input);
    DisposeObj(result);
  }
}

// A number quotient to an integer power whose exact value passes the digit limit: raising
// each factor of the quotient hands the same power back, without end (623).
TEST(SimpFoundFaults, BigPowerOfAFractionEnds) {
  const FoundCase cases[] = {{"^(/(3, 4), 300)", "^(/(3, 4), 300)"},
                             {"^(/(2, 3), n\"4294967296\")", "^(/(2, 3), n\"4294967296\")"}};
  for (const FoundCase& c : cases) {
    ObjHandle result = kNoObj;
    EXPECT_EQ(RunGuarded([&] { result = SimpExpr(UniqueTree(BuildTree(c.input))).release(); }), 0) << c.input;
    ClearErrorFlag();
    if (result) {
      EXPECT_EQ(TreeText(result), c.expected) << c.input;
    }
    DisposeObj(result);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SimpProperty, ::testing::Values(11u, 23u, 2027u, 31337u));

}  // namespace
}  // namespace calvora
