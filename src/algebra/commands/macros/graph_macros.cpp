#include "algebra/commands/macros/graph_macros.h"

#include <cstring>

#include "algebra/algebra_services.h"
#include "algebra/commands/macros/macro_install.h"
#include "algebra/commands/manipulations/manip_ops.h"
#include "calc/calc_messages.h"
#include "core/knowledge/binding.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/knowledge/independence.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"

namespace calvora {
namespace {


bool IsInequality(ObjHandle node) {
  switch (TypeOf(node)) {
    case kObjLess: case kObjGreater: case kObjLessEqual: case kObjGreaterEqual:
      return IsRelation(node);
    default:
      return false;
  }
}

// The relation a selection entry stands for: the statement's expression, the selected
// relation, or the relation around the selected part.
ObjHandle RelationOfEntry(int i) {
  ObjHandle node = SelectionEntry(i).obj;
  if (IsStatement(node)) node = GetChild(node, 0);
  return node && IsRelation(node) ? node : EnclosingRelation(node);
}

ObjHandle SingleRelation(bool (*wanted)(ObjHandle), int message) {
  if (SelectionCount() < 1) RaiseError(message);
  ObjHandle relation = RelationOfEntry(0);
  if (!relation || !wanted(relation)) RaiseError(message);
  return relation;
}

bool IsEquation(ObjHandle node) { return TypeOf(node) == kObjEqual && IsRelation(node); }

bool NamedY(ObjHandle v) {
  const char* text = NameTextOf(v);
  return text && std::strcmp(text, "y") == 0;
}

void AddVariablesOf(ObjHandle e, std::vector<ObjHandle>* vars) {
  for (;;) {
    ObjHandle v = FindVarIn(e, vars->size() > 0 ? (*vars)[0] : kNoObj,
                            vars->size() > 1 ? (*vars)[1] : kNoObj, 2, false);
    if (!v) return;
    bool known = false;
    for (ObjHandle k : *vars) known = known || IsEqual(k, v);
    if (known) return;  // excluded slots are full: a third variable
    vars->push_back(v);
    if (vars->size() > 2) return;
  }
}

}  // namespace

void GraphVariables(const std::vector<ObjHandle>& expressions, int axes, ObjHandle* x, ObjHandle* y) {
  std::vector<ObjHandle> vars;
  for (ObjHandle e : expressions) {
    AddVariablesOf(e, &vars);
    if (vars.size() > static_cast<std::size_t>(axes)) RaiseError(kMsgGraphVariables);
  }
  if (vars.empty()) RaiseError(kMsgGraphVariables);
  *x = vars[0];
  *y = vars.size() > 1 ? vars[1] : kNoObj;
  if (vars.size() == 1 && axes > 1 && NamedY(vars[0])) std::swap(*x, *y);
  if (vars.size() == 2 && NamedY(vars[0]) && !NamedY(vars[1])) std::swap(*x, *y);
}

void DoGraphSolutions() {
  ErrorFrame frame;
  ObjHandle equation = SingleRelation(IsEquation, kMsgNotAnEquation);
  ObjHandle x, y;
  GraphVariables({equation}, 1, &x, &y);
  GetAlgebraServices().GraphSolutions(FindProp(equation), GetChild(equation, 0),
                                      GetChild(equation, 1), x);
}

void DoGraph1DInequality() {
  ErrorFrame frame;
  ObjHandle inequality = SingleRelation(IsInequality, kMsgNotAnInequality);
  ObjHandle x, y;
  GraphVariables({inequality}, 1, &x, &y);
  GetAlgebraServices().Graph1DInequality(FindProp(inequality), inequality, x);
}

void DoGraph2DInequality() {
  ErrorFrame frame;
  ObjHandle inequality = SingleRelation(IsInequality, kMsgNotAnInequality);
  ObjHandle x, y;
  GraphVariables({inequality}, 2, &x, &y);
  GetAlgebraServices().Graph2DInequalities(FindProp(inequality), {inequality}, x, y);
}

void DoGraph2DInequalitySystem() {
  ErrorFrame frame;
  std::vector<ObjHandle> inequalities;
  for (int i = 0; i < SelectionCount(); ++i) {
    ObjHandle r = RelationOfEntry(i);
    if (!r || !IsInequality(r)) RaiseError(kMsgNotAnInequality);
    bool repeated = false;
    for (ObjHandle k : inequalities) repeated = repeated || k == r;
    if (!repeated) inequalities.push_back(r);
  }
  if (inequalities.empty()) RaiseError(kMsgNotAnInequality);
  ObjHandle x, y;
  GraphVariables(inequalities, 2, &x, &y);
  GetAlgebraServices().Graph2DInequalities(FindProp(inequalities[0]), inequalities, x, y);
}

}  // namespace calvora
