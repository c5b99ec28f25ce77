#include "graphs/model/graph_node.h"

#include <algorithm>

#include "algebra/record/conclusion.h"
#include "calc/values/calc_value_tree.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "display/layout/obj_layout.h"
#include "graphs/graphs_services.h"
#include "ports/ports/graphics_init.h"
#include "graphs/model/graph_settings.h"
#include "ports/ports/port.h"

namespace calvora {

const float kDefaultViewRotation[9] = {0.9073061f,  0.4204796f,   0.0f,
                                       0.0428826f,  -0.09253023f, -0.9947823f,
                                       -0.4182852f, 0.9025714f,   -0.1019805f};

namespace {

// The animation ? = 0...2 pi, step pi/5, 10 frames, from the slot `first` on.
void PutDefaultAnimation(ObjHandle graph, int first) {
  ObjHandle twoPi = MakeProduct(MakeTwo(), MakeBuiltinRef(kBuiltinPi));
  SetChild(graph, first + kAnimSentence,
           MakeEquation(MakeUndefined(), MakeRange(MakeZero(), twoPi)));
  SetChild(graph, first + kAnimStep, MakeQuotient(MakeBuiltinRef(kBuiltinPi), MakeInteger(5)));
  SetChild(graph, first + kAnimFrames, MakeInteger(10));
}

// The default animation of a graph whose ranges are in place; a raise while the built-in pi
// is looked up (the user may be asked to name it) frees the unfinished graph.
void FinishGraph(ObjHandle graph, int animationSlot) {
  int error = RunGuarded([&] { PutDefaultAnimation(graph, animationSlot); });
  if (error == 0) return;
  DisposeObj(graph);
  RaiseIfError(error);
}

// Contingency list, flags, exponent and the buttons both kinds share.
ObjHandle NewGraphNode(char type, int slots) {
  ObjHandle g = NewOperator(type, slots, 0);
  for (int i = 0; i < FirstChildIndex(g); ++i) SetSlotWord(g, i, 0);
  PutSlot(g, kGraphContingSlot, ContingList(kNoObj));
  SetGraphFlags(g, kGraphRenderRequested,
                kGraphShowDetails | kGraphScalpel | kGraphScalpelUndoSaved | kGraphShowSentence |
                    kGraphQuickToRender);
  SetSamplingExponent(g, kDefaultSamplingExponent);
  SetGraphButtonByCommand(g, kGraphSpeedSlot, MenuCommand(kMenuSpeed, 4));
  SetGraphButtonByCommand(g, kGraphRepeatSlot, MenuCommand(kMenuRepeat, 2));
  SetGraphButtonByCommand(g, kGraphAspectSlot, MenuCommand(kMenuAspect, 1));
  SetGraphButtonByCommand(g, kGraphCroppingSlot, MenuCommand(kMenuCropping, 4));
  return g;
}

}  // namespace

ObjHandle NewGraph2D(ObjHandle horizontal, ObjHandle vertical) {
  ObjHandle g = NewGraphNode(kObjGraph2D, kGraph2DSlots);
  SetChild(g, kGraph2DHorizontalSlot, horizontal);
  SetChild(g, kGraph2DVerticalSlot, vertical);
  FinishGraph(g, kGraph2DAnimationSlot);
  int s = GraphMeasureScale();
  int unit = (s + 8) / 16;
  SetGraphFrame(g, Zone{unit, unit, 22 * s, 10 * s, 0, 0});
  return g;
}

ObjHandle NewGraph3D(ObjHandle x, ObjHandle y, ObjHandle z) {
  ObjHandle g = NewGraphNode(kObjGraph3D, kGraph3DSlots);
  SetChild(g, kGraph3DXSlot, x);
  SetChild(g, kGraph3DXSlot + 1, y);
  SetChild(g, kGraph3DXSlot + 2, z);
  FinishGraph(g, kGraph3DAnimationSlot);
  SetGraphFrame(g, Zone{1, 1, 208, 208, 0, 0});
  SetGraphButtonByCommand(g, kGraphPerspectiveSlot, MenuCommand(kMenuPerspective, 4));
  SetGraphRotation(g, kDefaultViewRotation);
  return g;
}

void SetSquareGraphFrame(ObjHandle graph) {
  Zone f = GraphFrame(graph);
  int s = GraphMeasureScale();
  f.right = 13 * s;
  f.bottom = 13 * s;
  SetGraphFrame(graph, f);
}

bool Is3DGraph(ObjHandle graph) { return TypeOf(graph) == kObjGraph3D; }

Zone GraphFrame(ObjHandle graph) {
  Zone z;
  if (!IsGraph(graph)) return z;
  z.left = SlotWord(graph, kGraphFrameSlot);
  z.top = SlotWord(graph, kGraphFrameSlot + 1);
  z.right = SlotWord(graph, kGraphFrameSlot + 2);
  z.bottom = SlotWord(graph, kGraphFrameSlot + 3);
  z.baseline = SlotWord(graph, kGraphFrameSlot + 4);
  z.extra = SlotWord(graph, kGraphFrameSlot + 5);
  return z;
}

void SetGraphFrame(ObjHandle graph, const Zone& frame) {
  if (!IsGraph(graph)) return;
  SetSlotWord(graph, kGraphFrameSlot, frame.left);
  SetSlotWord(graph, kGraphFrameSlot + 1, frame.top);
  SetSlotWord(graph, kGraphFrameSlot + 2, frame.right);
  SetSlotWord(graph, kGraphFrameSlot + 3, frame.bottom);
  SetSlotWord(graph, kGraphFrameSlot + 4, frame.baseline);
  SetSlotWord(graph, kGraphFrameSlot + 5, frame.extra);
}

std::uint8_t GraphFlags(ObjHandle graph) {
  if (!IsGraph(graph)) return 0;
  return static_cast<std::uint8_t>(SlotWord(graph, kGraphFlagsSlot) & 0xFF);
}

void SetGraphFlags(ObjHandle graph, std::uint8_t set, std::uint8_t clear) {
  if (!IsGraph(graph)) return;
  std::int32_t w = SlotWord(graph, kGraphFlagsSlot);
  std::uint8_t f = static_cast<std::uint8_t>(((w & 0xFF) & ~clear) | set);
  SetSlotWord(graph, kGraphFlagsSlot, (w & ~0xFF) | f);
}

int SamplingExponent(ObjHandle graph) {
  if (!IsGraph(graph)) return kResolutionOutsideGraphs;
  return (SlotWord(graph, kGraphFlagsSlot) >> 8) & 0xFF;
}

void SetSamplingExponent(ObjHandle graph, int exponent) {
  if (!IsGraph(graph)) return;
  int n = std::clamp(exponent, 0, kMaxSamplingExponent);
  std::int32_t w = SlotWord(graph, kGraphFlagsSlot);
  SetSlotWord(graph, kGraphFlagsSlot, (w & 0xFF) | n << 8);
}

MenuButton GraphButton(ObjHandle graph, int firstSlot) {
  if (!IsGraph(graph)) return MenuButton{};
  return LoadMenuButton(graph, firstSlot);
}

void SetGraphButton(ObjHandle graph, int firstSlot, const MenuButton& button) {
  if (IsGraph(graph)) StoreMenuButton(graph, firstSlot, button);
}

std::int32_t GraphButtonValue(ObjHandle graph, int firstSlot) {
  return GraphButton(graph, firstSlot).value;
}

void GraphRotation(ObjHandle graph, float m[9]) {
  for (int i = 0; i < 9; ++i) m[i] = Is3DGraph(graph) ? SlotFloat(graph, kGraphRotationSlot + i) : 0;
}

void SetGraphRotation(ObjHandle graph, const float m[9]) {
  if (!Is3DGraph(graph)) return;
  for (int i = 0; i < 9; ++i) SetSlotFloat(graph, kGraphRotationSlot + i, m[i]);
}

int GraphAxisCount(ObjHandle graph) {
  if (!IsGraph(graph)) return 0;
  return Is3DGraph(graph) ? 3 : 2;
}

int GraphRangeSlot(ObjHandle graph, int axis) {
  if (axis < 0 || axis >= GraphAxisCount(graph)) return -1;
  return (Is3DGraph(graph) ? kGraph3DXSlot : kGraph2DHorizontalSlot) + axis;
}

ObjHandle GraphRange(ObjHandle graph, int axis) {
  int slot = GraphRangeSlot(graph, axis);
  ObjHandle range = slot < 0 ? kNoObj : GetChild(graph, slot);
  // A range read back from a file is typed in parentheses: it counts as the range.
  ObjHandle inner = range;
  while (TypeOf(inner) == kObjParens && ChildCount(inner) == 1) inner = GetChild(inner, 0);
  return TypeOf(inner) == kObjRange ? inner : range;
}

ObjHandle GraphAnimation(ObjHandle graph, int which) {
  if (!IsGraph(graph) || which < 0 || which > kAnimFrames) return kNoObj;
  int first = Is3DGraph(graph) ? kGraph3DAnimationSlot : kGraph2DAnimationSlot;
  return GetChild(graph, first + which);
}

int GraphResolution(ObjHandle node) {
  for (ObjHandle n = node; n; n = ParentOf(n))
    if (IsGraph(n)) return SamplingExponent(n);
  return kResolutionOutsideGraphs;
}

// The measuring port's scale, 16 without one.
int GraphMeasureScale() {
  const oMeasurePort* port = Ports().measurePort;
  return port ? port->scale : 16;
}

// The box summed over the item's ancestors; the item's own box while it is not laid out.
Zone GraphItemAbsoluteBox(ObjHandle item) {
  if (!IsNode(item)) return Zone{};
  Zone box;
  return GetObjAbsBox(item, &box) ? box : ObjPtr(item)->box;
}

}  // namespace calvora
