// The actions of the control strip's scalpel, resolution and details buttons.
#include <cstdio>

#include "core/core_services.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
#include "core/user_services.h"
#include "editing/undo_buffer.h"
#include "graphs/axes/graph_grid.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/graphs_services.h"
#include "graphs/interaction/graph_click.h"
#include "graphs/interaction/graph_click_ui.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "graphs/plots/contour_item.h"
#include "graphs/sampling/curve_sampling.h"
#include "graphs/sampling/plot_grid.h"
#include "notebook/notebook.h"
#include "notebook/notebook_layout.h"

namespace calvora {
namespace {

inline constexpr int kMaxButtonExponent = kFinestSamplingSetting;

void ThinSlotZero(ObjHandle item, int delta) {
  ObjHandle array = GetChild(item, 0);
  if (array) PutSlot(item, 0, ThinCurvePoints(array, delta, item));
}

// Every plot item follows the change of the graph's sampling exponent by delta.
void AdaptItemResolutions(ObjHandle graph, int delta) {
  ForEachGraphItem(graph, [delta](ObjHandle item) {
    switch (TypeOf(item)) {
      case kObjSurface:
        ResampleGrid(item, delta);
        break;
      case kObjContour:
        ContourFollowGraphResolution(item, delta);
        break;
      case kObjGridLines:
        ThinGridLineSamples(item, delta);
        break;
      case kObjCurve:
      case kObjAxes:
      case kObjTag:
        ThinSlotZero(item, delta);
        break;
      default:
        break;
    }
  });
}

}  // namespace

void ClickScalpelButton(ObjHandle graph, const Zone& button) {
  const std::uint8_t flags = GraphFlags(graph);
  if (GetUserServices().DoubleClick()) {
    if (!(flags & kGraphScalpel)) GetUserServices().InvertZone(button);
    SetGraphFlags(graph, 0, kGraphScalpel);
    UndoSaveObj(graph);
    SetGraphFlags(graph, kGraphScalpel | kGraphScalpelUndoSaved, 0);
  } else {
    const bool armed = flags & kGraphScalpel;
    SetGraphFlags(graph, armed ? 0 : kGraphScalpel,
                  (armed ? kGraphScalpel : 0) | kGraphScalpelUndoSaved);
    GetUserServices().InvertZone(button);
  }
  if (FindCachedPixmap(graph)) RedrawBorderIntoImage(graph);
}

void ResolutionPreviewText(int from, int to, char* out, int size) {
  std::snprintf(out, static_cast<std::size_t>(size), "   %hd  -> %hd",
                static_cast<short>(1 << from), static_cast<short>(1 << to));
}

void ClickResolutionButton(ObjHandle graph, int delta) {
  UndoSaveObj(graph);
  const int e = SamplingExponent(graph) + delta;
  if (e < 0) {
    SetSamplingExponent(graph, 0);
  } else if (e > kMaxButtonExponent) {
    SetSamplingExponent(graph, kMaxButtonExponent);
  } else {
    SetSamplingExponent(graph, e);
    AdaptItemResolutions(graph, delta);
    DeDrawGraph(graph, false);
  }
  MarkNotebookDirty();
}

void ClickDetailsButton(ObjHandle graph, const Zone& button) {
  GetUserServices().InvertZone(button);
  const std::uint8_t flags = GraphFlags(graph);
  SetGraphFlags(graph, (flags & kGraphShowDetails) ? 0 : kGraphShowDetails,
                (flags & kGraphShowDetails) ? kGraphShowDetails : 0);
  oPixMap* image = TakeCachedPixmap(graph);
  GetCoreServices().InvalChange(graph);
  if (image) {
    StoreCachedPixmap(graph, image);
    RedrawBorderIntoImage(graph);
  }
  MarkNotebookDirty();
  UpdateViews(kNoObj, -1);
}

}  // namespace calvora
