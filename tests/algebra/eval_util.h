// A small numeric evaluator of trees for the tests' "keeps its value" checks: names and
// variable references take values from a map by their text.
#pragma once
#include <map>
#include <string>

#include "core/handle.h"

namespace calvora::test {

using Bindings = std::map<std::string, double>;

// NaN for anything it cannot evaluate.
double EvalTree(ObjHandle tree, const Bindings& values);

// Names that occur in the tree.
void CollectNames(ObjHandle tree, std::map<std::string, double>* names);

// Whether a and b agree at `points` random points (each name in [0.3, 2.3]); a point where
// either side is not a number is skipped. The text of the first disagreement, else empty.
std::string SameValueAtRandomPoints(ObjHandle a, ObjHandle b, int points = 8);

// The same check through the calculator (CalcReal with the names bound by BindVarReal).
std::string SameValueByCalculator(ObjHandle a, ObjHandle b, int points = 8);

}  // namespace calvora::test
