#include "graphs/scales/axis_tick.h"

#include <cmath>

#include "graphs/graph_draw_context.h"
#include "graphs/scales/axis_samples.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

bool FindSidedPlace(double value, bool otherSide, TickPlace* place) {
  if (!FindTickPlace(value, place)) return false;
  if (otherSide) place->direction = Point{-place->direction.x, -place->direction.y};
  return true;
}

}  // namespace

Rgba AxisColour(const Rgba& itemColour, bool colourOutput) {
  return colourOutput ? itemColour : kOpaqueBlack;
}

bool DrawTick(const GraphDrawContext& ctx, const AxisStyle& style, double value, double scale,
              int precision) {
  oGraphPort* port = &ctx.port;
  Rgba back = port->backColor;
  port->setColors(&style.colour, &back);
  TickPlace place;
  if (!FindSidedPlace(value, style.otherSide, &place)) return false;
  const Point p = place.point;
  const Point d = place.direction;
  int u = port->roundScale;
  port->startLine(style.lineWidth);
  port->moveTo(p.x + d.x, p.y + d.y);
  port->line(-2 * u * d.x, -2 * u * d.y);
  port->endLine();
  if (scale != 0 && std::fabs(value) / scale < 1e-5) value = 0;
  DrawTickLabel(ctx, style.font, value, p.x + 2 * u * d.x, p.y + 2 * u * d.y, -d.x / 3,
                -d.y / 3, precision);
  return true;
}

bool FindAxisNamePlace(double value, bool otherSide, Point* at, int* ax, int* ay) {
  TickPlace place;
  if (!FindSidedPlace(value, otherSide, &place)) return false;
  *at = Point{place.point.x + 2 * place.direction.x, place.point.y + 2 * place.direction.y};
  *ax = -place.direction.x / 3;
  *ay = -place.direction.y / 3;
  return true;
}

}  // namespace calvora
