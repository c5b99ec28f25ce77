#include "core/nodes/items.h"

#include <cstring>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"

namespace calvora {
namespace {

MenuButton* TypedButton(ObjHandle node, char type, const char* what) {
  if (TypeOf(node) != type) {
    CALVORA_INTERNAL_CHECK(what);
    return nullptr;
  }
  return TailRecord<MenuButton>(node);
}

}  // namespace

ObjHandle NewProp(ObjHandle expression) {
  ObjHandle given = NewOperator(kObjGiven, 1, sizeof(StatementData));
  SetChild(given, 0, expression);
  return given;
}

StatementData* StatementDataOf(ObjHandle given) {
  if (TypeOf(given) != kObjGiven) {
    CALVORA_INTERNAL_CHECK("StatementDataOf");
    return nullptr;
  }
  return TailRecord<StatementData>(given);
}

ObjHandle NewCaseTheory() { return NewOperator(kObjCaseTheory, 1, 0); }

ObjHandle NewMainTheory(Notebook* notebook) {
  ObjHandle root = NewOperator(kObjMainTheory, 2, 0);
  SetTheoryNotebook(root, notebook);
  return root;
}

Notebook* TheoryNotebook(ObjHandle root) {
  if (TypeOf(root) != kObjMainTheory || ChildCount(root) < 2) return nullptr;
  Notebook* notebook = nullptr;
  std::memcpy(&notebook, SlotsOf(ObjPtr(root)) + 1, sizeof notebook);
  return notebook;
}

void SetTheoryNotebook(ObjHandle root, Notebook* notebook) {
  if (TypeOf(root) != kObjMainTheory || ChildCount(root) < 2) {
    CALVORA_INTERNAL_CHECK("SetTheoryNotebook");
    return;
  }
  ObjHandle* slot = SlotsOf(ObjPtr(root)) + 1;
  *slot = kNoObj;
  std::memcpy(static_cast<void*>(slot), &notebook, sizeof notebook);
}

ObjHandle NewTextItemNode(TextItem* item) {
  ObjHandle node = NewObj(kObjTextItem, sizeof item);
  SetTextItemOf(node, item);
  return node;
}

TextItem* TextItemOf(ObjHandle node) {
  TextItem* item = nullptr;
  if (TypeOf(node) == kObjTextItem && ObjPtr(node)->payloadBytes >= sizeof item)
    std::memcpy(&item, PayloadOf(ObjPtr(node)), sizeof item);
  return item;
}

void SetTextItemOf(ObjHandle node, TextItem* item) {
  if (TypeOf(node) != kObjTextItem || ObjPtr(node)->payloadBytes < sizeof item) {
    CALVORA_INTERNAL_CHECK("SetTextItemOf");
    return;
  }
  std::memcpy(PayloadOf(ObjPtr(node)), &item, sizeof item);
}

ObjHandle NewRule(ObjHandle lhs, ObjHandle rhs, int kind) {
  ObjHandle rule = NewOperator(kObjRule, 2, sizeof(MenuButton));
  SetChild(rule, 0, lhs);
  SetChild(rule, 1, rhs);
  *TailRecord<MenuButton>(rule) = MakeMenuButton(kMenuRuleKind, kind, kind);
  return rule;
}

ObjHandle NewSimplifyRule(ObjHandle lhs, ObjHandle rhs) { return NewRule(lhs, rhs, kRuleSimplify); }
ObjHandle NewTransformRule(ObjHandle lhs, ObjHandle rhs) {
  return NewRule(lhs, rhs, kRuleTransform);
}

MenuButton* RuleKindButton(ObjHandle rule) { return TypedButton(rule, kObjRule, "RuleKindButton"); }

ObjHandle NewIndependence(ObjHandle placeholder, int kind) {
  ObjHandle decl = NewOperator(kObjIndependence, 1, sizeof(MenuButton));
  SetChild(decl, 0, placeholder);
  *TailRecord<MenuButton>(decl) = MakeMenuButton(kMenuIndependence, kind, kind);
  return decl;
}

MenuButton* IndependenceKindButton(ObjHandle decl) {
  return TypedButton(decl, kObjIndependence, "IndependenceKindButton");
}

}  // namespace calvora
