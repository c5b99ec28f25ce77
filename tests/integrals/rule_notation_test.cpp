#include "integrals/rule_notation.h"

#include <gtest/gtest.h>

#include <string>

#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::TreeText;

// The tree of an expression in the test builder's prefix notation ("" when it did not parse).
std::string Read(const std::string& text) {
  NotationError error;
  ObjHandle tree = ParseRuleExpr(text, &error);
  if (!tree) return "error: " + error.message;
  std::string prefix = TreeText(tree);
  DisposeObj(tree);
  return prefix;
}

struct Case {
  const char* text;
  const char* tree;
};

class NotationReads : public ::testing::TestWithParam<Case> {};

TEST_P(NotationReads, TheTreeTheTextStandsFor) {
  EXPECT_EQ(Read(GetParam().text), GetParam().tree) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    BothSpellings, NotationReads,
    ::testing::Values(
        Case{"∫ x*csc(a*x)^2 dx", "j(*(`x, *(^(;(`K, *(`a, `x)), 2), *(`E, `x))))"},
        Case{"∫ 1/(c + sec(a*x)) dx", "j(*(/(1, +(`c, ;(`L, *(`a, `x)))), *(`E, `x)))"},
        Case{"x/c - 1/c*(∫ 1/(1 + c*cos(a*x)) dx) + ∫0",
             "+(/(`x, `c), +(-(*(/(1, `c), j(*(/(1, +(1, *(`c, ;(`I, *(`a, `x))))), *(`E, `x))))), "
             "j(0)))"},
        Case{"(m - n + 2)/(n - 1)", "/(+(`m, +(-(`n), 2)), +(`n, -(1)))"},
        Case{"2/15*(-3*x - 2*b)*(-x + b)^(3/2)",
             "*(/(2, 15), *(+(-(*(3, `x)), -(*(2, `b))), ^(+(-(`x), `b), /(3, 2))))"},
        Case{"{ x if n <> -1 ; ... if ... >= 0 }", "{(m(`x, \\(`n, -(1)); ?, ](?, 0)))"},
        // Terms are read from the left; a minus covers the whole term after it.
        Case{"a/b*c/d", "/(*(/(`a, `b), `c), `d)"},
        Case{"1/a*x", "*(/(1, `a), `x)"},
        Case{"-a*b + c", "+(-(*(`a, `b)), `c)"},
        Case{"(a + b) + c", "+(+(`a, `b), `c)"},
        Case{"(a*b)*c", "*(*(`a, `b), `c)"},
        // The typeset spelling.
        Case{"x/b - (1/(a·b))·ln(b + c·e^(a·x)) + ∫0",
             "+(/(`x, `b), +(-(*(/(1, *(`a, `b)), ;(`G, +(`b, *(`c, ^(`B, *(`a, `x))))))), j(0)))"},
        Case{"√(x)·abs(x) - root(x, 3) + π + ∞", "+(*(%(`x), |(`x)), +(-($(`x, 3)), +(`A, `C)))"},
        Case{"a ≠ b", "\\(`a, `b)"},
        Case{"(ln(x)^2/(2·2!))·(m + 1)^2",
             "*(/(^(;(`G, `x), 2), *(2, !(2))), ^(+(`m, 1), 2))"},
        Case{"|x + |y||", "|(+(`x, |(`y)))"},
        // Integrals: the factors of an unbracketed product, else one factor, then d*x.
        Case{"∫ e^x*x dx", "j(*(^(`B, `x), *(`x, *(`E, `x))))"},
        Case{"∫ (g*h) dx", "j(*(*(`g, `h), *(`E, `x)))"},
        Case{"∫ 0 dx", "j(*(0, *(`E, `x)))"},
        Case{"∫[e^(a·x)/x]dx·a", "*(j(*(/(^(`B, *(`a, `x)), `x), *(`E, `x))), `a)"},
        Case{"∫(-x·ln(x)·d·x)", "j(-(*(`x, *(;(`G, `x), *(`E, `x)))))"},
        Case{"d·x + arccoth(x)", "+(*(`d, `x), ;(`5, `x))"},
        // What is not the notation.
        Case{"2·x ⊕ 3", "error: character not in the notation"},
        Case{"∫ x", "error: 'dx' expected"},
        Case{"ax + 1", "error: unknown word 'ax'"},
        Case{"(x + 1", "error: ')' expected"},
        Case{"∫(x·y)", "error: an integral written ∫(...) must end in d·x"}));

TEST(RuleLineNotation, NumberSidesAndAbsentRules) {
  RuleLine rule;
  NotationError error;
  ASSERT_TRUE(ParseRuleLine("5. ∫ 1/(b + c·e^(a·x)) dx = x/b - (1/(a·b))·ln(b + c·e^(a·x)) + ∫0",
                            &rule, &error))
      << error.message;
  EXPECT_EQ(rule.number, 5);
  EXPECT_EQ(TreeText(rule.left),
            "j(*(/(1, +(`b, *(`c, ^(`B, *(`a, `x))))), *(`E, `x)))");
  EXPECT_EQ(TreeText(rule.right),
            "+(/(`x, `b), +(-(*(/(1, *(`a, `b)), ;(`G, +(`b, *(`c, ^(`B, *(`a, `x))))))), j(0)))");
  DisposeObj(rule.left);
  DisposeObj(rule.right);

  ASSERT_TRUE(ParseRuleLine("1140: absent", &rule, &error));
  EXPECT_TRUE(rule.absent);
  EXPECT_EQ(rule.number, 1140);
  EXPECT_FALSE(rule.left);

  EXPECT_FALSE(ParseRuleLine("12: ∫ x dx", &rule, &error));
  EXPECT_EQ(error.message, "'=' expected");
  EXPECT_EQ(error.at, 12u) << "the end of the line";
  EXPECT_FALSE(ParseRuleLine("12: ∫ x dx = x^2/2 + ∫0 )", &rule, &error));
  EXPECT_FALSE(ParseRuleLine("∫ x dx = x", &rule, &error));
}

}  // namespace
}  // namespace calvora
