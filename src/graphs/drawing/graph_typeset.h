// The typeset parts of a graph item: the animation sentence (string 309: the animated range,
// the step, the frame count, the repeat and speed buttons) and the details (one line per
// axis range with its aspect, cropping or perspective button, then the graph's own items as
// a theory). Laid out against the measuring port in the current notebook's display settings,
// relative to the item; drawn on the port given with the item at its absolute box.
#pragma once
#include "core/handle.h"
#include "core/zone.h"

namespace calvora {

class oGraphPort;

// The detail lines and the items as a theory laid out from y, relative to the graph item:
// the width they need (widest line plus gap and indent, or the theory's right plus the pad),
// the bottom of the theory, and the tops of the first detail line's range and of the first
// item.
struct GraphDetailsLayout {
  int width = 0;
  int bottom = 0;
  int firstRangeTop = 0;
  int firstItemTop = -1;  // -1: no items
};

// The sentence laid out from y within the width: its box (left 0) in the item.
Zone TypesetAnimationSentence(ObjHandle graph, int y, int width);
void DrawAnimationSentence(oGraphPort& port, ObjHandle graph);
// The detail lines from y, each within the width, then the items.
GraphDetailsLayout TypesetGraphDetails(ObjHandle graph, int y, int width);
void DrawGraphDetails(oGraphPort& port, ObjHandle graph);
// How many sentences and detail sections were laid out so far: the text measures are cached,
// so this is what shows whether a pass laid them out again.
int GraphTypesetCount();

}  // namespace calvora
