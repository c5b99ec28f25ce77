// Long sums of like monomials are shortened before their terms are simplified: the result
// must be the very tree (every node, flag and byte) that simplifying term by term builds.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "algebra/engine/simplifier/simp.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

// The first place where two trees differ in anything a node holds (its header but for the
// links to its parent, its payload, its operands), or an empty string.
std::string FirstDifference(ObjHandle a, ObjHandle b, const std::string& at = "root") {
  if (!a || !b) return a || b ? at + ": one side is empty" : "";
  Obj* oa = ObjPtr(a);
  Obj* ob = ObjPtr(b);
  if (oa->type != ob->type || oa->count != ob->count || oa->payloadBytes != ob->payloadBytes)
    return at + ": " + TreeText(a) + " against " + TreeText(b);
  if (oa->flags != ob->flags || oa->flags2 != ob->flags2 || oa->level != ob->level ||
      std::memcmp(&oa->box, &ob->box, sizeof oa->box) != 0)
    return at + ": the headers of " + TreeText(a) + " differ";
  if (oa->count == 0)
    return std::memcmp(PayloadOf(oa), PayloadOf(ob), oa->payloadBytes) == 0
               ? ""
               : at + ": " + TreeText(a) + " against " + TreeText(b);
  if (std::memcmp(TailOf(oa), TailOf(ob), TailBytesOf(oa)) != 0) return at + ": tails differ";
  for (int i = 0; i < ChildCount(a); ++i) {
    std::string d = FirstDifference(GetChild(a, i), GetChild(b, i), at + "." + std::to_string(i));
    if (!d.empty()) return d;
  }
  return "";
}

// Simplify of the tree with the shortening on and off; empty when both give the same tree.
std::string MergedAgainstTermByTerm(const std::string& text) {
  UniqueTree input(BuildTree(text));
  UniqueTree merged(SimpCopy(input.get()));
  ScopedLikeMonomialMerge off(false);
  UniqueTree termByTerm(SimpCopy(input.get()));
  return FirstDifference(merged.get(), termByTerm.get());
}

// Random sums of monomials the way they are typed or pasted: integer coefficients (0 and
// negative ones too), names alone, to the power 0 to 3, repeated within a term, negated
// terms, bare numbers; terms are often repeated with other coefficients, or exactly undone.
class RandomMonomialSum {
 public:
  explicit RandomMonomialSum(unsigned seed) : rng_(seed) {}

  std::string Make() {
    std::vector<std::string> terms;
    int n = 8 + Pick(40);
    while (static_cast<int>(terms.size()) < n) {
      std::string t = Term();
      terms.push_back(t);
      if (Pick(4) == 0) terms.push_back("-(" + t + ")");  // undone later on
    }
    std::shuffle(terms.begin(), terms.end(), rng_);
    std::string text = "+(";
    for (std::size_t i = 0; i < terms.size(); ++i) text += (i ? ", " : "") + terms[i];
    return text + ")";
  }

 private:
  std::string Coef() {
    int c = Pick(11) - 5;
    return c < 0 ? "-(" + std::to_string(-c) + ")" : std::to_string(c);
  }
  std::string Factor() {
    // Names, and references to declared variables and constants.
    static const char* const kNames[] = {"x", "y", "z", "@x", "@y", "@c:1"};
    std::string name = kNames[Pick(6)];
    return Pick(3) == 0 ? name : "^(" + name + ", " + std::to_string(Pick(4)) + ")";
  }
  std::string Term() {
    switch (Pick(6)) {
      case 0: return Coef();
      case 1: return Factor();
      case 2: return "-(" + Factor() + ")";
      default: {
        std::string t = "*(" + Coef();
        for (int k = 1 + Pick(3); k > 0; --k) t += ", " + Factor();
        t += ")";
        return Pick(5) == 0 ? "-(" + t + ")" : t;
      }
    }
  }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::mt19937 rng_;
};

TEST(SimplifierSumMerge, RandomSumsOfMonomialsGiveTheTreeOfTermByTerm) {
  RandomMonomialSum gen(24);
  DisposeObj(BuildTree("+(@x, @y, @c:1)"));  // the builder declares these once, for good
  std::size_t cells = LiveCellCount();
  for (int i = 0; i < 300; ++i) {
    std::string text = gen.Make();
    EXPECT_EQ(MergedAgainstTermByTerm(text), "") << text;
  }
  EXPECT_EQ(LiveCellCount(), cells);
}

TEST(SimplifierSumMerge, EdgeSumsGiveTheTreeOfTermByTerm) {
  const char* const kSums[] = {
      // everything cancels: 0 with no number term met
      "+(*(2, x), *(3, y), x, y, -(*(3, x)), -(*(4, y)), *(0, ^(z, 0)), *(-(0), x))",
      "+(*(2, x), *(3, y), *(4, z), x, y, z, -(*(3, x)), -(*(4, y)), -(*(5, z)))",
      // numbers that cancel beside monomials that cancel
      "+(1, 2, -(3), x, y, -(x), -(y), *(5, x, y), -(*(5, y, x)))",
      // one term left, with coefficient 1 and -1
      "+(x, x, x, -(*(2, x)), y, -(y), z, -(z), 1, -(1))",
      "+(x, -(x), -(x), y, -(y), z, -(z), 1, -(1))",
      // x^0 and x^1, repeated names, a term of numbers only
      "+(^(x, 0), ^(x, 1), *(x, x), ^(x, 2), *(2, 3), *(^(y, 0), 7), x, *(x, ^(x, 1)))",
      // only numbers
      "+(1, 2, 3, 4, 5, 6, 7, 8, -(36))",
      // a term that is no monomial keeps the whole sum term by term
      "+(x, x, x, x, x, x, x, /(x, 2), x)",
      // a name and a reference to a declaration of the same name are different symbols
      "+(x, @x, x, @x, *(2, x, @x), *(3, @x, x), @c:1, @c:1, -(*(2, @c:1)))",
      // references to the built-in e and to a matrix keep the sum term by term
      "+(#2, #2, *(2, #2), ^(#2, 2), ^(#2, 2), x, x, x)",
      "+(@m:3, @m:3, *(2, @m:3), ^(@m:3, 2), ^(@m:3, 2), x, x, x)",
  };
  for (const char* text : kSums) EXPECT_EQ(MergedAgainstTermByTerm(text), "") << text;
}

TEST(SimplifierSumMerge, ShortensASumOfLikeMonomials) {
  UniqueTree input(
      BuildTree("+(*(3, ^(x, 2), y), *(-(2), y, ^(x, 2)), *(5, x), x, 4, -(1), *(0, z), z, -(z))"));
  UniqueTree sum = MergeLikeMonomials(input.get());
  ASSERT_TRUE(sum);
  EXPECT_EQ(TreeText(sum.get()), "+(*(1, ^(x, 2), y), *(6, x), 3)");
  UniqueTree simplified = SimpExpr(std::move(sum));
  EXPECT_EQ(TreeText(simplified.get()), "+(*(^(x, 2), y), *(6, x), 3)");
}

TEST(SimplifierSumMerge, NoShorteningWhileASimplifyRuleIsInForce) {
  ObjHandle theory = NewCaseTheory();
  SetTheory(theory);
  InsertChild(theory, ChildCount(theory), NewRule(BuildTree("^(x, 2)"), BuildTree("q"), kRuleSimplify));
  const char* text = "+(^(x, 2), ^(x, 2), ^(x, 2), ^(x, 2), ^(x, 2), ^(x, 2), ^(x, 2), ^(x, 2))";
  ObjHandle sum = BuildTree(text);
  EXPECT_FALSE(MergeLikeMonomials(sum));
  DisposeObj(sum);
  EXPECT_EQ(MergedAgainstTermByTerm(text), "");
  UniqueTree result = SimpExpr(UniqueTree(BuildTree(text)));
  EXPECT_EQ(TreeText(result.get()), "*(8, q)");
  ClearTheory();
  DisposeObj(theory);
}

}  // namespace
}  // namespace calvora
