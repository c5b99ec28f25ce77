// An equation dropped onto a graph: the plot item its form asks for.
#include <string>
#include <vector>

#include "calc/evaluator/calculator.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/core_commands.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/notebook_settings.h"
#include "core/knowledge/decl.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_class.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"
#include "graphs/commands/graph_command.h"
#include "graphs/commands/graph_drop.h"
#include "graphs/commands/new_graph_items.h"
#include "graphs/commands/new_graph_items_common.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "graphs/plots/contour_item.h"
#include "graphs/plots/curve_item.h"
#include "graphs/plots/surface_item.h"
#include "graphs/plots/vector_field.h"

namespace calvora {
namespace {

using namespace new_graph;

// The optics menu of surfaces.
constexpr int kMenuOptics = 76;

// The number of components of a row or column vector; 0 for anything else.
int VectorSize(ObjHandle node) {
  if (TypeOf(node) != kObjMatrix) return 0;
  int rows = 0, columns = 0;
  GetMatrixDims(node, &rows, &columns);
  if (rows == 1) return columns;
  if (columns == 1) return rows;
  return 0;
}

bool IsConcreteName(ObjHandle node) {
  return TypeOf(node) == kObjVarRef || TypeOf(node) == kObjName;
}

// Every node of the tree equal to `what` replaced by the wildcard.
void ReplaceByWildcard(ObjHandle tree, ObjHandle what, char letter) {
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i) {
    ObjHandle child = GetChild(tree, i);
    if (!child || !IsNode(child)) continue;
    if (IsEqual(child, what)) {
      ReplaceInParent(child, MakeWildcard(letter));
    } else {
      ReplaceByWildcard(child, what, letter);
    }
  }
}

// The definition becomes a pattern over wildcards x, y, z in place of its concrete
// arguments: a statement a = (wildcard) under it for each, the arguments replaced in it,
// the statement made an active definition and selected again.
void MakePatternDefinition(ObjHandle statement, const std::vector<ObjHandle>& args) {
  static constexpr char kLetters[3] = {'x', 'y', 'z'};
  bool changed = false;
  for (int i = static_cast<int>(args.size()) - 1; i >= 0; --i) {
    if (!IsConcreteName(args[i])) continue;
    InsertSubProp(NewProp(MakeEquation(DupObj(args[i]), MakeWildcard(kLetters[i]))), statement);
    changed = true;
  }
  if (!changed) return;
  // The arguments are nodes of the statement itself: copies are compared with.
  std::vector<UniqueTree> names;
  for (ObjHandle a : args) names.emplace_back(DupObj(a));
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!IsConcreteName(names[i].get())) continue;
    ReplaceByWildcard(GetChild(statement, 0), names[i].get(), kLetters[i]);
  }
  SetDefinition(statement, true, false);
  GetCoreServices().SelectNode(statement);
}

// What the plot items are written in: F applied to copies of the arguments.
struct FunctionDrop {
  ObjHandle graph;
  ObjHandle function;
  std::vector<ObjHandle> args;  // copies, owned by `keep`
  int size = 0;                 // components of the value, 0 for a scalar
  GraphItemCounts counts;
  int exponent = kDefaultSamplingExponent;

  ObjHandle Arg(int i) const { return DupObj(args[static_cast<std::size_t>(i)]); }
  ObjHandle Value() const {
    std::vector<ObjHandle> copies;
    for (std::size_t i = 0; i < args.size(); ++i) copies.push_back(Arg(static_cast<int>(i)));
    return MakeApply(DupObj(function), NaryOf(kObjList, std::move(copies)));
  }
  ObjHandle Component(int k) const { return MakeSubscript(Value(), MakeInteger(k)); }
  ObjHandle Range(int i, int low, int high) const {
    return MakeEquation(Arg(i), MakeRange(Bound(low), Bound(high)));
  }
};

void Append(const FunctionDrop& d, ObjHandle item) { AppendProp(item, d.graph); }

ObjHandle VectorField(const FunctionDrop& d, ObjHandle location, ObjHandle vector, ObjHandle ranges,
                      int dimensions) {
  VectorFieldOptions options;
  options.colourIndex = d.counts.fields;
  options.dimensions = dimensions;
  return NewVectorFieldPlot(location, vector, ranges, d.exponent, options);
}

// A surface of the drop: mesh shown and solid colour (the maker's defaults), the optics by
// the graph's surface count.
ObjHandle Surface(const FunctionDrop& d, ObjHandle point) {
  ObjHandle s = NewSurfacePlot(point, d.Range(0, kEast, kWest), d.Range(1, kSouth, kNorth),
                               MakeUndefined(), d.exponent);
  static constexpr int kOpticsItems[3] = {3, 2, 4};
  const int item = kOpticsItems[d.counts.surfaces % 3];
  if (SurfaceSettings* st = SurfaceSettingsOf(s)) st->optics = MakeMenuButton(kMenuOptics, item, item + 2);
  return s;
}

ObjHandle Curve(const FunctionDrop& d, ObjHandle point, int low, int high) {
  ObjHandle c = NewCurvePlot(point, d.Range(0, low, high), d.exponent);
  StyleAddedCurve(c, d.counts.curves);
  return c;
}

// The item of the argument count and the value's size; none when no case matches.
ObjHandle FunctionItem(const FunctionDrop& d) {
  const bool is3D = Is3DGraph(d.graph);
  const int n = static_cast<int>(d.args.size());
  if (n == 1) {
    if (d.size == 2) return Curve(d, d.Value(), kLeft, kRight);
    if (d.size == 3) return Curve(d, d.Value(), kWest, kEast);
    if (d.size != 0) return kNoObj;
    if (is3D) return Curve(d, MakeRow3(d.Arg(0), d.Value(), MakeZero()), kWest, kEast);
    return Curve(d, MakeRow2(d.Arg(0), d.Value()), kLeft, kRight);
  }
  if (n == 2 && !is3D) {
    ObjHandle point = MakeRow2(d.Arg(0), d.Arg(1));
    if (d.size == 2)
      return VectorField(d, point, d.Value(),
                         MakeRow2(d.Range(0, kLeft, kRight), d.Range(1, kBottom, kTop)), 2);
    if (d.size == 0) {
      ObjHandle o = NewContourPlot(point, d.Range(0, kLeft, kRight), d.Range(1, kBottom, kTop),
                                   d.Value(), d.exponent, d.counts.contours);
      return o;
    }
    DisposeObj(point);
    return kNoObj;
  }
  if (n == 2) {
    if (d.size == 0) return Surface(d, MakeRow3(d.Arg(0), d.Arg(1), d.Value()));
    if (d.size == 3) return Surface(d, d.Value());
    if (d.size == 2)
      return VectorField(d, MakeRow3(d.Arg(0), d.Arg(1), MakeZero()),
                         MakeRow3(d.Component(1), d.Component(2), MakeZero()),
                         MakeRow2(d.Range(0, kWest, kEast), d.Range(1, kSouth, kNorth)), 3);
    return kNoObj;
  }
  // Three arguments: the third range runs from the bottom to the top.
  if (n == 3 && is3D && d.size == 3)
    return VectorField(d, MakeRow3(d.Arg(0), d.Arg(1), d.Arg(2)), d.Value(),
                       MakeRow3(d.Range(0, kWest, kEast), d.Range(1, kSouth, kNorth),
                                d.Range(2, kBottom, kTop)),
                       3);
  return kNoObj;
}

void DropFunction(ObjHandle graph, ObjHandle statement, const GraphItemCounts& counts) {
  ObjHandle eq = GetChild(statement, 0);
  ObjHandle left = GetChild(eq, 0);
  FunctionDrop d;
  d.graph = graph;
  d.counts = counts;
  d.exponent = SamplingExponent(graph);
  d.size = VectorSize(GetChild(eq, 1));
  UniqueTree function(DupObj(GetChild(left, 0)));
  d.function = function.get();
  std::vector<ObjHandle> args = ListEntries(GetChild(left, 1));
  if (args.empty() || args.size() > 3) return;
  std::vector<UniqueTree> keep;
  for (ObjHandle a : args) {
    // A wildcard argument of a one-argument function is its curve's variable by name.
    if (TypeOf(a) == kObjWildcard) {
      keep.emplace_back(MakeName(LeafText(a)));
    } else {
      keep.emplace_back(DupObj(a));
    }
    d.args.push_back(keep.back().get());
  }
  MakePatternDefinition(statement, args);
  if (ObjHandle item = FunctionItem(d)) Append(d, item);
}

bool IsOperatorSide(ObjHandle node) {
  switch (TypeOf(node)) {
    case kObjSum: case kObjNegate: case kObjProduct: case kObjQuotient: case kObjSqrt:
    case kObjRoot:
      return true;
    default:
      return false;
  }
}

// The distinct variables of the tree, in order.
void CollectVariables(ObjHandle tree, std::vector<ObjHandle>& out) {
  if (!tree || !IsNode(tree)) return;
  if (TypeOf(tree) == kObjVarRef) {
    if (!IsVariable(tree)) return;
    for (ObjHandle v : out)
      if (IsEqual(v, tree)) return;
    out.push_back(tree);
    return;
  }
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i) CollectVariables(GetChild(tree, i), out);
}

// The add-item command on the graph dropped onto.
void RunItemCommand(ObjHandle graph, int what, int kind) {
  CommandGraphScope scope(graph);
  DoGraphCommand(what, kind);
}

// Another statement of the container already defines L (its left side is L).
bool DefinedElsewhere(ObjHandle statement, ObjHandle left) {
  ObjHandle container = ParentOf(statement);
  if (!container || !IsTheory(container)) return false;
  for (int i = FirstProp(container); i < ChildCount(container); ++i) {
    ObjHandle item = GetChild(container, i);
    if (item == statement || !IsStatement(item)) continue;
    ObjHandle e = GetChild(item, 0);
    if (TypeOf(e) == kObjEqual && IsEqual(GetChild(e, 0), left)) return true;
  }
  return false;
}

// A fresh alias L_n of L: the statement L_n = L under the dropped one, which becomes an
// active definition.
ObjHandle MakeAlias(ObjHandle statement, ObjHandle left) {
  const std::int32_t n = CurrentSettingsOrDefaults().nameCounter;
  if (NotebookSettings* s = Cur().curSettings) s->nameCounter = n + 1;
  ObjHandle alias = MakeSubscript(DupObj(left), MakeInteger(n));
  InsertSubProp(NewProp(MakeEquation(DupObj(alias), DupObj(left))), statement);
  SetDefinition(statement, true, false);
  return alias;
}

// L = R with a variable L: a surface or contour over R's two variables, or a curve over its
// one.
void DropVariableDefinition(ObjHandle graph, ObjHandle statement, const GraphItemCounts& counts) {
  ObjHandle eq = GetChild(statement, 0);
  ObjHandle left = GetChild(eq, 0);
  UniqueTree alias(DefinedElsewhere(statement, left) ? MakeAlias(statement, left) : kNoObj);
  std::vector<ObjHandle> vars;
  CollectVariables(GetChild(eq, 1), vars);
  const bool is3D = Is3DGraph(graph);
  if (vars.size() >= 2) return RunItemCommand(graph, is3D ? kItemSurface : kItemContour, is3D ? 0 : 22);
  if (vars.size() == 1 && is3D) {
    ObjHandle v = vars[0];
    ObjHandle value = alias ? DupObj(alias.get()) : DupObj(left);
    ObjHandle curve = NewCurvePlot(MakeRow3(DupObj(v), value, MakeZero()),
                                   RangeEq(v, Bound(kWest), Bound(kEast)), SamplingExponent(graph));
    StyleAddedCurve(curve, counts.curves);
    AppendProp(curve, graph);
    return;
  }
  RunItemCommand(graph, kItemCurve, 0);
}

bool EvaluatesNumerically(ObjHandle expression) {
  return RunGuarded([&] { CalcValueOf(expression); }) == 0;
}

ObjHandle Entry(ObjHandle matrix, int k) { return MakeSubscript(DupObj(matrix), MakeInteger(k)); }

// L = R for a matrix variable L and a matrix R: a scatter of numbers, else the curve,
// surface or field of R's first two variables.
void DropMatrixDefinition(ObjHandle graph, ObjHandle eq, const GraphItemCounts& counts) {
  ObjHandle left = GetChild(eq, 0), right = GetChild(eq, 1);
  const bool is3D = Is3DGraph(graph);
  if (EvaluatesNumerically(right)) {
    ClearErrorFlag();
    return RunItemCommand(graph, kItemScatter, is3D ? 230 : 161);
  }
  ClearErrorFlag();
  std::vector<ObjHandle> vars;
  CollectVariables(right, vars);
  const std::size_t n = vars.size();
  const int size = VectorSize(right);
  const int e = SamplingExponent(graph);
  if (is3D && size == 3) {
    if (n == 1) return RunItemCommand(graph, kItemCurve, 242);
    if (n == 0) return RunItemCommand(graph, kItemVectorField, 114);
    AppendProp(NewSurfacePlot(DupObj(left), RangeEq(vars[0], Bound(kWest), Bound(kEast)),
                              RangeEq(vars[1], Bound(kSouth), Bound(kNorth)), MakeUndefined(), e),
               graph);
    return;
  }
  if (size != 2 || n == 0) return;
  if (!is3D) return RunItemCommand(graph, n == 1 ? kItemCurve : kItemVectorField, n == 1 ? 177 : 156);
  if (n == 1) {
    ObjHandle curve = NewCurvePlot(MakeRow3(Entry(left, 1), Entry(left, 2), MakeZero()),
                                   RangeEq(vars[0], Bound(kWest), Bound(kEast)), e);
    StyleAddedCurve(curve, counts.curves);
    AppendProp(curve, graph);
    return;
  }
  VectorFieldOptions options;
  options.colourIndex = counts.fields;
  options.dimensions = 3;
  AppendProp(NewVectorFieldPlot(MakeRow3(DupObj(vars[0]), DupObj(vars[1]), MakeZero()),
                                MakeRow3(Entry(left, 1), Entry(left, 2), MakeZero()),
                                MakeRow2(RangeEq(vars[0], Bound(kWest), Bound(kEast)),
                                         RangeEq(vars[1], Bound(kSouth), Bound(kNorth))),
                                e, options),
             graph);
}

}  // namespace

void DropEquationOnGraph(ObjHandle graph, ObjHandle statement) {
  ObjHandle eq = GetChild(statement, 0);
  ObjHandle left = GetChild(eq, 0);
  GraphItemCounts counts;
  ClassifyGraphForItem(graph, kItemCurve, &counts);
  if (TypeOf(left) == kObjApply) return DropFunction(graph, statement, counts);
  if (IsVariable(left) && GetClass(left) == kClassMatrix && TypeOf(GetChild(eq, 1)) == kObjMatrix)
    return DropMatrixDefinition(graph, eq, counts);
  if (IsOperatorSide(left)) return RunItemCommand(graph, kItemImplicit, 180);
  if (IsVariable(left) || TypeOf(left) == kObjSubscript)
    return DropVariableDefinition(graph, statement, counts);
  RunItemCommand(graph, kItemCurve, 0);
}

}  // namespace calvora
