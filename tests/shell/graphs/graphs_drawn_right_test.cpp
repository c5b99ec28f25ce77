// Graphs drawn to pixels through the program's own start-up wiring, as a user makes them:
// implicit curves, square graphs square, everything inside its plot area, the default 3-D
// view inside its frame, automatic ranges over the asked domain, and enough samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "graphs/commands/graph_command.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/graph_draw_context.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/export/graph_picture.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/table_files_make.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/pixmap.h"
#include "shell/clipboard/foreign_object.h"
#include "graphs/interaction/graph_click.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/axes/graph_axes.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/projection.h"
#include "graphs/model/graph_transform.h"
#include "graphs/scales/auto_scale.h"
#include "graphs/scales/graph_ranges.h"
#include "graphs/sampling/curve_parameter.h"
#include "graphs/sampling/plot_points.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/notebook_reader.h"
#include "notebook/file/notebook_writer.h"
#include "platform/dialog_host/dialog_host.h"
#include "ports/image_port.h"
#include "support/tree_builder.h"
#include "graph_wiring.h"

namespace calvora {
namespace {

constexpr int kVariableClass = 2;

class GraphsDrawnRight : public ::testing::Test {
 protected:
  void SetUp() override {
    wiring_.Start();
    platform::SetDialogAnswerer([](platform::DialogHandle dialog, int id) {
      ADD_FAILURE() << "dialog " << id << " was shown";
      platform::EndModalDialog(dialog, 0);
    });
    for (int code : {kBuiltinPi, kBuiltinSin, kBuiltinCos, kBuiltinTan})
      DeclareBuiltin(nb_.root, code);
    for (const char* name : {"x", "y", "z"}) DeclareVar(name, kVariableClass, nb_.root);
  }
  void TearDown() override {
    platform::SetDialogAnswerer(nullptr);
    wiring_.Stop();
  }

  test::GraphWiring wiring_;
  Notebook& nb_ = wiring_.nb;
};

constexpr int kCurveKind = 129;
constexpr int kSurfaceKind = 217;
constexpr int kImplicitKind = 180;
constexpr int kVectorFieldKind = 156;

// A graph rendered whole into an image at its default size, as its cached picture is.
struct Rendered {
  explicit Rendered(ObjHandle graph)
      : frame(GraphFrameZone(graph)), im(frame.right + frame.left, frame.bottom + frame.top) {
    im.port.paintZone(Zone{0, 0, im.bitmap.width(), im.bitmap.height(), 0, 0}, kOpaqueWhite);
    GraphDrawContext ctx = MakeGraphDrawContext(im.port);
    RenderGraph(ctx, graph);
    PrepareGraph(graph);
  }
  // A pixel of a black curve (axes, grid and labels are drawn in the graph colour).
  bool Dark(int x, int y) const {
    const Rgba p = im.bitmap.pixel(x, y);
    return p.r < 100 && p.g < 100 && p.b < 100;
  }
  Zone frame;
  testing::ImagePort im;
};

ObjHandle GraphsDrawnRight_Make(test::GraphWiring& w, const char* statement, int kind) {
  return w.NewGraphOf(NewProp(test::BuildTree(statement)), kind);
}

TEST_F(GraphsDrawnRight, TheImplicitCircleDrawsAsRoundAsItIs) {
  ObjHandle graph = GraphsDrawnRight_Make(wiring_, "=(+(^(x, 2), ^(y, 2)), 1)", kImplicitKind);
  ASSERT_TRUE(graph);
  Rendered r(graph);
  const Zone plot = CurrentGraphTransform().plot;
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1, dark = 0;
  for (int y = plot.top; y <= plot.bottom; ++y)
    for (int x = plot.left; x <= plot.right; ++x)
      if (r.Dark(x, y)) {
        ++dark;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  ASSERT_GT(dark, 100) << "the circle is drawn";
  EXPECT_NEAR(right - left, bottom - top, 2) << "drawn width and height";
  // Its radius is 1 in a range of 6: a third of the plot's half width.
  EXPECT_NEAR(right - left, (plot.right - plot.left) / 3.0, 3);
}

// Nothing of the curve lies above or below the plot area, over the labels and margins.
TEST_F(GraphsDrawnRight, CurvesStayInsideThePlotArea) {
  for (const char* statement : {"=(y, /(1, x))", "=(y, ;(tan, x))"}) {
    test::GraphWiring& w = wiring_;
    ObjHandle graph = GraphsDrawnRight_Make(w, statement, kCurveKind);
    ASSERT_TRUE(graph) << statement;
    Rendered r(graph);
    const Zone plot = CurrentGraphTransform().plot;
    int outside = 0;
    for (int x = plot.left; x <= plot.right; ++x) {
      for (int y = r.frame.top + 3; y < plot.top; ++y) outside += r.Dark(x, y);
      for (int y = plot.bottom + 1; y < r.frame.bottom - 3; ++y) outside += r.Dark(x, y);
    }
    EXPECT_EQ(outside, 0) << statement;
    if (outside) r.im.bitmap.savePng(std::string(::testing::TempDir()) + "/outside.png");
    // One statement per notebook: the next one defines y again.
    DeleteChildRange(nb_.root, FirstProp(nb_.root), ChildCount(nb_.root));
    for (int code : {kBuiltinPi, kBuiltinSin, kBuiltinCos, kBuiltinTan}) DeclareBuiltin(nb_.root, code);
    for (const char* name : {"x", "y", "z"}) DeclareVar(name, kVariableClass, nb_.root);
  }
}

TEST_F(GraphsDrawnRight, TheDefaultSurfaceIsSeenWholeInsideItsFrame) {
  ObjHandle graph = GraphsDrawnRight_Make(wiring_, "=(z, *(;(sin, x), ;(cos, y)))", kSurfaceKind);
  ASSERT_TRUE(graph);
  Rendered r(graph);
  const GraphTransform& t = CurrentGraphTransform();
  for (int corner = 0; corner < 8; ++corner) {
    double p[3];
    for (int axis = 0; axis < 3; ++axis)
      p[axis] = t.centre[axis] + (corner >> axis & 1 ? 0.5 : -0.5) * t.span[axis];
    double sx = 0, sy = 0;
    WorldToScreen(p[0], p[1], p[2], &sx, &sy);
    EXPECT_GE(sx, t.inner.left) << corner;
    EXPECT_LE(sx, t.inner.right) << corner;
    EXPECT_GE(sy, t.inner.top) << corner;
    EXPECT_LE(sy, t.inner.bottom) << corner;
  }
}

// sqrt(x) asked on -1...4 keeps x from -1 and starts on the x axis.
TEST_F(GraphsDrawnRight, AnAutomaticRangeKeepsTheAskedDomainAndTheFunctionsValues) {
  ObjHandle graph = GraphsDrawnRight_Make(wiring_, "=(y, %(x))", kCurveKind);
  ASSERT_TRUE(graph);
  PutAxisRange(graph, 0, MakeReal(-1), MakeReal(4));
  AutoScaleGraph(graph);
  Rendered r(graph);
  const GraphTransform& t = CurrentGraphTransform();
  EXPECT_DOUBLE_EQ(t.xmin, -1);
  EXPECT_DOUBLE_EQ(t.xmax, 4);
  EXPECT_DOUBLE_EQ(t.ymin, 0);
  EXPECT_GE(t.ymax, 2);
  // The curve's lowest dark pixel is on the bottom of the plot area, where y = 0.
  int lowest = -1;
  for (int y = t.plot.top; y <= t.plot.bottom; ++y)
    for (int x = t.plot.left + 2; x <= t.plot.right; ++x)
      if (r.Dark(x, y)) lowest = std::max(lowest, y);
  EXPECT_NEAR(lowest, t.plot.bottom, 2);
}

// Saved and read again, a graph holds the ranges and colour buttons it was saved with.
TEST_F(GraphsDrawnRight, AGraphReadBackHoldsTheRangesAndColoursItWasSavedWith) {
  for (auto [statement, kind] : {std::pair{"=(y, ^(x, 2))", kCurveKind},
                                 std::pair{"=(z, +(^(x, 2), ^(y, 2)))", kSurfaceKind}}) {
    ObjHandle saved = GraphsDrawnRight_Make(wiring_, statement, kind);
    ASSERT_TRUE(saved) << statement;
    const std::string text = NotebookFileText(nb_);
    EditingKeySink keys;
    ReadReport report;
    std::unique_ptr<Notebook> back;
    ASSERT_EQ(RunGuarded([&] { back = ReadNotebookText(text, keys, ReadOptions{}, report); }), 0);
    ObjHandle read = FirstGraphIn(back->root);
    ASSERT_TRUE(read);
    for (int axis = 0; axis < GraphAxisCount(saved); ++axis) {
      ASSERT_EQ(TypeOf(GraphRange(read, axis)), kObjRange) << test::TreeText(GraphRange(read, axis));
      double a0, a1, b0, b1;
      EvalGraphRange(GraphRange(saved, axis), &a0, &a1);
      EvalGraphRange(GraphRange(read, axis), &b0, &b1);
      EXPECT_EQ(a0, b0) << statement << " axis " << axis;
      EXPECT_EQ(a1, b1) << statement << " axis " << axis;
    }
    const std::vector<ObjHandle> before = GraphItemsOfKind(saved, kObjAxes);
    const std::vector<ObjHandle> after = GraphItemsOfKind(read, kObjAxes);
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(AxesStyleOf(after[i])->colour.value, AxesStyleOf(before[i])->colour.value);
      EXPECT_EQ(AxesStyleOf(after[i])->colour.command, AxesStyleOf(before[i])->colour.command);
    }
    back.reset();
    DeleteChildRange(nb_.root, FirstProp(nb_.root), ChildCount(nb_.root));
    for (int code : {kBuiltinPi, kBuiltinSin, kBuiltinCos, kBuiltinTan}) DeclareBuiltin(nb_.root, code);
    for (const char* name : {"x", "y", "z"}) DeclareVar(name, kVariableClass, nb_.root);
  }
}

// On the finest setting the curve of sin(300x) reaches +-1 within 1% at every one of its
// peaks: the sampler takes the many thousands of samples it needs.
TEST_F(GraphsDrawnRight, TheFinestSettingSamplesEveryPeakOfAFastSine) {
  ObjHandle graph = GraphsDrawnRight_Make(wiring_, "=(y, ;(sin, *(300, x)))", kCurveKind);
  ASSERT_TRUE(graph);
  // The resolution button pressed up to its finest setting.
  while (SamplingExponent(graph) < kFinestSamplingSetting) ClickResolutionButton(graph, 1);
  Rendered r(graph);
  const std::vector<ObjHandle> curves = GraphItemsOfKind(graph, kObjCurve);
  ASSERT_EQ(curves.size(), 1u);
  ObjHandle array = ItemPointArray(curves[0]);
  CurveParameter t(GetChild(curves[0], 2));
  const PlotPoint* p = PointRecords(array);
  const int n = PointCount(array);
  const double a = t.ValueAt(0), b = t.ValueAt(kLastPosition);
  // Every half period [k pi / 300, (k + 1) pi / 300] inside the range holds one peak.
  int peaks = 0, missed = 0, i = 0;
  for (int k = static_cast<int>(std::ceil(a * 300 / std::numbers::pi));
       (k + 1) * std::numbers::pi / 300 <= b; ++k) {
    const double lo = k * std::numbers::pi / 300, hi = (k + 1) * std::numbers::pi / 300;
    double best = 0;
    for (; i < n && t.ValueAt(p[i].position) < hi; ++i) {
      const double x = t.ValueAt(p[i].position);
      if (x >= lo) best = std::max(best, std::fabs(std::sin(300 * x)));
    }
    ++peaks;
    if (best < 0.99) ++missed;
  }
  EXPECT_GT(peaks, 500);
  EXPECT_EQ(missed, 0) << "of " << peaks << " peaks, with " << n << " samples";
}

// Pixels of a stroke's edge: greys between the curve's black and the white around it.
int EdgePixels(const platform::Bitmap& image, const Zone& z) {
  int n = 0;
  for (int y = z.top; y < z.bottom; ++y)
    for (int x = z.left; x < z.right; ++x) {
      const Rgba p = image.pixel(x, y);
      n += p.r == p.g && p.g == p.b && p.r > 40 && p.r < 215;
    }
  return n;
}

// The curve's strokes are smooth in the graph's own image (the window and the animation
// frames are drawn as it is) and in the bitmap a copy of the graph offers.
TEST_F(GraphsDrawnRight, EveryRasterOutputDrawsSmoothStrokes) {
  ObjHandle graph = GraphsDrawnRight_Make(wiring_, "=(y, *(3, ;(sin, x)))", kCurveKind);
  ASSERT_TRUE(graph);
  PrepareGraph(graph);
  const Zone plot = CurrentGraphTransform().plot;
  const Zone frame = CurrentGraphTransform().frame;
  // The image a view caches and shows, made as the view makes it.
  std::unique_ptr<oPixMap> image(NewPixMap(frame, 16, kFormatScreen));
  image->eraseZone(frame);
  RenderGraph(MakeGraphDrawContext(*image), graph);
  ASSERT_TRUE(image->bitmap());
  const Zone inner{plot.left - frame.left + 2, plot.top - frame.top + 2,
                   plot.right - frame.left - 2, plot.bottom - frame.top - 2, 0, 0};
  EXPECT_GT(EdgePixels(*image->bitmap(), inner), 100) << "the graph's image";
  std::unique_ptr<WinUfo> copy(GraphPict(graph));
  ASSERT_TRUE(copy);
  std::unique_ptr<platform::Bitmap> copied = RenderUfoBitmap(*copy, 0);
  ASSERT_TRUE(copied);
  copied->savePng(std::string(::testing::TempDir()) + "/copied.png");
  EXPECT_GT(EdgePixels(*copied, inner), 100) << "the copy's bitmap";
}

// A vector field made as a user makes it, a name given a 2-vector of x and y (F = (-y, x))
// and the new vector-field graph: no pixel of an arrow lies outside the plot area.
TEST_F(GraphsDrawnRight, VectorFieldArrowsStayInsideThePlotArea) {
  DeclareVar("F", kVariableClass, nb_.root);
  ObjHandle graph = GraphsDrawnRight_Make(wiring_, "=(F, m(-(y), x))", kVectorFieldKind);
  ASSERT_TRUE(graph);
  ASSERT_EQ(GraphItemsOfKind(graph, kObjVectorField).size(), 1u);
  for (auto& b : wiring_.boxes) printf("BOX %s\n", b.c_str());
  Rendered r(graph);
  const Zone plot = CurrentGraphTransform().plot;
  int inside = 0, outside = 0;
  for (int y = plot.top; y <= plot.bottom; ++y)
    for (int x = plot.left; x <= plot.right; ++x) inside += r.Dark(x, y);
  // The band of 8 pixels around the plot area, where an arrow running past its edge would
  // show (the labels there are in the graph colour, not black).
  constexpr int kBand = 8;
  for (int x = plot.left - kBand; x <= plot.right + kBand; ++x)
    for (int k = 1; k <= kBand; ++k) outside += r.Dark(x, plot.top - k) + r.Dark(x, plot.bottom + k);
  for (int y = plot.top; y <= plot.bottom; ++y)
    for (int k = 1; k <= kBand; ++k) outside += r.Dark(plot.left - k, y) + r.Dark(plot.right + k, y);
  EXPECT_GT(inside, 200) << "the arrows are drawn";
  EXPECT_EQ(outside, 0);
  if (outside) r.im.bitmap.savePng(std::string(::testing::TempDir()) + "/field.png");
}

// A graph deleted takes its picture with it: the next graph made (which may take the freed
// node's place) shows its own picture, never the old one's.
TEST_F(GraphsDrawnRight, AFreedGraphLeavesNoPictureForTheNextOne) {
  ObjHandle first = GraphsDrawnRight_Make(wiring_, "=(y, ;(sin, x))", kCurveKind);
  ASSERT_TRUE(first);
  PrepareGraph(first);
  StoreCachedPixmap(first, NewPixMap(GraphFrameZone(first), 16, kFormatScreen));
  ASSERT_TRUE(FindCachedPixmap(first));
  DeleteChildRange(nb_.root, FirstProp(nb_.root), ChildCount(nb_.root));
  EXPECT_FALSE(FindCachedPixmap(first)) << "the freed graph's picture is gone";
  for (int code : {kBuiltinPi, kBuiltinSin, kBuiltinCos, kBuiltinTan}) DeclareBuiltin(nb_.root, code);
  for (const char* name : {"x", "y", "z"}) DeclareVar(name, kVariableClass, nb_.root);
  ObjHandle second = GraphsDrawnRight_Make(wiring_, "=(y, ^(x, 2))", kCurveKind);
  ASSERT_TRUE(second);
  EXPECT_FALSE(FindCachedPixmap(second)) << "a new graph has no picture until it is drawn";
}

// The table command on an expression selected by itself (as a drag selects it), the dialog
// answered OK: a table of its values over the dialog's range.
TEST_F(GraphsDrawnRight, ATableOfASelectedExpressionHoldsItsValues) {
  platform::SetDialogAnswerer([](platform::DialogHandle dialog, int) {
    platform::EndModalDialog(dialog, 1);
  });
  for (std::int32_t range : {kSelWhole, kSelWholeParens, RunRange(0, 2)}) {
    ObjHandle statement = NewProp(test::BuildTree("^(x, 2)"));
    AppendProp(statement, nb_.root);
    BuildKnowledge(nb_.root);
    ClearSelection();
    Select(GetChild(statement, 0), range);
    DoMakeTable();
    ObjHandle table = GetChild(nb_.root, IndexInParent(statement) + 1);
    ASSERT_TRUE(table && IsTable(table)) << range;
    ASSERT_GT(TableCount(table), 1) << range << " " << test::TreeText(table);
    const double x0 = TableStart(table), step = TableStep(table);
    for (std::int32_t k = 0; k < TableCount(table); ++k)
      EXPECT_NEAR(TableValue(table, k), (x0 + k * step) * (x0 + k * step), 1e-9) << k;
  }
}

// The kinds of a graph's items in order, as letters.
std::string ItemKinds(ObjHandle graph) {
  std::string kinds;
  for (int i = FirstProp(graph); i < ChildCount(graph); ++i) kinds += TypeOf(GetChild(graph, i));
  return kinds;
}

// A graph read back, with or without plot items, holds its ranges as saved, its plot items
// and its heading text item.
TEST_F(GraphsDrawnRight, AGraphReadBackWithOrWithoutItemsHoldsItsRangesAndItems) {
  ObjHandle saved = GraphsDrawnRight_Make(wiring_, "=(y, ^(x, 2))", kCurveKind);
  ASSERT_TRUE(saved);
  for (bool withItems : {true, false}) {
    if (!withItems)
      for (char kind : {kObjAxes, kObjCurve, kObjGridLines})
        for (ObjHandle item : GraphItemsOfKind(saved, kind))
          DeleteChildRange(saved, IndexInParent(item), IndexInParent(item) + 1);
    const std::string text = NotebookFileText(nb_);
    EditingKeySink keys;
    ReadReport report;
    std::unique_ptr<Notebook> back;
    ASSERT_EQ(RunGuarded([&] { back = ReadNotebookText(text, keys, ReadOptions{}, report); }), 0);
    ObjHandle read = FirstGraphIn(back->root);
    ASSERT_TRUE(read);
    for (int axis = 0; axis < GraphAxisCount(saved); ++axis)
      EXPECT_EQ(TypeOf(GraphRange(read, axis)), kObjRange)
          << withItems << " " << test::TreeText(GraphRange(read, axis));
    EXPECT_EQ(ItemKinds(read), ItemKinds(saved)) << withItems;
  }
}

}  // namespace
}  // namespace calvora

