// How deeply a formula of the rule notation may nest: deep enough for any rule, and refused
// with a message well before the reader's recursion could exhaust the stack.
#include <gtest/gtest.h>

#include <string>

#include "core/nodes/obj_lifetime.h"
#include "integrals/rule_notation.h"
#include "integrals/rule_syntax.h"

namespace calvora {
namespace {

// The expression x inside `depth` pairs of the brackets.
std::string Nested(int depth, const std::string& open, const std::string& close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "x";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(RuleNesting, DeepFormulasAreReadAndDeeperOnesRefused) {
  struct Case {
    const char* open;
    const char* close;
  } brackets[] = {{"(", ")"}, {"|", "|"}, {"sqrt(", ")"}, {"∫[", "]dx"}};
  for (const Case& b : brackets) {
    for (int depth : {1, 50, rules::kMaxRuleNesting - 1, rules::kMaxRuleNesting, 2000, 100000}) {
      NotationError error;
      ObjHandle tree = ParseRuleExpr(Nested(depth, b.open, b.close), &error);
      if (depth < rules::kMaxRuleNesting) {
        EXPECT_TRUE(tree) << b.open << depth << ": " << error.message;
      } else {
        EXPECT_FALSE(tree) << b.open << depth;
        EXPECT_EQ(error.message, "formula nested too deep") << b.open << depth;
      }
      if (tree) DisposeObj(tree);
    }
  }
}

TEST(RuleNesting, ARuleLineNestedTooDeepIsRefused) {
  RuleLine line;
  NotationError error;
  EXPECT_FALSE(ParseRuleLine("7: ∫ " + Nested(3000, "(", ")") + " dx = x", &line, &error));
  EXPECT_EQ(error.message, "formula nested too deep");
}

}  // namespace
}  // namespace calvora
