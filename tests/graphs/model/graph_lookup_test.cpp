// Finding graphs: the graph enclosing a node, the graph a graph command acts on, and the
// items of a graph by kind with groups entered.
#include <gtest/gtest.h>

#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "editing/selection.h"
#include "graphs/axes/graph_tag.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "notebook/notebook.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::GraphTest;

class GraphLookup : public GraphTest {
 protected:
  ObjHandle Group() { return AddItem(NewCaseTheory()); }
  ObjHandle GraphIn(ObjHandle container) {
    ObjHandle g = NewGraph2D(Range(0, 1), Range(0, 1));
    AppendProp(g, container);
    return g;
  }
  ObjHandle StatementIn(ObjHandle container) {
    ObjHandle s = NewProp(test::BuildTree("=(@x, 1)"));
    AppendProp(s, container);
    return s;
  }
};

TEST_F(GraphLookup, EnclosingGraphWalksUpThroughGroups) {
  ObjHandle g = Graph2D(0, 1, 0, 1);
  ObjHandle group = NewCaseTheory();
  AppendProp(group, g);
  ObjHandle s = StatementIn(group);
  EXPECT_EQ(EnclosingGraph(GetChild(s, 0)), g);
  EXPECT_EQ(EnclosingGraph(g), g);
  EXPECT_EQ(EnclosingGraph(AddStatement("=(@y, 2)")), kNoObj);
}

TEST_F(GraphLookup, SelectionInsideAGraphWins) {
  ObjHandle g1 = Graph2D(0, 1, 0, 1);
  ObjHandle s = AddStatement("=(@y, 2)");
  ObjHandle g2 = Graph2D(0, 1, 0, 1);
  ObjHandle inside = StatementIn(g2);
  SelectItems({s, GetChild(inside, 0)});
  EXPECT_EQ(FindGraphForCommand(), g2) << "an enclosing graph of any entry comes first";
  (void)g1;
}

TEST_F(GraphLookup, OtherwiseTheNextGraphAfterTheSelectionThenFromTheTop) {
  ObjHandle s0 = AddStatement("=(@y, 0)");
  ObjHandle g1 = Graph2D(0, 1, 0, 1);
  ObjHandle s1 = AddStatement("=(@y, 1)");
  ObjHandle g2 = Graph2D(0, 1, 0, 1);
  ObjHandle s2 = AddStatement("=(@y, 2)");
  struct Case {
    ObjHandle selected;
    ObjHandle graph;
  } cases[] = {{s0, g1}, {s1, g2}, {s2, g1}};
  for (const Case& c : cases) {
    SelectItems({GetChild(c.selected, 0)});
    EXPECT_EQ(FindGraphForCommand(), c.graph);
  }
}

TEST_F(GraphLookup, AStatementInAGroupLooksInItsGroupFirst) {
  ObjHandle outer = Graph2D(0, 1, 0, 1);
  ObjHandle group = Group();
  ObjHandle inner = GraphIn(group);
  ObjHandle s = StatementIn(group);
  SelectItems({s});
  EXPECT_EQ(FindGraphForCommand(), inner) << "the group's own graph, from its top";
  (void)outer;
}

TEST_F(GraphLookup, WithoutSelectionTheFirstGraphOfTheNotebookDepthFirst) {
  AddStatement("=(@y, 0)");
  ObjHandle group = Group();
  ObjHandle nested = NewCaseTheory();
  AppendProp(nested, group);
  ObjHandle deep = GraphIn(nested);
  Graph2D(0, 1, 0, 1);
  ClearSelection();
  EXPECT_EQ(FindGraphForCommand(), deep);
}

TEST_F(GraphLookup, NoGraphAnywhere) {
  ObjHandle s = AddStatement("=(@y, 0)");
  SelectItems({s});
  EXPECT_EQ(FindGraphForCommand(), kNoObj);
  ClearSelection();
  EXPECT_EQ(FindGraphForCommand(), kNoObj);
}

TEST_F(GraphLookup, ItemsByKindEnterGroups) {
  ObjHandle g = Graph2D(0, 1, 0, 1);
  ObjHandle t1 = NewGraphTag(test::BuildTree("m(0, 0)"), test::BuildTree("?"), 5);
  AppendProp(t1, g);
  StatementIn(g);
  ObjHandle group = NewCaseTheory();
  AppendProp(group, g);
  ObjHandle t2 = NewGraphTag(test::BuildTree("m(1, 1)"), test::BuildTree("?"), 5);
  AppendProp(t2, group);
  EXPECT_EQ(GraphItemsOfKind(g, kObjTag), (std::vector<ObjHandle>{t1, t2}));
  EXPECT_EQ(FirstGraphItemOfKind(g, kObjTag), t1);
  EXPECT_EQ(FirstGraphItemOfKind(g, kObjCurve), kNoObj);
  int visited = 0;
  ForEachGraphItem(g, [&](ObjHandle item) {
    EXPECT_NE(TypeOf(item), kObjCaseTheory);
    ++visited;
  });
  EXPECT_EQ(visited, 3);
}

}  // namespace
}  // namespace calvora
