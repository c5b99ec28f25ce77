#include "display/views/expression_view.h"

#include <algorithm>

#include "core/current_state.h"
#include "core/nodes/obj.h"
#include "core/nodes/unique_tree.h"
#include "display/display_context.h"
#include "display/display_services.h"
#include "display/layout/obj_layout.h"
#include "ports/ports/fonts.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/port.h"

namespace calvora {

int ExprLineHeight() {
  const DisplaySettings settings = CurrentDisplaySettings();
  return TextMetricsOf(settings.Font(kVarFonts, 0), Display().screenScale).height + 2;
}

Zone DrawExprCentred(oGraphPort& port, ObjHandle expr, int width, int height) {
  if (!expr) return Zone{1, 1, -1, -1, 0, 0};
  UniqueTree copy(DupObj(expr));
  DisplayContext ctx(port, CurrentDisplaySettings());
  const LayoutSize size = SizeObjAt(ctx, copy.get(), 0);
  OffsetObjBox(copy.get(), std::max(0, (width - size.width) / 2),
               std::max(0, (height - size.height) / 2));
  ctx.update = Zone{0, 0, width, height, 0, 0};
  DrawObjHere(ctx, copy.get());
  Zone box;
  GetObjAbsBox(copy.get(), &box);
  return box;
}

// A published handle whose node was freed is not drawn.
Zone DrawCenteredExpr(oGraphPort& port) {
  const ObjHandle expr = Cur().publishedExpr;
  return DrawExprCentred(port, expr && IsNode(expr) ? expr : kNoObj, port.width, port.height);
}

int TrackDialogButton(const std::function<bool(int)>& test, oGraphPort& port, int index) {
  if (!test(index)) return 0;
  DisplayServices& services = GetDisplayServices();
  const Zone zone{0, 0, port.width, port.height, 0, 0};
  services.InvertZone(port, zone);
  bool inverted = true;
  const Point release = services.TrackMouse(port, [&](Point p) {
    if (PtInZone(zone, p) == inverted) return;
    services.InvertZone(port, zone);
    inverted = !inverted;
  });
  if (inverted) services.InvertZone(port, zone);
  return PtInZone(zone, release) ? index + 1 : 0;
}

}  // namespace calvora
