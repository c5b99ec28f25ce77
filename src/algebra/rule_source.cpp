#include "algebra/rule_source.h"

#include "core/items.h"
#include "core/obj.h"
#include "core/obj_traits.h"

namespace calvora {
namespace {

RuleWalker gWalker = nullptr;

}  // namespace

void SetRuleWalker(RuleWalker walker) { gWalker = walker; }

bool ForEachRule(int kind, const RuleVisitor& visit) {
  return gWalker ? gWalker(kind, visit) : false;
}

int RuleKindOf(ObjHandle rule) {
  if (TypeOf(rule) != kObjRule) return 0;
  MenuButton* button = RuleKindButton(rule);
  return button ? button->value : 0;
}

bool WalkRulesFrom(ObjHandle theory, int kind, const RuleVisitor& visit) {
  if (!IsTheory(theory)) return false;
  for (ObjHandle t = theory; t; t = ParentOf(t)) {
    if (!IsTheory(t)) continue;
    for (int i = FirstProp(t); i < ChildCount(t); ++i) {
      ObjHandle item = GetChild(t, i);
      if (RuleKindOf(item) == kind && ChildCount(item) >= 2 && !visit(item)) return true;
    }
  }
  return true;
}

}  // namespace calvora
