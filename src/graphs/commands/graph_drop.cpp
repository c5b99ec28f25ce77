#include "graphs/commands/graph_drop.h"

#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/user_services.h"
#include "display/items/text_items.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "graphs/axes/graph_tag.h"
#include "graphs/commands/graph_drop_copy.h"
#include "graphs/commands/new_graph_items_common.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/graphs_services.h"
#include "graphs/interaction/graph_click.h"
#include "graphs/model/graph_node.h"
#include "notebook/current_notebook.h"

namespace calvora {
namespace {

using namespace new_graph;

// The graph outlined while a drag runs, and the zone of its outline.
struct DropOutline {
  ObjHandle graph;
  Zone zone;
};
DropOutline& Outline() {
  static DropOutline outline;
  return outline;
}

void ShowOutline(ObjHandle graph) {
  DropOutline& o = Outline();
  if (o.graph == graph) return;
  // A graph that went away meanwhile took its outline with its area's repaint.
  if (o.graph && IsNode(o.graph)) GetUserServices().XorFrame(o.zone);
  o.graph = graph;
  if (!graph) return;
  o.zone = GraphItemAbsoluteBox(graph);
  GetUserServices().XorFrame(o.zone);
}

// The graph under the point among the container's shown items, case theories searched in
// turn.
ObjHandle GraphUnder(ObjHandle container, Point p) {
  for (int i = FirstProp(container); i < ChildCount(container); ++i) {
    ObjHandle item = GetChild(container, i);
    if (!item || (ObjPtr(item)->flags & kFlagHidden)) continue;
    const bool isGraph = IsGraph(item);
    if (!isGraph && TypeOf(item) != kObjCaseTheory) continue;
    if (!PtInZone(GraphItemAbsoluteBox(item), p)) continue;
    if (isGraph) return item;
    if (ObjHandle inner = GraphUnder(item, p)) return inner;
  }
  return kNoObj;
}

// The dragged statement: the item of the first selection entry.
ObjHandle DraggedStatement() {
  if (SelectionCount() == 0) return kNoObj;
  ObjHandle obj = SelectionEntry(0).obj;
  if (!obj || !IsNode(obj)) return kNoObj;
  return IsOutlineItem(obj) ? obj : FindProp(obj);
}

// low + f (high - low) over the bound constants.
ObjHandle Between(int low, int high, float f) {
  return MakeSum(Bound(low), MakeProduct(MakeReal(f), MakeDifference(Bound(high), Bound(low))));
}

void PlaceAfter(ObjHandle graph, ObjHandle anchor, ObjHandle item, int level) {
  InsertChild(graph, IndexInParent(anchor) + 1, item);
  ObjPtr(item)->level = static_cast<std::uint8_t>(level);
}

// A copy of the comment, its text with it (an item with no text yet gives an empty one).
ObjHandle CopyComment(ObjHandle comment) {
  return TextItemOf(comment) ? DupObj(comment) : NewTextItem(nullptr, 'c');
}

// A tag at the drop point pointing at the lower-left corner, with a copy of the comment as
// its text.
void DropComment(ObjHandle graph, ObjHandle comment, Point p) {
  const Zone frame = GraphFrameZoneOf(graph);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  if (width <= 0 || height <= 0) return;
  // The fractions of the frame's width and height from its top-left corner, so that the
  // text lands where it was dropped.
  const Zone box = GraphItemAbsoluteBox(graph);
  const float fx = static_cast<float>(p.x - (frame.left - box.left)) / static_cast<float>(width);
  const float fy = static_cast<float>(p.y - (frame.top - box.top)) / static_cast<float>(height);
  ObjHandle position, pointer;
  if (Is3DGraph(graph)) {
    position = MakeRow3(Between(kWest, kEast, fx), Between(kSouth, kNorth, fx),
                        Between(kBottom, kTop, 1 - fy));
    pointer = MakeRow3(Bound(kWest), Bound(kSouth), Bound(kBottom));
  } else {
    position = MakeRow2(Between(kLeft, kRight, fx), Between(kBottom, kTop, 1 - fy));
    pointer = MakeRow2(Bound(kLeft), Bound(kBottom));
  }
  ObjHandle tag = NewGraphTag(position, pointer, SamplingExponent(graph));
  AppendProp(tag, graph);
  PlaceAfter(graph, tag, CopyComment(comment), ObjPtr(tag)->level + 1);
}

void Redraw(ObjHandle graph) {
  CoreServices& core = GetCoreServices();
  core.InvalChange(graph);
  BuildKnowledgeQuiet(graph);
  InvalidateGraph(graph, true);
  core.MarkNotebookChanged(nullptr);
  core.RelayoutNotebook(nullptr);
  core.InvalidateNotebook(nullptr);
}

}  // namespace

bool DragDropOnGraph(Point p, bool drop) {
  ObjHandle root = Cur().curRoot;
  ObjHandle graph = root ? GraphUnder(root, p) : kNoObj;
  if (graph) {
    const Zone frame = GraphFrameZoneOf(graph);
    if (p.x > frame.right || p.y > frame.bottom) graph = kNoObj;
  }
  ShowOutline(drop ? kNoObj : graph);
  if (!graph) return false;
  if (drop) {
    const Zone box = GraphItemAbsoluteBox(graph);
    DropOnGraph(graph, Point{p.x - box.left, p.y - box.top});
  }
  return true;
}

void DropOnGraph(ObjHandle graph, Point p) {
  ObjHandle s = DraggedStatement();
  if (!s || s == graph) return;
  {
    // The graph is the current theory while the drop builds in it, whatever the drop raises.
    TheoryScope scope(graph);
    UpdateKnowledge();
    if (TypeOf(s) == kObjTextItem) {
      DropComment(graph, s, p);
    } else if (IsGraph(s)) {
      CopyGraphItems(s, graph, CopyComment);
    } else if (IsStatement(s) && TypeOf(GetChild(s, 0)) == kObjEqual) {
      DropEquationOnGraph(graph, s);
    } else {
      return;
    }
  }
  Redraw(graph);
}

}  // namespace calvora
