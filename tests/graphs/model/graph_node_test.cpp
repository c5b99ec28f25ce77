// The graph node: slots and defaults of new graphs, copying and freeing, the settings
// buttons and the sampling resolution of nodes inside and outside graphs.
#include <gtest/gtest.h>

#include "algebra/commands/steps/conclusions.h"
#include "calc/values/calc_value_tree.h"
#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_settings.h"

namespace calvora {
namespace {

using GraphNode = graphs_test::GraphTest;

void ExpectButton(ObjHandle g, int slot, int menu, int item, int value) {
  MenuButton b = GraphButton(g, slot);
  EXPECT_EQ(b.menu, menu) << slot;
  EXPECT_EQ(b.command, menu * 256 + item) << slot;
  EXPECT_EQ(b.value, value) << slot;
}

void ExpectZeroSlots(ObjHandle g, int from, int to) {
  for (int i = from; i <= to; ++i) EXPECT_EQ(SlotWord(g, i), 0) << "slot " << i;
}

void ExpectRangeChild(ObjHandle g, int slot, double low, double high) {
  ObjHandle r = GetChild(g, slot);
  ASSERT_EQ(TypeOf(r), kObjRange) << slot;
  EXPECT_EQ(ParentOf(r), g);
  EXPECT_EQ(CalcReal(GetChild(r, 0)), low);
  EXPECT_EQ(CalcReal(GetChild(r, 1)), high);
}

// ? = 0...2 pi, pi/5, 10 from the slot on.
void ExpectDefaultAnimation(ObjHandle g, int first) {
  ObjHandle sentence = GetChild(g, first);
  ASSERT_EQ(TypeOf(sentence), kObjEqual);
  EXPECT_EQ(TypeOf(GetChild(sentence, 0)), kObjUndefined);
  ObjHandle range = GetChild(sentence, 1);
  ASSERT_EQ(TypeOf(range), kObjRange);
  EXPECT_TRUE(IsZero(GetChild(range, 0)));
  EXPECT_EQ(TypeOf(GetChild(range, 1)), kObjProduct);
  EXPECT_EQ(TypeOf(GetChild(g, first + 1)), kObjQuotient);
  EXPECT_EQ(IntValue(GetChild(g, first + 2)), 10);
}

TEST_F(GraphNode, New2DGraphHasItsSlotsAndDefaults) {
  ObjHandle g = Graph2D(-1, 1, -2, 2);
  EXPECT_EQ(TypeOf(g), kObjGraph2D);
  EXPECT_EQ(ChildCount(g), 87);
  EXPECT_EQ(FirstProp(g), 87);
  EXPECT_EQ(FirstChildIndex(g), 82);
  EXPECT_EQ(SlotWord(g, 0), 0);
  EXPECT_TRUE(KeepsContings(g));
  EXPECT_TRUE(GetContings(g).empty());
  EXPECT_TRUE(IsLiveHandle(GetChild(g, kGraphContingSlot)));
  Zone f = GraphFrame(g);
  EXPECT_EQ(f.left, 1);
  EXPECT_EQ(f.top, 1);
  EXPECT_EQ(f.right, 352);
  EXPECT_EQ(f.bottom, 160);
  EXPECT_EQ(f.baseline, 0);
  EXPECT_EQ(f.extra, 0);
  EXPECT_EQ(GraphFlags(g), kGraphRenderRequested);
  EXPECT_EQ(SamplingExponent(g), 5);
  EXPECT_EQ(SlotWord(g, kGraphFlagsSlot), 0x0504);
  ExpectButton(g, kGraphSpeedSlot, 87, 4, 10);
  EXPECT_EQ(GraphButton(g, kGraphSpeedSlot).command, 22276);
  ExpectButton(g, kGraphRepeatSlot, 88, 2, 1);
  ExpectButton(g, kGraphAspectSlot, 75, 1, 1);
  ExpectButton(g, kGraphCroppingSlot, 74, 4, 4);
  ExpectZeroSlots(g, 29, 43);
  ExpectZeroSlots(g, 64, 81);
  ExpectRangeChild(g, 82, -1, 1);
  ExpectRangeChild(g, 83, -2, 2);
  ExpectDefaultAnimation(g, 84);
  EXPECT_EQ(GraphRange(g, 1), GetChild(g, 83));
  EXPECT_EQ(GraphRange(g, 2), kNoObj);
  EXPECT_EQ(GraphAnimation(g, kAnimFrames), GetChild(g, 86));
}

TEST_F(GraphNode, New3DGraphHasItsSlotsDefaultsAndRotation) {
  scale_ = 32;  // the 3-D frame does not follow the scale
  ObjHandle g = Graph3D(-1, 1, -2, 2, -3, 3);
  EXPECT_EQ(TypeOf(g), kObjGraph3D);
  EXPECT_EQ(ChildCount(g), 116);
  EXPECT_EQ(FirstProp(g), 116);
  EXPECT_EQ(FirstChildIndex(g), 110);
  Zone f = GraphFrame(g);
  EXPECT_EQ(f.left, 1);
  EXPECT_EQ(f.top, 1);
  EXPECT_EQ(f.right, 208);
  EXPECT_EQ(f.bottom, 208);
  EXPECT_EQ(GraphFlags(g), kGraphRenderRequested);
  EXPECT_EQ(SamplingExponent(g), 5);
  ExpectButton(g, kGraphPerspectiveSlot, 73, 4, 4);
  EXPECT_EQ(GraphButton(g, kGraphPerspectiveSlot).command, 18692);
  ExpectButton(g, kGraphCroppingSlot, 74, 4, 4);
  float m[9];
  GraphRotation(g, m);
  const float expected[9] = {0.9073061f,  0.4204796f, 0,          0.0428826f, -0.09253023f,
                             -0.9947823f, -0.4182852f, 0.9025714f, -0.1019805f};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(m[i], expected[i]) << i;
  EXPECT_EQ(SlotFloat(g, 82), expected[8]);
  ExpectZeroSlots(g, 83, 109);
  ExpectRangeChild(g, 110, -1, 1);
  ExpectRangeChild(g, 111, -2, 2);
  ExpectRangeChild(g, 112, -3, 3);
  ExpectDefaultAnimation(g, 113);
}

TEST_F(GraphNode, TwoDFrameFollowsTheMeasuringScale) {
  struct Case {
    int scale, unit, right, bottom;
  } cases[] = {{16, 1, 352, 160}, {24, 2, 528, 240}, {32, 2, 704, 320}, {8, 1, 176, 80}};
  for (const Case& c : cases) {
    scale_ = c.scale;
    ObjHandle g = Graph2D(0, 1, 0, 1);
    Zone f = GraphFrame(g);
    EXPECT_EQ(f.left, c.unit) << c.scale;
    EXPECT_EQ(f.top, c.unit) << c.scale;
    EXPECT_EQ(f.right, c.right) << c.scale;
    EXPECT_EQ(f.bottom, c.bottom) << c.scale;
    SetSquareGraphFrame(g);
    EXPECT_EQ(GraphFrame(g).right, 13 * c.scale);
    EXPECT_EQ(GraphFrame(g).bottom, 13 * c.scale);
  }
}

TEST_F(GraphNode, CopyKeepsSettingsAndOwnsItsParts) {
  std::size_t before = LiveCellCount();
  ObjHandle g = NewGraph3D(Range(0, 1), Range(0, 2), Range(0, 3));
  SetGraphFlags(g, kGraphShowDetails, kGraphRenderRequested);
  SetSamplingExponent(g, 9);
  InsertChild(g, ChildCount(g), NewProp(MakeInteger(7)));
  ObjHandle copy = DupObj(g);
  EXPECT_EQ(ChildCount(copy), 117);
  EXPECT_EQ(GraphFlags(copy), kGraphShowDetails);
  EXPECT_EQ(SamplingExponent(copy), 9);
  EXPECT_EQ(GraphButton(copy, kGraphPerspectiveSlot).command, 18692);
  for (int i = 0; i < 110; ++i) {
    if (i != kGraphContingSlot) {
      EXPECT_EQ(SlotWord(copy, i), SlotWord(g, i)) << i;
    }
  }
  EXPECT_NE(GetChild(copy, kGraphContingSlot), GetChild(g, kGraphContingSlot));
  EXPECT_TRUE(IsLiveHandle(GetChild(copy, kGraphContingSlot)));
  EXPECT_NE(GetChild(copy, 110), GetChild(g, 110));
  EXPECT_EQ(ParentOf(GetChild(copy, 116)), copy);
  DisposeObj(g);
  ExpectRangeChild(copy, 112, 0, 3);
  DisposeObj(copy);
  EXPECT_EQ(LiveCellCount(), before);
}

TEST_F(GraphNode, TwoDGraphIsFreedWhole) {
  std::size_t before = LiveCellCount();
  ObjHandle g = NewGraph2D(Range(0, 1), Range(0, 2));
  DisposeObj(DupObj(g));
  DisposeObj(g);
  EXPECT_EQ(LiveCellCount(), before);
}

TEST_F(GraphNode, CancelledPiLeavesNothingBehind) {
  std::size_t before = LiveCellCount();
  SetCalcBuiltinRefMaker([](int) -> ObjHandle { RaiseError(kMsgUserCancelled); });
  int raised2D = Raised([&] { NewGraph2D(Range(0, 1), Range(0, 2)); });
  int raised3D = Raised([&] { NewGraph3D(Range(0, 1), Range(0, 2), Range(0, 3)); });
  SetCalcBuiltinRefMaker(nullptr);
  EXPECT_EQ(raised2D, kMsgUserCancelled);
  EXPECT_EQ(raised3D, kMsgUserCancelled);
  EXPECT_EQ(LiveCellCount(), before);
}

TEST_F(GraphNode, SettersByCommandAndByValue) {
  ObjHandle g = Graph2D(0, 1, 0, 1);
  EXPECT_TRUE(SetGraphButtonByValue(g, kGraphSpeedSlot, kMenuSpeed, 30));
  ExpectButton(g, kGraphSpeedSlot, 87, 6, 30);
  EXPECT_TRUE(SetGraphButtonByCommand(g, kGraphAspectSlot, kCommandEqualScales));
  ExpectButton(g, kGraphAspectSlot, 75, 2, 2);
  EXPECT_TRUE(SetGraphButtonByCommand(g, kGraphSpeedSlot, MenuCommand(87, 8)));
  ExpectButton(g, kGraphSpeedSlot, 87, 8, 120);
  // Unknown values and items leave the button as it was.
  EXPECT_FALSE(SetGraphButtonByValue(g, kGraphSpeedSlot, kMenuSpeed, 7));
  EXPECT_FALSE(SetGraphButtonByCommand(g, kGraphSpeedSlot, MenuCommand(87, 9)));
  EXPECT_FALSE(SetGraphButtonByCommand(g, kGraphRepeatSlot, MenuCommand(99, 1)));
  ExpectButton(g, kGraphSpeedSlot, 87, 8, 120);
  ExpectButton(g, kGraphRepeatSlot, 88, 2, 1);
}

TEST_F(GraphNode, SamplingExponentIsBounded) {
  ObjHandle g = Graph2D(0, 1, 0, 1);
  SetGraphFlags(g, kGraphScalpel, 0);
  for (auto [given, kept] : {std::pair{0, 0}, {12, 12}, {13, 12}, {-1, 0}}) {
    SetSamplingExponent(g, given);
    EXPECT_EQ(SamplingExponent(g), kept) << given;
    EXPECT_EQ(GraphFlags(g), kGraphRenderRequested | kGraphScalpel);
  }
}

TEST_F(GraphNode, ResolutionComesFromTheEnclosingGraph) {
  ObjHandle g = Graph2D(0, 1, 0, 1);
  SetSamplingExponent(g, 11);
  ObjHandle group = NewCaseTheory();
  InsertChild(g, ChildCount(g), group);
  ObjHandle inner = NewProp(MakeInteger(1));
  InsertChild(group, ChildCount(group), inner);
  EXPECT_EQ(GraphResolution(GetChild(inner, 0)), 11);
  EXPECT_EQ(GraphResolution(g), 11);
  ObjHandle outside = AddStatement("x");
  EXPECT_EQ(GraphResolution(outside), 8);
  EXPECT_EQ(GraphResolution(kNoObj), 8);
}

}  // namespace
}  // namespace calvora
