#include "graphs/plots/scatter_marker.h"

#include <algorithm>
#include <initializer_list>

#include "graphs/graph_draw_context.h"
#include "graphs/model/graph_transform.h"
#include "graphs/model/plot_menus.h"
#include "graphs/model/projection.h"
#include "graphs/plots/scatter_item.h"
#include "graphs/sampling/plot_points.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

constexpr int kSolid = 0;
constexpr int kCopyMode = 1;

void Polyline(oGraphPort* port, std::initializer_list<Point> points) {
  bool first = true;
  for (Point p : points) {
    if (first) port->moveTo(p.x, p.y);
    else port->lineTo(p.x, p.y);
    first = false;
  }
}

Zone Box(int x0, int y0, int x1, int y1) { return Zone{x0, y0, x1, y1, 0, 0}; }

// A filled disc, with a lighter spot towards the top left on 3-D graphs.
void PaintDisc(oGraphPort* port, int s, int x, int y, const Rgba& colour, bool threeD) {
  int r = s / 2;
  port->setColors(&colour, &colour);
  port->paintCircle(Box(x - r, y - r, x + r, y + r));
  if (threeD && (s & ~1) > 2) {
    Rgba light{static_cast<std::uint8_t>((colour.r + 255) / 2),
               static_cast<std::uint8_t>((colour.g + 255) / 2),
               static_cast<std::uint8_t>((colour.b + 255) / 2), colour.a};
    int g = (r + 2) / 4;
    port->setColors(&light, &light);
    port->paintCircle(Box(x - r + g, y - r + g, x, y));
  }
  port->setColors(nullptr, nullptr);
}

void DrawOutline(oGraphPort* port, int style, int r, int x, int y) {
  switch (style) {
    case kMarkerOctagon: {
      int d = 3 * r / 5;
      Polyline(port, {{x + r - d, y - r}, {x + d - r, y - r}, {x - r, y - r + d},
                      {x - r, y + r - d}, {x + d - r, y + r}, {x + r - d, y + r},
                      {x + r, y + r - d}, {x + r, y - r + d}, {x + r - d, y - r}});
      break;
    }
    case kMarkerCross:
      Polyline(port, {{x + r, y}, {x - r, y}});
      Polyline(port, {{x, y + r}, {x, y - r}});
      break;
    case kMarkerX:
      Polyline(port, {{x + r, y + r}, {x - r, y - r}});
      Polyline(port, {{x + r, y - r}, {x - r, y + r}});
      break;
    case kMarkerTriangle:
      Polyline(port, {{x, y - r}, {x - r, y + r}, {x + r, y + r}, {x, y - r}});
      break;
    case kMarkerSquare:
      Polyline(port, {{x, y - r}, {x - r, y - r}, {x - r, y + r}, {x + r, y + r}, {x + r, y - r},
                      {x, y - r}});
      break;
    case kMarkerDiamond: {
      int w = r + r / 2;
      Polyline(port, {{x, y - w}, {x - w, y}, {x, y + w}, {x + w, y}, {x, y - w}});
      break;
    }
    default: break;
  }
}

}  // namespace

void DrawMarker(const GraphDrawContext& ctx, int style, int size, Point at, const Rgba& colour,
                bool threeD) {
  oGraphPort* port = &ctx.port;
  if (size == 0) return;
  int x = at.x, y = at.y, r = size / 2;
  if (size <= 1) {
    port->startDeluxeLine(ctx.hairlineWidth(), colour, kSolid, kCopyMode);
    port->dotAt(x, y);
    port->endLine();
  } else if (style == kMarkerPoint) {
    PaintDisc(port, size, x, y, colour, threeD);
  } else if (style == kMarkerSolidSquares) {
    port->paintZone(Box(x - r, y - r, x + r, y + r), colour);
  } else if (style >= kMarkerOctagon && style <= kMarkerDiamond) {
    port->startDeluxeLine(std::max(1, size / 8), colour, kSolid, kCopyMode);
    DrawOutline(port, style, r, x, y);
    port->endLine();
  }
}

void DrawScatterPoint(const GraphDrawContext& ctx, ObjHandle item, int k) {
  const ScatterItemStyle* style = ScatterStyle(item);
  ObjHandle array = ItemPointArray(item);
  if (!style || k < 0 || k >= PointCount(array)) return;
  const PlotPoint record = PointRecords(array)[k];
  Point at;
  if (record.markerSize == 0 || !FixedToScreen(record.point, 0, &at)) return;
  DrawMarker(ctx, style->marker.value, record.markerSize, at, style->colourBytes,
             CurrentGraphTransform().is3D);
}

}  // namespace calvora
