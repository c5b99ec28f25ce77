#include <gtest/gtest.h>

#include "algebra/engine/calculus/integrate.h"
#include "algebra/engine/calculus/integrate_table.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/integrate_fixture.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/matcher.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"
#include "integrals/integral_table.h"
#include "support/tree_builder.h"

namespace calvora::integrate_test {
namespace {

using test::TreeText;

// The table is loaded once for the suite.
class IntegralTableTest : public LoadedIntegralTable {
 protected:
  // The builder's own entry (before flattening).
  static ObjHandle Built(int number) { return IntegralTableBuilder((number - 1) / 100 + 1)(number); }
};

bool IsWildcard(ObjHandle node, char letter) {
  return TypeOf(node) == kObjWildcard && WildcardLetter(node) == letter;
}

TEST_F(IntegralTableTest, EntriesNumberedOneTo1355) {
  ASSERT_TRUE(IntegralTableLoaded());
  int rules = 0;
  for (int n = 1; n < kIntegralRuleCount; ++n)
    if (TypeOf(IntegralTableEntry(n)) == kObjRule) ++rules;
  EXPECT_EQ(rules, 1351);  // 256, 1140 and 1143 hold none
  for (int n : {256, 1140, 1143}) {
    ObjHandle e = IntegralTableEntry(n);
    EXPECT_TRUE(TypeOf(e) == kObjInteger && IntValue(e) == 0) << n;
  }
  EXPECT_EQ(TypeOf(IntegralTableEntry(1139)), kObjRule);
  EXPECT_EQ(TypeOf(IntegralTableEntry(1141)), kObjRule);
  // The end marker refers to the theory's declaration of e.
  ObjHandle marker = IntegralTableEntry(kIntegralRuleCount);
  ASSERT_EQ(TypeOf(marker), kObjVarRef);
  EXPECT_EQ(RefDecl(marker), FindBuiltinDecl(doc_->root, 2));
  EXPECT_FALSE(IntegralTableEntry(0));
  EXPECT_FALSE(IntegralTableEntry(kIntegralRuleCount + 1));
}

// Every left side but 966's is one product of factors that are no products, ending in d, x.
TEST_F(IntegralTableTest, LeftSidesAreFlattened) {
  for (int n = 1; n < kIntegralRuleCount; ++n) {
    ObjHandle rule = IntegralTableEntry(n);
    if (TypeOf(rule) != kObjRule || n == 966) continue;
    ObjHandle left = GetChild(rule, 0);
    ASSERT_EQ(TypeOf(left), kObjIntegral) << n;
    ObjHandle product = GetChild(left, 0);
    ASSERT_EQ(TypeOf(product), kObjProduct) << n;
    int k = ChildCount(product);
    ASSERT_GE(k, 3) << n;
    EXPECT_TRUE(IsWildcard(GetChild(product, k - 2), 'E') && IsWildcard(GetChild(product, k - 1), 'x')) << n;
    for (int i = 0; i < k; ++i) EXPECT_NE(TypeOf(GetChild(product, i)), kObjProduct) << n;
  }
}

TEST_F(IntegralTableTest, FlatteningKeepsTheFactorsInOrder) {
  struct Case {
    int number;
    const char* left;
  };
  const Case kCases[] = {
      // ∫ (sec(a x)^2 tan(a x)^n) dx: a product standing as the one factor
      {360, "j(*(^(;(`L, *(`a, `x)), 2), ^(;(`J, *(`a, `x)), `n), `E, `x))"},
      // ∫ e^(a x)·x·cos(b x) dx
      {10, "j(*(^(`B, *(`a, `x)), `x, ;(`I, *(`b, `x)), `E, `x))"},
      // ∫ -x·ln(x) dx: a negation under the integral stays as it is
      {966, "j(-(*(`x, *(;(`G, `x), *(`E, `x)))))"},
  };
  for (const Case& c : kCases) EXPECT_EQ(TreeText(GetChild(IntegralTableEntry(c.number), 0)), c.left) << c.number;
  // The right side is the builder's.
  ObjHandle built = Built(10);
  EXPECT_EQ(TreeText(GetChild(IntegralTableEntry(10), 1)), TreeText(GetChild(built, 1)));
  DisposeObj(built);
}

// A sum standing as a factor, or under a square root that stands as a factor, is simplified
// once; other factors keep their shape.
TEST_F(IntegralTableTest, SumFactorsAreSimplifiedOnce) {
  struct Case {
    int number;
    int factor;
    bool underRoot;
  };
  for (Case c : {Case{554, 0, false}, Case{641, 0, true}}) {
    ObjHandle built = Built(c.number);
    ObjHandle chain = GetChild(GetChild(built, 0), 0);
    ObjHandle sum = GetChild(chain, c.factor);
    if (c.underRoot) sum = GetChild(sum, 0);
    ASSERT_EQ(TypeOf(sum), kObjSum) << c.number;
    ObjHandle once = SimpOne(UniqueTree(DupObj(sum))).release();
    ObjHandle factor = GetChild(GetChild(GetChild(IntegralTableEntry(c.number), 0), 0), c.factor);
    if (c.underRoot) {
      ASSERT_EQ(TypeOf(factor), kObjSqrt) << c.number;
      factor = GetChild(factor, 0);
    }
    EXPECT_EQ(TreeText(factor), TreeText(once)) << c.number;
    DisposeObj(once);
    DisposeObj(built);
  }
  // Rule 5's sum stands inside a quotient: kept as built.
  ObjHandle built = Built(5);
  EXPECT_EQ(TreeText(GetChild(GetChild(GetChild(IntegralTableEntry(5), 0), 0), 0)),
            TreeText(GetChild(GetChild(GetChild(built, 0), 0), 0)));
  DisposeObj(built);
}

TEST_F(IntegralTableTest, AUserIntegralIsFoundWithItsBindings) {
  // ∫ 1/(2 + 3 e^(5x)) dx is rule 5 with a = 5, b = 2, c = 3.
  ObjHandle integral = IntegralOf("/(1, +(2, *(3, ^(`B, *(5, @x)))))");
  int number = 0;
  ObjHandle result = MatchIntegralTable(integral, &number);
  ASSERT_TRUE(result);
  EXPECT_EQ(number, 5);
  EXPECT_EQ(TreeText(MatchBinding('a')), "5");
  EXPECT_EQ(TreeText(MatchBinding('b')), "2");
  EXPECT_EQ(TreeText(MatchBinding('c')), "3");
  EXPECT_EQ(TreeText(MatchBinding('x')), "@x");
  // x/b - (1/(a b)) ln(b + c e^(a x)) + ∫0 with the numbers in place, the built-ins the
  // theory's.
  ObjHandle expected = Expr(
      "+(/(@x, 2), +(-(*(/(1, *(5, 2)), ;(`G, +(2, *(3, ^(`B, *(5, @x))))))), j(0)))");
  EXPECT_EQ(TreeText(result), TreeText(expected));
  ObjHandle f = Expr("/(1, +(2, *(3, ^(`B, *(5, @x)))))");
  ObjHandle F = Integrated(DupObj(integral));
  EXPECT_EQ(DerivativeMismatch(F, f, -2, 2), "");
  for (ObjHandle h : {integral, result, expected, f, F}) DisposeObj(h);
}

TEST_F(IntegralTableTest, TablesRulesDifferentiateBackForUserIntegrals) {
  struct Case {
    const char* integrand;
    double lo, hi;
  };
  const Case kCases[] = {
      {"*(@x, ;(`H, @x))", -2, 2},
      {"*(^(@x, 2), ^(`B, @x))", -2, 2},
      {"*(+(@x, 2), ^(`B, @x))", -2, 2},
      {"/(1, +(@ka:1, *(@kb:1, ;(`I, @x))))", -2, 2},
      {"*(^(`B, *(2, @x)), ;(`H, *(3, @x)))", -2, 2},
      {"/(1, %(+(^(@x, 2), @ka:1)))", -2, 2},
      {"*(@x, ;(`G, @x))", 0.3, 3},
  };
  for (const Case& c : kCases) {
    ObjHandle f = Expr(c.integrand);
    ObjHandle F = Integrated(IntegralOf(c.integrand));
    EXPECT_EQ(TreeText(F).find("j("), std::string::npos) << c.integrand << " -> " << TreeText(F);
    EXPECT_EQ(DerivativeMismatch(F, f, c.lo, c.hi), "") << c.integrand;
    DisposeObj(F);
    DisposeObj(f);
  }
}

// The working copy follows the theory: another notebook's declarations are matched and used.
TEST_F(IntegralTableTest, TheWorkingCopyIsMadeAgainForOtherDeclarations) {
  const char* integrand = "/(1, +(2, *(3, ^(`B, *(5, @x)))))";
  ObjHandle here = IntegralOf(integrand);
  {
    test::FakeDoc other;
    DeclareBuiltins(other.root);
    ObjHandle there = IntegralOf(integrand);
    ObjHandle result = MatchIntegralTable(there);
    ASSERT_TRUE(result);
    // ln in the result is the other notebook's.
    ObjHandle ln = GetChild(GetChild(GetChild(GetChild(GetChild(result, 1), 0), 0), 1), 0);
    EXPECT_EQ(RefDecl(ln), FindBuiltinDecl(other.root, 307));
    EXPECT_FALSE(MatchIntegralTable(here)) << "this notebook's e is not the other's";
    DisposeObj(result);
    DisposeObj(there);
  }
  SetTheory(doc_->root);
  ObjHandle result = MatchIntegralTable(here);
  ASSERT_TRUE(result);
  DisposeObj(result);
  DisposeObj(here);
}

TEST_F(IntegralTableTest, WhatNoRuleMatchesStaysUnresolved) {
  ObjHandle integral = IntegralOf(";(`H, ^(@x, 3))");
  EXPECT_FALSE(MatchIntegralTable(integral));
  ObjHandle r = Integrated(DupObj(integral));
  EXPECT_EQ(TypeOf(r), kObjIntegral);
  DisposeObj(r);
  DisposeObj(integral);
}

// A conditional answer keeps only the rows that can hold: a decidably true row is the
// answer, decidably false rows go, and when no row can hold (1 + cos x, where both
// conditions are 1 > 1 and 1 < 1 and both rows divide by zero) the entry gives no answer.
TEST_F(IntegralTableTest, ConditionalAnswersKeepOnlyRowsThatCanHold) {
  struct Case {
    const char* integrand;
    bool conditional;  // whether a conditional may stay in the answer
  };
  const Case cases[] = {
      {"/(1, +(2, ;(`I, @x)))", false},
      {"/(1, +(1, ;(`I, @x)))", false},
      {"/(1, +(1, -(;(`I, @x))))", false},
      {"/(1, +(1, ;(`H, @x)))", false},
      {"/(1, +(3, *(5, ;(`I, @x))))", false},
      {"/(1, +(@a, ;(`I, @x)))", true},
  };
  for (const Case& c : cases) {
    ObjHandle integral = IntegralOf(c.integrand);
    int number = 0;
    ObjHandle result = MatchIntegralTable(integral, &number);
    if (result) {
      EXPECT_EQ(HoldsType(result, kObjConditional), c.conditional) << c.integrand << " -> " << TreeText(result);
      if (!c.conditional) {
        ObjHandle f = Expr(c.integrand);
        ObjHandle F = Integrated(DupObj(integral));
        EXPECT_EQ(DerivativeMismatch(F, f, 0.3, 2.5), "") << c.integrand << " by rule " << number;
        DisposeObj(f);
        DisposeObj(F);
      }
    }
    DisposeObj(result);
    DisposeObj(integral);
  }
  // 1/(2 + cos x) takes the first row of its rule: no conditional on 2 > 1 and 2 < 1.
  ObjHandle integral = IntegralOf("/(1, +(2, ;(`I, @x)))");
  ObjHandle result = MatchIntegralTable(integral);
  ASSERT_TRUE(result);
  EXPECT_FALSE(HoldsType(result, kObjConditional)) << TreeText(result);
  DisposeObj(result);
  DisposeObj(integral);
}

// exp(u) and e^u are one function: x exp(a x) integrates as x e^(a x) does.
TEST_F(IntegralTableTest, ExpAndEToThePowerIntegrateAlike) {
  ObjHandle withExp = Integrated(IntegralOf("*(@x, ;(#291, *(@q:1, @x)))"));
  ObjHandle withE = Integrated(IntegralOf("*(@x, ^(`B, *(@q:1, @x)))"));
  EXPECT_NE(TypeOf(withE), kObjIntegral) << TreeText(withE);
  EXPECT_EQ(TreeText(withExp), TreeText(withE));
  DisposeObj(withExp);
  DisposeObj(withE);
}

}  // namespace
}  // namespace calvora::integrate_test
