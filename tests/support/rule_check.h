// A numeric check of integral rules: the derivative in x of the right side (each integral it
// keeps counted exactly, by quadrature) must equal the integrand at random points and random
// parameter values. Complex arithmetic with principal branches; a sample is set aside when an
// |u| operand is not real, when no case of a conditional holds, or when a value is not finite.
// A right side that is a truncated series (it holds the undefined node ...) is checked near 0,
// where the terms left out are negligible.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/handle.h"

namespace calvora::test {

enum class RuleVerdict { kOk, kFail, kSkip };

struct RuleCheck {
  RuleVerdict verdict = RuleVerdict::kSkip;
  int samples = 0;   // the samples that could be taken
  int passed = 0;
  std::string detail;  // for a failure: the worst sample
};

// Checks the rule whose left side is the integral node and right side the tree; the number
// seeds the random samples so that a check is repeatable.
RuleCheck CheckIntegralRule(ObjHandle left, ObjHandle right, int number);

struct RuleFileLine {
  int number = 0;
  bool parsed = false;
  bool absent = false;
  std::string parseError;  // with the byte offset
  RuleCheck check;
};

// Parses and checks every rule line of a rule file's text (blank and '#' lines skipped).
std::vector<RuleFileLine> CheckRuleText(std::string_view text);

}  // namespace calvora::test
