// The pictures of drawn items: a second draw copies the picture, more of an item showing
// draws it again, output is never cached, a change drops the pictures of what holds it, and
// a failure leaves the draw port and the update zone as they were.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/nodes/items.h"
#include "display/display_services.h"
#include "display/invalidation/invalidation.h"
#include "display/item_fixture.h"
#include "display/items/theory_layout.h"
#include "display/layout/obj_layout.h"
#include "ports/ports/pixmap.h"

namespace calvora::display_test {
namespace {

class PixmapCacheTest : public ItemTest {
 protected:
  // Draws the root on the screen port; returns the number of nodes whose draw handler ran.
  long DrawCounting(ObjHandle root, bool forOutput = false) {
    screen.calls.clear();
    DisplayContext ctx(screen, settings);
    Use(ctx);
    ctx.update = screen.frame;
    ctx.forOutput = forOutput;
    DrawNotebookAt(ctx, root, Point{0, 0});
    return ctx.nodesDrawn;
  }
};

TEST_F(PixmapCacheTest, ASecondDrawOfAnUnchangedItemCopiesItsPicture) {
  ObjHandle root = Root();
  ObjHandle given = Add(root, Given("+(x, 1)"));
  MeasureItems(root);
  EXPECT_EQ(DrawCounting(root), 5);  // the root, the given, the sum and its two leaves
  EXPECT_EQ(CallsStarting(screen.calls, "restorePix"), (std::vector<std::string>{"restorePix 0 0"}));
  ASSERT_NE(state.pictures.Find(given), nullptr);
  EXPECT_EQ(testing::ZoneText(state.pictures.Find(given)->frame), "0,0,65,18");  // relative to the item
  EXPECT_EQ(DrawCounting(root), 2);  // the given copies its picture: nothing inside it is drawn
  EXPECT_EQ(CallsStarting(screen.calls, "restorePix"), (std::vector<std::string>{"restorePix 0 0"}));
  EXPECT_TRUE(CallsStarting(screen.calls, "drawDeluxeString").empty());
}

TEST_F(PixmapCacheTest, MoreOfAHalfVisibleItemShowingDrawsItAgain) {
  ObjHandle root = Root();
  ObjHandle given = Add(root, Given("+(x, 1)"));
  MeasureItems(root);
  const Zone top{0, 0, 800, 9, 0, 0};
  screen.clipToZone(&top);
  EXPECT_EQ(DrawCounting(root), 5);
  EXPECT_EQ(testing::ZoneText(state.pictures.Find(given)->frame), "0,0,65,9");
  screen.clipToZone(nullptr);
  EXPECT_EQ(DrawCounting(root), 5);  // the picture covers only the top half
  EXPECT_EQ(testing::ZoneText(state.pictures.Find(given)->frame), "0,0,65,18");
  EXPECT_EQ(state.pictures.Size(), 1);
  EXPECT_EQ(DrawCounting(root), 2);
}

TEST_F(PixmapCacheTest, ScrolledItemsCopyTheirPicturesAtTheirNewPlace) {
  ObjHandle root = Root();
  Add(root, Given("x"));
  ObjHandle second = Add(root, Given("y"));
  MeasureItems(root);
  DrawCounting(root);
  OffsetObjBox(root, 0, -18);  // scrolled by one row: the second item is now at the top
  screen.calls.clear();
  DisplayContext ctx(screen, settings);
  Use(ctx);
  ctx.update = Zone{0, 0, 800, 18, 0, 0};
  DrawObjHere(ctx, root);
  EXPECT_EQ(CallsStarting(screen.calls, "restorePix"), (std::vector<std::string>{"restorePix 0 0"}));
  EXPECT_EQ(ctx.nodesDrawn, 2);  // the root and the second item, from its picture
  EXPECT_NE(state.pictures.Find(second), nullptr);
}

TEST_F(PixmapCacheTest, NothingIsCachedWhileDrawingForOutput) {
  ObjHandle root = Root();
  Add(root, Given("+(x, 1)"));
  MeasureItems(root);
  EXPECT_EQ(DrawCounting(root, true), 5);
  EXPECT_EQ(DrawCounting(root, true), 5);
  EXPECT_TRUE(CallsStarting(screen.calls, "restorePix").empty());
  EXPECT_EQ(CallsStarting(screen.calls, "drawDeluxeString").size(), 3u);  // x, +, 1 on the port
  EXPECT_EQ(state.pictures.Size(), 0);
}

TEST_F(PixmapCacheTest, AChangeDropsThePicturesOfTheItemsThatHoldIt) {
  ObjHandle root = Root();
  ObjHandle outside = Add(root, Given("x"));
  ObjHandle theory = Add(root, NewCaseTheory());
  ObjHandle inside = Add(theory, Given("+(y, 1)"));
  ObjHandle sum = GetChild(inside, 0);
  MeasureItems(root);
  DrawCounting(root);
  ASSERT_EQ(state.pictures.Size(), 2);
  ChangeTarget target;
  target.root = root;
  target.items = &state;
  InvalChange(target, GetChild(sum, 1));
  EXPECT_EQ(state.pictures.Find(inside), nullptr);
  EXPECT_NE(state.pictures.Find(outside), nullptr);
  // The item's layout was dropped with the chain, so the next draw lays out nothing stale
  // and draws the item anew.
  EXPECT_FALSE(FlagsOf(inside) & kFlagSizeCached);
  MeasureItems(root);
  EXPECT_EQ(DrawCounting(root), 2 + 1 + 4);  // root, outside's copy, theory, inside anew
}

TEST_F(PixmapCacheTest, APictureThatCannotBeMadeLeavesThePortAsItWas) {
  ObjHandle root = Root();
  ObjHandle given = Add(root, Given("x"));
  MeasureItems(root);
  state.pictures.SetPixmapMaker([](const Zone&, int) -> std::unique_ptr<oPixMap> {
    throw CalvoraError(kMsgTooMuchMemory);
  });
  DisplayContext ctx(screen, settings);
  Use(ctx);
  const Zone update{0, 0, 300, 200, 0, 0};
  ctx.update = update;
  ctx.vertical = true;
  EXPECT_THROW(DrawNotebookAt(ctx, root, Point{0, 0}), CalvoraError);
  EXPECT_EQ(&ctx.drawPort(), &screen);
  EXPECT_EQ(testing::ZoneText(ctx.update), testing::ZoneText(update));
  EXPECT_TRUE(ctx.vertical);
  EXPECT_FALSE(state.pictures.drawing);
  EXPECT_EQ(state.pictures.Find(given), nullptr);
}

TEST_F(PixmapCacheTest, ARaiseInTheMiddleOfADrawingKeepsNoPictureAndRestoresThePort) {
  ObjHandle root = Root();
  ObjHandle first = Add(root, Given("x"));
  ObjHandle rule = Add(root, NewSimplifyRule(Own("x"), Own("y")));
  MeasureItems(root);
  services.buttonsRaise = true;
  DisplayContext ctx(screen, settings);
  Use(ctx);
  ctx.update = screen.frame;
  ctx.level = 2;
  ctx.vertical = true;  // left set by an oriented drawing before
  EXPECT_THROW(DrawNotebookAt(ctx, root, Point{0, 0}), CalvoraError);
  EXPECT_EQ(&ctx.drawPort(), &screen);
  EXPECT_EQ(ctx.level, 2);
  EXPECT_TRUE(ctx.vertical);
  EXPECT_FALSE(state.pictures.drawing);
  EXPECT_NE(state.pictures.Find(first), nullptr);  // drawn before the failure
  EXPECT_EQ(state.pictures.Find(rule), nullptr);
  services.buttonsRaise = false;
  EXPECT_EQ(DrawCounting(root), 1 + 1 + 3);  // root, first's copy, the rule and its sides
}

}  // namespace
}  // namespace calvora::display_test
