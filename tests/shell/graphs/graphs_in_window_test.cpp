// Graphs made in a real notebook window through the program's own start-up wiring, as a user
// makes them: a statement typed, selected, and the graph key pressed.
#include <gtest/gtest.h>

#include <string>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "platform/windows/key_event.h"
#include "../startup/real_window_fixture.h"

namespace calvora {
namespace {

class GraphsInWindow : public test::RealWindowTest {
 protected:
  // Types the statement (keys as in Type; '>' is the Right arrow), selects it whole and
  // presses Ctrl+G; the new graph, or none.
  ObjHandle GraphOfTyped(const std::string& keys) {
    for (char c : keys) {
      if (c == '>') Press(platform::kVkRight);
      else Type(std::string(1, c), true);
    }
    Press('A', platform::kModCtrl);
    Press('G', platform::kModCtrl);
    PaintNow();
    return FirstGraphIn(Nb().root);
  }
};

TEST_F(GraphsInWindow, ANewGraphIsDrawnInItsPlaceBelowItsStatement) {
  dialogAnswer_ = 1;
  platform::SimulateResize(Native(), 550, 300);
  PaintNow();
  ObjHandle graph = GraphOfTyped("y=x^3>-x");
  for (int i = 0; i < 5; ++i) PaintNow();
  ASSERT_TRUE(graph);
  ObjHandle statement = GetChild(Nb().root, IndexInParent(graph) - 1);
  const Zone g = GraphItemAbsoluteBox(graph);
  const Zone s = GraphItemAbsoluteBox(statement);
  EXPECT_GE(g.top, s.bottom);
}

}  // namespace
}  // namespace calvora
