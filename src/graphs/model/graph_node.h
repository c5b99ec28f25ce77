// The graph node: a 2-D graph 'G' or a 3-D graph 'Z'. It is a theory whose items begin at
// FirstProp (87 or 116); before them sits a fixed run of data slots with the graph's
// settings, and from FirstChildIndex (82 or 110) on the owned expressions (axis ranges and
// the animation). Every reader and writer of a graph's settings goes through the accessors
// here.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/nodes/menu_button.h"
#include "core/zone.h"

namespace calvora {

// Leading slots of both kinds.
inline constexpr int kGraphKnowledgeSlot = 0;
inline constexpr int kGraphContingSlot = 1;
inline constexpr int kGraphFrameSlot = 2;  // six words: left, top, right, bottom, 0, 0
inline constexpr int kGraphFlagsSlot = 8;  // flags byte, sampling exponent byte, 0, 0
inline constexpr int kGraphSpeedSlot = 9;
inline constexpr int kGraphRepeatSlot = 19;
inline constexpr int kGraphAspectSlot = 44;
inline constexpr int kGraphCroppingSlot = 54;
inline constexpr int kGraphPerspectiveSlot = 64;  // 'Z' only
inline constexpr int kGraphRotationSlot = 74;     // 'Z' only: nine floats, row by row

// Owned expressions of 'G'.
inline constexpr int kGraph2DHorizontalSlot = 82;
inline constexpr int kGraph2DVerticalSlot = 83;
inline constexpr int kGraph2DAnimationSlot = 84;
// Owned expressions of 'Z'.
inline constexpr int kGraph3DXSlot = 110;
inline constexpr int kGraph3DAnimationSlot = 113;
// The animation triple follows the ranges: sentence, step, frame count.
inline constexpr int kAnimSentence = 0;
inline constexpr int kAnimStep = 1;
inline constexpr int kAnimFrames = 2;

// Flag bits.
enum GraphFlag : std::uint8_t {
  kGraphShowDetails = 0x01,
  kGraphScalpel = 0x02,
  kGraphRenderRequested = 0x04,
  kGraphScalpelUndoSaved = 0x08,
  kGraphShowSentence = 0x10,
  kGraphQuickToRender = 0x20,
};

inline constexpr int kDefaultSamplingExponent = 5;
inline constexpr int kMaxSamplingExponent = 12;
// The finest resolution the graph's resolution button offers.
inline constexpr int kFinestSamplingSetting = 10;
inline constexpr int kResolutionOutsideGraphs = 8;

// A new 2-D graph over the two ranges (adopted) with the default settings.
ObjHandle NewGraph2D(ObjHandle horizontal, ObjHandle vertical);
// A new 3-D graph over the three ranges (adopted) with the default settings.
ObjHandle NewGraph3D(ObjHandle x, ObjHandle y, ObjHandle z);
// The 2-D frame the new-graph command gives the square kinds: right and bottom 13 s.
void SetSquareGraphFrame(ObjHandle graph);

bool Is3DGraph(ObjHandle graph);

// Frame zone of the plot area, relative to the item's own box, at scale 16.
Zone GraphFrame(ObjHandle graph);
void SetGraphFrame(ObjHandle graph, const Zone& frame);

std::uint8_t GraphFlags(ObjHandle graph);
void SetGraphFlags(ObjHandle graph, std::uint8_t set, std::uint8_t clear);
int SamplingExponent(ObjHandle graph);
// Bounded to 0-12.
void SetSamplingExponent(ObjHandle graph, int exponent);

// The settings buttons, by their first slot (kGraphSpeedSlot ...).
MenuButton GraphButton(ObjHandle graph, int firstSlot);
void SetGraphButton(ObjHandle graph, int firstSlot, const MenuButton& button);
std::int32_t GraphButtonValue(ObjHandle graph, int firstSlot);

// The view rotation of a 'Z' graph: m[row * 3 + column].
void GraphRotation(ObjHandle graph, float m[9]);
void SetGraphRotation(ObjHandle graph, const float m[9]);
extern const float kDefaultViewRotation[9];

// Axis range i (0 horizontal / x, 1 vertical / y, 2 z) and the animation slot j
// (kAnimSentence ...); none when the kind has no such slot.
int GraphRangeSlot(ObjHandle graph, int axis);
int GraphAxisCount(ObjHandle graph);
// The range in the slot, looking through parentheses around it (a range typed back from a
// file is wrapped in them until the reader drops them).
ObjHandle GraphRange(ObjHandle graph, int axis);
ObjHandle GraphAnimation(ObjHandle graph, int which);

// Sampling exponent of the nearest enclosing graph, walking parents; 8 in no graph.
int GraphResolution(ObjHandle node);

// The measuring port's scale (16 without one).
int GraphMeasureScale();
// An item's box in notebook coordinates: summed over its ancestors, or the item's own box
// while it or one of them is not laid out.
Zone GraphItemAbsoluteBox(ObjHandle item);

}  // namespace calvora
