// Complex evaluation of integral-rule trees for the numeric rule check: wildcards take the
// sample's values, the capital letters and digits are the built-in constants and functions
// they stand for, and an integral node is the integral of its integrand from the sample's
// centre to x (so that differences of the right side count it exactly).
#pragma once
#include <complex>
#include <map>
#include <vector>

#include "core/handle.h"

namespace calvora::test {

using Complex = std::complex<double>;

// Thrown when the sample cannot be used at this point (see rule_check.h).
struct SampleRejected {};

struct RuleSample {
  std::map<char, Complex> letters;  // every lower-case letter but x
  double x = 0;
  double centre = 0;       // where the integrals the right side keeps start
  bool series = false;     // the undefined node counts as 0 (a truncated series)
  // When set, only samples where this conditional takes that row are used (a row whose
  // condition cannot be decided is taken everywhere).
  ObjHandle forcedCases;
  int forcedRow = -1;
};

Complex EvalRuleTree(ObjHandle node, const RuleSample& s);

// The factors of an integral node's integrand (the chain without its closing E*x), with the
// sign -1 when the chain stands under a negation; false when the node is no such integral.
bool IntegrandFactors(ObjHandle integral, std::vector<ObjHandle>* factors, int* sign);

// The integrand of an integral node at the sample's x.
Complex EvalIntegrand(ObjHandle integral, const RuleSample& s);

// Whether a relation holds at the sample (false when it holds the undefined node).
bool ConditionHolds(ObjHandle relation, const RuleSample& s);

// The lower-case letters of a tree.
void CollectLetters(ObjHandle node, std::vector<char>* letters);

// Whether the tree holds the undefined node.
bool HoldsUndefined(ObjHandle node);

}  // namespace calvora::test
