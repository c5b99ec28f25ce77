#include "ui/list_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "list_box_fixture.h"
#include "ports/ports/fonts.h"
#include "ports/ports/portdc.h"
#include "ui/event_routing.h"

namespace calvora {
namespace {

using testing::DrawEntry;
using testing::kListDialog;
using testing::TextTapSurface;

Rgba Opaque(int index) {
  Rgba c = SysColor(index);
  c.a = 255;
  return c;
}

// What the list's drawItem routine saw of its port, and a mark it drew through it.
struct Seen {
  int index, originX, originY;
  Zone frame;
  Rgba fore, back;
};

struct ListBoxTest : testing::GraphicsForLists {
  std::unique_ptr<platform::ListControl> control;
  std::unique_ptr<oListBox> list;
  std::vector<Seen> seen;

  void SetUp() override {
    GraphicsForLists::SetUp();
    control = std::make_unique<platform::ListControl>(kListDialog, 610, 150, 120);
    list.reset(NewDlgListBox(610, 4, 1, 0, [this](oListBox* l, int i) {
      seen.push_back({i, l->originX, l->originY, l->frame, l->foreColor, l->backColor});
      l->paintZone(Zone{2, 2, 5, 5}, l->foreColor);  // 4 x 4 pixels in the text colour
    }));
  }
  void TearDown() override {
    list.reset();
    control.reset();
    GraphicsForLists::TearDown();
  }
};

TEST_F(ListBoxTest, AnEntryIsDrawnThroughThePortAtItsPlaceInTheSystemsColours) {
  TextTapSurface surface(150, 120);
  struct Case {
    int index;
    bool selected, disabled;
    int back, text;
  } cases[] = {{0, false, false, 5, 8}, {1, true, false, 13, 14}, {2, false, true, 5, 17}};
  for (const Case& c : cases) {
    seen.clear();
    DrawEntry(list.get(), surface, c.index, c.selected, c.disabled);
    ASSERT_EQ(seen.size(), 1u);
    int top = c.index * list->itemHeight;
    EXPECT_EQ(seen[0].index, c.index);
    EXPECT_EQ(seen[0].originX, 0);
    EXPECT_EQ(seen[0].originY, top);
    EXPECT_EQ(seen[0].frame.bottom - seen[0].frame.top, list->itemHeight);
    EXPECT_EQ(seen[0].back, Opaque(c.back));
    EXPECT_EQ(seen[0].fore, Opaque(c.text));
    // The entry is filled with the background, and the mark lands inside the entry.
    EXPECT_EQ(surface.bitmap->pixel(20, top + list->itemHeight - 1), Opaque(c.back));
    EXPECT_EQ(surface.bitmap->pixel(3, top + 3), Opaque(c.text));
    EXPECT_EQ(surface.bitmap->pixel(6, top + 3), Opaque(c.back));
  }
  // The port gets its colours back and holds no device afterwards.
  EXPECT_EQ(list->foreColor, kOpaqueBlack);
  EXPECT_EQ(list->backColor, kOpaqueWhite);
  EXPECT_EQ(list->portdc->surface, nullptr);
  EXPECT_EQ(list->heldUses(), 0);
}

TEST_F(ListBoxTest, TheControlsPaintReachesTheRoutineForEveryShownEntry) {
  list->fillItems();
  EXPECT_EQ(control->count(), 4);
  EXPECT_EQ(list->frame.right, control->clientWidth());
  list->setSelection(2);
  ASSERT_TRUE(control->grabToPng(::testing::TempDir() + "list_box.png"));
  ASSERT_GE(seen.size(), 4u);
  for (const Seen& s : seen) {
    EXPECT_EQ(s.originY, s.index * list->itemHeight);
    EXPECT_EQ(s.back, Opaque(s.index == 2 ? 13 : 5));
  }
}

TEST_F(ListBoxTest, SelectionIsRememberedAndMinusOneOnlyClearsTheControl) {
  list->fillItems();
  EXPECT_EQ(list->getSelection(), 1);
  list->setSelection(3);
  EXPECT_EQ(control->currentSelection(), 3);
  EXPECT_EQ(list->getSelection(), 3);
  list->setSelection(-1);
  EXPECT_EQ(control->currentSelection(), -1);
  EXPECT_EQ(list->getSelection(), 3);
}

TEST_F(ListBoxTest, CommandsFollowTheNotificationCodes) {
  list->fillItems();
  oListBox* l = list.get();
  control->setNotify(
      [](void* self, int, int code) {
        SetListNotifyCode(code);
        static_cast<oListBox*>(self)->command();
      },
      l);
  control->clickEntry(0, false);
  EXPECT_EQ(list->getSelection(), 0);
  EXPECT_FALSE(Routing().doubleClick);
  list->setSelection(2);
  SetListNotifyCode(platform::kListDoubleClick);
  EXPECT_TRUE(list->command());
  EXPECT_TRUE(Routing().doubleClick);
  EXPECT_EQ(list->getSelection(), 2);  // a double click does not change the selection
  SetListNotifyCode(4);
  EXPECT_FALSE(list->command());
  EXPECT_FALSE(Routing().doubleClick);
}

TEST_F(ListBoxTest, EntriesAreALineOfTheListFontHighOrTheMinimum) {
  int line = TextMetricsOf(ListBoxFont(), Display().screenScale).height + 2;
  EXPECT_GT(line, 4);
  EXPECT_EQ(list->itemHeight, line);
  EXPECT_EQ(MeasureListItem(list.get()), line);
  std::unique_ptr<oListBox> tall(NewDlgListBox(610, 2, 0, line + 20, nullptr));
  EXPECT_EQ(tall->itemHeight, line + 20);
  EXPECT_EQ(tall->frame.bottom, line + 20);
  // Without a drawItem routine the control gets no entries.
  tall->fillItems();
  EXPECT_EQ(control->count(), 0);
}

TEST_F(ListBoxTest, SetCountRefillsTheControl) {
  list->fillItems();
  list->setCount(7);
  EXPECT_EQ(list->itemCount, 7);
  EXPECT_EQ(control->count(), 7);
}

TEST_F(ListBoxTest, AListBoxWithoutAControlDrawsNothing) {
  std::unique_ptr<oListBox> lonely(NewDlgListBox(999, 3, 0, 0, [this](oListBox*, int i) {
    seen.push_back({i, 0, 0, {}, {}, {}});
  }));
  EXPECT_EQ(lonely->portdc, nullptr);
  EXPECT_EQ(lonely->control(), nullptr);
  TextTapSurface surface(50, 50);
  DrawEntry(lonely.get(), surface, 0, false);
  lonely->fillItems();
  lonely->setSelection(1);
  EXPECT_TRUE(seen.empty());
}

TEST_F(ListBoxTest, AControlDestroyedFirstIsLeftAlone) {
  control.reset();
  list->setCount(3);
  list->setSelection(1);
  EXPECT_EQ(list->getSelection(), 1);
}

}  // namespace
}  // namespace calvora
