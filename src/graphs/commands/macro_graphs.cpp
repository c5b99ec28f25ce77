#include "graphs/commands/macro_graphs.h"

#include <initializer_list>

#include "core/nodes/constructors.h"
#include "core/nodes/menu_button.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "graphs/commands/graph_command.h"
#include "graphs/commands/new_graph_items.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/model/plot_item_colour.h"
#include "graphs/model/plot_menus.h"
#include "graphs/plots/contour_item.h"
#include "graphs/plots/curve_item.h"
#include "graphs/plots/surface_item.h"

namespace calvora {
namespace {

constexpr int kCurveGraph = 129;    // y = f(x), with grid lines
constexpr int kDensityGraph = 21;   // a surface seen from above
constexpr int kExtraHeavyItem = 5;  // of the line-style menu
constexpr int kBlueItem = 12;       // of the colour menu
constexpr int kLightGreyItem = 2;

// A curve of y = f(x) for each expression, styled as added curves are (black, then red ...).
void AddSideCurves(NewItemContext& c, std::initializer_list<ObjHandle> sides) {
  for (ObjHandle side : sides) {
    c.dep[0] = side;
    AddItemOfKind(c, kItemCurve);
    ++c.counts.curves;
  }
}

// The x axis where the solution set lies sits inside the plot, not on its bottom edge, where
// half the line would be cut off: a y range from 0 up starts a tenth of its span below.
void LiftBottomOffAxis(ObjHandle graph) {
  if (!graph) return;
  double low = 0, high = 0;
  EvalGraphRange(GraphRange(graph, 1), &low, &high);
  if (low < 0 || high <= low) return;
  SetChild(graph, GraphRangeSlot(graph, 1), MakeRange(MakeReal(-(high - low) / 10), MakeReal(high)));
}

NewItemContext CurveContext(ObjHandle x) {
  NewItemContext c;
  c.kind = kCurveGraph;
  c.axis[0] = c.indep[0] = x;
  return c;
}

}  // namespace

ObjHandle ZeroWhereHolds(ObjHandle relation) {
  return MakeUnary(kObjConditional, MakeRow2(MakeZero(), DupObj(relation)));
}

ObjHandle AllHold(const std::vector<ObjHandle>& relations) {
  ObjHandle product = kNoObj;
  for (ObjHandle r : relations) product = product ? MakeProduct(product, DupObj(r)) : DupObj(r);
  return product ? product : MakeOne();
}

ObjHandle GraphEquationSides(ObjHandle statement, ObjHandle left, ObjHandle right, ObjHandle x) {
  NewItemContext c = CurveContext(x);
  return NewGraphOfItems(statement, c, [&](NewItemContext& k) {
    AddSideCurves(k, {left, right});
  });
}

ObjHandle GraphInequalityOnLine(ObjHandle statement, ObjHandle inequality, ObjHandle x) {
  NewItemContext c = CurveContext(x);
  ObjHandle graph = NewGraphOfItems(statement, c, [&](NewItemContext& k) {
    AddSideCurves(k, {GetChild(inequality, 0), GetChild(inequality, 1)});
    ObjHandle zero = ZeroWhereHolds(inequality);
    k.dep[0] = zero;
    ObjHandle set = AddItemOfKind(k, kItemCurve);
    DisposeObj(zero);
    SetCurveLineStyle(set, MakeMenuButton(kMenuLineStyle, kExtraHeavyItem, kLineExtraHeavy));
    SetCurveColour(set, MakeMenuButton(kMenuPlotColour, kBlueItem, kColourBlueValue));
  });
  LiftBottomOffAxis(graph);
  return graph;
}

ObjHandle GraphInequalityRegion(ObjHandle statement, const std::vector<ObjHandle>& inequalities,
                                ObjHandle x, ObjHandle y) {
  NewItemContext c;
  c.kind = kDensityGraph;
  c.axis[0] = x;
  c.axis[1] = y;
  return NewGraphOfItems(statement, c, [&](NewItemContext& k) {
    k.indep[0] = k.axis[0];
    k.indep[1] = k.axis[1];
    ObjHandle all = AllHold(inequalities);
    k.dep[0] = all;
    ObjHandle region = AddItemOfKind(k, kItemSurface);
    DisposeObj(all);
    // 0 outside (white), 1 inside (grey).
    SetSurfaceColourItem(region, false, kColourItemWhite);
    SetSurfaceColourItem(region, true, kLightGreyItem);
    for (ObjHandle inequality : inequalities) {
      ObjHandle difference = MakeDifference(DupObj(GetChild(inequality, 0)), DupObj(GetChild(inequality, 1)));
      k.dep[0] = difference;
      ObjHandle boundary = AddItemOfKind(k, kItemContour);
      DisposeObj(difference);
      ++k.counts.contours;
      if (ContourSettings* st = ContourSettingsOf(boundary))
        st->spacing = MakeMenuButton(kMenuContourSpacing, 1, kSpacingZeroOnly);
    }
  });
}

}  // namespace calvora
