#include "graphs/interaction/graph_turn_drag.h"

#include <algorithm>
#include <cstdlib>

#include "core/knowledge/build_knowledge.h"
#include "core/core_services.h"
#include "core/nodes/placement.h"
#include "core/user_services.h"
#include "graphs/animation/graph_animation.h"
#include "graphs/drawing/graph_image_render.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/graph_draw_context.h"
#include "graphs/graphs_services.h"
#include "graphs/interaction/graph_drag_loop.h"
#include "graphs/interaction/graph_turn.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/motion/spin_state.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

// One turning graph: the last mouse point, the velocity and the wire box, and during the
// drag the view the box is drawn on (none while the graph spins).
struct TurnState {
  const GraphDrawContext* view = nullptr;
  ObjHandle graph;
  Point last;
  bool moved = false;
  Point velocity;
  WireBox box;
};

int WholeUnit() { return std::max(1, (GraphMeasureScale() + 8) / 16); }

bool Quick(ObjHandle graph) { return (GraphFlags(graph) & kGraphQuickToRender) != 0; }

void DrawPath(oGraphPort* port, const WireBox& box, const int* path, int n) {
  port->startDeluxeLine(box.penWidth, kOpaqueBlack, 0, 2);
  const Point& first = box.corners[static_cast<std::size_t>(path[0])];
  port->moveTo(first.x, first.y);
  for (int i = 1; i < n; ++i) {
    const Point& p = box.corners[static_cast<std::size_t>(path[i])];
    port->lineTo(p.x, p.y);
  }
  port->endLine();
}

// Draws the box in exclusive-or mode on the view; drawing it again erases it.
void DrawWireBox(const TurnState& s, const WireBox& box) {
  if (!s.view) return;
  oGraphPort* port = &s.view->port;
  DrawPath(port, box, box.firstPath.data(), static_cast<int>(box.firstPath.size()));
  DrawPath(port, box, box.secondPath.data(), static_cast<int>(box.secondPath.size()));
}

// Before the drag has moved once, steps within the jitter change nothing.
bool PassesJitter(TurnState& s, Point p) {
  if (s.moved) return true;
  if (std::abs(p.x - s.last.x) + std::abs(p.y - s.last.y) <= kTurnJitter) return false;
  s.moved = true;
  return true;
}

void Turn(TurnState& s, Point to) {
  TurnView(CurrentGraphTransform(), s.last, to, GetUserServices().HeldModifiers().shift);
  s.last = to;
  s.box = ComputeWireBox(CurrentGraphTransform());
}

void WireStep(TurnState& s, Point to) {
  DrawWireBox(s, s.box);
  Turn(s, to);
  DrawWireBox(s, s.box);
}

// A step of a quick graph: the velocity (limited to 100 a component), the turn, the rotation
// written into the graph and the graph rendered at once.
void LiveStep(TurnState& s, Point to) {
  s.velocity = Point{std::clamp(to.x - s.last.x, -kMaxSpinStep, kMaxSpinStep),
                     std::clamp(to.y - s.last.y, -kMaxSpinStep, kMaxSpinStep)};
  Turn(s, to);
  StoreViewRotation(CurrentGraphTransform());
  SetGraphFlags(s.graph, kGraphRenderRequested, 0);
  ImageOneGraph(s.graph);
}

Point Ahead(const TurnState& s) { return Point{s.last.x + s.velocity.x, s.last.y + s.velocity.y}; }

bool ShowsSentence(ObjHandle graph) { return (GraphFlags(graph) & kGraphShowSentence) != 0; }

void ReleaseWire(TurnState& s) {
  DrawWireBox(s, s.box);
  if (s.moved) ForgetAnimation(s.graph);
  else UpdateKnowledge();
  StoreViewRotation(CurrentGraphTransform());
  if (ShowsSentence(s.graph) && !s.moved) {
    AnimateGraph(s.graph);
    return;
  }
  DeDrawGraph(s.graph, true);
  GetCoreServices().MarkNotebookChanged(FindNotebook(s.graph));
}

void ReleaseLive(TurnState& s) {
  if (s.moved) {
    GetCoreServices().MarkNotebookChanged(FindNotebook(s.graph));
    ForgetAnimation(s.graph);
  } else {
    UpdateKnowledge();
  }
  // A drag that never moved past the jitter is not turned by its release either.
  LiveStep(s, s.moved ? Ahead(s) : s.last);
  if (ShowsSentence(s.graph) && !s.moved) AnimateGraph(s.graph);
  if (s.moved && std::abs(s.velocity.x) + std::abs(s.velocity.y) >= WholeUnit())
    StartSpin(SpinRecord{s.graph, s.last, s.velocity});
}

}  // namespace

void StartTurnGraph(const GraphDrawContext& view, ObjHandle graph, Point press) {
  if (!graph || !Is3DGraph(graph)) return;
  if (SpinningGraph() == graph) StopSpinning();
  PrepareGraph(graph);
  TurnState s;
  s.view = &view;
  s.graph = graph;
  s.last = press;
  s.box = ComputeWireBox(CurrentGraphTransform());
  bool quick = Quick(graph);
  if (!quick) DrawWireBox(s, s.box);
  TrackGraphDrag(press, [&](Point p) {
    if (!PassesJitter(s, p)) return;
    if (quick) LiveStep(s, p);
    else WireStep(s, p);
  }, nullptr);
  if (quick) ReleaseLive(s);
  else ReleaseWire(s);
}

void SpinGraphStep(Notebook* notebook) {
  if (!SpinningIn(notebook)) return;
  SpinRecord* spin = CurrentSpin();
  TurnState s;
  s.graph = spin->graph;
  s.last = spin->last;
  s.moved = true;
  s.velocity = spin->velocity;
  try {
    PrepareGraph(s.graph);
    LiveStep(s, Ahead(s));
  } catch (...) {
    // A graph that cannot be turned any more would raise again on every tick.
    StopSpinning();
    throw;
  }
  // The step's rendering may have stopped the spin (a failed rendering pauses everything).
  if (SpinRecord* still = CurrentSpin()) {
    still->last = s.last;
    still->velocity = s.velocity;
  }
  if (!Quick(s.graph)) StopSpinning();
}

bool SpinForFile(ObjHandle graph, int* vx64, int* vy64) {
  if (!IsSpinning() || SpinningGraph() != graph) return false;
  *vx64 = SpinVelocity().x * 64 / WholeUnit();
  *vy64 = SpinVelocity().y * 64 / WholeUnit();
  return true;
}

void ResumeSpin(ObjHandle graph, int vx64, int vy64) {
  Point v{vx64 * WholeUnit() / 64, vy64 * WholeUnit() / 64};
  if (!graph || !Is3DGraph(graph) || (v.x == 0 && v.y == 0)) return;
  // No mouse point survives the file: the spin carries on from the frame's centre.
  Zone frame = GraphFrame(graph);
  StartSpin(SpinRecord{graph, Point{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2}, v});
}

}  // namespace calvora
