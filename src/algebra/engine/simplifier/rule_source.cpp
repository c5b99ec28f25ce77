#include "algebra/engine/simplifier/rule_source.h"

#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/knowledge/theory.h"

namespace calvora {
namespace {

bool VisitTheory(ObjHandle t, int kind, const RuleVisitor& visit) {
  for (int i = FirstProp(t); i < ChildCount(t); ++i) {
    ObjHandle item = GetChild(t, i);
    if (RuleKindOf(item) == kind && ChildCount(item) >= 2 && !visit(item)) return false;
  }
  return true;
}

}  // namespace

bool ForEachRule(int kind, const RuleVisitor& visit) {
  ObjHandle theory = CurrentTheory();
  if (!theory) return false;
  for (ObjHandle t = theory; t; t = ParentTheory(t))
    if (!VisitTheory(t, kind, visit)) break;
  return true;
}

int RuleKindOf(ObjHandle rule) {
  if (TypeOf(rule) != kObjRule) return 0;
  MenuButton* button = RuleKindButton(rule);
  return button ? button->value : 0;
}

bool WalkRulesFrom(ObjHandle theory, int kind, const RuleVisitor& visit) {
  if (!IsTheory(theory)) return false;
  for (ObjHandle t = theory; t; t = ParentTheory(t))
    if (!VisitTheory(t, kind, visit)) break;
  return true;
}

}  // namespace calvora
