#include "integrals/integral_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/nodes/equality.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/knowledge/theory.h"
#include "integrals/rule_text.h"
#include "support/rule_check.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::TreeText;

bool IsZero(ObjHandle h) { return TypeOf(h) == 'i' && IntValue(h) == 0; }

// What one number of a builder gives: "rule", "0", or the type of anything else.
std::string KindOf(IntegralRuleBuilder build, int number) {
  ObjHandle entry = build(number);
  std::string kind = IsZero(entry) ? "0" : TypeOf(entry) == 'H' && ChildCount(entry) == 2
                                               ? "rule"
                                               : std::string(1, TypeOf(entry));
  DisposeObj(entry);
  return kind;
}

TEST(IntegralTable, EveryBuilderAnswersItsOwnHundredOnly) {
  for (int group = 1; group <= 14; ++group) {
    IntegralRuleBuilder build = IntegralTableBuilder(group);
    ASSERT_TRUE(build);
    for (int number : {(group - 1) * 100 + 1, group * 100 - 50, std::min(group * 100, 1354)})
      EXPECT_EQ(KindOf(build, number), "rule") << number;
    for (int number : {0, -5, (group - 1) * 100, group * 100 + 1, 100000})
      EXPECT_EQ(KindOf(build, number), "0") << "group " << group << ", number " << number;
  }
  EXPECT_EQ(KindOf(IntegralTableRule12, 1140), "0");
  EXPECT_EQ(KindOf(IntegralTableRule12, 1143), "0");
  EXPECT_EQ(KindOf(IntegralTableRule14, 1356), "0");
  EXPECT_EQ(KindOf(IntegralTableRule15, 1450), "0");
  EXPECT_FALSE(IntegralTableBuilder(0));
  EXPECT_FALSE(IntegralTableBuilder(16));
}

TEST(IntegralTable, RulesAreSimplifyRulesOverAnIntegralOfAChainEndingInDx) {
  ObjHandle rule = IntegralTableRule1(10);
  EXPECT_EQ(RuleKindButton(rule)->value, kRuleSimplify);
  EXPECT_EQ(TreeText(GetChild(rule, 0)),
            "j(*(^(`B, *(`a, `x)), *(`x, *(;(`I, *(`b, `x)), *(`E, `x)))))");
  DisposeObj(rule);

  rule = IntegralTableRule10(966);  // the one integral over a negation
  EXPECT_EQ(TreeText(GetChild(rule, 0)), "j(-(*(`x, *(;(`G, `x), *(`E, `x)))))");
  DisposeObj(rule);
}

TEST(IntegralTable, TwoCallsGiveEqualTreesThatShareNothing) {
  std::size_t cells = LiveCellCount();
  ObjHandle a = IntegralTableRule2(119);
  ObjHandle b = IntegralTableRule2(119);
  EXPECT_TRUE(IsEqual(a, b));
  EXPECT_NE(GetChild(a, 1), GetChild(b, 1));
  DisposeObj(a);
  DisposeObj(b);
  EXPECT_EQ(LiveCellCount(), cells);
}

class RootWithE : public CoreServices {
 public:
  ScopedCurrentState current_{CurrentState{}};  // the state the double stands in for
  ObjHandle& root = MutableCurrentState().curRoot;
};

TEST(IntegralTable, EndMarkerIsTheTheorysE) {
  RootWithE doc;
  doc.root = NewMainTheory(nullptr);
  ScopedServices<CoreServices> scoped(doc);
  ObjHandle e = DeclareBuiltin(doc.root, kBuiltinE);
  SetTheory(doc.root);
  ObjHandle marker = IntegralTableRule14(kIntegralRuleCount);
  EXPECT_EQ(TypeOf(marker), kObjVarRef);
  EXPECT_EQ(RefDecl(marker), e);
  DisposeObj(marker);
  ClearTheory();
  DisposeObj(doc.root);
}

// Every number of a group's file, in order, each once; the lines all parse and every rule's
// right side differentiates back to its integrand.
class RuleFile : public ::testing::TestWithParam<int> {};

TEST_P(RuleFile, IsCompleteAndEveryRuleChecksOut) {
  int group = GetParam();
  const char* name = RuleFileOfGroup(group);
  ASSERT_TRUE(name);
  std::string text;
  for (int n = (group - 1) * 100 + 1; n <= group * 100; ++n) {
    std::string_view line = RuleLineText(group, n);
    if (n > 1354) {
      EXPECT_TRUE(line.empty()) << n;
      continue;
    }
    ASSERT_FALSE(line.empty()) << name << " has no line for " << n;
    text.append(line).push_back('\n');
  }
  int expected = 0;
  for (const auto& line : test::CheckRuleText(text)) {
    EXPECT_EQ(line.number, (group - 1) * 100 + 1 + expected++) << "out of order in " << name;
    ASSERT_TRUE(line.parsed) << line.number << ": " << line.parseError;
    if (line.absent) continue;
    EXPECT_NE(line.check.verdict, test::RuleVerdict::kFail) << line.number << ": " << line.check.detail;
    EXPECT_NE(line.check.verdict, test::RuleVerdict::kSkip) << line.number << ": " << line.check.detail;
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, RuleFile, ::testing::Range(1, 15));

}  // namespace
}  // namespace calvora
