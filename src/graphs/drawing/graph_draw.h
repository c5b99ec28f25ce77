// Drawing a graph item: its layout (plot frame, animation sentence, details), the plot area
// from the graph's image or a placeholder, the rendering of its plot items through the
// ports, and the frame border with its control strip and corner bitmaps. Everything here
// draws on the port of the context it is given.
#pragma once
#include <string_view>

#include "core/handle.h"
#include "core/zone.h"
#include "ports/ports/color.h"
#include "message_numbers.h"

namespace calvora {

struct GraphDrawContext;

inline constexpr Rgba kGraphErrorColour{32, 0, 207, 255};

// True while a graph's items are rendered: invalidations are dropped meanwhile, since
// rendering evaluates statements that may report changes.
bool RenderingGraph();
// Marks a graph's items as being rendered for the scope (also when the rendering raises).
class RenderingGraphScope {
 public:
  RenderingGraphScope();
  ~RenderingGraphScope();
  RenderingGraphScope(const RenderingGraphScope&) = delete;
  RenderingGraphScope& operator=(const RenderingGraphScope&) = delete;

 private:
  bool saved_;
};
// An icon display option is on: the strip and corner bitmaps are shown on screen and
// answer clicks. A drawing for output leaves them out whatever this says.
bool GraphIconsShown();

// The absolute frame zone of the graph (also set in the graph transform).
Zone GraphFrameZone(ObjHandle graph);

struct GraphSize {
  int width = 0;
  int height = 0;
  int baseline = 0;
};
// The measure pass: lays the item out (graph_layout.h) and keeps the layout for the draw
// pass; its size.
GraphSize SizeGraph(ObjHandle graph);
// The bottom of the animation sentence relative to the item.
int AnimationSentenceBottom(ObjHandle graph);

// The draw pass: paints the whole item with the layout its measure pass kept (the item is
// laid out here only when it has never been measured).
void DrawGraphFrame(const GraphDrawContext& ctx, ObjHandle graph);
// The plot area, unless the context's update zone misses it: the image when there is one,
// else the placeholder or the queueing of the graph; drawings for output render straight
// into the port.
void DrawPlotArea(const GraphDrawContext& ctx, ObjHandle graph);
// Renders the graph into the port: its items under an error frame, clipped to the plot
// inside the context's update zone, an error box in their place when that raises, then
// the border. The port's clip is as it was afterwards.
void RenderGraph(const GraphDrawContext& ctx, ObjHandle graph);
// Draws the plot items of the graph (3-D graphs depth-sorted); re-raises what they raise.
void DrawGraphItems(const GraphDrawContext& ctx, ObjHandle graph);
// Drops the samples of every plot item, groups entered.
void ResetGraphSamples(ObjHandle graph);

// The border: the frame line, then when icons are shown and the drawing is not for output
// the strip and corner bitmaps.
void DrawGraphBorder(const GraphDrawContext& ctx, ObjHandle graph, const Zone& frame);
// The placeholder: the frame hatched, "click to redraw" (or to animate) and the border.
void DrawGraphPlaceholder(const GraphDrawContext& ctx, ObjHandle graph, const Zone& frame);
// One line over the plot: 'c' centred in the frame, 'b' at the bottom left of the plot zone.
void DrawGraphMessage(const GraphDrawContext& ctx, std::string_view text, char where);
// The box of a rendering error with message n inside the frame.
void DrawGraphErrorBox(const GraphDrawContext& ctx, const Zone& frame, int message);

}  // namespace calvora
