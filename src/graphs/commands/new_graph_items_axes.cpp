// The axes, grid lines and tags of new graphs, and the items of undefined expressions.
#include <cmath>
#include <cstring>

#include "core/user_services.h"
#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/knowledge/knowledge.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "display/items/text_items.h"
#include "graphs/axes/graph_axes.h"
#include "graphs/axes/graph_grid.h"
#include "graphs/axes/graph_tag.h"
#include "graphs/commands/new_graph_items.h"
#include "graphs/commands/new_graph_items_common.h"
#include "graphs/model/graph_node.h"
#include "graphs/plots/contour_item.h"
#include "graphs/plots/curve_item.h"
#include "graphs/plots/scatter_item.h"
#include "graphs/plots/surface_item.h"
#include "graphs/plots/vector_field.h"

namespace calvora {
using namespace new_graph;
namespace {

constexpr const char kDefaultTagText[] = "abcd";

ObjHandle Q() { return MakeUndefined(); }

void AppendAxis(const NewItemContext& c, ObjHandle line, ObjHandle range, ObjHandle label,
                bool otherSide = false) {
  ObjHandle axes = NewGraphAxes(line, range, label, Exponent(c));
  if (otherSide) SetAxesSides(axes, AxisSidesButton(kAxisOtherSide));
  AppendProp(axes, c.graph);
}

void AppendGrid(const NewItemContext& c, ObjHandle point, ObjHandle traced, ObjHandle stepped,
                ObjHandle spacing) {
  AppendProp(NewGridLines(point, traced, stepped, spacing), c.graph);
}

// The range of a 2-D axis: v = a...b, or log(v) = a...b on a logarithmic axis.
ObjHandle AxisRange2D(const NewItemContext& c, int axis, int low, int high) {
  ObjHandle eq = RangeEq(c.axis[axis], Bound(low), Bound(high));
  const bool log = (axis == 0 && (c.kind & kKindLogX)) || (axis == 1 && (c.kind & kKindLogY));
  if (log) SetChild(eq, 0, MakeBuiltinApply(32, Copy(c.axis[axis])));
  return eq;
}

// Where an axis crosses another axis's direction: at its lower bound, or, with centred
// axes, at zero held inside the bounds, max(low, min(0, high)).
ObjHandle AxisBase(const NewItemContext& c, int low, int high) {
  if (!c.centredAxes) return Bound(low);
  ObjHandle zeroBelowHigh = MakeBuiltinApply(kCodeMin, MakeRow2(MakeZero(), Bound(high)));
  return MakeBuiltinApply(kCodeMax, MakeRow2(Bound(low), zeroBelowHigh));
}

void Axes2D(const NewItemContext& c) {
  ObjHandle x = c.axis[0], y = c.axis[1];
  AppendAxis(c, Point2(c.kind, Copy(x), AxisBase(c, kBottom, kTop)), AxisRange2D(c, 0, kLeft, kRight),
             Copy(x));
  AppendAxis(c, Point2(c.kind, AxisBase(c, kLeft, kRight), Copy(y)), AxisRange2D(c, 1, kBottom, kTop),
             Copy(y), true);
}

void Axes3D(const NewItemContext& c) {
  ObjHandle x = c.axis[0], y = c.axis[1], z = c.axis[2];
  AppendAxis(c, MakeRow3(Copy(x), AxisBase(c, kSouth, kNorth), AxisBase(c, kBottom, kTop)),
             RangeEq(x, Bound(kWest), Bound(kEast)), Copy(x));
  AppendAxis(c, MakeRow3(AxisBase(c, kWest, kEast), Copy(y), AxisBase(c, kBottom, kTop)),
             RangeEq(y, Bound(kSouth), Bound(kNorth)), Copy(y));
  AppendAxis(c, MakeRow3(AxisBase(c, kWest, kEast), AxisBase(c, kSouth, kNorth), Copy(z)),
             RangeEq(z, Bound(kBottom), Bound(kTop)), Copy(z));
}

ObjHandle Polar(ObjHandle a, ObjHandle b) { return MakeBuiltinApply(kCodeFromPolar, MakeRow2(a, b)); }
ObjHandle Spherical(ObjHandle a, ObjHandle b, ObjHandle c) {
  return MakeBuiltinApply(kCodeFromSpherical, MakeRow3(a, b, c));
}
ObjHandle Cylindrical(ObjHandle a, ObjHandle b, ObjHandle c) {
  return MakeBuiltinApply(kCodeFromCylindrical, MakeRow3(a, b, c));
}

void AxesPolar(const NewItemContext& c) {
  ObjHandle r = c.axis[0], a = c.axis[1];
  AppendAxis(c, Polar(Copy(r), MakeZero()), RangeEq(r, MakeZero(), Bound(kRadius)), Copy(r));
  AppendAxis(c, Polar(Bound(kRadius), Copy(a)), RangeEq(a, MakeZero(), TwoPi()), Copy(a));
}

void AxesSpherical(const NewItemContext& c) {
  ObjHandle r = c.axis[0], p = c.axis[1], q = c.axis[2];
  AppendAxis(c, Spherical(Copy(r), MakeZero(), MakeZero()), RangeEq(r, MakeZero(), Bound(kRadius)),
             Copy(r));
  AppendAxis(c, Spherical(Bound(kRadius), Copy(p), MakeZero()), RangeEq(p, MakeZero(), Pi()), Copy(p));
  AppendAxis(c, Spherical(Bound(kRadius), MakeQuotient(Pi(), MakeTwo()), Copy(q)),
             RangeEq(q, MakeZero(), TwoPi()), Copy(q));
}

void AxesCylindrical(const NewItemContext& c) {
  ObjHandle r = c.axis[0], a = c.axis[1], z = c.axis[2];
  AppendAxis(c, Cylindrical(Bound(kRadius), MakeZero(), Copy(z)),
             RangeEq(z, Bound(kBottom), Bound(kTop)), Copy(z));
  AppendAxis(c, Cylindrical(Bound(kRadius), Copy(a), Bound(kBottom)), RangeEq(a, MakeZero(), TwoPi()),
             Copy(a));
  AppendAxis(c, Cylindrical(Copy(r), MakeZero(), Bound(kBottom)),
             RangeEq(r, MakeZero(), Bound(kRadius)), Copy(r));
}

void Grid2D(const NewItemContext& c) {
  ObjHandle x = c.axis[0], y = c.axis[1];
  AppendGrid(c, Point2(c.kind, Copy(x), Copy(y)), RangeEq(x, Bound(kLeft), Bound(kRight)),
             RangeEq(y, Bound(kBottom), Bound(kTop)), MakeZero());
  AppendGrid(c, Point2(c.kind, Copy(x), Copy(y)), RangeEq(y, Bound(kBottom), Bound(kTop)),
             RangeEq(x, Bound(kLeft), Bound(kRight)), MakeZero());
}

void Grid3D(const NewItemContext& c) {
  ObjHandle x = c.axis[0], y = c.axis[1];
  AppendGrid(c, MakeRow3(Copy(x), Copy(y), Bound(kBottom)), RangeEq(x, Bound(kWest), Bound(kEast)),
             RangeEq(y, Bound(kSouth), Bound(kNorth)), MakeZero());
  AppendGrid(c, MakeRow3(Copy(x), Copy(y), Bound(kBottom)), RangeEq(y, Bound(kSouth), Bound(kNorth)),
             RangeEq(x, Bound(kWest), Bound(kEast)), MakeZero());
}

void GridPolar(const NewItemContext& c) {
  ObjHandle r = c.axis[0], a = c.axis[1];
  AppendGrid(c, Polar(Copy(r), Copy(a)), RangeEq(r, MakeZero(), Bound(kRadius)),
             RangeEq(a, MakeZero(), TwoPi()), MakeZero());
  AppendGrid(c, Polar(Copy(r), Copy(a)), RangeEq(a, MakeZero(), TwoPi()),
             RangeEq(r, MakeZero(), Bound(kRadius)), MakeZero());
}

ObjHandle PiOver(int n) { return MakeQuotient(Pi(), MakeInteger(n)); }

void GridSpherical(const NewItemContext& c) {
  ObjHandle p = c.axis[1], q = c.axis[2];
  AppendGrid(c, Spherical(Bound(kRadius), Copy(p), Copy(q)), RangeEq(q, MakeZero(), TwoPi()),
             RangeEq(p, MakeZero(), Pi()), PiOver(12));
  AppendGrid(c, Spherical(Bound(kRadius), Copy(p), Copy(q)), RangeEq(p, MakeZero(), Pi()),
             RangeEq(q, MakeZero(), TwoPi()), PiOver(12));
}

void GridCylindrical(const NewItemContext& c) {
  ObjHandle r = c.axis[0], a = c.axis[1], z = c.axis[2];
  AppendGrid(c, Cylindrical(Bound(kRadius), Copy(a), Copy(z)), RangeEq(a, MakeZero(), TwoPi()),
             RangeEq(z, Bound(kBottom), Bound(kTop)), MakeZero());
  AppendGrid(c, Cylindrical(Copy(r), Copy(a), Bound(kBottom)), RangeEq(r, MakeZero(), Bound(kRadius)),
             RangeEq(a, MakeZero(), TwoPi()), PiOver(6));
  AppendGrid(c, Cylindrical(Copy(r), Copy(a), Bound(kBottom)), RangeEq(a, MakeZero(), TwoPi()),
             RangeEq(r, MakeZero(), Bound(kRadius)), MakeZero());
}

// The value of a declared bound when it evaluates to a finite real.
bool FiniteBound(ObjHandle bound, double* value) {
  if (!bound) return false;
  double v = 0;
  const int raised = RunGuarded([&] { v = CalcReal(bound); });
  if (raised != 0) {
    ClearErrorFlag();
    return false;
  }
  *value = v;
  return std::isfinite(v);
}

}  // namespace

void DeclaredAxisBounds(ObjHandle v, ObjHandle* low, ObjHandle* high) {
  ObjHandle lower = kNoObj, upper = kNoObj;
  if (v) GetVarBounds(v, &lower, &upper);
  double a = 0, b = 0;
  const bool hasA = FiniteBound(lower, &a), hasB = FiniteBound(upper, &b);
  if (!hasA && !hasB) {
    a = -3, b = 3;
  } else if (!hasB) {
    b = a > 0 ? 2 * a : a < 0 ? 0 : 3;
  } else if (!hasA) {
    a = b < 0 ? 2 * b : b > 0 ? 0 : -3;
  }
  *low = hasA ? DupObj(lower) : MakeReal(a);
  *high = hasB ? DupObj(upper) : MakeReal(b);
}

void AddAxesItems(const NewItemContext& c) {
  if (c.templateMode) {
    AppendProp(NewTemplateItem(kItemAxes, Is3DKind(c.kind)), c.graph);
    return;
  }
  const int k = c.kind;
  if (k == kGraphKindSpherical) AxesSpherical(c);
  else if (k == kGraphKindCylindrical) AxesCylindrical(c);
  else if (Is3DKind(k)) Axes3D(c);
  else if (k & kKindPolar) AxesPolar(c);
  else Axes2D(c);
}

void AddGridItems(const NewItemContext& c) {
  if (c.templateMode) {
    AppendProp(NewTemplateItem(kItemGridLines, Is3DKind(c.kind)), c.graph);
    return;
  }
  const int k = c.kind;
  if (k == kGraphKindSpherical) GridSpherical(c);
  else if (k == kGraphKindCylindrical) GridCylindrical(c);
  else if (Is3DKind(k)) Grid3D(c);
  else if (k & kKindPolar) GridPolar(c);
  else Grid2D(c);
}

void AppendTagText(ObjHandle graph, ObjHandle tag, const char* text) {
  ObjHandle item = NewTextItemFromString(text ? text : "", 0, 'c');
  InsertChild(graph, IndexInParent(tag) + 1, item);
  ObjPtr(item)->level = static_cast<std::uint8_t>(ObjPtr(tag)->level + 1);
}

ObjHandle AddTagItem(const NewItemContext& c) {
  ObjHandle tag;
  char text[256] = {0};
  if (c.templateMode) {
    tag = NewGraphTag(Q(), Q(), Exponent(c));
    std::strcpy(text, " ");
  } else {
    TagTextArgs question;
    question.initial = kDefaultTagText;
    question.text = text;
    question.size = sizeof text;
    if (GetUserServices().RunDialog(kDialogTagText, question) != 1) return kNoObj;
    text[sizeof text - 1] = 0;
    const bool is3D = Is3DKind(c.kind);
    ObjHandle position =
        is3D ? MakeRow3(MakeQuotient(MakeSum(Bound(kWest), Bound(kEast)), MakeTwo()),
                        MakeQuotient(MakeSum(Bound(kSouth), Bound(kNorth)), MakeTwo()), Bound(kTop))
             : MakeRow2(MakeQuotient(MakeSum(Bound(kLeft), Bound(kRight)), MakeTwo()), Bound(kTop));
    ObjHandle pointer = is3D ? MakeRow3(Bound(kWest), Bound(kSouth), Bound(kBottom))
                             : MakeRow2(Bound(kLeft), Bound(kBottom));
    tag = NewGraphTag(position, pointer, Exponent(c));
  }
  AppendProp(tag, c.graph);
  AppendTagText(c.graph, tag, text);
  return tag;
}

ObjHandle NewTemplateItem(int itemKind, bool is3D) {
  const int e = kDefaultSamplingExponent;
  switch (itemKind) {
    case kItemCurve: return NewCurvePlot(Q(), Q(), e);
    case kItemSurface: return NewSurfacePlot(Q(), Q(), Q(), Q(), e);
    case kItemContour:
    case kItemImplicit: return NewContourPlot(Q(), Q(), Q(), Q(), e);
    case kItemScatter: return NewScatterPlot(Q(), Q(), Q(), e);
    case kItemVectorField: {
      VectorFieldOptions options;
      options.dimensions = is3D ? 3 : 2;
      return NewVectorFieldPlot(Q(), Q(), Q(), e, options);
    }
    case kItemGridLines: return NewGridLines(Q(), Q(), Q(), Q());
    case kItemAxes: return NewGraphAxes(Q(), Q(), Q(), e);
    case kItemTag: return NewGraphTag(Q(), Q(), e);
    default: return kNoObj;
  }
}

}  // namespace calvora
