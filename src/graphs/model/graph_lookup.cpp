#include "graphs/model/graph_lookup.h"

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"

namespace calvora {
namespace {

// The index in the container of the item that holds the node; -1 when the node is not
// below the container.
int ItemIndexIn(ObjHandle container, ObjHandle node) {
  for (ObjHandle n = node; n; n = ParentOf(n))
    if (ParentOf(n) == container) return IndexInParent(n);
  return -1;
}

// Step two of the lookup for one selected node: after its item, then from the top.
ObjHandle GraphNearItem(ObjHandle node) {
  ObjHandle container = FindTheory(node);
  if (!IsTheory(container)) return kNoObj;
  int first = FirstProp(container), end = ChildCount(container);
  int at = ItemIndexIn(container, node);
  if (at < first) return FirstGraphAmong(container, first, end);
  if (ObjHandle g = FirstGraphAmong(container, at + 1, end)) return g;
  return FirstGraphAmong(container, first, at);
}

std::vector<ObjHandle> SelectedNodes() {
  std::vector<ObjHandle> nodes;
  const SelList* list = CurrentSelList();
  if (!list) return nodes;
  for (const SelRec& entry : list->slots) {
    if (!entry.obj) break;
    if (SelEntryLive(entry)) nodes.push_back(entry.obj);
  }
  return nodes;
}

}  // namespace

ObjHandle EnclosingGraph(ObjHandle node) {
  for (ObjHandle n = node; n; n = ParentOf(n))
    if (IsGraph(n)) return n;
  return kNoObj;
}

ObjHandle FirstGraphAmong(ObjHandle container, int from, int to) {
  if (to > ChildCount(container)) to = ChildCount(container);
  for (int i = from; i < to; ++i)
    if (IsGraph(GetChild(container, i))) return GetChild(container, i);
  return kNoObj;
}

ObjHandle FirstGraphIn(ObjHandle container) {
  if (!IsTheory(container)) return kNoObj;
  for (int i = FirstProp(container); i < ChildCount(container); ++i) {
    ObjHandle item = GetChild(container, i);
    if (IsGraph(item)) return item;
    if (TypeOf(item) == kObjCaseTheory)
      if (ObjHandle g = FirstGraphIn(item)) return g;
  }
  return kNoObj;
}

namespace {
ObjHandle gCommandGraph;
}  // namespace

CommandGraphScope::CommandGraphScope(ObjHandle graph) : saved_(gCommandGraph) { gCommandGraph = graph; }
CommandGraphScope::~CommandGraphScope() { gCommandGraph = saved_; }

ObjHandle FindGraphForCommand() {
  if (gCommandGraph && IsNode(gCommandGraph)) return gCommandGraph;
  std::vector<ObjHandle> selected = SelectedNodes();
  for (ObjHandle node : selected)
    if (ObjHandle g = EnclosingGraph(node)) return g;
  for (ObjHandle node : selected)
    if (ObjHandle g = GraphNearItem(node)) return g;
  return FirstGraphIn(Cur().curRoot);
}

void ForEachGraphItem(ObjHandle container, const std::function<void(ObjHandle)>& fn) {
  if (!IsTheory(container)) return;
  for (int i = FirstProp(container); i < ChildCount(container); ++i) {
    ObjHandle item = GetChild(container, i);
    if (TypeOf(item) == kObjCaseTheory) ForEachGraphItem(item, fn);
    else if (item) fn(item);
  }
}

std::vector<ObjHandle> GraphItemsOfKind(ObjHandle graph, char kind) {
  std::vector<ObjHandle> items;
  ForEachGraphItem(graph, [&](ObjHandle item) {
    if (TypeOf(item) == kind) items.push_back(item);
  });
  return items;
}

ObjHandle FirstGraphItemOfKind(ObjHandle graph, char kind) {
  std::vector<ObjHandle> items = GraphItemsOfKind(graph, kind);
  return items.empty() ? kNoObj : items.front();
}

}  // namespace calvora
