// Graphs made the way a user makes them: a typed statement selected, the new-graph command,
// the program's own start-up wiring, and the graph drawn offscreen into an image at its
// default size. Each graph must draw without an error, its samples must follow the
// function, and its automatic range must hold the function's extremes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/evaluator/calculator.h"
#include "core/knowledge/builtin_table.h"
#include "core/knowledge/declare.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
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
#include "graphs/model/projection.h"
#include "graphs/sampling/plot_grid.h"
#include "graphs/scales/auto_scale.h"
#include "graphs/scales/graph_ranges.h"
#include "graphs/sampling/plot_points.h"
#include "notebook/current_notebook.h"
#include "platform/dialog_host/message_box.h"
#include "notebook/notebook_fakes.h"
#include "ports/ports/graphics_init.h"
#include "ports/image_port.h"
#include "shell/startup/install_hooks.h"
#include "support/golden_image.h"
#include "support/tree_builder.h"
#include "graph_wiring.h"
#include "ui/cursors.h"

namespace calvora {
namespace {

constexpr int kVariableClass = 2;
constexpr int kCurveKind = 129;    // y as a function of x
constexpr int kSurfaceKind = 217;  // z as a function of x and y

struct GraphCase {
  const char* name;
  const char* statement;  // as typed: names, in the test builder's notation
  int kind;
  std::function<double(double, double)> f;
  double low, high;  // the interval of x (and of y for a surface)
  bool bounded;      // the function has finite extremes on the interval
};

void PrintTo(const GraphCase& c, std::ostream* os) { *os << c.name; }

const GraphCase kCases[] = {
    {"square", "=(y, ^(x, 2))", kCurveKind, [](double x, double) { return x * x; }, -2, 2,
     true},
    {"sinc", "=(y, /(;(sin, x), x))", kCurveKind,
     [](double x, double) { return x == 0 ? 1 : std::sin(x) / x; }, -10, 10, true},
    {"reciprocal", "=(y, /(1, x))", kCurveKind, [](double x, double) { return 1 / x; }, -2,
     2, false},
    {"tangent", "=(y, ;(tan, x))", kCurveKind, [](double x, double) { return std::tan(x); },
     -4, 4, false},
    {"surface", "=(z, *(;(sin, x), ;(cos, y)))", kSurfaceKind,
     [](double x, double y) { return std::sin(x) * std::cos(y); }, -3, 3, true},
};

class NewGraphEndToEnd : public ::testing::TestWithParam<GraphCase> {
 protected:
  void SetUp() override {
    wiring_.Start();
    // The new-notebook template declares pi (which every new graph's animation names) and
    // the functions; the user has declared x, y and z as variables.
    for (int code : {kBuiltinPi, kBuiltinSin, kBuiltinCos, kBuiltinTan}) DeclareBuiltin(nb_.root, code);
    for (const char* name : {"x", "y", "z"}) DeclareVar(name, kVariableClass, nb_.root);
  }
  void TearDown() override { wiring_.Stop(); }

  // The statement typed (its names bound as the notebook's knowledge is built), the graph's
  // domain set to the case's interval, the new-graph command on the selected statement;
  // the new graph, its ranges scaled again over that domain as the rocket icon does.
  ObjHandle MakeGraph(const GraphCase& c) {
    ObjHandle graph = wiring_.NewGraphOf(NewProp(test::BuildTree(c.statement)), c.kind);
    if (!graph) return kNoObj;
    for (int axis = 0; axis < (c.kind == kSurfaceKind ? 2 : 1); ++axis)
      PutAxisRange(graph, axis, MakeReal(c.low), MakeReal(c.high));
    AutoScaleGraph(graph);
    return graph;
  }

  // Draws the graph's items under an error frame: the message raised, 0 for none.
  static int DrawItems(const GraphDrawContext& ctx, ObjHandle graph) {
    return RunGuarded([&] { DrawGraphItems(ctx, graph); });
  }

  test::GraphWiring wiring_;
  Notebook& nb_ = wiring_.nb;
};

// Distance of p from the segment a-b, in pixels.
double DistanceToSegment(double px, double py, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0;
  t = std::fmax(0, std::fmin(1, t));
  return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// The screen point of the world point (x, y), or none when it is off the representable area.
std::optional<Point> Screen(double x, double y) {
  ProjectedPoint p;
  ProjectToFixed(x, y, 0, &p);
  Point s;
  if (!std::isfinite(y) || !FixedToScreen(p, 0, &s)) return std::nullopt;
  return s;
}

// Every drawn stroke of the curve (two visible samples in a row) stays within a pixel and a
// half of the function at the middle of its parameter interval, and the samples themselves
// lie on it within a pixel.
void ExpectCurveFollows(ObjHandle curve, const GraphCase& c) {
  ObjHandle array = ItemPointArray(curve);
  ASSERT_GT(PointCount(array), 2) << c.name;
  const PlotPoint* r = PointRecords(array);
  auto param = [&](double position) { return c.low + position * (c.high - c.low) / kLastPosition; };
  bool havePrevious = false;
  Point previous{};
  double previousPosition = 0;
  int strokes = 0;
  for (int i = 0; i < PointCount(array); ++i) {
    Point s{};
    const bool visible = FixedToScreen(r[i].point, 0, &s);
    if (visible) {
      const double x = param(r[i].position);
      std::optional<Point> exact = Screen(x, c.f(x, 0));
      ASSERT_TRUE(exact) << c.name << " sample " << i;
      EXPECT_LE(std::abs(exact->x - s.x) + std::abs(exact->y - s.y), 2) << c.name << " x " << x;
      if (havePrevious) {
        const double xm = param((previousPosition + r[i].position) / 2);
        std::optional<Point> mid = Screen(xm, c.f(xm, 0));
        ASSERT_TRUE(mid) << c.name << ": a stroke crosses a pole near x = " << xm;
        EXPECT_LE(DistanceToSegment(mid->x, mid->y, previous, s), 1.5)
            << c.name << " stroke at x = " << xm;
        ++strokes;
      }
      previous = s;
      havePrevious = true;
      previousPosition = r[i].position;
    } else {
      havePrevious = false;
    }
  }
  EXPECT_GT(strokes, 10) << c.name;
}

// Every sampled cell of the surface lies on it.
void ExpectSurfaceFollows(ObjHandle surface, const GraphCase& c) {
  ObjHandle grid = ItemGrid(surface);
  ASSERT_TRUE(grid);
  const GraphTransform& t = CurrentGraphTransform();
  const PlotGridHeader* h = GridHeader(grid);
  ASSERT_GT(h->rows * h->cols, 100);
  for (int i = 0; i < h->rows * h->cols; ++i) {
    const ProjectedPoint& p = GridCells(grid)[i].point;
    ASSERT_FALSE(p.state & kCellOutside) << i;
    const double x = t.centre[0] + p.x / 4096.0 / t.k[0];
    const double y = t.centre[1] + p.y / 4096.0 / t.k[1];
    const double z = t.centre[2] + p.z / 4096.0 / t.k[2];
    EXPECT_NEAR(z, c.f(x, y), 2.0 / 4096 / t.k[2] + 1e-3) << "at " << x << ", " << y;
  }
}

// The extremes of the function on a fine lattice of the interval.
void Extremes(const GraphCase& c, double* lo, double* hi) {
  *lo = INFINITY;
  *hi = -INFINITY;
  const int n = c.kind == kSurfaceKind ? 400 : 20000;
  const int m = c.kind == kSurfaceKind ? 400 : 0;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= m; ++j) {
      const double x = c.low + (c.high - c.low) * i / n;
      const double y = m ? c.low + (c.high - c.low) * j / m : 0;
      const double v = c.f(x, y);
      *lo = std::fmin(*lo, v);
      *hi = std::fmax(*hi, v);
    }
}

TEST_P(NewGraphEndToEnd, TheGraphDrawsFollowsItsFunctionAndHoldsItsExtremes) {
  const GraphCase& c = GetParam();
  ObjHandle graph = MakeGraph(c);
  ASSERT_TRUE(graph) << c.name;
  const Zone frame = GraphFrameZone(graph);
  testing::ImagePort im(frame.right + frame.left, frame.bottom + frame.top);
  GraphDrawContext ctx = MakeGraphDrawContext(im.port);
  PrepareGraph(graph);
  const GraphTransform& t = CurrentGraphTransform();
  const double vlow = t.is3D ? t.centre[2] - t.span[2] / 2 : t.ymin;
  const double vhigh = t.is3D ? t.centre[2] + t.span[2] / 2 : t.ymax;
  EXPECT_EQ(DrawItems(ctx, graph), 0) << c.name;
  if (c.kind == kSurfaceKind) {
    ObjHandle surface = FirstGraphItemOfKind(graph, 'D');
    ASSERT_TRUE(surface);
    ExpectSurfaceFollows(surface, c);
  } else {
    ObjHandle curve = FirstGraphItemOfKind(graph, 'L');
    ASSERT_TRUE(curve);
    ExpectCurveFollows(curve, c);
  }
  if (c.bounded) {
    double lo = 0, hi = 0;
    Extremes(c, &lo, &hi);
    EXPECT_LE(vlow, lo + 1e-9) << c.name;
    EXPECT_GE(vhigh, hi - 1e-9) << c.name;
  }
}

// The picture of the whole graph item (frame, axes, strip and all) as a user sees it.
TEST_P(NewGraphEndToEnd, ThePictureMatchesTheOneLookedAt) {
  const GraphCase& c = GetParam();
  ObjHandle graph = MakeGraph(c);
  ASSERT_TRUE(graph) << c.name;
  const Zone frame = GraphFrameZone(graph);
  testing::ImagePort im(frame.right + frame.left, frame.bottom + frame.top);
  im.port.paintZone(Zone{0, 0, im.bitmap.width(), im.bitmap.height(), 0, 0}, kOpaqueWhite);
  GraphDrawContext ctx = MakeGraphDrawContext(im.port);
  RenderGraph(ctx, graph);
  // Antialiased strokes may differ a little more per channel between font and Qt versions.
  EXPECT_TRUE(testing::MatchesGoldenImage(im.bitmap, "graphs/" + std::string(c.name) + ".png", 60, 16))
      << c.name;
}

INSTANTIATE_TEST_SUITE_P(Graphs, NewGraphEndToEnd, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GraphCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace calvora
