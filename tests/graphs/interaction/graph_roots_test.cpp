// Roots on graphs: regula falsi on brackets and the probes after them, the crossing of two
// zero contours, the choice of the plotted item, and the box of results put after the graph.
#include <gtest/gtest.h>

#include <cmath>

#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "graphs/interaction/graph_roots.h"
#include "graphs/interaction/graph_roots_solve.h"
#include "graphs/model/graph_node.h"
#include "graphs/plot_test_fixture.h"
#include "graphs/plots/contour_item.h"
#include "graphs/plots/curve_item.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::PlotTest;

class GraphRoots : public PlotTest {
 protected:
  ObjHandle Curve(ObjHandle container, const std::string& point, const std::string& range) {
    ObjHandle item = NewCurvePlot(test::BuildTree(point), test::BuildTree(range), 3);
    if (IsGraph(container)) return InGraph(container, item);
    AppendProp(item, container);
    return item;
  }
  ObjHandle Contour(ObjHandle graph, const std::string& u, const std::string& v, const std::string& f) {
    return InGraph(graph, NewContourPlot(test::BuildTree("m(@u, @v)"), test::BuildTree(u),
                                         test::BuildTree(v), test::BuildTree(f), 3));
  }
  ObjHandle Graph(double x0, double x1, double y0, double y1) {
    graph_ = Plot2D(x0, x1, y0, y1);
    return graph_;
  }
  // The item after the graph, and the two sides of given i in it.
  ObjHandle Box() { return GetChild(ParentOf(graph_), IndexInParent(graph_) + 1); }
  ObjHandle Given(int i) { return GetChild(Box(), FirstProp(Box()) + i); }
  double Value(int i) { return RealOf(GetChild(GetChild(Given(i), 0), 1)); }
  std::string Left(int i) { return test::TreeText(GetChild(GetChild(Given(i), 0), 0)); }
  static double RealOf(ObjHandle node) {
    return TypeOf(node) == kObjNegate ? -RealValue(GetChild(node, 0)) : RealValue(node);
  }
  BracketRoot Bracket(double a, double b, double c, const std::string& f) {
    BracketRoot r;
    NoRaise([&] { r = SolveOnBracket(a, b, c, variable_, test::BuildTree(f)); });
    return r;
  }
  ObjHandle variable_ = test::BuildTree("@x");
  ObjHandle graph_;
};

TEST_F(GraphRoots, BracketsConvergeOrFail) {
  BracketRoot r = Bracket(0, 1, 2, "+(^(@x, 2), -(2))");
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(r.x, std::sqrt(2.0), 1e-13);
  EXPECT_NEAR(r.fx, 0, 1e-12);
  r = Bracket(0, 1, 2, "=(^(@x, 2), 2)");  // an equation: left side - right side
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(r.x, std::sqrt(2.0), 1e-13);
  r = Bracket(-1, 0.5, 1, "@x");
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(r.x, 0, 1e-15);
  // f(b) = 0 at once: the bracket closes on b.
  r = Bracket(0, 1, 2, "^(+(@x, -(1)), 2)");
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.x, 1);
  EXPECT_EQ(r.fx, 0);
  EXPECT_FALSE(Bracket(1, 2, 3, "+(^(@x, 2), 1)").found) << "the secant step leaves the bracket";
  // A secant step that lands on a zero outside the bracket is taken as found.
  EXPECT_EQ(Bracket(1, 2, 3, "@x").x, 0);
  EXPECT_FALSE(Bracket(0, 1.5, 2, "^(@x, 2)").found) << "f(b) not between f(a) and f(c)";
  EXPECT_FALSE(Bracket(1, 1, 1 + 1e-14, "+(@x, -(1))").found) << "narrower than the tolerance";
}

TEST_F(GraphRoots, ProbesFindARootAwayFromTheMiddleBrackets) {
  // The middle brackets see no sign change of (x - 0.1)(x - 0.3) (x - 5) over 0...4 they can
  // follow; a probe does.
  BracketRoot r;
  ObjHandle f = test::BuildTree("*(+(@x, -(0.1)), +(@x, -(0.3)), +(@x, -(5)))");
  NoRaise([&] { r = SolveCurveRoot(0, 4, variable_, f); });
  ASSERT_TRUE(r.found);
  EXPECT_TRUE(std::fabs(r.x - 0.1) < 1e-9 || std::fabs(r.x - 0.3) < 1e-9) << r.x;
  EXPECT_EQ(Raised([&] { SolveCurveRoot(1, 1 + 1e-15, variable_, test::BuildTree("+(@x, -(1))")); }),
            kMsgNoGraphRoot);
}

TEST_F(GraphRoots, CurveRootGoesIntoABoxAfterTheGraph) {
  ObjHandle g = Graph(0, 2, -2, 2);
  Curve(g, "m(@x, +(^(@x, 2), -(2)))", "=(@x, :(0, 2))");
  ObjHandle next = AddStatement("@y");
  const int before = ItemCount();
  NoRaise([] { FindGraphRoot(); });
  ASSERT_EQ(ItemCount(), before + 1);
  ASSERT_EQ(TypeOf(Box()), kObjCaseTheory);
  EXPECT_EQ(IndexInParent(next), IndexInParent(Box()) + 1);
  EXPECT_EQ(ChildCount(Box()) - FirstProp(Box()), 2);
  // The knowledge of the box is rebuilt: x is declared nowhere in the notebook, so the
  // copies hold it as a name.
  EXPECT_EQ(Left(0), "x");
  EXPECT_NEAR(Value(0), std::sqrt(2.0), 1e-13);
  EXPECT_EQ(Left(1), "+(^(x, 2), -(2))");
  EXPECT_NEAR(Value(1), 0, 1e-12);
  ASSERT_EQ(undo_.inserted.size(), 1u);
  EXPECT_EQ(undo_.inserted[0], Box());
}

TEST_F(GraphRoots, EndsOfTheSameSignStillGiveTheRootTheBracketFinds) {
  ObjHandle g = Graph(0, 2, -2, 2);
  Curve(g, "m(@x, ^(+(@x, -(1)), 2))", "=(@x, :(0, 2))");
  NoRaise([] { FindGraphRoot(); });
  EXPECT_DOUBLE_EQ(Value(0), 1);
  EXPECT_EQ(Value(1), 0);
}

TEST_F(GraphRoots, ItemsThatCannotBeSolvedRaise) {
  struct Case {
    const char* what;
    int message;
  } cases[] = {
      {"no graph", kMsgGraphRootNoCurve},
      {"3-D graph", kMsgGraphRootNoCurve},
      {"curve far off the graph", kMsgGraphRootNoCurve},
      {"one contour", kMsgGraphRootNoCurve},
      {"contours over other ranges", kMsgGraphRootContours},
      {"range too narrow", kMsgNoGraphRoot},
      {"unknown name", 684},
  };
  for (const Case& c : cases) {
    // Each case selects its own graph; the first runs before there is any.
    const std::string what = c.what;
    ObjHandle g = what == "no graph"    ? kNoObj
                  : what == "3-D graph" ? Plot3D(0, 1, 0, 1, 0, 1)
                                        : Plot2D(0, 1, -1, 1);
    if (g) SelectItems({g});
    if (what == "curve far off the graph") Curve(g, "m(@x, +(@x, 30))", "=(@x, :(0, 1))");
    if (what == "one contour") Contour(g, "=(@u, :(0, 1))", "=(@v, :(0, 1))", "@u");
    if (what == "contours over other ranges") {
      Contour(g, "=(@u, :(0, 1))", "=(@v, :(0, 1))", "@u");
      Contour(g, "=(@u, :(0, 2))", "=(@v, :(0, 1))", "@v");
    }
    if (what == "range too narrow") Curve(g, "m(@x, +(@x, -(1)))", "=(@x, :(1, +(1, 1e-15)))");
    if (what == "unknown name") Curve(g, "m(@x, @q)", "=(@x, :(0, 1))");
    const int before = ItemCount();
    EXPECT_EQ(Raised([] { FindGraphRoot(); }), c.message) << c.what;
    EXPECT_EQ(ItemCount(), before) << c.what;
  }
}

TEST_F(GraphRoots, ZeroContoursCrossWhereBothVanish) {
  ObjHandle g = Graph(0, 1, 0, 1);
  Contour(g, "=(@u, :(0, 1))", "=(@v, :(0, 1))", "+(^(@u, 2), ^(@v, 2), -(1))");
  Contour(g, "=(@u, :(0, 1))", "=(@v, :(0, 1))", "+(@u, -(@v))");
  NoRaise([] { FindGraphRoot(); });
  EXPECT_EQ(Left(0), "u");
  EXPECT_NEAR(Value(0), std::sqrt(0.5), 1e-12);
  EXPECT_EQ(Left(1), "v");
  EXPECT_NEAR(Value(1), std::sqrt(0.5), 1e-12);
}

TEST_F(GraphRoots, ContourCrossingOutsideTheDomainRaises) {
  ContourDomain dom{test::BuildTree("@u"), test::BuildTree("@v"), 0, 1, 0, 1};
  EXPECT_EQ(Raised([&] {
              SolveContourCrossing(test::BuildTree("+(@u, -(5))"), test::BuildTree("+(@u, -(@v))"), dom);
            }),
            kMsgNoGraphRoot);
}

TEST_F(GraphRoots, TheScanChoosesTheItemToSolve) {
  ObjHandle g = Plot2D(0, 4, -4, 4);
  ObjHandle noChange = Curve(g, "m(@x, +(@x, 1))", "=(@x, :(0, 4))");
  ObjHandle change = Curve(g, "m(@x, +(@x, -(1)))", "=(@x, :(0, 4))");
  Curve(g, "m(@x, +(@x, -(2)))", "=(@x, :(0, 4))");
  GraphRootChoice c;
  NoRaise([&] { c = ChooseGraphRootItems(g); });
  EXPECT_EQ(c.curve, change) << "the first curve that changes sign ends the scan";
  (void)noChange;

  ObjHandle g2 = Plot2D(0, 4, -4, 4);
  ObjHandle first = Contour(g2, "=(@u, :(0, 1))", "=(@v, :(0, 1))", "@u");
  Curve(g2, "m(@x, +(@x, -(1)))", "=(@x, :(0, 4))");
  NoRaise([&] { c = ChooseGraphRootItems(g2); });
  EXPECT_EQ(c.firstContour, first);
  EXPECT_FALSE(c.secondContour) << "a curve after a contour ends the scan";
  EXPECT_FALSE(c.curve);

  ObjHandle g3 = Plot2D(0, 4, -4, 4);
  ObjHandle outer = Curve(g3, "m(@x, +(@x, 1))", "=(@x, :(0, 4))");
  ObjHandle group = InGraph(g3, NewCaseTheory());
  ObjHandle inner = Curve(group, "m(@x, +(@x, 2))", "=(@x, :(0, 4))");
  Curve(g3, "m(@x, +(@x, -(1)))", "=(@x, :(0, 4))");
  NoRaise([&] { c = ChooseGraphRootItems(g3); });
  EXPECT_EQ(c.curve, inner) << "a group that chooses a curve ends the scan";
  (void)outer;
}

}  // namespace
}  // namespace calvora
