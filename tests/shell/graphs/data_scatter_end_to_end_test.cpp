// A scatter of a data matrix made the way a user makes it: A = [matrix] typed and selected,
// the scatter command through the program's own start-up wiring, the graph drawn offscreen.
// The points follow A's rows each time the graph is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/knowledge/build_knowledge.h"
#include "core/knowledge/builtin_table.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "editing/selection.h"
#include "graphs/commands/graph_command.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/sampling/plot_points.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook_fakes.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/dialog_host/message_box.h"
#include "ports/ports/graphics_init.h"
#include "ports/image_port.h"
#include "shell/startup/install_hooks.h"
#include "support/tree_builder.h"
#include "graph_wiring.h"
#include "ui/cursors.h"

namespace calvora {
namespace {

constexpr int kVariableClass = 2;
constexpr int kScatter2D = 161;

class DataScatterEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    wiring_.Start();
    DeclareBuiltin(nb_.root, kBuiltinPi);
    // The user has declared A, the axis names x, y and z, and k, the base of the
    // scatter's subscripted index names.
    for (const char* name : {"A", "x", "y", "z", "k"}) DeclareVar(name, kVariableClass, nb_.root);
  }
  void TearDown() override { wiring_.Stop(); }

  // The statement typed and selected, then the scatter command; the new graph, its names
  // bound as the notebook's knowledge is built before it is drawn.
  ObjHandle MakeScatterGraph(const char* statement, int kind) {
    statement_ = NewProp(test::BuildTree(statement));
    ObjHandle graph = wiring_.NewGraphOf(statement_, kind);
    BuildKnowledge(nb_.root);
    return graph;
  }

  // Draws the graph and gives the number of points its scatter drew (-1 when drawing raised).
  int DrawnPoints(ObjHandle graph) {
    const Zone frame = GraphFrameZone(graph);
    testing::ImagePort im(frame.right + frame.left, frame.bottom + frame.top);
    GraphDrawContext ctx = MakeGraphDrawContext(im.port);
    PrepareGraph(graph);
    raised_ = RunGuarded([&] { DrawGraphItems(ctx, graph); });
    if (raised_ != 0) {
      ClearErrorFlag();
      return -1;
    }
    ObjHandle scatter = FirstGraphItemOfKind(graph, 'S');
    return scatter ? PointCount(ItemPointArray(scatter)) : -1;
  }

  // A's definition takes a new matrix, as editing the statement does.
  void Redefine(const char* matrix) {
    SetChild(GetChild(statement_, 0), 1, test::BuildTree(matrix));
    BuildKnowledge(nb_.root);
  }

  test::GraphWiring wiring_;
  Notebook& nb_ = wiring_.nb;
  ObjHandle statement_ = kNoObj;
  int raised_ = 0;  // the message the last drawing raised
};

TEST_F(DataScatterEndToEnd, PointsFollowTheRowsOfTheMatrixWhenDrawn) {
  ObjHandle graph = MakeScatterGraph("=(A, m(1, 2; 3, 4))", kScatter2D);
  ASSERT_TRUE(graph);
  EXPECT_EQ(DrawnPoints(graph), 2) << raised_;
  Redefine("m(1, 2; 3, 4; 5, 6)");
  EXPECT_EQ(DrawnPoints(graph), 3);
  Redefine("m(1, 2)");
  EXPECT_EQ(DrawnPoints(graph), 1);
}

// The 3-D scatter of a three-column matrix needs more new names than its pool holds: it is
// made, asks nothing, and draws one point a row.
TEST_F(DataScatterEndToEnd, AThreeColumnMatrixMakesA3DScatterOfItsRows) {
  constexpr int kScatter3D = 230;
  int dialogs = 0;
  platform::SetDialogAnswerer([&](platform::DialogHandle d, int) {
    ++dialogs;
    platform::EndModalDialog(d, 0);
  });
  ObjHandle graph = MakeScatterGraph("=(A, m(1, 2, 3; 4, 5, 6))", kScatter3D);
  platform::SetDialogAnswerer(nullptr);
  ASSERT_TRUE(graph);
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(DrawnPoints(graph), 2) << raised_;
  Redefine("m(1, 2, 3; 4, 5, 6; 7, 8, 9)");
  EXPECT_EQ(DrawnPoints(graph), 3);
}

}  // namespace
}  // namespace calvora
