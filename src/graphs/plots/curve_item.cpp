#include "graphs/plots/curve_item.h"

#include <algorithm>

#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/plot_menus.h"
#include "graphs/plots/curve_draw.h"
#include "graphs/plots/scatter_item.h"
#include "graphs/sampling/plot_points.h"

namespace calvora {
namespace {

bool IsEquation(ObjHandle e) { return TypeOf(e) == kObjEqual && ChildCount(e) == 2; }

bool IsFamilySpec(ObjHandle spec) {
  return TypeOf(spec) == kObjProduct && ChildCount(spec) == 2 && IsEquation(GetChild(spec, 0)) &&
         IsEquation(GetChild(spec, 1));
}

ObjHandle RangeEnd(ObjHandle equation, int which) { return GetChild(GetChild(equation, 1), which); }

// The expression evaluated at variable = value (the value is consumed).
ObjHandle EvaluatedAt(ObjHandle expression, ObjHandle variable, ObjHandle value) {
  return MakeBinary(kObjEvalAt, DupObj(expression), MakeEquation(DupObj(variable), value));
}

// The member of the family at v = value: each component of the point evaluated there.
ObjHandle FamilyMember(ObjHandle point, ObjHandle variable, ObjHandle value) {
  int n = TypeOf(point) == kObjMatrix ? ChildCount(point) : 0;
  if (n != 2 && n != 3) return EvaluatedAt(point, variable, value);
  ObjHandle x = EvaluatedAt(GetChild(point, 0), variable, DupObj(value));
  ObjHandle y = EvaluatedAt(GetChild(point, 1), variable, n == 2 ? value : DupObj(value));
  if (n == 2) return MakeRow2(x, y);
  return MakeRow3(x, y, EvaluatedAt(GetChild(point, 2), variable, value));
}

// v_i = c + i (d - c) / members.
ObjHandle FamilyValue(ObjHandle vRange, int i, int members) {
  ObjHandle c = RangeEnd(vRange, 0), d = RangeEnd(vRange, 1);
  return MakeSum(DupObj(c), MakeQuotient(MakeProduct(MakeInteger(i),
                                                     MakeDifference(DupObj(d), DupObj(c))),
                                         MakeInteger(members)));
}

void DrawFamily(const GraphDrawContext& ctx, ObjHandle item, ObjHandle point, ObjHandle spec,
                const CurveItemStyle& style) {
  ObjHandle u = GetChild(spec, 0), v = GetChild(spec, 1);
  int members = FamilyMemberCount(GraphResolution(item));
  ItemPointArrayScope array(item);
  for (int i = 0; i < members; ++i) {
    UniqueTree member(FamilyMember(point, GetChild(v, 0), FamilyValue(v, i, members)));
    PlotCurve(ctx, &array.array, member.get(), u, style.colourBytes, style.lineStyle.value);
    SpreadCurvePoints(array.array);
  }
}

// The "points only" form: solid squares at N + 1 evenly spread parameter values.
void DrawPointsOnly(const GraphDrawContext& ctx, ObjHandle item, ObjHandle point, ObjHandle spec,
                    const CurveItemStyle& style) {
  int exponent = GraphResolution(item);
  int n = PointsOnlyIntervals(exponent);
  ObjHandle t = GetChild(spec, 0), a = RangeEnd(spec, 0), b = RangeEnd(spec, 1);
  ObjHandle at = MakeSum(DupObj(a), MakeProduct(MakeQuotient(MakeDifference(DupObj(b), DupObj(a)),
                                                             MakeInteger(n)),
                                                DupObj(t)));
  ObjHandle ranges = MakeEquation(DupObj(t), MakeRange(MakeZero(), MakeInteger(n)));
  UniqueTree scatter(NewScatterPlot(EvaluatedAt(point, t, at), ranges,
                                  MakeInteger(2 * ctx.dotUnit), exponent));
  ScatterItemStyle* s = ScatterStyle(scatter.get());
  s->marker = SolidSquaresMarkerButton();
  s->colourBytes = style.colourBytes;
  DrawScatterItem(ctx, scatter.get());
}

}  // namespace

ObjHandle NewCurvePlot(ObjHandle expression, ObjHandle rangeSpec, int exponent) {
  ObjHandle item = NewOperator(kObjCurve, 3, sizeof(CurveItemStyle));
  PutSlot(item, 0, NewPointArray(3 << std::clamp(exponent, 0, kMaxSamplingExponent)));
  SetChild(item, kCurvePointSlot, expression);
  SetChild(item, kCurveRangeSlot, rangeSpec);
  CurveItemStyle* style = CurveStyle(item);
  style->lineStyle = DefaultLineStyleButton();
  SetCurveColour(item, BlackColourButton());
  return item;
}

CurveItemStyle* CurveStyle(ObjHandle item) {
  CurveItemStyle* style = TypeOf(item) == kObjCurve ? TailRecord<CurveItemStyle>(item) : nullptr;
  if (!style) CALVORA_INTERNAL_CHECK("CurveStyle");
  return style;
}

void SetCurveColour(ObjHandle item, const MenuButton& colour) {
  if (CurveItemStyle* style = CurveStyle(item)) {
    style->colour = colour;
    style->colourBytes = UnpackColourValue(colour.value);
  }
}

void SetCurveLineStyle(ObjHandle item, const MenuButton& lineStyle) {
  if (CurveItemStyle* style = CurveStyle(item)) style->lineStyle = lineStyle;
}

void DrawCurveItem(const GraphDrawContext& ctx, ObjHandle item) {
  const CurveItemStyle* s = CurveStyle(item);
  if (!s) return;
  CurveItemStyle style = *s;
  ObjHandle point = GetChild(item, kCurvePointSlot);
  ObjHandle spec = GetChild(item, kCurveRangeSlot);
  if (IsFamilySpec(spec) && style.lineStyle.value != kLinePointsOnly) {
    DrawFamily(ctx, item, point, spec, style);
  } else if (style.lineStyle.value == kLinePointsOnly && IsEquation(spec) &&
             TypeOf(GetChild(spec, 1)) == kObjRange) {
    DrawPointsOnly(ctx, item, point, spec, style);
  } else {
    ItemPointArrayScope array(item);
    PlotCurve(ctx, &array.array, point, spec, style.colourBytes, style.lineStyle.value);
  }
}

}  // namespace calvora
