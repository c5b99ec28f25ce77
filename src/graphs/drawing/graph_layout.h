// The layout of a graph item as its measure pass leaves it: the plot frame, the animation
// sentence and the details section, relative to the item's own box, and the item's size.
// The draw pass paints with the layout kept here instead of laying the item out again; the
// next measure pass replaces it.
#pragma once
#include <optional>

#include "core/handle.h"
#include "core/zone.h"
#include "graphs/drawing/graph_typeset.h"

namespace calvora {

struct GraphItemLayout {
  Zone frame;
  Zone sentence;
  GraphDetailsLayout details;
  int width = 0;
  int height = 0;
};

// Lays the item out at the measuring port's scale (the sentence and the details typeset
// by the graphs themselves) and keeps the layout for the graph's draw pass.
GraphItemLayout MeasureGraphLayout(ObjHandle graph);
// The layout the graph's last measure pass kept; none when it was never measured, or when
// its frame, the parts it shows or the measuring scale changed since.
std::optional<GraphItemLayout> MeasuredGraphLayout(ObjHandle graph);

}  // namespace calvora
