#include "integrals/integral_table.h"

#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "integrals/rule_notation.h"
#include "integrals/rule_text.h"

namespace calvora {
namespace {

constexpr int kBuiltinE = 2;

ObjHandle BuildEntry(int group, int number) {
  if (number < (group - 1) * 100 + 1 || number > group * 100) return MakeZero();
  if (number == kIntegralRuleCount) return GetBuiltin(kBuiltinE);
  std::string_view text = RuleLineText(group, number);
  if (text.empty()) return MakeZero();
  RuleLine rule;
  NotationError error;
  if (!ParseRuleLine(text, &rule, &error) || rule.number != number) {
    CALVORA_INTERNAL_CHECK("IntegralTableRule");
    return MakeZero();
  }
  if (rule.absent) return MakeZero();
  return NewSimplifyRule(rule.left, rule.right);
}

constexpr IntegralRuleBuilder kBuilders[kIntegralGroups] = {
    IntegralTableRule1,  IntegralTableRule2,  IntegralTableRule3,  IntegralTableRule4,
    IntegralTableRule5,  IntegralTableRule6,  IntegralTableRule7,  IntegralTableRule8,
    IntegralTableRule9,  IntegralTableRule10, IntegralTableRule11, IntegralTableRule12,
    IntegralTableRule13, IntegralTableRule14, IntegralTableRule15,
};

}  // namespace

ObjHandle IntegralTableRule1(int number) { return BuildEntry(1, number); }
ObjHandle IntegralTableRule2(int number) { return BuildEntry(2, number); }
ObjHandle IntegralTableRule3(int number) { return BuildEntry(3, number); }
ObjHandle IntegralTableRule4(int number) { return BuildEntry(4, number); }
ObjHandle IntegralTableRule5(int number) { return BuildEntry(5, number); }
ObjHandle IntegralTableRule6(int number) { return BuildEntry(6, number); }
ObjHandle IntegralTableRule7(int number) { return BuildEntry(7, number); }
ObjHandle IntegralTableRule8(int number) { return BuildEntry(8, number); }
ObjHandle IntegralTableRule9(int number) { return BuildEntry(9, number); }
ObjHandle IntegralTableRule10(int number) { return BuildEntry(10, number); }
ObjHandle IntegralTableRule11(int number) { return BuildEntry(11, number); }
ObjHandle IntegralTableRule12(int number) { return BuildEntry(12, number); }
ObjHandle IntegralTableRule13(int number) { return BuildEntry(13, number); }
ObjHandle IntegralTableRule14(int number) { return BuildEntry(14, number); }
ObjHandle IntegralTableRule15(int number) { return BuildEntry(15, number); }

IntegralRuleBuilder IntegralTableBuilder(int group) {
  if (group < 1 || group > kIntegralGroups) return nullptr;
  return kBuilders[group - 1];
}

}  // namespace calvora
