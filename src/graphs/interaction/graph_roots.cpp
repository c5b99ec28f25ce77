#include "graphs/interaction/graph_roots.h"

#include <algorithm>
#include <cmath>

#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "calc/evaluator/range.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"
#include "graphs/interaction/graph_roots_solve.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_transform.h"
#include "graphs/plots/contour_item.h"
#include "graphs/plots/contour_sample.h"
#include "graphs/plots/curve_item.h"
#include "graphs/tables/table_placing.h"
#include "notebook/notebook_layout.h"

namespace calvora {
namespace {

constexpr double kViewSlack = 10;

// The range of a curve or a contour read from its equation, freed with the object.
class ItemRange {
 public:
  explicit ItemRange(ObjHandle equation) { StartRange(equation, &range, 1, kRangeUnbounded); }
  ~ItemRange() { FreeRange(&range); }
  ItemRange(const ItemRange&) = delete;
  ItemRange& operator=(const ItemRange&) = delete;

  double ValueAt(ObjHandle function, double x) {
    range.put(x);
    const double v = EvalZeroFunction(function);
    range.release();
    return v;
  }

  Range range;
};

// The function a curve zeroes: the last component of its point, or the point itself.
ObjHandle CurveFunction(ObjHandle curve) {
  ObjHandle point = GetChild(curve, kCurvePointSlot);
  if (TypeOf(point) == kObjMatrix && ChildCount(point) > 0) return GetChild(point, ChildCount(point) - 1);
  return point;
}

ObjHandle ContourFunctionOf(ObjHandle contour) {
  return SplitContourFunction(GetChild(contour, kContourFunction)).function;
}

// Whether both values lie within the graph's vertical range widened by ten heights each way.
bool WithinView(double fa, double fb) {
  const GraphTransform& t = CurrentGraphTransform();
  const double lo = std::min(t.ymin, t.ymax), hi = std::max(t.ymin, t.ymax);
  const double slack = kViewSlack * (hi - lo);
  auto in = [&](double v) { return lo - slack <= v && v <= hi + slack; };
  return in(fa) && in(fb);
}

// The values of the curve's function at the ends of its range, in the curve's theory.
void CurveEndValues(ObjHandle curve, double* fa, double* fb) {
  TheoryScope theory(FindTheory(curve));
  ItemRange r(GetChild(curve, kCurveRangeSlot));
  ObjHandle f = CurveFunction(curve);
  *fa = r.ValueAt(f, r.range.start);
  *fb = r.ValueAt(f, r.range.end);
}

enum class Scan { kGoOn, kStop };

Scan ScanItems(ObjHandle container, GraphRootChoice& choice) {
  for (int i = FirstProp(container); i < ChildCount(container); ++i) {
    ObjHandle item = GetChild(container, i);
    switch (TypeOf(item)) {
      case kObjCurve: {
        if (choice.firstContour) return Scan::kStop;
        double fa = 0, fb = 0;
        CurveEndValues(item, &fa, &fb);
        if (!WithinView(fa, fb)) break;
        choice.curve = item;
        if (fa * fb < 0) return Scan::kStop;
        break;
      }
      case kObjContour:
        if (choice.firstContour) {
          choice.secondContour = item;
          return Scan::kStop;
        }
        choice.firstContour = item;
        break;
      case kObjCaseTheory: {
        GraphRootChoice group;
        ScanItems(item, group);
        if (group.curve || group.secondContour) {
          choice = group;
          return Scan::kStop;
        }
        if (group.firstContour) choice = group;
        break;
      }
      default: break;
    }
  }
  return Scan::kGoOn;
}

// A real node of the value as it stands, negated when below zero.
ObjHandle RealNode(double v) { return v < 0 ? MakeNegate(MakeRealLeaf(-v)) : MakeRealLeaf(v); }

ObjHandle NewRootBox(ObjHandle left1, double v1, ObjHandle left2, double v2) {
  ObjHandle box = NewCaseTheory();
  AppendProp(NewProp(MakeEquation(left1, RealNode(v1))), box);
  AppendProp(NewProp(MakeEquation(left2, RealNode(v2))), box);
  return box;
}

ObjHandle SolveCurve(ObjHandle curve) {
  TheoryScope theory(FindTheory(curve));
  ItemRange r(GetChild(curve, kCurveRangeSlot));
  ObjHandle f = CurveFunction(curve);
  const BracketRoot root = SolveCurveRoot(r.range.start, r.range.end, r.range.variable, f);
  return NewRootBox(DupObj(r.range.variable), root.x, DupObj(f), root.fx);
}

bool SameRanges(ObjHandle first, ObjHandle second) {
  return IsEqual(GetChild(first, kContourFirstRange), GetChild(second, kContourFirstRange)) &&
         IsEqual(GetChild(first, kContourSecondRange), GetChild(second, kContourSecondRange));
}

ObjHandle SolveContours(ObjHandle first, ObjHandle second) {
  TheoryScope theory(FindTheory(first));
  ItemRange ur(GetChild(first, kContourFirstRange));
  ItemRange vr(GetChild(first, kContourSecondRange));
  const ContourDomain domain{ur.range.variable, vr.range.variable, ur.range.start,
                             ur.range.end,      vr.range.start,    vr.range.end};
  const CrossingRoot root = SolveContourCrossing(ContourFunctionOf(first), ContourFunctionOf(second), domain);
  return NewRootBox(DupObj(domain.u), root.u, DupObj(domain.v), root.v);
}

// Puts the box after the graph, records it for undo, and shows it with its names bound.
void PlaceRootBox(ObjHandle box, ObjHandle graph) {
  UniqueTree owned(box);
  InsertPropAfter(box, graph);
  (void)owned.release();
  GetCoreServices().UndoSavePropIns(box);
  GetCoreServices().InvalChange(box);
  BuildKnowledge(box);
  UpdateNotebook();
}

}  // namespace

GraphRootChoice ChooseGraphRootItems(ObjHandle graph) {
  GraphRootChoice choice;
  ScanItems(graph, choice);
  return choice;
}

void FindGraphRoot() {
  UpdateKnowledge();
  ObjHandle graph = FindGraphForCommand();
  if (TypeOf(graph) != kObjGraph2D) RaiseError(kMsgGraphRootNoCurve);
  PrepareGraph(graph);
  const GraphRootChoice choice = ChooseGraphRootItems(graph);
  ObjHandle box;
  if (choice.firstContour) {
    if (!choice.secondContour) RaiseError(kMsgGraphRootNoCurve);
    if (!SameRanges(choice.firstContour, choice.secondContour)) RaiseError(kMsgGraphRootContours);
    box = SolveContours(choice.firstContour, choice.secondContour);
  } else {
    if (TypeOf(choice.curve) != kObjCurve) RaiseError(kMsgGraphRootNoCurve);
    box = SolveCurve(choice.curve);
  }
  PlaceRootBox(box, graph);
}

void RegisterGraphRootCommands(const TableCommandRegistrar& registrar) {
  registrar("FindGraphRoot", FindGraphRoot);
}

}  // namespace calvora
