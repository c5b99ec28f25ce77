// The pop-up buttons of a plot item: a chosen colour goes into the item's colour; the Other
// colour asks the colour chooser, and a cancelled chooser leaves the button as it was.
#include <gtest/gtest.h>

#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/nodes/obj_types.h"
#include "display/layout/obj_layout.h"
#include "editing/clicks/click_fixture.h"
#include "editing/clicks/item_buttons.h"
#include "support/tree_builder.h"

namespace calvora::click_test {
namespace {

constexpr std::int32_t kRed = MenuCommand(kMenuColours, 6);
constexpr std::int32_t kBlack = MenuCommand(kMenuColours, 4);

// A curve whose only button is its colour button, at 100..140 across the item: the button
// handler of curves for as long as the object lives.
class PlotButtonDisplay {
 public:
  PlotButtonDisplay() : saved_(InstallItemHandlers(kObjCurve, {nullptr, nullptr, Button, nullptr})) {
    current = this;
  }
  ~PlotButtonDisplay() { InstallItemHandlers(kObjCurve, saved_); }
  PlotButtonDisplay(const PlotButtonDisplay&) = delete;
  PlotButtonDisplay& operator=(const PlotButtonDisplay&) = delete;
  MenuButton colour = MakeMenuButton(kMenuColours, 4, 0);

 private:
  static MenuButton* Button(ObjHandle, int k) { return k == 1 ? &current->colour : nullptr; }
  static inline PlotButtonDisplay* current = nullptr;
  ItemTypeHandlers saved_;
};

class PlotButtonTest : public ClickTest {
 protected:
  PlotButtonTest() {
    display_.colour.zone = Zone{100, 2, 140, 18, 0, 0};
    Box(root_, 0, 0, 300, 200);
    ObjHandle curve = NewOperator('L', 3, 0);
    SetChild(curve, 1, test::BuildTree("x"));
    SetChild(curve, 2, test::BuildTree("y"));
    AppendProp(curve, root_);
    curve_ = Box(curve, 0, 10, 200, 30, "curve");
    Box(GetChild(curve, 1), 20, 0, 28, 20, "x");
    Box(GetChild(curve, 2), 40, 0, 48, 20, "y");
  }
  void Choose(std::int32_t id, std::int32_t value) {
    services_.choose = id;
    services_.chosenValue = value;
    Click(root_, Point{120, 20}, Point{120, 20});
  }
  PlotButtonDisplay display_;
  ObjHandle curve_;
};

TEST_F(PlotButtonTest, AChosenColourGoesIntoTheItem) {
  Choose(kRed, 0xFF0000);
  EXPECT_TRUE(acted_);
  EXPECT_EQ(services_.menus, std::vector<int>{kMenuColours});
  EXPECT_EQ(services_.plotColour, (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(display_.colour.command, kRed);
  EXPECT_EQ(Text(Click(root_, Point{24, 20}, Point{24, 20})), "x 1..1") << "its expressions";
  EXPECT_EQ(Text(Click(root_, Point{170, 20}, Point{170, 20})), "curve -1") << "elsewhere";
}

TEST_F(PlotButtonTest, TheOtherColourAsksAndACancelKeepsThePreviousItem) {
  const ClickServices::Colour teal{0, 128, 128};
  services_.colourAnswer = &teal;
  Choose(kOtherColourItem, -1);
  EXPECT_EQ(services_.calls, std::vector<std::string>{"ChooseColour 278"});
  EXPECT_EQ(services_.plotColour, (Rgba{0, 128, 128, 255}));

  services_.calls.clear();
  services_.colourAnswer = nullptr;
  Choose(kOtherColourItem, -1);
  EXPECT_EQ(services_.calls, std::vector<std::string>{"ChooseColour 278"})
      << "Other chosen again asks again";
  EXPECT_EQ(services_.plotColour, (Rgba{0, 128, 128, 255})) << "cancelled: the colour stays";
  EXPECT_EQ(display_.colour.command, kOtherColourItem);

  display_.colour = MakeMenuButton(kMenuColours, 4, 0);
  display_.colour.zone = Zone{100, 2, 140, 18, 0, 0};
  Choose(kOtherColourItem, -1);
  EXPECT_EQ(display_.colour.command, kBlack) << "cancelled: back on the item it was on";
  EXPECT_EQ(display_.colour.value, 0);
  EXPECT_EQ(services_.plotColour, (Rgba{0, 128, 128, 255}));
}

}  // namespace
}  // namespace calvora::click_test
