// The numbered integral table behind symbolic integration. Numbers 1-1354 are rules, 1355
// (kIntegralRuleCount) is the table's end marker. Group k holds the numbers
// (k - 1)*100 + 1 to k*100; its builder makes each entry afresh, as a new tree that belongs to
// the caller: a Simplify rule whose left side is the integral of an integrand with respect to
// x (a chain of products ending in d*x) and whose right side is an antiderivative, both in
// wildcard letters; the integer 0 for a number that holds no rule or lies outside the group;
// for 1355 a reference to the current theory's declaration of e.
#pragma once
#include "core/handle.h"

namespace calvora {

inline constexpr int kIntegralRuleCount = 1355;
inline constexpr int kIntegralGroups = 15;

using IntegralRuleBuilder = ObjHandle (*)(int number);

ObjHandle IntegralTableRule1(int number);
ObjHandle IntegralTableRule2(int number);
ObjHandle IntegralTableRule3(int number);
ObjHandle IntegralTableRule4(int number);
ObjHandle IntegralTableRule5(int number);
ObjHandle IntegralTableRule6(int number);
ObjHandle IntegralTableRule7(int number);
ObjHandle IntegralTableRule8(int number);
ObjHandle IntegralTableRule9(int number);
ObjHandle IntegralTableRule10(int number);
ObjHandle IntegralTableRule11(int number);
ObjHandle IntegralTableRule12(int number);
ObjHandle IntegralTableRule13(int number);
ObjHandle IntegralTableRule14(int number);
ObjHandle IntegralTableRule15(int number);

// The builder of group 1 to 15 (null for any other group).
IntegralRuleBuilder IntegralTableBuilder(int group);

}  // namespace calvora
