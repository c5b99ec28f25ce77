#include <gtest/gtest.h>

#include "algebra/engine/simplifier/simp.h"
#include "algebra/eval_util.h"
#include "algebra/record/switches.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/unique_tree.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

struct SimpCase {
  const char* input;
  const char* expected;
};

const SimpCase kSimpCases[] = {
    // Exact fractions.
    {"+(/(1, 3), /(1, 6))", "/(1, 2)"},
    {"/(6, 4)", "/(3, 2)"},
    {"+(/(1, 2), /(1, 2))", "1"},
    {"*(/(2, 3), /(3, 4))", "/(1, 2)"},
    {"/(/(1, 2), /(1, 4))", "2"},
    {"+(1, -(/(1, 3)))", "/(2, 3)"},
    {"+(0.5, /(1, 4))", "0.75"},
    // 32-bit overflow stays exact.
    {"*(65536, 65536)", "n\"4294967296\""},
    {"+(*(65536, 32768), -(1))", "2147483647"},
    {"*(65536, 32768)", "n\"2147483648\""},
    {"^(2, 100)", "n\"1267650600228229401496703205376\""},
    {"+(n\"4294967296\", -(n\"4294967295\"))", "1"},
    // Like terms.
    {"+(x, x)", "*(2, x)"},
    {"+(x, x, x)", "*(3, x)"},
    {"+(*(2, x), *(3, x))", "*(5, x)"},
    {"+(x, -(x))", "0"},
    {"+(x, y, -(x))", "y"},
    {"+(*(2, x, y), *(3, y, x))", "*(5, x, y)"},
    {"+(x, 1, x, 2)", "+(*(2, x), 3)"},
    {"+(*(/(1, 2), x), *(/(1, 2), x))", "x"},
    // Like factors and identities.
    {"*(x, x)", "^(x, 2)"},
    {"*(^(x, 2), ^(x, 3))", "^(x, 5)"},
    {"*(x, y, x)", "*(^(x, 2), y)"},
    {"*(2, x, 3)", "*(6, x)"},
    {"*(0, x)", "0"},
    {"*(1, x)", "x"},
    {"+(0, x)", "x"},
    // Powers and roots.
    {"^(x, 1)", "x"},
    {"^(x, 0)", "1"},
    {"^(^(x, 2), 3)", "^(x, 6)"},
    {"^(*(2, x), 2)", "*(4, ^(x, 2))"},
    {"^(x, -(1))", "/(1, x)"},
    {"%(4)", "2"},
    {"%(12)", "*(2, %(3))"},
    {"*(%(x), %(x))", "x"},
    {"^(4, /(3, 2))", "8"},
    {"$(8, 3)", "2"},
    {"$(-(8), 3)", "-(2)"},
    {"*(x, %(x))", "^(x, /(3, 2))"},
    {"%(^(x, 2))", "%(^(x, 2))"},
    {"*($(x, 2), %(x))", "x"},
    {"$(x, 3)", "$(x, 3)"},
    {"$(x, 4)", "$(x, 4)"},
    {"*($(x, 4), $(x, 4))", "%(x)"},
    {"$(16, 4)", "2"},
    // Nested sums and products.
    {"+(x, +(y, +(x, 1)))", "+(*(2, x), y, 1)"},
    {"*(2, *(x, *(3, y)))", "*(6, x, y)"},
    {"((+(x, x))", "*(2, x)"},
    // Negatives and subtraction.
    {"-(-(x))", "x"},
    {"-(+(x, 1))", "+(-(x), -(1))"},
    {"*(-(2), x)", "-(*(2, x))"},
    {"*(-(x), -(y))", "*(x, y)"},
    {"-(*(3, x))", "-(*(3, x))"},
    {"+(5, -(2))", "3"},
    {"+(2, -(5))", "-(3)"},
    {"+(*(3, x), -(x))", "*(2, x)"},
    // Division.
    {"/(*(2, x), x)", "2"},
    {"/(*(6, x, y), *(4, y))", "/(*(3, x), 2)"},
    {"/(x, y)", "/(x, y)"},
    {"/(^(x, 3), ^(x, 5))", "/(1, ^(x, 2))"},
    {"/(x, 2)", "/(x, 2)"},
    {"+(/(x, 2), /(x, 2))", "x"},
    {"/(1, 0)", "/(1, 0)"},
    {"+(/(x, 0), 1)", "+(/(x, 0), 1)"},
    {"/(+(*(2, x), 2), 2)", "+(x, 1)"},
    {"/(+(x, 1), +(-(x), -(1)))", "-(1)"},
    {"/(+(*(4, x), 6), +(*(2, x), 3))", "2"},
    {"*(3, +(/(x, 2), /(1, 3)))", "/(+(*(3, x), 2), 2)"},
    {"+(/(x, 2), -(/(x, 3)))", "/(x, 6)"},
    // The canonical order.
    {"+(1, x, ^(x, 2))", "+(^(x, 2), x, 1)"},
    {"+(y, x)", "+(x, y)"},
    {"*(y, x, 2)", "*(2, x, y)"},
    {"+(*(x, y), ^(y, 2), ^(x, 2))", "+(^(x, 2), *(x, y), ^(y, 2))"},
    {"+(^(x, 2), -(*(5, x)), 6)", "+(^(x, 2), -(*(5, x)), 6)"},
    // Absolute values and factorials.
    {"|(-(/(3, 4)))", "/(3, 4)"},
    {"|(-(x))", "|(x)"},
    {"!(5)", "120"},
    {"!(x)", "!(x)"},
    // Reals and relations.
    {"+(1.5, 2)", "3.5"},
    {"=(+(x, x), y)", "=(*(2, x), y)"},
};

TEST(Simplifier, CanonicalResultsKeepTheirValue) {
  for (const SimpCase& c : kSimpCases) {
    ObjHandle input = BuildTree(c.input);
    ObjHandle result = SimpCopy(input).release();
    EXPECT_EQ(TreeText(result), c.expected) << c.input;
    ObjHandle again = SimpOne(UniqueTree(DupObj(result))).release();  // a canonical form stays as it is
    EXPECT_EQ(TreeText(again), c.expected) << c.input;
    DisposeObj(again);
    EXPECT_EQ(test::SameValueAtRandomPoints(input, result), "") << c.input;
    EXPECT_EQ(test::SameValueByCalculator(input, result), "") << c.input;
    DisposeObj(input);
    DisposeObj(result);
  }
}

// Matrices do not commute: their factors keep their order.
TEST(Simplifier, MatrixFactorsKeepTheirOrder) {
  const SimpCase cases[] = {
      {"*(@B:3, 2, @A:3, x, @B:3)", "*(2, x, @B:3, @A:3, @B:3)"},
      {"*(@A:3, @A:3, @B:3)", "*(^(@A:3, 2), @B:3)"},
      {"^(*(@A:3, @B:3), 2)", "^(*(@A:3, @B:3), 2)"},
      {"+(*(@A:3, @B:3), *(@B:3, @A:3), *(@A:3, @B:3))", "+(*(2, @A:3, @B:3), *(@B:3, @A:3))"},
  };
  for (const SimpCase& c : cases) {
    ObjHandle result = SimpExpr(UniqueTree(BuildTree(c.input))).release();
    EXPECT_EQ(TreeText(result), c.expected) << c.input;
    DisposeObj(result);
  }
}

// The value checks above would see a wrong result.
TEST(Simplifier, ValueChecksSeeADifference) {
  ObjHandle a = BuildTree("+(x, x)"), b = BuildTree("*(3, x)"), c = BuildTree("/(3, 2)");
  ObjHandle d = BuildTree("1.5");
  EXPECT_NE(test::SameValueAtRandomPoints(a, b), "");
  EXPECT_NE(test::SameValueByCalculator(a, b), "");
  EXPECT_EQ(test::SameValueByCalculator(c, d), "");
  for (ObjHandle h : {a, b, c, d}) DisposeObj(h);
}

}  // namespace
}  // namespace calvora
