// The click rule the graphs install for plot items, through the notebook's click table: a
// chosen colour of a pop-up button goes into the item's colour; the Other colour asks the
// colour chooser, and a cancelled chooser leaves the button as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/nodes/items.h"
#include "core/nodes/menu_button.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"
#include "display/display_context.h"
#include "core/nodes/obj_types.h"
#include "display/layout/obj_layout.h"
#include "display/display_settings.h"
#include "editing/clicks/click_context.h"
#include "editing/clicks/click_obj.h"
#include "editing/clicks/click_fixture.h"
#include "editing/clicks/item_buttons.h"
#include "editing/editing_services.h"
#include "editing/selection.h"
#include "graphs/interaction/graph_click_rules.h"
#include "graphs/plots/curve_item.h"
#include "support/test_ports.h"
#include "support/tree_builder.h"

namespace calvora {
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

class PlotButtonTest : public ::testing::Test {
 protected:
  PlotButtonTest() {
    InstallGraphClickRules();
    display_.colour.zone = Zone{100, 2, 140, 18, 0, 0};
    Box(root_.get(), 0, 0, 300, 200);
    curve_ = NewCurvePlot(test::BuildTree("x"), test::BuildTree("y"), 1);
    AppendProp(curve_, root_.get());
    Box(curve_, 0, 10, 200, 30);
    Box(GetChild(curve_, 1), 20, 0, 28, 20);
    Box(GetChild(curve_, 2), 40, 0, 48, 20);
  }
  static void Box(ObjHandle node, int left, int top, int right, int bottom) {
    ObjPtr(node)->box = Zone{left, top, right, bottom, 0, 0};
    ObjPtr(node)->flags |= kFlagSizeCached;
  }
  SelRec Click(Point p) {
    ClickContext ctx(display_context_, p, p, false);
    SelRec out;
    ClickTree(ctx, root_.get(), out);
    acted_ = ctx.acted;
    return out;
  }
  void Choose(std::int32_t id, std::int32_t value) {
    answers_.choose = id;
    answers_.chosenValue = value;
    Click(Point{120, 20});
  }
  Rgba Colour() { return CurveStyle(curve_)->colourBytes; }

  testing::RecordingPort port_{Zone{0, 0, 400, 300, 0, 0}};
  DisplaySettings settings_ = DefaultDisplaySettings();
  DisplayContext display_context_{port_, settings_};
  PlotButtonDisplay display_;
  // The menus and the colour chooser answer as the click tests script them.
  click_test::ClickServices answers_;
  ScopedServices<EditingServices> scopedAnswers_{answers_};
  UniqueTree root_{NewMainTheory(nullptr)};
  ObjHandle curve_;
  bool acted_ = false;
};

TEST_F(PlotButtonTest, AChosenColourGoesIntoTheItem) {
  Choose(kRed, 0xFF0000);
  EXPECT_TRUE(acted_);
  EXPECT_EQ(answers_.menus, std::vector<int>{kMenuColours});
  EXPECT_EQ(Colour(), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(display_.colour.command, kRed);
  const SelRec onExpression = Click(Point{24, 20});
  EXPECT_EQ(onExpression.obj, GetChild(curve_, 1)) << "its expressions";
  const SelRec elsewhere = Click(Point{170, 20});
  EXPECT_EQ(elsewhere.obj, curve_) << "elsewhere the item";
}

TEST_F(PlotButtonTest, TheOtherColourAsksAndACancelKeepsThePreviousItem) {
  const click_test::ClickServices::Colour teal{0, 128, 128};
  answers_.colourAnswer = &teal;
  Choose(kOtherColourItem, -1);
  EXPECT_EQ(answers_.calls, std::vector<std::string>{"ChooseColour 278"});
  EXPECT_EQ(Colour(), (Rgba{0, 128, 128, 255}));

  answers_.calls.clear();
  answers_.colourAnswer = nullptr;
  Choose(kOtherColourItem, -1);
  EXPECT_EQ(answers_.calls, std::vector<std::string>{"ChooseColour 278"})
      << "Other chosen again asks again";
  EXPECT_EQ(Colour(), (Rgba{0, 128, 128, 255})) << "cancelled: the colour stays";
  EXPECT_EQ(display_.colour.command, kOtherColourItem);

  display_.colour = MakeMenuButton(kMenuColours, 4, 0);
  display_.colour.zone = Zone{100, 2, 140, 18, 0, 0};
  Choose(kOtherColourItem, -1);
  EXPECT_EQ(display_.colour.command, kBlack) << "cancelled: back on the item it was on";
  EXPECT_EQ(display_.colour.value, 0);
  EXPECT_EQ(Colour(), (Rgba{0, 128, 128, 255}));
}

}  // namespace
}  // namespace calvora
