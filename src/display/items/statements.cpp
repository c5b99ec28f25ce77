#include "display/items/statements.h"

#include <algorithm>
#include <string>

#include "algebra/record/conclusion.h"
#include "algebra/record/step.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/text/resstrings.h"
#include "display/display_services.h"
#include "display/items/item_icons.h"
#include "display/items/outline_rule.h"
#include "display/layout/obj_layout.h"
#include "display/pictures/cached_drawing.h"
#include "ports/ports/native_port.h"
#include "ports/ports/port.h"
#include "ports/ports/wrapped_text.h"

namespace calvora {

namespace {

std::uint32_t StatementFlags(ObjHandle node) {
  const StatementData* d = StatementWords(node);
  return d ? d->flags : 0;
}

ItemIcon StatementIcon(ObjHandle node) {
  const bool animated = StatementFlags(node) & kStatementExecutable;
  if (TypeOf(node) == kObjConclusion)
    return animated ? ItemIcon::kAnimatedConclusion : ItemIcon::kConclusion;
  return animated ? ItemIcon::kAnimatedGiven : ItemIcon::kGiven;
}

bool ShowsSteps(const DisplayContext& ctx, ObjHandle node) {
  return TypeOf(node) == kObjConclusion && StatementError(node) == 0 && ctx.settings().showStepDetails;
}

int LineHeight(DisplayContext& ctx, int font) {
  Zone box;
  ctx.measurePort().stringSize("Xg", font, &box);
  return box.bottom - box.top;
}

std::string ErrorText(ObjHandle node, int error) {
  std::string text;
  if (const char* lead = GetResString(kMsgCannotRecompute)) text += lead;
  if (const char* message = GetResString(error)) text += message;
  const std::string detail = GetDisplayServices().ErrorDetailText(node);
  if (!detail.empty()) text += " -- " + detail;
  return text;
}

void DrawErrorColumn(DisplayContext& ctx, ObjHandle node, int error) {
  const Zone& z = ctx.current;
  const Zone column{z.right - kErrorColumnSizes * ctx.lm(1).size, z.top, z.right, z.bottom, 0, 0};
  DrawWrappedText(ctx.drawPort(), ErrorText(node, error), ctx.font(kVarFonts, 1), column);
}

void DrawSteps(DisplayContext& ctx, ObjHandle node) {
  const std::string steps = GetStepsText(node);
  if (steps.empty()) return;
  const int font = ctx.font(kVarFonts, 2);
  const int w = ctx.measurePort().stringWidth(steps, font);
  const Zone& z = ctx.current;
  ctx.drawPort().drawString(steps, font, z.right - ctx.metrics().unit - w, z.top + z.baseline);
}

void DrawStatementParts(DisplayContext& ctx, ObjHandle node) {
  const TypesetMetrics& m = ctx.metrics();
  const int error = StatementError(node);
  oGraphPort& port = ctx.drawPort();
  if (error) {
    const Rgba colour = error == kMsgDarkErrorColour ? kDarkErrorColour : kErrorColour;
    const Rgba back = port.backColor;
    port.setColors(&colour, &back);
  }
  ObjHandle expr = GetChild(node, 0);
  if (expr) DrawObj(ctx, expr);
  const Zone& z = ctx.current;
  DrawItemIcon(ctx, StatementIcon(node), IconBox(ctx, z.left + m.unit, z.top + z.baseline - m.iconBaseline));
  DrawOutlineRule(ctx, node, false);
  if (error) {
    DrawErrorColumn(ctx, node, error);
    const Rgba back = port.backColor;
    port.setColors(nullptr, &back);
  } else if (ShowsSteps(ctx, node)) {
    DrawSteps(ctx, node);
  }
  if (expr && (StatementFlags(node) & kStatementStale)) {
    const Zone box = ChildZone(ctx, expr);
    HatchRect(port, box, 0, m.thinPen, 4 * m.unit, 8 * m.unit);
  }
}

}  // namespace

int StatementError(ObjHandle node) {
  if (TypeOf(node) != kObjConclusion) return 0;
  const StatementData* d = StatementWords(node);
  return d ? d->error : 0;
}

LayoutSize SizeStatement(DisplayContext& ctx, ObjHandle node) {
  const TypesetMetrics& m = ctx.metrics();
  ObjHandle expr = GetChild(node, 0);
  const LayoutSize e = expr ? SizeObj(ctx, expr) : LayoutSize{};
  const int i = m.iconSize, ib = m.iconBaseline, u = m.unit, U = m.scale;
  const int d = std::max(ib, e.baseline) + u;
  LayoutSize size{e.width + i + U, d + std::max(ib, e.height - e.baseline) + u, d};
  if (expr) PlaceObj(ctx, expr, i + U / 4, d - e.baseline);
  if (StatementError(node)) {
    size.width += kErrorColumnSizes * ctx.lm(1).size;
    size.height = std::max(size.height, 4 * LineHeight(ctx, ctx.font(kVarFonts, 1)));
  } else if (ShowsSteps(ctx, node)) {
    size.width += ctx.measurePort().stringWidth(GetStepsText(node), ctx.font(kVarFonts, 2)) + U / 4;
  }
  return size;
}

void DrawStatement(DisplayContext& ctx, ObjHandle node) {
  CachedDrawing cached(ctx, node, ctx.current);
  if (cached.needed()) DrawStatementParts(ctx, node);
}

}  // namespace calvora
