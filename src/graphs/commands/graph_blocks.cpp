#include "graphs/commands/graph_blocks.h"

#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "editing/highlight.h"
#include "graphs/commands/graph_command.h"
#include "graphs/commands/graph_command_roles.h"
#include "graphs/commands/new_graph_items.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"

namespace calvora {
namespace {

ObjHandle BlockAnchor() {
  std::vector<ObjHandle> items = SelectedItems();
  if (items.empty()) return kNoObj;
  return items[items.size() >= 3 ? 2 : items.size() - 1];
}

ObjHandle Range33() { return MakeRange(MakeInteger(-3), MakeInteger(3)); }

// The axis names x, y (and z) in the role pool, as the builders read them.
void FixedAxes(NewItemContext& c, bool is3D) {
  static const char* const kNames[3] = {"x", "y", "z"};
  GraphRoles& roles = CurrentGraphRoles();
  roles.axes.clear();
  for (int i = 0; i < (is3D ? 3 : 2); ++i) {
    ObjHandle name = MakeName(kNames[i]);
    roles.axes.push_back(PoolIndexOf(name));
    DisposeObj(name);
  }
  FillItemContext(c);
}

void InsertGraphBlock(int code, ObjHandle anchor) {
  const bool is3D = code == kCodeBlockGraph3D;
  ObjHandle graph = is3D ? NewGraph3D(Range33(), Range33(), Range33()) : NewGraph2D(Range33(), Range33());
  InsertPropAfter(graph, anchor);
  GetCoreServices().UndoReset();
  GetCoreServices().UndoSavePropIns(graph);
  GetCoreServices().RelayoutNotebook(nullptr);
  DeDrawGraph(graph, true);
  GetCoreServices().MarkNotebookChanged(nullptr);
  BuildKnowledge(graph);
  SetTheory(graph);
  NewItemContext c;
  c.graph = graph;
  c.kind = is3D ? 217 : 129;
  DeclareGraphBounds(graph, c.kind);
  // A block's axes are real axes even in template mode, so they centre whenever the
  // notebook asks for it.
  c.centredAxes = CentredAxesOn();
  if (c.centredAxes) DeclareAxisCentring(graph);
  BuildKnowledge(graph);
  SetTheory(graph);
  FixedAxes(c, is3D);
  AddAxesItems(c);
  AddGridItems(c);
  DeDrawGraph(graph, true);
}

int ItemKindOfBlock(int code) {
  static constexpr int kItems[] = {kItemCurve, kItemSurface, kItemScatter, kItemContour,
                                   kItemVectorField, kItemGridLines, kItemAxes, kItemTag};
  const int i = code - kCodeBlockCurve;
  return i >= 0 && i < 8 ? kItems[i] : 0;
}

void InsertItemBlock(int code, ObjHandle anchor) {
  const int kind = ItemKindOfBlock(code);
  ObjHandle graph = anchor ? EnclosingGraph(FindTheory(anchor)) : kNoObj;
  if (graph && FindTheory(anchor) != graph) graph = kNoObj;
  ObjHandle item = NewTemplateItem(kind, graph && Is3DGraph(graph));
  if (graph) AppendProp(item, graph);
  else InsertPropAfter(item, anchor);
  if (kind == kItemTag) AppendTagText(ParentOf(item), item, " ");
  GetCoreServices().UndoReset();
  GetCoreServices().UndoSavePropIns(item);
  GetCoreServices().RelayoutNotebook(nullptr);
  GetCoreServices().MarkNotebookChanged(nullptr);
  if (graph) {
    BuildKnowledge(graph);
    DeDrawGraph(graph, true);
  }
}

}  // namespace

void DoGraphBlock(int code) {
  if (!Cur().curNotebook || code < kCodeBlockGraph2D || code > kCodeBlockTag) return;
  ShowHilite(false);
  UpdateKnowledge();
  ResetGraphRoles();
  ObjHandle anchor = BlockAnchor();
  if (code <= kCodeBlockGraph3D) InsertGraphBlock(code, anchor);
  else InsertItemBlock(code, anchor);
  ClearTheory();
  ShowHilite(true);
  GetCoreServices().InvalidateNotebook(nullptr);
}

}  // namespace calvora
