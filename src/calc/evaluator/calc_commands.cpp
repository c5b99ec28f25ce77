#include "calc/evaluator/calc_commands.h"

#include <cmath>
#include <vector>

#include "calc/calc_messages.h"
#include "calc/values/calc_value_tree.h"
#include "calc/evaluator/calculator.h"
#include "calc/values/uncalculate.h"
#include "core/errors.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"

namespace calvora {
namespace {

bool IsInexactNumber(ObjHandle node) {
  return TypeOf(node) == kObjReal || TypeOf(node) == kObjNumber;
}

double NumberOf(ObjHandle node) {
  return TypeOf(node) == kObjReal ? RealValue(node) : ParseNumText(LeafText(node));
}

// Whether the tree calculates back to x within the precision of the search.
bool CalculatesBackTo(ObjHandle tree, double x) {
  double back = 0;
  int failed = RunGuarded([&] { back = CalcReal(tree); });
  if (failed) ClearErrorFlag();
  return !failed && std::fabs(back - x) <= 4 * kDefaultUnCalculatePrecision * std::fabs(x);
}

// The exact form of a number leaf, or none when it has none.
ObjHandle ExactTreeOf(ObjHandle leaf) {
  double x = NumberOf(leaf);
  ExactForm form = FindExactForm(x);
  if (!form.found) return kNoObj;
  ObjHandle tree = kNoObj;
  if (RunGuarded([&] { tree = MakeExactFormTree(form); })) {
    ClearErrorFlag();
    return kNoObj;
  }
  if (CalculatesBackTo(tree, x)) return tree;
  DisposeObj(tree);
  return kNoObj;
}

}  // namespace

ObjHandle CalculateManip(ObjHandle expression) { return MakeValueTree(CalcValueOf(expression)); }

ObjHandle UnCalculateManip(ObjHandle expression) {
  if (IsInexactNumber(expression)) {
    ObjHandle exact = ExactTreeOf(expression);
    return exact ? exact : DupObj(expression);
  }
  ObjHandle copy = DupObj(expression);
  std::vector<ObjHandle> leaves;
  TraverseObj(copy, [&](ObjHandle n) { if (IsInexactNumber(n)) leaves.push_back(n); }, [](ObjHandle) {});
  for (ObjHandle leaf : leaves)
    if (ObjHandle exact = ExactTreeOf(leaf)) ReplaceInParent(leaf, exact);
  return copy;
}

void DoSolveNumerically() { RaiseError(kMsgNotImplemented); }

}  // namespace calvora
