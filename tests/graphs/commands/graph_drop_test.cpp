// Statements dropped onto graphs: a comment becomes a tag at the drop point, a function
// definition the plot item its arguments and value ask for (its concrete arguments made
// pattern variables), and a drop beyond the frame is ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calculator.h"
#include "core/items.h"
#include "core/obj.h"
#include "core/obj_traits.h"
#include "graphs/axes/graph_tag.h"
#include "graphs/commands/graph_command.h"
#include "graphs/commands/graph_drop.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/interaction/graph_click.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::GraphTest;

class GraphDrop : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    box_ = Zone{0, 0, 400, 300, 0, 0};
  }
  // The graph framed and its bound constants declared, as the new-graph command leaves it.
  ObjHandle Framed(ObjHandle g) {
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

}  // namespace
}  // namespace calvora
