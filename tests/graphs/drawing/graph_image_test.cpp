// Graph images: a graph rendered into its pixmap, once per view with the last view's image
// kept, drawn straight onto the view when no image can be made; the ownership rules of the cache.
#include "graphs/drawing/graph_image.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/drawing/graph_image_render.h"
#include "graphs/graph_draw_context.h"
#include "graphs/graph_draw_fixture.h"
#include "graphs/model/graph_node.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/pixmap.h"

namespace calvora {
namespace {

using graphs_test::GraphDrawTest;

bool Dark(const Rgba& c) { return c.r < 128 && c.g < 128 && c.b < 128; }

TEST_F(GraphDrawTest, ImageHoldsTheRenderedCurveAndIsCopiedOntoEveryView) {
  ShowViews(2);
  SetCurrentNotebook(notebook_, &views_[1]);
  ObjHandle g = SquareGraph();
  AddDiagonal(g);
  ShowHilite(true);
  ImageOneGraph(g);
  oPixMap* image = FindCachedPixmap(g);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(CachedImageCount(), 1);
  EXPECT_EQ(image->width, 200);
  EXPECT_EQ(image->height, 200);
  // The diagonal from the bottom left to the top right is drawn in black.
  int onDiagonal = 0;
  for (int x = 20; x < 180; x += 10)
    for (int d = -2; d <= 2; ++d) onDiagonal += Dark(image->bitmap()->pixel(x, 199 - x + d));
  EXPECT_GE(onDiagonal, 16);
  EXPECT_FALSE(Dark(image->bitmap()->pixel(150, 150)));
  // Each view got the image copied; only the active one hid its highlight.
  for (int v = 0; v < 2; ++v) EXPECT_EQ(Calls(v, "restorePix"), std::vector<std::string>{"restorePix 0 0"});
  EXPECT_EQ(views_[0].port.hiliteAtCopy, std::vector<bool>{true});
  EXPECT_EQ(views_[1].port.hiliteAtCopy, std::vector<bool>{false});
  EXPECT_TRUE(HiliteShown());
  ShowHilite(false);
  EXPECT_FALSE(GraphFlags(g) & kGraphRenderRequested);
}

TEST_F(GraphDrawTest, ASlowGraphInFullViewIsBuiltOnTheViewAndCopiedFromIt) {
  struct Case {
    bool quick;
    bool visible;
    const char* copy;  // the pixel copy between view and image
    bool onView;       // the curve drawn on the view itself
  } cases[] = {{false, true, "savePix 0 0", true},
               {true, true, "restorePix 0 0", false},
               {false, false, "restorePix 0 0", false}};
  ShowViews(1);
  for (const Case& c : cases) {
    ObjHandle g = SquareGraph();
    AddDiagonal(g);
    SetGraphFlags(g, c.quick ? kGraphQuickToRender : 0, c.quick ? 0 : kGraphQuickToRender);
    env_.step = 1;
    views_[0].port.visible = c.visible;
    views_[0].port.calls.clear();
    ImageOneGraph(g);
    EXPECT_NE(FindCachedPixmap(g), nullptr);
    const std::string copy = c.copy;
    EXPECT_EQ(Calls(0, copy.substr(0, copy.find(' '))), std::vector<std::string>{copy});
    EXPECT_EQ(!Calls(0, "lineTo 200 0").empty(), c.onView) << c.quick << c.visible;
  }
}

TEST_F(GraphDrawTest, WithoutRoomForAnImageTheGraphIsDrawnOnTheView) {
  ShowViews(1);
  ObjHandle g = SquareGraph();
  SetGraphFrame(g, Zone{0, 0, 0, 200, 0, 0});
  ImageOneGraph(g);
  EXPECT_EQ(FindCachedPixmap(g), nullptr);
  EXPECT_TRUE(Calls(0, "restorePix").empty());
  EXPECT_FALSE(Calls(0, "frameZone").empty());
  EXPECT_EQ(PendingError(), 0);
}

TEST_F(GraphDrawTest, CopyModeRendersStraightIntoTheTarget) {
  ObjHandle g = SquareGraph();
  AddDiagonal(g);
  testing::RecordingPort target(Zone{0, 0, 400, 400, 0, 0});
  DrawPlotArea(MakeGraphDrawContext(target, Zone{}, true), g);
  EXPECT_EQ(CachedImageCount(), 0);
  EXPECT_TRUE(notebook_->graphQueue.isEmpty());
  bool curve = false;
  for (const std::string& c : target.calls) curve |= c == "lineTo 200 0";
  EXPECT_TRUE(curve);
}

TEST(GraphImages, StoreReplacesTheOldImageAndTakeHandsItOver) {
  ObjHandle a{reinterpret_cast<ObjCell*>(0x10), 1}, b{reinterpret_cast<ObjCell*>(0x20), 1};
  auto make = [] { return NewPixMap(Zone{0, 0, 4, 4, 0, 0}, 16, kFormatXrgb32); };
  const int live = LivePixMapCount();
  StoreCachedPixmap(a, make());
  oPixMap* second = make();
  StoreCachedPixmap(a, second);
  EXPECT_EQ(LivePixMapCount(), live + 1);
  EXPECT_EQ(FindCachedPixmap(a), second);
  StoreCachedPixmap(a, second);  // storing the same image again keeps it
  EXPECT_EQ(FindCachedPixmap(a), second);
  StoreCachedPixmap(b, make());
  oPixMap* taken = TakeCachedPixmap(b);
  EXPECT_NE(taken, nullptr);
  EXPECT_EQ(FindCachedPixmap(b), nullptr);
  delete taken;
  ForgetCachedPixmap(a);
  EXPECT_EQ(CachedImageCount(), 0);
  EXPECT_EQ(LivePixMapCount(), live);
}

}  // namespace
}  // namespace calvora
