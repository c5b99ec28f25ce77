// Statements dropped onto graphs: a comment becomes a tag at the drop point, a function
// definition the plot item its arguments and value ask for (its concrete arguments made
// pattern variables), and a drop beyond the frame is ignored.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "calc/evaluator/calculator.h"
#include "core/nodes/items.h"
#include "core/services.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/user_services.h"
#include "graphs/axes/graph_tag.h"
#include "graphs/commands/graph_command.h"
#include "graphs/commands/graph_drop.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/interaction/graph_click.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "graphs/plots/curve_item.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::GraphTest;

class GraphDrop : public GraphTest {
 protected:
  // The graph at its box, framed and its bound constants declared, as the new-graph command
  // leaves it.
  ObjHandle Framed(ObjHandle g) {
    PlaceItem(g, Zone{0, 0, 400, 300, 0, 0});
    SetGraphFrame(g, Zone{1, 1, 361, 201, 0, 0});
    DeclareGraphBounds(g, Is3DGraph(g) ? 217 : 129);
    return g;
  }
  Point Centre(ObjHandle g) {
    const Zone f = GraphFrameZoneOf(g);
    return Point{(f.left + f.right) / 2, (f.top + f.bottom) / 2};
  }
  // The f of the sum low + f (high - low) the drop writes a tag coordinate as.
  static double Fraction(ObjHandle coordinate) {
    EXPECT_EQ(TypeOf(coordinate), kObjSum);
    ObjHandle product = GetChild(coordinate, 1);
    EXPECT_EQ(TypeOf(product), kObjProduct);
    return CalcReal(GetChild(product, 0));
  }
  static int Wildcards(ObjHandle tree) {
    int n = TypeOf(tree) == kObjWildcard ? 1 : 0;
    for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i)
      if (GetChild(tree, i)) n += Wildcards(GetChild(tree, i));
    return n;
  }
};

TEST_F(GraphDrop, ACommentDroppedAtTheCentreBecomesACentredTagWithTheCommentAfterIt) {
  ObjHandle g = Framed(Graph2D(-3, 3, -3, 3));
  ObjHandle comment = AddItem(NewTextItemNode(nullptr));
  SelectItems({comment});
  ASSERT_TRUE(DragDropOnGraph(Centre(g), true));
  std::vector<ObjHandle> tags = GraphItemsOfKind(g, kObjTag);
  ASSERT_EQ(tags.size(), 1u);
  ObjHandle tag = tags[0];
  ObjHandle position = GetChild(tag, kTagPositionSlot);
  ASSERT_EQ(ChildCount(position), 2);
  EXPECT_DOUBLE_EQ(Fraction(GetChild(position, 0)), 0.5);
  EXPECT_DOUBLE_EQ(Fraction(GetChild(position, 1)), 0.5);
  // The text is a copy of the comment, one level under the tag.
  ObjHandle text = GetChild(g, IndexInParent(tag) + 1);
  EXPECT_EQ(TypeOf(text), kObjTextItem);
  EXPECT_NE(text, comment);
  EXPECT_EQ(ObjPtr(text)->level, ObjPtr(tag)->level + 1);
  EXPECT_EQ(GetTextComment1(tag), text);
}

TEST_F(GraphDrop, TheTagSitsWhereTheCommentWasDropped) {
  ObjHandle g = Framed(Graph2D(0, 1, 0, 1));
  ObjHandle comment = AddItem(NewTextItemNode(nullptr));
  SelectItems({comment});
  const Zone f = GraphFrameZoneOf(g);
  // A quarter across from the left, a quarter down from the top.
  ASSERT_TRUE(DragDropOnGraph(Point{f.left + 90, f.top + 50}, true));
  ObjHandle position = GetChild(GraphItemsOfKind(g, kObjTag).at(0), kTagPositionSlot);
  EXPECT_NEAR(Fraction(GetChild(position, 0)), 0.25, 1e-6);
  EXPECT_NEAR(Fraction(GetChild(position, 1)), 0.75, 1e-6);
}

TEST_F(GraphDrop, ADropBeyondTheFramesRightOrBottomEdgeIsIgnored) {
  ObjHandle g = Framed(Graph2D(0, 1, 0, 1));
  ObjHandle comment = AddItem(NewTextItemNode(nullptr));
  SelectItems({comment});
  const Zone f = GraphFrameZoneOf(g);
  EXPECT_FALSE(DragDropOnGraph(Point{f.right + 5, f.top + 10}, true));
  EXPECT_FALSE(DragDropOnGraph(Point{f.left + 10, f.bottom + 5}, true));
  EXPECT_TRUE(GraphItemsOfKind(g, kObjTag).empty());
}

struct FunctionCase {
  const char* name;
  const char* definition;
  bool is3D;
  char item;  // the item type added
};

class FunctionDrop : public GraphDrop, public ::testing::WithParamInterface<FunctionCase> {};

TEST_P(FunctionDrop, AddsTheItemOfItsFormAndMakesTheArgumentsWildcards) {
  const FunctionCase& c = GetParam();
  ObjHandle g = Framed(c.is3D ? Graph3D(-1, 1, -1, 1, -1, 1) : Graph2D(-1, 1, -1, 1));
  ObjHandle s = AddStatement(c.definition);
  const int before = ItemCount();
  SelectItems({s});
  ASSERT_TRUE(DragDropOnGraph(Centre(g), true)) << c.name;
  EXPECT_EQ(GraphItemsOfKind(g, c.item).size(), 1u) << c.name;
  ObjHandle eq = GetChild(s, 0);
  const int args = ChildCount(GetChild(GetChild(eq, 0), 1)) > 0 && TypeOf(GetChild(GetChild(eq, 0), 1)) == kObjList
                       ? ChildCount(GetChild(GetChild(eq, 0), 1))
                       : 1;
  // One statement a = (wildcard) per argument under the definition, which is a pattern now.
  EXPECT_EQ(ItemCount(), before + args) << c.name;
  ObjHandle first = ItemAt(IndexInParent(s) - FirstProp(ParentOf(s)) + 1);
  ASSERT_TRUE(IsStatement(first)) << c.name;
  EXPECT_EQ(TypeOf(GetChild(GetChild(first, 0), 1)), kObjWildcard) << c.name;
  EXPECT_GE(Wildcards(GetChild(eq, 0)), args) << c.name;
  EXPECT_GE(Wildcards(GetChild(eq, 1)), 1) << c.name;
}

const FunctionCase kFunctionCases[] = {
    {"contour", "=(;(f, ,(x, y)), +(^(x, 2), -(^(y, 2))))", false, kObjContour},
    {"curve", "=(;(f, x), ^(x, 2))", false, kObjCurve},
    {"field2D", "=(;(f, ,(x, y)), m(-(y), x))", false, kObjVectorField},
    {"surface", "=(;(f, ,(x, y)), *(x, y))", true, kObjSurface},
    {"spaceCurve", "=(;(f, x), ^(x, 2))", true, kObjCurve},
};

INSTANTIATE_TEST_SUITE_P(Definitions, FunctionDrop, ::testing::ValuesIn(kFunctionCases),
                         [](const ::testing::TestParamInfo<FunctionCase>& info) {
                           return std::string(info.param.name);
                         });

// Messages shown while the add-item commands run (automatic scaling may show one: there is
// no calculator for the samples here).
class QuietMessages : public graphs_test::FixtureServices, public UserServices {
 public:
  void ShowError(int message) override { shown.push_back(message); }
  std::vector<int> shown;
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

class GraphDropCommand : public GraphDrop {
 protected:
  // A graph of the kind made by the new-graph command from the statement.
  ObjHandle NewGraphOf(const char* statement, int kind) {
    ObjHandle s = AddStatement(statement);
    SelectItems({s});
    DoGraphCommand(2, kind);
    ObjHandle g = GetChild(ParentOf(s), IndexInParent(s) + 1);
    EXPECT_TRUE(IsGraph(g));
    return g;
  }
  QuietMessages messages_;
  ScopedServices<GraphsServices> scoped_{messages_};
};

TEST_F(GraphDropCommand, AnEquationBetweenExpressionsAddsAnImplicitCurve) {
  ObjHandle g = Framed(NewGraphOf("=(@y, ^(@x, 2))", 129));
  const std::size_t before = GraphItemsOfKind(g, kObjContour).size();
  ObjHandle circle = AddStatement("=(+(^(@x, 2), ^(@y, 2)), 1)");
  SelectItems({circle});
  DropOnGraph(g, Point{100, 100});
  EXPECT_EQ(GraphItemsOfKind(g, kObjContour).size(), before + 1);
}

TEST_F(GraphDropCommand, A2DGraphDroppedOnA3DGraphGivesItsCurvesOnTheFloor) {
  ObjHandle flat = NewGraphOf("=(@y, ^(@x, 2))", 129);
  ObjHandle space = Framed(NewGraphOf("=(@z, *(@x, @y))", 217));
  const std::size_t before = GraphItemsOfKind(space, kObjCurve).size();
  SelectItems({flat});
  DropOnGraph(space, Point{100, 100});
  std::vector<ObjHandle> curves = GraphItemsOfKind(space, kObjCurve);
  ASSERT_EQ(curves.size(), before + 1);
  ObjHandle copy = curves.back();
  // The names are bound again inside the 3-D graph.
  EXPECT_EQ(test::TreeText(GetChild(copy, kCurvePointSlot)), "m(x, y, 0)");
  EXPECT_EQ(test::TreeText(GetChild(copy, kCurveRangeSlot)), "=(x, :(#69, #68))");
  // The 2-D graph keeps its own.
  EXPECT_EQ(test::TreeText(GetChild(GraphItemsOfKind(flat, kObjCurve).at(0), kCurveRangeSlot)),
            "=(@x, :(#64, #65))");
}

TEST_F(GraphDropCommand, AVariableDefinedElsewhereIsDrawnThroughAFreshAlias) {
  ObjHandle space = Framed(NewGraphOf("=(@z, *(@x, @y))", 217));
  AddStatement("=(@y, ^(@x, 2))");
  ObjHandle again = AddStatement("=(@y, *(2, @x))");
  const std::size_t before = GraphItemsOfKind(space, kObjCurve).size();
  SelectItems({again});
  DropOnGraph(space, Point{100, 100});
  // y_n = y under the dropped statement, which is a definition now.
  ObjHandle alias = GetChild(ParentOf(again), IndexInParent(again) + 1);
  ASSERT_TRUE(IsStatement(alias));
  ObjHandle aliasEq = GetChild(alias, 0);
  EXPECT_EQ(TypeOf(GetChild(aliasEq, 0)), kObjSubscript);
  EXPECT_EQ(ObjPtr(alias)->level, ObjPtr(again)->level + 1);
  std::vector<ObjHandle> curves = GraphItemsOfKind(space, kObjCurve);
  ASSERT_EQ(curves.size(), before + 1);
  ObjHandle point = GetChild(curves.back(), kCurvePointSlot);
  ASSERT_EQ(ChildCount(point), 3);
  EXPECT_EQ(TypeOf(GetChild(point, 1)), kObjSubscript) << "the curve shows the alias";
}

}  // namespace
}  // namespace calvora
