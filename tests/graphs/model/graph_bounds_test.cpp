// The bound constants answer from the graph last prepared: the ends of a 2-D graph's ranges,
// centre -/+ half the span of a 3-D graph's, and the largest horizontal magnitude as radius.
#include "graphs/model/graph_bounds.h"

#include <gtest/gtest.h>

#include "core/knowledge/builtin_table.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/model/graph_transform.h"

namespace calvora {
namespace {

using graphs_test::GraphTest;

struct BoundCase {
  int code;
  double value;
};

class GraphBounds : public GraphTest {
 protected:
  static void ExpectBounds(const std::vector<BoundCase>& cases) {
    for (const BoundCase& c : cases) {
      double v = 0;
      ASSERT_TRUE(GraphBoundValue(c.code, &v)) << c.code;
      EXPECT_DOUBLE_EQ(v, c.value) << c.code;
    }
  }
};

TEST_F(GraphBounds, ATwoDimensionalGraphAnswersItsRangeEnds) {
  PrepareGraph(Graph2D(-2, 5, -7, 1));
  ExpectBounds({{kBuiltinGraphLeft, -2},
                {kBuiltinGraphRight, 5},
                {kBuiltinGraphBottom, -7},
                {kBuiltinGraphTop, 1},
                {kBuiltinGraphRadius, 7}});
}

TEST_F(GraphBounds, AThreeDimensionalGraphAnswersCentreAndHalfSpan) {
  PrepareGraph(Graph3D(-1, 3, 0, 10, -4, -2));
  ExpectBounds({{kBuiltinGraphWest, -1},
                {kBuiltinGraphEast, 3},
                {kBuiltinGraphSouth, 0},
                {kBuiltinGraphNorth, 10},
                {kBuiltinGraphBottom, -4},
                {kBuiltinGraphTop, -2},
                {kBuiltinGraphRadius, 10}});
}

TEST_F(GraphBounds, OtherCodesAndAGraphGoneAreNotAnswered) {
  double v = 0;
  PrepareGraph(Graph2D(0, 1, 0, 1));
  EXPECT_FALSE(GraphBoundValue(kBuiltinGraphRadius + 1, &v));
  EXPECT_FALSE(GraphBoundValue(kBuiltinGraphLeft - 1, &v));
  CurrentGraphTransform().graph = kNoObj;
  EXPECT_FALSE(GraphBoundValue(kBuiltinGraphLeft, &v));
}

}  // namespace
}  // namespace calvora
