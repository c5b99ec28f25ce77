// Drawing a graph item: its layout (plot frame, animation sentence, details), the plot area
// from the graph's image or a placeholder, the rendering of its plot items through the
// ports, and the frame border with its control strip and corner bitmaps. Everything here
// draws on the port of the context it is given.
#pragma once
#include <string_view>

#include "core/handle.h"
#include "core/zone.h"
#include "ports/color.h"
#include "message_numbers.h"

namespace calvora {

struct GraphDrawContext;
struct NotebookSettings;

inline constexpr Rgba kGraphErrorColour{32, 0, 207, 255};

// The drawing state of the one graph being drawn.
struct GraphDrawState {
  bool is3D = false;
  // Set while a graph's items are rendered: invalidations are dropped meanwhile, since
  // rendering evaluates statements that may report changes.
  bool renderingGraph = false;
  // The zone the paint in progress is clipped to (empty zone: none is set).
  Zone update{};
  // A selection is being drawn for the clipboard or a printout: graphs render straight into
  // the target and no icons are drawn.
  bool copyMode = false;
  // The display settings in force while a graph is imaged.
  const NotebookSettings* settings = nullptr;
};
GraphDrawState& CurrentGraphDraw();
// Icons are drawn: an icon display option is on and no copy is being drawn.
bool GraphIconsShown();
// Puts the display settings in force (null: none) and hands them to the display.
void UseGraphDisplaySettings(const NotebookSettings* settings);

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
// The plot area: the image when there is one, else the placeholder or the queueing of the
// graph; copies and printouts render straight into the port.
void DrawPlotArea(const GraphDrawContext& ctx, ObjHandle graph);
// Renders the graph into the port: its items under an error frame, an error box in their
// place when that raises, then the border.
void RenderGraph(const GraphDrawContext& ctx, ObjHandle graph);
// Draws the plot items of the graph (3-D graphs depth-sorted); re-raises what they raise.
void DrawGraphItems(const GraphDrawContext& ctx, ObjHandle graph);
// Drops the samples of every plot item, groups entered.
void ResetGraphSamples(ObjHandle graph);

// The border: the frame line, then when icons are shown the strip and corner bitmaps.
void DrawGraphBorder(const GraphDrawContext& ctx, ObjHandle graph, const Zone& frame);
// The placeholder: the frame hatched, "click to redraw" (or to animate) and the border.
void DrawGraphPlaceholder(const GraphDrawContext& ctx, ObjHandle graph, const Zone& frame);
// One line over the plot: 'c' centred in the frame, 'b' at the bottom left of the plot zone.
void DrawGraphMessage(const GraphDrawContext& ctx, std::string_view text, char where);
// The box of a rendering error with message n inside the frame.
void DrawGraphErrorBox(const GraphDrawContext& ctx, const Zone& frame, int message);

}  // namespace calvora
