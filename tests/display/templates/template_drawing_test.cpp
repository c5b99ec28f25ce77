#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/templates/rules.h"
#include "display/templates/scripts.h"
#include "../objects/objects_fixture.h"

namespace calvora::objects_test {
namespace {

class TemplateDrawingTest : public ObjectsTest {
 protected:
  // The strokes and fills of the template drawn with its top-left at (x, y): texts and
  // colour changes left out.
  std::vector<std::string> Strokes(std::unique_ptr<eExpr> t, int x = 0, int y = 0) {
    root_ = NewHeader(std::move(t), 0);
    Measure(*root_);
    drawPort.calls.clear();
    DrawExprTree(*root_, st, x, y);
    std::vector<std::string> out;
    for (const std::string& c : drawPort.calls)
      if (c.rfind("drawDeluxeString", 0) != 0 && c.rfind("setColors", 0) != 0) out.push_back(c);
    return out;
  }
  std::unique_ptr<eHeader> root_;
};

using Calls = std::vector<std::string>;

TEST_F(TemplateDrawingTest, ParenthesesAreTwoHornsOnEachSide) {
  EXPECT_EQ(Strokes(NewFence(Row({"ab"}), 0x11), 10, 20),
            (Calls{"paintHorn 11,20,14,26 1 4 0", "paintHorn 11,26,14,32 1 3 0",
                   "paintHorn 32,20,35,26 1 1 0", "paintHorn 32,26,35,32 1 2 0"}));
}

TEST_F(TemplateDrawingTest, VerticalFencesTurnTheirShapesAndLeaveDrawingUpright) {
  EXPECT_EQ(Strokes(NewFence(Row({"ab"}), 0x111), 10, 20),
            (Calls{"paintHorn 10,21,18,25 1 4 1", "paintHorn 18,21,26,25 1 3 1",
                   "paintHorn 10,39,18,43 1 1 1", "paintHorn 18,39,26,43 1 2 1"}));
  EXPECT_FALSE(VerticalDrawing());
  {
    VerticalDrawingScope outer(true);
    Strokes(NewFence(Row({"ab"}), 0x11));
    EXPECT_TRUE(VerticalDrawing());  // a fence beside its child restores what was set
  }
  EXPECT_FALSE(VerticalDrawing());
}

TEST_F(TemplateDrawingTest, RuleTemplatesStrokeTheirRules) {
  auto box = [](std::uint32_t s) {
    auto b = NewBox(Row({"ab"}));
    b->subtype = s;
    return b;
  };
  auto slashed = [] {
    auto f = NewFraction(Row({"ab"}), Row({"abc"}));
    f->subtype = 5;
    return f;
  };
  EXPECT_EQ(Strokes(NewFraction(Row({"ab"}), Row({"abc"}))),
            (Calls{"startDeluxeLine 1 0,0,0,255 0 1", "moveTo 1 14", "line 24 0", "endLine"}));
  EXPECT_EQ(Strokes(slashed()),
            (Calls{"startDeluxeLine 1 0,0,0,255 0 1", "moveTo 17 8", "lineTo 20 0",
                   "endLine"}));
  EXPECT_EQ(Strokes(box(0x10)),
            (Calls{"startDeluxeLine 2 0,0,0,255 0 1", "moveTo 3 18", "lineTo 22 18",
                   "lineTo 22 3", "endLine", "frameZone 1,1,22,18 1 0,0,0,255 0 1"}));
  EXPECT_EQ(Strokes(box(0x30)),
            (Calls{"startDeluxeLine 2 0,0,0,255 0 1", "moveTo 20 18", "lineTo 1 18",
                   "lineTo 1 3", "endLine", "frameZone 3,1,24,18 1 0,0,0,255 0 1"}));
  EXPECT_EQ(Strokes(NewRoot(Row({"ab"}), nullptr)),
            (Calls{"startDeluxeLine 1 0,0,0,255 0 1", "moveTo 31 0", "lineTo 14 0",
                   "endLine", "paintPolygon 9 13,0;9,12;7,8;6,11;7,12;7,12;9,16;14,1;14,0 0,0,0,255 1 0"}));
  EXPECT_EQ(Strokes(NewLongDivision(Row({"ab"}), Row({"abc"}), Row({"a"}), NewEmptySimpString())),
            (Calls{"startDeluxeLine 1 0,0,0,255 0 1", "moveTo 43 14", "lineTo 25 14",
                   "endLine", "paintHorn 25,14,27,22 1 3 1", "paintHorn 25,14,27,22 1 1 0",
                   "paintHorn 25,22,27,30 1 2 0"}));
  EXPECT_EQ(Strokes(NewFence(Row({"ab"}), 0x79)),
            (Calls{"startDeluxeLine 1 0,0,0,255 0 1", "moveTo 3 0", "lineTo 1 0",
                   "endLine", "startDeluxeLine 1 0,0,0,255 0 1", "moveTo 1 11",
                   "lineTo 3 11", "endLine", "startDeluxeLine 1 0,0,0,255 0 1",
                   "moveTo 1 0", "lineTo 1 11", "endLine",
                   "startDeluxeLine 1 0,0,0,255 0 1", "moveTo 24 0", "lineTo 22 0",
                   "endLine", "startDeluxeLine 1 0,0,0,255 0 1", "moveTo 22 11",
                   "lineTo 24 11", "endLine", "startDeluxeLine 1 0,0,0,255 0 1",
                   "moveTo 22 0", "lineTo 22 11", "endLine"}));
  EXPECT_EQ(Strokes(NewFence(Row({"ab"}), 0x3A)),
            (Calls{"startDeluxeLine 1 0,0,0,255 0 1", "moveTo 3 0", "lineTo 1 5",
                   "lineTo 3 11", "endLine", "startDeluxeLine 1 0,0,0,255 0 1",
                   "moveTo 26 0", "lineTo 26 11", "endLine",
                   "startDeluxeLine 1 0,0,0,255 0 1", "moveTo 24 0", "lineTo 24 11",
                   "endLine"}));
}


TEST_F(TemplateDrawingTest, ATemplateDrawsInItsColourAndPutsThePortsColoursBack) {
  auto f = NewFraction(Row({"ab"}), Row({"abc"}));
  f->colour = 0xE0;  // red in 3-3-2
  root_ = NewHeader(std::move(f), 0);
  Measure(*root_);
  drawPort.calls.clear();
  DrawExprTree(*root_, st, 0, 0);
  std::vector<std::string> colours;
  for (const std::string& c : drawPort.calls)
    if (c.rfind("setColors", 0) == 0 || c.rfind("startDeluxeLine", 0) == 0) colours.push_back(c);
  ASSERT_FALSE(colours.empty());
  EXPECT_EQ(colours.back(), "setColors 0,0,0,255 255,255,255,255");
  EXPECT_NE(std::find(colours.begin(), colours.end(), "startDeluxeLine 1 255,0,0,255 0 1"), colours.end());
}


TEST_F(TemplateDrawingTest, ATreeWithOneChildDrawsOneStraightBranch) {
  auto t = NewTreeNode(Row({"ab"}), 2);
  t->setChild(1, Row({"abc"}));
  EXPECT_EQ(Strokes(std::move(t)), (Calls{"startDeluxeLine 1 0,0,0,255 0 1", "moveTo 14 13", "lineTo 14 16",
                                          "lineTo 14 26", "endLine"}));
  auto turned = NewTreeNode(Row({"ab"}), 2);
  turned->subtype = 1;
  turned->setChild(1, Row({"abc"}));
  Strokes(std::move(turned));
  EXPECT_FALSE(VerticalDrawing());
}

}  // namespace
}  // namespace calvora::objects_test
