#include "lessons/lesson_edits.h"

#include <algorithm>

#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/nodes/items.h"
#include "core/knowledge/matcher.h"
#include "core/nodes/menu_button.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/unique_tree.h"
#include "editing/clicks/item_buttons.h"
#include "editing/undo_buffer.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/plot_item_colour.h"
#include "graphs/plots/curve_item.h"

namespace calvora {

namespace {

// The statement or item that holds the node (the node itself when it is at a theory's top).
ObjHandle ItemHolding(ObjHandle node) {
  ObjHandle h = node;
  while (ParentOf(h) && !IsTheory(ParentOf(h))) h = ParentOf(h);
  return h;
}

}  // namespace

std::vector<ObjHandle> GraphsIn(ObjHandle theory) {
  std::vector<ObjHandle> out;
  if (!theory || !IsNode(theory) || !IsTheory(theory)) return out;
  for (int i = FirstProp(theory); i < ChildCount(theory); ++i) {
    ObjHandle item = GetChild(theory, i);
    if (!item || !IsNode(item)) continue;
    if (IsGraph(item)) out.push_back(item);
    else if (TypeOf(item) == kObjCaseTheory)
      for (ObjHandle g : GraphsIn(item)) out.push_back(g);
  }
  return out;
}

ObjHandle NewGraphAmong(const std::vector<ObjHandle>& before, const std::vector<ObjHandle>& after) {
  ObjHandle found = kNoObj;
  for (ObjHandle g : after) {
    if (std::find(before.begin(), before.end(), g) != before.end()) continue;
    if (found) return kNoObj;
    found = g;
  }
  return found;
}

bool MakeSimplifyRule(ObjHandle node) {
  if (!node || !IsNode(node) || TypeOf(node) != kObjRule) return false;
  UndoSaveObj(node);
  *RuleKindButton(node) = MakeMenuButton(kMenuRuleKind, kRuleSimplify, kRuleSimplify);
  NotifyAndRedraw(node);
  return true;
}

bool ReplaceNameByWildcard(ObjHandle node, char letter) {
  if (!node || !IsNode(node) || !ParentOf(node)) return false;
  const char name[2] = {letter, '\0'};
  UniqueTree old(MakeName(name));
  UniqueTree wildcard(MakeWildcard(letter));
  // ReplaceAll would give back a new tree in place of a node that is the name itself.
  if (IsEqual(node, old.get())) return false;
  UndoReset();
  UndoSaveReplace(node);
  ObjHandle same = ReplaceAll(node, old.get(), wildcard.get());
  NotifyAndRedraw(ItemHolding(same));
  return true;
}

bool ShowGraphDetails(ObjHandle graph) {
  if (!graph || !IsNode(graph) || !IsGraph(graph)) return false;
  UndoSaveObj(graph);
  SetGraphFlags(graph, kGraphShowDetails, 0);
  NotifyAndRedraw(graph);
  return true;
}

bool MakeCurveRed(ObjHandle node) {
  if (!node || !IsNode(node) || TypeOf(node) != kObjCurve) return false;
  UndoSaveObj(node);
  SetCurveColour(node, MakeMenuButton(kMenuColour, kColourItemRed, ColourItemValue(kColourItemRed)));
  NotifyAndRedraw(node);
  return true;
}

}  // namespace calvora
