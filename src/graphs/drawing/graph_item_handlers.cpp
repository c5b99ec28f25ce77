#include "graphs/drawing/graph_item_handlers.h"

#include <initializer_list>

#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
#include "display/items/item_frames.h"
#include "display/items/outline_rule.h"
#include "display/layout/obj_layout.h"
#include "graphs/axes/graph_axes.h"
#include "graphs/axes/graph_grid.h"
#include "graphs/axes/graph_tag.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/graph_node.h"
#include "graphs/plots/contour_item.h"
#include "graphs/plots/curve_item.h"
#include "graphs/plots/scatter_item.h"
#include "graphs/plots/surface_item.h"
#include "graphs/plots/vector_field.h"

namespace calvora {
namespace {

LayoutSize SizeGraphItem(DisplayContext&, ObjHandle graph) {
  const GraphSize size = SizeGraph(graph);
  return RoundedFrameWidth(LayoutSize{size.width, size.height, size.baseline});
}

void DrawGraphItem(DisplayContext& ctx, ObjHandle graph) {
  if (ctx.canDraw()) DrawGraphFrame(MakeGraphDrawContext(ctx), graph);
  DrawOutlineRule(ctx, graph, false);
}

// The frame of a graph is kept in points.
int GraphFrameWidth(ObjHandle graph) {
  const Zone frame = GraphFrame(graph);
  return frame.right - frame.left;
}

}  // namespace

MenuButton* PlotItemButton(ObjHandle item, int k) {
  auto pick = [k](std::initializer_list<MenuButton*> buttons) -> MenuButton* {
    return k >= 1 && k <= static_cast<int>(buttons.size()) ? buttons.begin()[k - 1] : nullptr;
  };
  switch (TypeOf(item)) {
    case kObjCurve:
      if (CurveItemStyle* s = CurveStyle(item)) return pick({&s->lineStyle, &s->colour});
      break;
    case kObjScatter:
      if (ScatterItemStyle* s = ScatterStyle(item)) return pick({&s->marker, &s->colour});
      break;
    case kObjVectorField:
      if (VectorFieldStyle* s = VectorStyle(item))
        return pick({&s->arms, &s->heads, &s->density, &s->size, &s->colour});
      break;
    case kObjAxes:
      if (AxesStyle* s = AxesStyleOf(item)) return pick({&s->sides, &s->colour});
      break;
    case kObjGridLines:
      if (GridLinesStyle* s = GridStyle(item)) return pick({&s->colour, &s->lineStyle});
      break;
    case kObjTag:
      if (TagStyle* s = TagStyleOf(item)) return pick({&s->alignment, &s->leader, &s->colour});
      break;
    case kObjContour:
      if (ContourSettings* s = ContourSettingsOf(item))
        return pick({&s->spacing, &s->colour, &s->lineStyle, &s->resolution, &s->labels});
      break;
    case kObjSurface:
      if (SurfaceSettings* s = SurfaceSettingsOf(item))
        return pick({&s->optics, &s->mesh, &s->mapping, &s->first, &s->second});
      break;
    default:
      break;
  }
  return nullptr;
}

void InstallGraphItemHandlers() {
  for (char type : {kObjGraph2D, kObjGraph3D})
    InstallItemHandlers(type, {SizeGraphItem, DrawGraphItem, nullptr, GraphFrameWidth});
  for (char type : {kObjCurve, kObjScatter, kObjVectorField, kObjAxes, kObjGridLines, kObjTag,
                    kObjContour, kObjSurface})
    InstallItemHandlers(type, {nullptr, nullptr, PlotItemButton, nullptr});
}

}  // namespace calvora
