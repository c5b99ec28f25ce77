#include "editing/highlight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"
#include "editing/editing_fixture.h"
#include "editing/selection.h"
#include "ports/check_log.h"
#include "ports/image_port.h"
#include "ports/ports/region.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using editing_test::EditingTest;

// Gives the node an absolute box by hand: its ancestors count as laid out at (0, 0).
void PlaceAt(ObjHandle node, int left, int top, int right, int bottom) {
  for (ObjHandle n = ParentOf(node); n; n = ParentOf(n)) ObjPtr(n)->flags |= kFlagSizeCached;
  Obj* o = ObjPtr(node);
  o->box = Zone{left, top, right, bottom, 0, 0};
  o->flags |= kFlagSizeCached;
}

// The pixels of an image, to compare bit for bit.
std::vector<Rgba> Pixels(const testing::ImagePort& image) {
  std::vector<Rgba> out;
  for (int y = 0; y < image.bitmap.height(); ++y)
    for (int x = 0; x < image.bitmap.width(); ++x) out.push_back(image.bitmap.pixel(x, y));
  return out;
}

// The active view is an image of stripes of colour; the selected parts are the names of
// "+(a, b, c)" placed by hand.
class HighlightTest : public EditingTest {
 public:
  HighlightTest() : image_(120, 60) {
    ShowHilite(false);  // no view yet: only the state is set
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 120; ++x)
        image_.bitmap.setPixel(x, y, Rgba{static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 4), 90, 255});
    editing_.port = &image_.port;
    tree_.reset(test::BuildTree("+(a, b, c)"));
    for (int i = 0; i < 3; ++i) PlaceAt(Name(i), 10 + 30 * i, 10, 30 + 30 * i, 30);
    original_ = Pixels(image_);
  }
  // The view is deactivated: the highlight goes off and the caret region is forgotten.
  ~HighlightTest() override {
    ShowHilite(false);
    EraseHilite();
  }

  ObjHandle Name(int i) const { return GetChild(tree_.get(), i); }
  void SetEntries(std::vector<SelRec> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) list_.slots[i] = entries[i];
    list_.slots[entries.size()] = SelRec{};
  }
  bool Unchanged() const { return Pixels(image_) == original_; }
  // Whether the pixel differs from the original (it was inverted).
  bool Inverted(int x, int y) const {
    return image_.bitmap.pixel(x, y) != original_[static_cast<std::size_t>(y * 120 + x)];
  }

  testing::ImagePort image_;
  UniqueTree tree_;
  std::vector<Rgba> original_;
};

TEST_F(HighlightTest, OnOnOffOffLeavesTheImageAsItWas) {
  SetEntries({{Name(0), kSelWhole}, {Name(1), kSelBefore}});
  ShowHilite(true);
  EXPECT_TRUE(Inverted(10, 10) && Inverted(29, 29)) << "the whole name";
  EXPECT_FALSE(Inverted(30, 10) || Inverted(9, 10));
  EXPECT_TRUE(Inverted(39, 20)) << "the caret, one pixel left of the second name";
  EXPECT_FALSE(Inverted(40, 20));
  const std::vector<Rgba> shown = Pixels(image_);
  ShowHilite(true);
  EXPECT_EQ(Pixels(image_), shown) << "a second on draws nothing";
  ShowHilite(false);
  EXPECT_TRUE(Unchanged());
  ShowHilite(false);
  EXPECT_TRUE(Unchanged());
}

TEST_F(HighlightTest, TheCaretBlinksOnTheIdleTick) {
  SetEntries({{Name(0), kSelAfter}, {Name(2), kSelBefore}});
  ShowHilite(true);
  ASSERT_TRUE(CaretPhaseOn());
  ASSERT_TRUE(Inverted(29, 15) && Inverted(69, 15));
  ToggleHiliteRegion();
  EXPECT_FALSE(CaretPhaseOn());
  EXPECT_TRUE(Unchanged()) << "both carets blink together";
  ToggleHiliteRegion();
  EXPECT_TRUE(Inverted(29, 15) && Inverted(69, 15));
  ShowHilite(false);
  EXPECT_TRUE(Unchanged()) << "off in either phase";
}

TEST_F(HighlightTest, ACaretAddedTwiceVanishes) {
  SetEntries({{Name(1), kSelBefore}, {Name(1), kSelBefore}});
  ShowHilite(true);
  EXPECT_TRUE(Unchanged());
}

TEST_F(HighlightTest, ErasingTakesTheCaretsOffAndSolidPartsStay) {
  SetEntries({{Name(0), kSelWhole}, {Name(1), kSelAfter}});
  ShowHilite(true);
  EraseHilite();
  EXPECT_FALSE(CaretPhaseOn());
  EXPECT_FALSE(Inverted(59, 20)) << "the caret is gone";
  EXPECT_TRUE(Inverted(15, 15)) << "the solid highlight does not blink";
  ToggleHiliteRegion();
  EXPECT_FALSE(Inverted(59, 20)) << "no region is left to blink";
}

// A stale entry and one of a type outside the blank to the tilde are passed over; an entry
// with an empty rectangle draws nothing.
TEST_F(HighlightTest, EntriesThatCannotBeShownDrawNothing) {
  testing::CheckLog checks;
  UniqueTree loose(test::BuildTree("+(x, y)"));
  SetEntries({{GetChild(loose.get(), 0), kSelWhole}, {tree_.get(), kSelWhole}});
  ShowHilite(true);
  EXPECT_TRUE(Unchanged());
  EXPECT_EQ(checks.all(), std::vector<std::string>{"Hilite -- invalid obj."}) << "the root";
}

// Left and top edges are inside, right and bottom outside; a bad entry is passed over and the
// search goes on.
TEST_F(HighlightTest, HitSelectionFindsTheEntryUnderThePoint) {
  testing::CheckLog checks;
  ObjHandle bad = Name(0);
  SetEntries({{bad, kSelWhole}, {Name(1), kSelWhole}});
  ObjPtr(bad)->type = '\x7f';
  Zone rect;
  ObjHandle node;
  EXPECT_TRUE(HitSelection(Point{40, 10}, &rect, &node));
  EXPECT_EQ(node, Name(1));
  EXPECT_EQ(rect.left, 40);
  EXPECT_EQ(rect.right, 60);
  EXPECT_FALSE(HitSelection(Point{60, 10}, nullptr, nullptr)) << "the right edge";
  EXPECT_FALSE(HitSelection(Point{45, 30}, nullptr, nullptr)) << "the bottom edge";
  EXPECT_FALSE(HitSelection(Point{15, 15}, nullptr, nullptr)) << "the bad entry";
  ObjPtr(bad)->type = kObjName;
  EXPECT_FALSE(checks.all().empty());
  editing_.list = nullptr;
  EXPECT_FALSE(HitSelection(Point{45, 15}, nullptr, nullptr)) << "no current notebook";
}

TEST_F(HighlightTest, TheSelectionRegionCombinesTheRectangles) {
  SetEntries({{Name(0), kSelWhole}, {Name(2), kSelWhole}});
  pRegion* region = BuildSelRegion();
  const platform::Region& r = region->handle()->region;
  EXPECT_TRUE(r.contains(10, 10));
  EXPECT_TRUE(r.contains(89, 29));
  EXPECT_FALSE(r.contains(45, 20));
  DisposeRegion(region);
  editing_.list = nullptr;
  region = BuildSelRegion();
  EXPECT_TRUE(region->handle()->region.isEmpty());
  DisposeRegion(region);
}

// A given with two deeper statements, one hidden and one collapsed: the highlight covers the
// given and the visible one, with 3 more pixels under the collapsed one.
TEST_F(HighlightTest, AnItemIsShownWithTheVisiblePartOfItsOutline) {
  ObjHandle head = AddGiven("=(a, 1)");
  ObjHandle hidden = AddGiven("=(b, 2)");
  ObjHandle folded = AddGiven("=(c, 3)");
  ObjPtr(hidden)->level = ObjPtr(folded)->level = 1;
  SetFlags(hidden, kFlagHidden, 0);
  SetFlags(folded, kFlagCollapsed, 0);
  PlaceAt(head, 5, 5, 50, 15);
  PlaceAt(hidden, 5, 15, 110, 25);
  PlaceAt(folded, 10, 25, 60, 35);
  Zone z;
  ASSERT_TRUE(GetHiliteRect(head, kSelWhole, &z));
  EXPECT_EQ(z.left, 5);
  EXPECT_EQ(z.top, 5);
  EXPECT_EQ(z.right, 60) << "the hidden one is left out";
  EXPECT_EQ(z.bottom, 38);
}

// A command run as a key runs with the highlight off, puts it on again after it (also when
// it raises), and the views follow the selection it leaves.
TEST_F(HighlightTest, ACommandRunAsAKeyRunsWithTheHighlightOffAndTheViewsFollow) {
  Select(Name(0), kSelWhole);
  ShowHilite(true);
  bool shownDuring = true;
  RunAsKeyCommand([&] {
    shownDuring = HiliteShown();
    ClearSelection();
    Select(Name(2), kSelWhole);
  });
  EXPECT_FALSE(shownDuring);
  EXPECT_TRUE(HiliteShown());
  ASSERT_FALSE(editing_.updated.empty());
  EXPECT_EQ(editing_.updated.back(), Name(2));
  EXPECT_NE(RunGuarded([] { RunAsKeyCommand([] { RaiseError(636); }); }), 0);
  EXPECT_TRUE(HiliteShown());
}

}  // namespace
}  // namespace calvora
