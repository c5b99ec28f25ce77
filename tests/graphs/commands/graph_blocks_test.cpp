#include "core/user_services_overlay.h"
#include "graphs/commands/graph_blocks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "graphs/commands/graph_command.h"
#include "graphs/commands/graph_command_roles.h"
#include "graphs/commands/new_graph_items.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "notebook/notebook.h"
#include "support/tree_builder.h"

namespace calvora::graphs_test {
namespace {

class GraphBlocksTest : public GraphTest {
 protected:
  void TearDown() override {
    ResetGraphRoles();
    GraphTest::TearDown();
  }
  int Declarations(ObjHandle graph) {
    int n = 0;
    for (int i = FirstProp(graph); i < ChildCount(graph); ++i)
      if (TypeOf(GetChild(graph, i)) == kObjDeclaration) ++n;
    return n;
  }
};

TEST_F(GraphBlocksTest, Graph2DBlockGoesAfterTheSelectedStatement) {
  ObjHandle statement = AddStatement("=(@y, @x)");
  AddStatement("=(@z, 1)");
  SelectItems({statement});
  DoGraphBlock(kCodeBlockGraph2D);

  ObjHandle graph = GetChild(notebook_->root, IndexInParent(statement) + 1);
  ASSERT_EQ(TypeOf(graph), kObjGraph2D);
  EXPECT_EQ(ObjPtr(graph)->level, ObjPtr(statement)->level);
  EXPECT_EQ(TypeOf(GetChild(graph, FirstProp(graph))), kObjTextItem);
  EXPECT_EQ(Declarations(graph), 4);
  std::vector<ObjHandle> axes = GraphItemsOfKind(graph, 'X');
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(test::TreeText(GetChild(axes[0], 2)), "=(x, :(#64, #65))");
  EXPECT_EQ(test::TreeText(GetChild(axes[1], 2)), "=(y, :(#66, #67))");
  EXPECT_EQ(GraphItemsOfKind(graph, 'R').size(), 2u);
  EXPECT_EQ(test::TreeText(GraphRange(graph, 0)), ":(-(3), 3)");
  ASSERT_FALSE(undo_.inserted.empty());
  EXPECT_EQ(undo_.inserted.back(), graph);
}

TEST_F(GraphBlocksTest, Graph3DBlockHasThreeAxesOverXYZ) {
  SelectItems({AddStatement("=(@y, @x)")});
  DoGraphBlock(kCodeBlockGraph3D);
  ObjHandle graph = FirstGraphIn(notebook_->root);
  ASSERT_TRUE(graph);
  EXPECT_EQ(TypeOf(graph), kObjGraph3D);
  EXPECT_EQ(Declarations(graph), 6);
  std::vector<ObjHandle> axes = GraphItemsOfKind(graph, 'X');
  ASSERT_EQ(axes.size(), 3u);
  EXPECT_EQ(test::TreeText(GetChild(axes[2], 2)), "=(z, :(#66, #67))");
  EXPECT_EQ(GraphItemsOfKind(graph, 'R').size(), 2u);
}

// Graph blocks centre their axes as new graphs do: with the notebook's setting on, each
// axis crosses at zero held inside the bounds, max(low, min(0, high)), even in template
// mode (a block's axes are never templates).
TEST_F(GraphBlocksTest, GraphBlocksFollowTheCentredAxesSetting) {
  struct Case {
    int code;
    bool centred;
    bool templateMode;
    std::vector<std::string> points;  // of the axes items in order
  };
  const std::string zeroY = ";(#169, m(#66, ;(#170, m(0, #67))))";
  const std::string zeroX = ";(#169, m(#64, ;(#170, m(0, #65))))";
  const std::string zeroSouth = ";(#169, m(#70, ;(#170, m(0, #71))))";
  const std::string zeroWest = ";(#169, m(#69, ;(#170, m(0, #68))))";
  const Case cases[] = {
      {kCodeBlockGraph2D, false, false, {"m(x, #66)", "m(#64, y)"}},
      {kCodeBlockGraph2D, true, false, {"m(x, " + zeroY + ")", "m(" + zeroX + ", y)"}},
      {kCodeBlockGraph2D, true, true, {"m(x, " + zeroY + ")", "m(" + zeroX + ", y)"}},
      {kCodeBlockGraph3D, true, false,
       {"m(x, " + zeroSouth + ", " + zeroY + ")", "m(" + zeroWest + ", y, " + zeroY + ")",
        "m(" + zeroWest + ", " + zeroSouth + ", z)"}},
  };
  for (const Case& c : cases) {
    notebook_->settings.centredAxes = c.centred ? 1 : 0;
    notebook_->settings.plotIntoEmptySlot = c.templateMode ? 1 : 0;
    ObjHandle statement = AddStatement("=(@y, @x)");
    SelectItems({statement});
    DoGraphBlock(c.code);
    ObjHandle graph = GetChild(notebook_->root, IndexInParent(statement) + 1);
    ASSERT_TRUE(IsGraph(graph)) << c.code;
    std::vector<std::string> points;
    for (ObjHandle axes : GraphItemsOfKind(graph, 'X')) points.push_back(test::TreeText(GetChild(axes, 1)));
    EXPECT_EQ(points, c.points) << c.code << " centred " << c.centred << " template " << c.templateMode;
    // max and min are declared once, inside the graph.
    EXPECT_EQ(Declarations(graph), (c.code == kCodeBlockGraph3D ? 6 : 4) + (c.centred ? 2 : 0)) << c.code;
  }
}

// Every item block holds only undefined expressions, whatever is selected.
TEST_F(GraphBlocksTest, ItemBlockInsideAGraphIsAppendedToIt) {
  struct Case {
    int code;
    char type;
    int operands;
  };
  const Case cases[] = {{0x7703, 'L', 2}, {0x7704, 'D', 4}, {0x7705, 'S', 3}, {0x7706, 'O', 4},
                        {0x7707, 'F', 3}, {0x7708, 'R', 4}, {0x7709, 'X', 3}};
  ObjHandle graph = Graph2D(-1, 1, -1, 1);
  ObjHandle inside = NewProp(test::BuildTree("=(@y, 1)"));
  AppendProp(inside, graph);
  for (const Case& c : cases) {
    SelectItems({inside});
    DoGraphBlock(c.code);
    ObjHandle item = GetChild(graph, ChildCount(graph) - 1);
    ASSERT_EQ(TypeOf(item), c.type) << c.code;
    for (int i = 1; i <= c.operands; ++i)
      EXPECT_EQ(TypeOf(GetChild(item, i)), kObjUndefined) << c.code << " operand " << i;
  }
}

TEST_F(GraphBlocksTest, TagBlockOutsideGraphsIsFollowedByItsText) {
  ObjHandle statement = AddStatement("=(@y, @x)");
  SelectItems({statement});
  const int before = ItemCount();
  DoGraphBlock(kCodeBlockTag);
  ASSERT_EQ(ItemCount(), before + 2);
  ObjHandle tag = GetChild(notebook_->root, IndexInParent(statement) + 1);
  ObjHandle text = GetChild(notebook_->root, IndexInParent(statement) + 2);
  ASSERT_EQ(TypeOf(tag), kObjTag);
  EXPECT_EQ(TypeOf(text), kObjTextItem);
  EXPECT_EQ(ObjPtr(text)->level, ObjPtr(tag)->level + 1);
}

class TextAsker : public test::UserServicesOverlay {
 public:
  int Answer(int dialogId, DialogArgs& args) override {
    auto* question = test::RecordOf<TagTextArgs>(args);
    if (dialogId != kDialogTagText || !question) return -1;
    asked = question->initial;
    if (!ok) return 0;
    std::snprintf(question->text, question->size, "%s", "peak");
    return 1;
  }
  bool ok = true;
  std::string asked;
};

// The add-tag command asks for the text and puts the tag at the middle of the top edge.
TEST_F(GraphBlocksTest, AddTagAsksForItsTextAndCancelAddsNothing) {
  ObjHandle statement = AddStatement("=(@y, @x)");
  SelectItems({statement});
  DoGraphBlock(kCodeBlockGraph2D);
  ObjHandle graph = FirstGraphIn(notebook_->root);
  ASSERT_TRUE(graph);
  TextAsker asker;
  SelectItems({FirstGraphItemOfKind(graph, 'X')});
  asker.ok = false;
  DoGraphCommand(10, 0);
  EXPECT_EQ(asker.asked, "abcd");
  EXPECT_FALSE(FirstGraphItemOfKind(graph, 'Y'));
  asker.ok = true;
  DoGraphCommand(10, 0);
  ObjHandle tag = FirstGraphItemOfKind(graph, 'Y');
  ASSERT_TRUE(tag);
  EXPECT_EQ(test::TreeText(GetChild(tag, 1)), "m(/(+(#64, #65), 2), #67)");
  EXPECT_EQ(test::TreeText(GetChild(tag, 2)), "m(#64, #66)");
  ObjHandle text = GetChild(graph, IndexInParent(tag) + 1);
  EXPECT_EQ(TypeOf(text), kObjTextItem);
  EXPECT_EQ(ObjPtr(text)->level, ObjPtr(tag)->level + 1);
}

}  // namespace
}  // namespace calvora::graphs_test
