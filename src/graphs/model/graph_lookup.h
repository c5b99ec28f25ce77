// Finding graphs and the items inside them: the graph that holds a node, the graph a graph
// command acts on (from the selection of the current notebook), and the plot items of a
// graph by kind. Walks over a graph's items start at FirstProp and enter groups 'T'.
#pragma once
#include <functional>
#include <vector>

#include "core/handle.h"

namespace calvora {

// The nearest graph enclosing the node, walking parents (the node itself when it is a
// graph); none when it lies in no graph.
ObjHandle EnclosingGraph(ObjHandle node);
// The first graph among the container's own items with index in [from, to).
ObjHandle FirstGraphAmong(ObjHandle container, int from, int to);
// The first graph of a theory tree: its items in order, groups searched depth-first.
ObjHandle FirstGraphIn(ObjHandle container);
// The graph a graph command acts on: the nearest graph enclosing a selected node (the
// first selection entry that has one wins); else, entry by entry, the first graph after
// the entry's item in its container, then the first from the container's first item up to
// it; else the first graph of the current notebook. None when there is no graph.
ObjHandle FindGraphForCommand();

// Calls fn for every item of the graph or group from FirstProp on, entering groups (the
// group itself is not passed).
void ForEachGraphItem(ObjHandle container, const std::function<void(ObjHandle)>& fn);
// The items of that type ('L', 'R', 'Y' ...) in order, groups entered.
std::vector<ObjHandle> GraphItemsOfKind(ObjHandle graph, char kind);
// The first of them, or none.
ObjHandle FirstGraphItemOfKind(ObjHandle graph, char kind);

}  // namespace calvora

namespace calvora {

// While one lives, the graph commands act on the graph given (a statement dropped onto a
// graph adds its plot there, wherever the selection lies); scopes nest.
class CommandGraphScope {
 public:
  explicit CommandGraphScope(ObjHandle graph);
  ~CommandGraphScope();
  CommandGraphScope(const CommandGraphScope&) = delete;
  CommandGraphScope& operator=(const CommandGraphScope&) = delete;

 private:
  ObjHandle saved_;
};

}  // namespace calvora
