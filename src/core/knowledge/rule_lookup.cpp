#include "core/knowledge/rule_lookup.h"

#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/knowledge/theory.h"

namespace calvora {

std::vector<ObjHandle> RulesInReach(ObjHandle theory, int kind) {
  std::vector<ObjHandle> rules;
  for (ObjHandle t = theory; IsTheory(t); t = ParentTheory(t)) {
    for (int i = FirstProp(t); i < ChildCount(t); ++i) {
      ObjHandle item = GetChild(t, i);
      if (TypeOf(item) != kObjRule) continue;
      MenuButton* button = RuleKindButton(item);
      if (kind == 0 || (button && button->value == kind)) rules.push_back(item);
    }
  }
  return rules;
}

}  // namespace calvora
