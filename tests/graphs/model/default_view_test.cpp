// The default 3-D view shows the whole plotted box: its eight corners, seen with the default
// rotation, perspective and cropping, land inside the graph's frame at every measuring scale.
#include <gtest/gtest.h>

#include "graphs/graph_test_fixture.h"
#include "graphs/model/graph_transform.h"
#include "graphs/model/projection.h"

namespace calvora {
namespace {

using graphs_test::GraphTest;

class DefaultView : public GraphTest {};

TEST_F(DefaultView, TheWholeBoxLiesInsideTheFrame) {
  for (int scale : {12, 16, 24, 32}) {
    scale_ = scale;
    ObjHandle g = Graph3D(-3, 3, -3, 3, -1, 1);
    PlaceItem(g, Zone{0, 0, 0, 0, 0, 0});
    PrepareGraph(g);
    const GraphTransform& t = CurrentGraphTransform();
    for (int corner = 0; corner < 8; ++corner) {
      ProjectedPoint p;
      ProjectToFixed(corner & 1 ? 3 : -3, corner & 2 ? 3 : -3, corner & 4 ? 1 : -1, &p);
      Point s;
      ASSERT_TRUE(FixedToScreen(p, 0, &s)) << scale << " corner " << corner;
      EXPECT_GE(s.x, t.frame.left) << scale << " corner " << corner;
      EXPECT_LT(s.x, t.frame.right) << scale << " corner " << corner;
      EXPECT_GE(s.y, t.frame.top) << scale << " corner " << corner;
      EXPECT_LT(s.y, t.frame.bottom) << scale << " corner " << corner;
    }
  }
}

}  // namespace
}  // namespace calvora
