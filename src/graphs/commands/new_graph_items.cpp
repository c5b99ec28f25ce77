#include "graphs/commands/new_graph_items.h"

#include "core/knowledge/binding.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/menu_button.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "core/user_services.h"
#include "graphs/commands/graph_command_roles.h"
#include "graphs/commands/new_graph_items_common.h"
#include "graphs/graphs_services.h"
#include "graphs/model/plot_menus.h"
#include "graphs/model/table_node.h"
#include "graphs/plots/contour_item.h"
#include "graphs/plots/curve_item.h"
#include "graphs/plots/scatter_item.h"
#include "graphs/plots/surface_item.h"
#include "graphs/plots/vector_field.h"

namespace calvora {
using namespace new_graph;
namespace {

constexpr int kMenuOptics = 76;
constexpr int kOpticsOpaqueItem = 1;
constexpr int kMappingItemDensity = 2;  // 20226
constexpr int kMappingItemUser = 3;     // 20227
constexpr int kMappingItemComplex = 5;  // 20229
constexpr int kUserSchemeItem = 3;      // 20483: the third colour scheme
constexpr int kGraphKindUserMapped = 216;
constexpr int kColourItemWhite = 1;     // 25857
constexpr int kColourItemBlack = 4;     // 25860

bool Polar2D(int kind) { return !Is3DKind(kind) && (kind & kKindPolar); }

// The colour cycle of added curves: black, red, blue, green, orange, purple, brown, cyan,
// tan, yellow (items of menu 101 with their packed values).
struct CycleColour {
  int item;
  std::int32_t value;
};
constexpr CycleColour kCurveColours[10] = {
    {4, 0x000000},  {6, 0xFF0000},  {12, 0x0000FF}, {9, 0x00FF00}, {7, 0xFF8000},
    {13, 0x800080}, {17, 0x804000}, {11, 0x00FFFF}, {16, 0xD2B48C}, {8, 0xFFFF00}};

ObjHandle Append(const NewItemContext& c, ObjHandle item) {
  AppendProp(item, c.graph);
  return item;
}

ObjHandle D1(const NewItemContext& c) { return Copy(c.dep[0]); }

// The point of parametric kinds: the axis variables, or the matrix-valued dependent.
ObjHandle ParametricPoint(const NewItemContext& c, bool is3D) {
  if (c.matrixDep) return DupObj(c.matrixDep);
  if (is3D) return MakeRow3(Copy(c.axis[0]), Copy(c.axis[1]), Copy(c.axis[2]));
  return MakeRow2(Copy(c.axis[0]), Copy(c.axis[1]));
}

// I1 over its declared range, or -3...3.
ObjHandle DeclaredRange(const NewItemContext& c) {
  ObjHandle low = kNoObj, high = kNoObj;
  DeclaredAxisBounds(c.indep[0], &low, &high);
  return RangeEq(c.indep[0], low, high);
}

ObjHandle NewCurve(const NewItemContext& c, ObjHandle point, ObjHandle range) {
  return Append(c, NewCurvePlot(point, range, Exponent(c)));
}

void AddExplicitCurve(const NewItemContext& c) {
  if (AxisOfVariable(c, c.indep[0]) == 0) {
    NewCurve(c, Point2(c.kind, Copy(c.indep[0]), DependentExpression(c)),
             LineOverX(c, c.indep[0], (c.kind & kKindLogX) != 0));
  } else {
    NewCurve(c, Point2(c.kind, DependentExpression(c), Copy(c.indep[0])),
             LineOverX(c, c.indep[0], (c.kind & kKindLogY) != 0));
  }
}

void AddPolarCurve(const NewItemContext& c) {
  if (AxisOfVariable(c, c.indep[0]) == 0) {
    NewCurve(c, Point2(c.kind, Copy(c.indep[0]), DependentExpression(c)),
             RangeEq(c.indep[0], MakeZero(), Bound(kRadius)));
  } else {
    NewCurve(c, Point2(c.kind, DependentExpression(c), Copy(c.indep[0])),
             RangeEq(c.indep[0], MakeZero(), TwoPi()));
  }
}

ObjHandle AddCurve(const NewItemContext& c) {
  const int k = c.kind;
  if (k == 177) return NewCurve(c, ParametricPoint(c, false), DeclaredRange(c));
  if (k == 242 || k == 230) return NewCurve(c, ParametricPoint(c, true), DeclaredRange(c));
  if (Is3DKind(k)) {
    return NewCurve(c, MakeRow3(Copy(c.axis[0]), Copy(c.axis[1]), Copy(c.axis[2])),
                    LineOverX(c, c.indep[0], false));
  }
  if (Polar2D(k)) AddPolarCurve(c);
  else AddExplicitCurve(c);
  return LastGraphItem(c.graph);
}

ObjHandle GoodRangeOf(const NewItemContext& c, ObjHandle v) {
  return GoodRange(c, v, AxisOfVariable(c, v));
}

ObjHandle NewSurface(const NewItemContext& c, ObjHandle point, ObjHandle r1, ObjHandle r2,
                     ObjHandle colour) {
  return Append(c, NewSurfacePlot(point, r1, r2, colour, Exponent(c)));
}

void SetSurfaceButtons(ObjHandle s, int opticsItem, std::int32_t opticsValue, int mappingItem) {
  SurfaceSettings* st = SurfaceSettingsOf(s);
  if (!st) return;
  st->optics = MakeMenuButton(kMenuOptics, opticsItem, opticsValue);
  if (mappingItem > 0) st->mapping = MakeMenuButton(kMenuColourMapping, mappingItem, mappingItem);
}

ObjHandle AddSurfaceFromAbove(const NewItemContext& c) {
  ObjHandle s = NewSurface(c, MakeRow2(Copy(c.axis[0]), Copy(c.axis[1])),
                           RangeEq(c.axis[0], Bound(kLeft), Bound(kRight)),
                           RangeEq(c.axis[1], Bound(kBottom), Bound(kTop)), D1(c));
  SetSurfaceButtons(s, kOpticsOpaqueItem, kOpticsOpaque, kMappingItemDensity);
  if (SurfaceSettings* st = SurfaceSettingsOf(s)) st->mesh = MakeMenuButton(kMenuSurfaceMesh, 1, kMeshNone);
  SetSurfaceColourItem(s, false, kColourItemBlack);
  SetSurfaceColourItem(s, true, kColourItemWhite);
  return s;
}

ObjHandle AddCurvilinearSurface(const NewItemContext& c) {
  ObjHandle point = c.matrixDep ? DupObj(c.matrixDep)
                                : Point3(c.kind, Copy(c.axis[0]), Copy(c.axis[1]), Copy(c.axis[2]));
  if (c.matrixDep) {
    const int code = c.kind == kGraphKindSpherical ? kCodeFromSpherical : kCodeFromCylindrical;
    point = MakeBuiltinApply(code, point);
  }
  ObjHandle colour = MakeAbs(MakeQuotient(D1(c), Bound(kRadius)));
  return NewSurface(c, point, RangeForIndep(c, c.indep[0]), RangeForIndep(c, c.indep[1]), colour);
}

ObjHandle AddSurface(const NewItemContext& c) {
  const int k = c.kind;
  if (!Is3DKind(k)) return AddSurfaceFromAbove(c);
  if (k == kGraphKindSpherical || k == kGraphKindCylindrical) return AddCurvilinearSurface(c);
  if (k == 243) {
    return NewSurface(c, ParametricPoint(c, true), RangeEq(c.indep[0], Bound(kWest), Bound(kEast)),
                      RangeEq(c.indep[1], Bound(kSouth), Bound(kNorth)), D1(c));
  }
  ObjHandle third = Copy(c.axis[2]);
  if (k == kGraphKindComplexMap) third = MakeAbs(third);
  ObjHandle colour = k == kGraphKindComplexMap ? D1(c) : RangeEq(c.axis[2], Bound(kBottom), Bound(kTop));
  ObjHandle s = NewSurface(c, MakeRow3(Copy(c.axis[0]), Copy(c.axis[1]), third),
                           GoodRangeOf(c, c.indep[0]), GoodRangeOf(c, c.indep[1]), colour);
  if (k == kGraphKindComplexMap) SetSurfaceButtons(s, kOpticsOpaqueItem, kOpticsOpaque, kMappingItemComplex);
  if (k == kGraphKindUserMapped) {
    SetSurfaceButtons(s, kOpticsOpaqueItem, kOpticsOpaque, kMappingItemUser);
    if (SurfaceSettings* st = SurfaceSettingsOf(s))
      st->first = MakeMenuButton(kMenuColourScheme, kUserSchemeItem, kUserSchemeItem);
  }
  return s;
}

ObjHandle ImplicitFunction(const NewItemContext& c) {
  return MakeSubscript(MakeName("ImplicitDifference"), MakeInteger(c.counts.contours));
}

ObjHandle AddContour(const NewItemContext& c, bool implicit) {
  ObjHandle point, r1, r2;
  if (Is3DKind(c.kind)) {
    point = MakeRow3(Copy(c.axis[0]), Copy(c.axis[1]), Bound(kBottom));
    r1 = RangeEq(c.axis[0], Bound(kWest), Bound(kEast));
    r2 = RangeEq(c.axis[1], Bound(kSouth), Bound(kNorth));
  } else {
    point = MakeRow2(Copy(c.axis[0]), Copy(c.axis[1]));
    r1 = RangeEq(c.axis[0], Bound(kLeft), Bound(kRight));
    r2 = RangeEq(c.axis[1], Bound(kBottom), Bound(kTop));
  }
  ObjHandle f = implicit ? ImplicitFunction(c) : D1(c);
  ObjHandle o = Append(c, NewContourPlot(point, r1, r2, f, Exponent(c), c.counts.contours));
  // The name of the difference is bound to its declaration in the graph, or the contour
  // would evaluate an unknown name.
  if (implicit) BindVarName(GetChild(GetChild(o, kContourFunction), 0));
  SetContourColourItem(o, kColourItemBlack);
  if (ContourSettings* st = ContourSettingsOf(o); st && (implicit || c.kind == 151))
    st->spacing = MakeMenuButton(kMenuContourSpacing, 1, kSpacingZeroOnly);
  return o;
}

// Rows of the defining equation's matrix, or 0 when the selection is no A = [matrix].
int DataMatrixRows(const NewItemContext& c) {
  ObjHandle eq = c.definingEquation;
  if (!eq || TypeOf(eq) != kObjEqual) return 0;
  ObjHandle left = GetChild(eq, 0), right = GetChild(eq, 1);
  if (!IsVariable(left) || TypeOf(right) != kObjMatrix) return 0;
  int rows = 0, columns = 0;
  GetMatrixDims(right, &rows, &columns);
  return columns >= 2 && columns <= 3 ? rows : 0;
}

ObjHandle MatrixEntry(ObjHandle a, ObjHandle v, int column) {
  ObjHandle s = MakeNary(kObjSubscript, 3);
  PutSlot(s, 0, kNoObj);
  SetChild(s, 0, DupObj(a));
  SetChild(s, 1, DupObj(v));
  SetChild(s, 2, MakeInteger(column));
  return s;
}

// The table's argument at lattice index v: start + step v.
ObjHandle TableArgumentAt(ObjHandle table, ObjHandle v) {
  return MakeSum(MakeReal(TableStart(table)), MakeProduct(MakeReal(TableStep(table)), DupObj(v)));
}

// The point of a table scatter: (argument, value) in 2-D; in 3-D a complex table's value
// spreads over the last two coordinates (real and imaginary part), and a real table's is
// the same with no imaginary part: (argument, value, 0).
ObjHandle TableScatterPoint(const NewItemContext& c, ObjHandle position, ObjHandle value) {
  if (!Is3DKind(c.kind)) return Point2(c.kind, position, value);
  if (!IsComplexTable(c.table)) return MakeRow3(position, value, MakeZero());
  ObjHandle imaginary = MakeBuiltinApply(kCodeImaginaryPart, DupObj(value));
  return MakeRow3(position, MakeBuiltinApply(kCodeRealPart, value), imaginary);
}

// A scatter of the table's values over v = 0...count - 1. For a table named f(x) the
// statement x = start + step v is grouped with the scatter inside the graph.
ObjHandle AddTableScatter(const NewItemContext& c) {
  ObjHandle arg = c.tableArgument;
  const bool freeIndependent = !arg && c.indep[0] && AxisOfVariable(c, c.indep[0]) < 0;
  ObjHandle v = freeIndependent ? DupObj(c.indep[0]) : GenSubscriptedName('k');
  ObjHandle range = RangeEq(v, MakeZero(), MakeInteger(TableCount(c.table) - 1));
  ObjHandle position = arg ? DupObj(arg) : TableArgumentAt(c.table, v);
  ObjHandle value = MakeApply(DupObj(c.tableFunction), DupObj(position));
  ObjHandle scatter = NewScatterPlot(TableScatterPoint(c, position, value), range,
                                     MakeInteger(c.markerSize), Exponent(c));
  if (arg) {
    ObjHandle group = NewCaseTheory();
    AppendProp(NewProp(MakeEquation(DupObj(arg), TableArgumentAt(c.table, v))), group);
    AppendProp(scatter, group);
    AppendProp(group, c.graph);
  } else {
    AppendProp(scatter, c.graph);
  }
  DisposeObj(v);
  return scatter;
}

ObjHandle AddScatter(const NewItemContext& c) {
  if (c.table && c.tableFunction) return AddTableScatter(c);
  if (DataMatrixRows(c) == 0) RaiseError(kMsgScatterNeedsData);
  ObjHandle a = GetChild(c.definingEquation, 0);
  ObjHandle v = GenSubscriptedName('k');
  ObjHandle point = Is3DKind(c.kind)
                        ? MakeRow3(MatrixEntry(a, v, 1), MatrixEntry(a, v, 2), MatrixEntry(a, v, 3))
                        : Point2(c.kind, MatrixEntry(a, v, 1), MatrixEntry(a, v, 2));
  // v = 1...A: a matrix as a range's end counts its rows when the graph is drawn, so the
  // points follow A when it gains or loses rows.
  ObjHandle range = RangeEq(v, MakeOne(), DupObj(a));
  DisposeObj(v);
  return Append(c, NewScatterPlot(point, range, MakeInteger(c.markerSize), Exponent(c)));
}

ObjHandle AddVectorField(const NewItemContext& c) {
  const bool is3D = Is3DKind(c.kind);
  ObjHandle point = is3D ? MakeRow3(Copy(c.axis[0]), Copy(c.axis[1]), Copy(c.axis[2]))
                         : MakeRow2(Copy(c.axis[0]), Copy(c.axis[1]));
  ObjHandle region = is3D ? MakeRow3(GoodRange(c, c.axis[0], 0), GoodRange(c, c.axis[1], 1),
                                     GoodRange(c, c.axis[2], 2))
                          : MakeRow2(GoodRangeOf(c, c.indep[0]), GoodRangeOf(c, c.indep[1]));
  VectorFieldOptions options;
  options.colourIndex = c.counts.fields;
  options.dimensions = is3D ? 3 : 2;
  return Append(c, NewVectorFieldPlot(point, D1(c), region, Exponent(c), options));
}

bool MainItemIsScatter(int k) { return (k & kKindRoleMask) == kKindData; }

}  // namespace

ObjHandle DependentExpression(const NewItemContext& c) {
  if (!c.table || !c.tableFunction) return D1(c);
  ObjHandle f = MakeApply(DupObj(c.tableFunction), Copy(c.indep[0]));
  if (!IsComplexTable(c.table)) return f;
  GetUserServices().ShowError(kMsgComplexTable);
  return MakeBuiltinApply(kCodeRealPart, f);
}

ObjHandle LastGraphItem(ObjHandle graph) {
  const int n = ChildCount(graph);
  return n > FirstProp(graph) ? GetChild(graph, n - 1) : kNoObj;
}

int AxisOfVariable(const NewItemContext& c, ObjHandle v) {
  if (!v) return -1;
  for (int i = 0; i < (Is3DKind(c.kind) ? 3 : 2); ++i)
    if (c.axis[i] && IsEqual(c.axis[i], v)) return i;
  return -1;
}

ObjHandle LineOverX(const NewItemContext& c, ObjHandle v, bool log) {
  const bool is3D = Is3DKind(c.kind);
  int axis = AxisOfVariable(c, v);
  if (axis < 0) {
    CALVORA_INTERNAL_CHECK(is3D ? "LineOverX: ind not x, y, z." : "LineOverX: ind not x or y.");
    axis = is3D ? 2 : 1;
  }
  int low = 0, high = 0;
  AxisBoundCodes(is3D, axis, &low, &high);
  ObjHandle a = Bound(low), b = Bound(high);
  if (log) {
    a = MakePower(MakeInteger(10), a);
    b = MakePower(MakeInteger(10), b);
  }
  return RangeEq(v, a, b);
}

ObjHandle GoodRange(const NewItemContext& c, ObjHandle v, int axis) {
  const bool is3D = Is3DKind(c.kind);
  if (axis < 0 || axis > (is3D ? 2 : 1)) {
    CALVORA_INTERNAL_CHECK(is3D ? "gnGoodRange 3" : "gnGoodRange 2");
    return MakeEquation(Copy(v), Copy(v));
  }
  int low = 0, high = 0;
  AxisBoundCodes(is3D, axis, &low, &high);
  return RangeEq(v, Bound(low), Bound(high));
}

ObjHandle RangeForIndep(const NewItemContext& c, ObjHandle v) {
  switch (AxisOfVariable(c, v)) {
    case 0: return RangeEq(v, MakeZero(), Bound(kRadius));
    case 1: return RangeEq(v, MakeZero(), TwoPi());
    case 2:
      if (c.kind == kGraphKindCylindrical) return RangeEq(v, Bound(kBottom), Bound(kTop));
      return RangeEq(v, MakeZero(), Pi());
    default:
      CALVORA_INTERNAL_CHECK("RangeForIndep");
      return MakeEquation(Copy(v), Copy(v));
  }
}

ObjHandle AddItemOfKind(const NewItemContext& c, int itemKind) {
  if (c.templateMode) return Append(c, NewTemplateItem(itemKind, Is3DKind(c.kind)));
  switch (itemKind) {
    case kItemCurve: {
      ObjHandle curve = AddCurve(c);
      StyleAddedCurve(curve, c.counts.curves);
      return curve;
    }
    case kItemSurface: {
      ObjHandle s = AddSurface(c);
      StyleAddedSurface(s, c.counts.surfaces);
      return s;
    }
    case kItemContour: return AddContour(c, false);
    case kItemImplicit: return AddContour(c, true);
    case kItemScatter: {
      ObjHandle s = AddScatter(c);
      StyleAddedScatter(s, c.counts.scatters);
      return s;
    }
    case kItemVectorField: return AddVectorField(c);
    case kItemAxes: AddAxesItems(c); return LastGraphItem(c.graph);
    case kItemGridLines: AddGridItems(c); return LastGraphItem(c.graph);
    case kItemTag: return AddTagItem(c);
    default: return kNoObj;
  }
}

ObjHandle AddMainItem(const NewItemContext& c) {
  const int k = c.kind;
  if (c.templateMode) return kNoObj;
  if (MainItemIsScatter(k)) return AddScatter(c);
  if (k == 180) return AddContour(c, true);
  if (k == 22 || k == 151) return AddContour(c, false);
  if (k == 21) return AddSurfaceFromAbove(c);
  if (k == 156 || k == 114) return AddVectorField(c);
  if (k == 242) return AddCurve(c);
  if (Is3DKind(k) || (k & kKindRoleMask) == kKindTwoIndependents) return AddSurface(c);
  return AddCurve(c);
}

void StyleAddedCurve(ObjHandle curve, int count) {
  const int style = count % 4 + 1;
  SetCurveLineStyle(curve, MakeMenuButton(kMenuLineStyle, style, style));
  const CycleColour& colour = kCurveColours[count % 10];
  SetCurveColour(curve, MakeMenuButton(kMenuPlotColour, colour.item, colour.value));
}

void StyleAddedSurface(ObjHandle surface, int count) {
  const int optics = (count + 1) % 3 + 4;
  if (SurfaceSettings* st = SurfaceSettingsOf(surface))
    st->optics = MakeMenuButton(kMenuOptics, optics - 2, optics);
}

void StyleAddedScatter(ObjHandle scatter, int count) {
  const int marker = (count + 2) % 5 + 2;
  if (ScatterItemStyle* st = ScatterStyle(scatter)) st->marker = MakeMenuButton(kMenuMarker, marker, marker);
}

}  // namespace calvora
