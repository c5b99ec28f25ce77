// Curves of 3-D graphs: straight curves keep their few samples, curved ones are refined in
// the projection, and the depth sort draws one segment per element, never across a jump.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/nodes/obj.h"
#include "graphs/model/projection.h"
#include "graphs/plot_test_fixture.h"
#include "graphs/plots/curve_depth.h"
#include "graphs/plots/curve_item.h"
#include "graphs/render/depth_drawing.h"
#include "graphs/sampling/curve_sampling.h"
#include "graphs/sampling/plot_points.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::PlotTest;

class CurveDepth : public PlotTest {
 protected:
  ObjHandle Curve(ObjHandle graph, const std::string& point, const std::string& spec) {
    return InGraph(graph, NewCurvePlot(test::BuildTree(point), test::BuildTree(spec), 5));
  }
  std::size_t DrawSorted(ObjHandle item) {
    CurveDepthSource source(ctx_, item);
    DepthElementSource* sources[] = {&source};
    std::size_t drawn = 0;
    NoRaise([&] { drawn = DrawDepthSorted(sources, nullptr, nullptr); });
    return drawn;
  }
};

TEST_F(CurveDepth, StraightCurveKeepsItsSamplesUnrefined) {
  ObjHandle g = Plot3D(-1, 1, -1, 1, -1, 1);
  ObjHandle item = Curve(g, "m(@t, *(2, @t), 0)", "=(@t, :(-(0.5), 0.5))");
  ObjHandle a = ItemPointArray(item);
  NoRaise([&] { SampleCurve(&a, GetChild(item, 1), GetChild(item, 2)); });
  ReplaceItemPointArray(item, a);
  EXPECT_EQ(PointArrayKind(a), kPointsLinear);
  EXPECT_EQ(PointCount(a), 32 / 2 + 2);
}

TEST_F(CurveDepth, HelixIsSampledInTheBoxAndDrawnSegmentBySegment) {
  ObjHandle g = Plot3D(-1, 1, -1, 1, 0, 2);
  ObjHandle item = Curve(g, "m(;(#257, @t), ;(#256, @t), /(@t, *(2, #1)))",
                         "=(@t, :(0, *(4, #1)))");
  std::size_t drawn = DrawSorted(item);
  ObjHandle a = ItemPointArray(item);
  EXPECT_EQ(PointArrayKind(a), kPointsCurved);
  const double pi = std::numbers::pi;
  for (int i = 0; i < PointCount(a); ++i) {
    const PlotPoint& r = PointRecords(a)[i];
    double t = r.position * 4 * pi / kLastPosition;
    EXPECT_NEAR(FromFixed(r.point.x), std::cos(t), 1e-3) << i;
    EXPECT_NEAR(FromFixed(r.point.y), std::sin(t), 1e-3) << i;
    EXPECT_NEAR(FromFixed(r.point.z), t / (2 * pi) - 1, 1e-3) << i;
  }
  EXPECT_EQ(drawn, static_cast<std::size_t>(PointCount(a) - 1));
  EXPECT_EQ(Calls("startDeluxeLine").size(), drawn);
  EXPECT_EQ(Segments().size(), drawn);
}

TEST_F(CurveDepth, JumpsAreLeftOutOfTheSort) {
  // Steps in z, which the default view shows upright: the flat stretches run across the
  // screen, a joined jump would run up it.
  ObjHandle g = Plot3D(-1.5, 1.5, -1, 1, -1, 1);
  ObjHandle item = Curve(g, "m(@t, 0, /(;(#36, @t), 2))", "=(@t, :(-(1.5), 1.5))");
  DrawSorted(item);
  ASSERT_FALSE(Segments().empty());
  for (const auto& s : Segments())
    EXPECT_LE(std::abs(s.to.y - s.from.y), 4)
        << s.from.x << "," << s.from.y << " to " << s.to.x << "," << s.to.y;
}

}  // namespace
}  // namespace calvora
