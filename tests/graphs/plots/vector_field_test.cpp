// Vector fields: the item and its menus, the lattice of a density, the exponent histogram and
// the encoding of the components, the arrows drawn scaled, with unit arms and at true size,
// and the arrows of 3-D graphs in the depth sort.
#include <gtest/gtest.h>

#include <cmath>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "calc/evaluator/range.h"
#include "editing/selection.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/model/projection.h"
#include "graphs/model/vector_field_menus.h"
#include "graphs/plot_test_fixture.h"
#include "graphs/plots/vector_field.h"
#include "graphs/plots/vector_field_arrow.h"
#include "graphs/plots/vector_field_depth.h"
#include "graphs/plots/vector_field_sample.h"
#include "graphs/render/depth_drawing.h"
#include "graphs/sampling/lattice.h"
#include "graphs/sampling/plot_points.h"
#include "support/tree_builder.h"
#include "message_numbers.h"

namespace calvora {
namespace {

using graphs_test::PlotTest;
using V = std::vector<std::string>;

class VectorField : public PlotTest {
 protected:
  ObjHandle Field(ObjHandle graph, const std::string& location, const std::string& vector,
                  const std::string& ranges) {
    VectorFieldOptions options;
    options.dimensions = Is3DGraph(graph) ? 3 : 2;
    return InGraph(graph, NewVectorFieldPlot(test::BuildTree(location), test::BuildTree(vector),
                                             test::BuildTree(ranges), SamplingExponent(graph),
                                             options));
  }
  // The calls of drawing the field, without those of any earlier drawing.
  V Draw(ObjHandle item) {
    port_.calls.clear();
    NoRaise([&] { DrawVectorField(ctx_, item); });
    return port_.calls;
  }
  static const PlotPoint& Record(ObjHandle item, int k) { return PointRecords(ItemPointArray(item))[k]; }
  // A 3-D graph seen along z (screen x along x, screen y along y), prepared.
  ObjHandle PlotAlongZ() {
    ObjHandle g = Graph3D(-1, 1, -1, 1, -1, 1);
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    SetGraphRotation(g, identity);
    PrepareGraph(g);
    return g;
  }
};

TEST_F(VectorField, NewFieldHasItsDefaults) {
  ObjHandle item = NewVectorFieldPlot(test::BuildTree("m(@x, @y)"), test::BuildTree("m(@y, @x)"),
                                      test::BuildTree("?"), 4);
  EXPECT_EQ(TypeOf(item), kObjVectorField);
  EXPECT_EQ(PointCount(ItemPointArray(item)), 48);
  const VectorFieldStyle* s = VectorStyle(item);
  EXPECT_EQ(s->arms.command, 24577);
  EXPECT_EQ(s->arms.value, kArmsOneVariable);
  EXPECT_EQ(s->heads.command, 24834);
  EXPECT_EQ(s->heads.value, kHeadsArrow);
  EXPECT_EQ(s->density.command, 25091);
  EXPECT_EQ(s->density.value, 3);
  EXPECT_EQ(s->size.command, 25348);
  EXPECT_EQ(s->size.value, kSizeMedium);
  EXPECT_EQ(s->colour.command, 25860);
  EXPECT_EQ(s->colourBytes, (Rgba{0, 0, 0, 255}));
  ObjHandle copy = DupObj(item);
  EXPECT_EQ(VectorStyle(copy)->size.command, 25348);
  EXPECT_NE(ItemPointArray(copy), ItemPointArray(item));
  DisposeObj(copy);
  DisposeObj(item);
}

TEST_F(VectorField, ColoursFollowTheCycleOfTheGraphCommand) {
  struct Case {
    int k;
    int command;
    Rgba bytes;
  } cases[] = {
      {1, 25862, {255, 0, 0, 255}},  {3, 25865, {0, 255, 0, 255}},
      {5, 25869, {153, 0, 255, 255}}, {6, 25873, {128, 64, 0, 255}},
      {8, 25872, {255, 170, 85, 255}}, {9, 25864, {255, 255, 0, 255}},
      {10, 25860, {0, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    VectorFieldOptions options;
    options.colourIndex = c.k;
    ObjHandle item = NewVectorFieldPlot(test::BuildTree("m(0, 0)"), test::BuildTree("m(1, 0)"),
                                        test::BuildTree("?"), 2, options);
    EXPECT_EQ(VectorStyle(item)->colour.command, c.command) << c.k;
    EXPECT_EQ(VectorStyle(item)->colourBytes, c.bytes) << c.k;
    DisposeObj(item);
  }
}

TEST_F(VectorField, ButtonsAreSetByCommand) {
  ObjHandle item = NewVectorFieldPlot(test::BuildTree("m(0, 0)"), test::BuildTree("m(1, 0)"),
                                      test::BuildTree("?"), 2);
  struct Case {
    int command;
    bool set;
    int menu;
    int value;
  } cases[] = {
      {24580, true, kMenuVectorArms, kArmsOneUnit},  {24581, true, kMenuVectorArms, kArmsTwoUnit},
      {24579, false, kMenuVectorArms, kArmsTwoUnit},  // the separator
      {24833, true, kMenuVectorHeads, kHeadsNone},    {25093, true, kMenuVectorDensity, 5},
      {25094, false, kMenuVectorDensity, 5},          {25345, true, kMenuVectorSize, kSizeTrue},
      {25350, true, kMenuVectorSize, kSizeVerySmall}, {25862, false, 101, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SetVectorFieldButton(item, c.command), c.set) << c.command;
    EXPECT_EQ(VectorFieldButton(item, c.menu)->value, c.value) << c.command;
  }
  EXPECT_EQ(VectorFieldButton(item, 95), nullptr);
  DisposeObj(item);
}

TEST_F(VectorField, SelectedConstantVectorGivesOneTrueSizeArrowAtTheOrigin) {
  ObjHandle g = Plot2D(-4, 4, -4, 4);
  SelectItems({AddStatement("=(@v, m(1, 2))")});
  ObjHandle item = Field(g, "m(@x, @y)", "m(1, 2)", "*(=(@x, :(-(4), 4)), =(@y, :(-(4), 4)))");
  EXPECT_EQ(test::TreeText(GetChild(item, kVectorLocationSlot)), "m(0, 0)");
  EXPECT_EQ(TypeOf(GetChild(item, kVectorRangesSlot)), kObjUndefined);
  EXPECT_EQ(VectorStyle(item)->size.command, 25345);
  // From (300, 300) to (375, 150); the head a third of the way back, half as wide.
  EXPECT_EQ(Draw(item), (V{"startDeluxeLine 2 0,0,0,255 0 1", "moveTo 300 300", "lineTo 375 150",
                           "move 0 63", "line 0 -63", "line -50 37", "endLine"}));
}

TEST_F(VectorField, OnlyPlainNumbersOfTheGraphsDimensionMakeAConstantArrow) {
  ObjHandle g = Plot2D(-4, 4, -4, 4);
  const char* selections[] = {"=(@v, m(@x, 2))", "=(@v, m(1, 2, 3))", "m(1, 2)"};
  for (const char* selected : selections) {
    SelectItems({AddStatement(selected)});
    ObjHandle item = Field(g, "m(@x, @y)", "m(1, 2)", "=(@x, :(0, 1))");
    EXPECT_EQ(VectorStyle(item)->size.value, kSizeMedium) << selected;
    EXPECT_EQ(TypeOf(GetChild(item, kVectorRangesSlot)), kObjEqual) << selected;
  }
  SelectItems({AddStatement("=(@v, m(-(1), 2.5))")});
  EXPECT_EQ(VectorStyle(Field(g, "m(@x, @y)", "@v", "?"))->size.value, kSizeTrue);
}

TEST_F(VectorField, DensityThreeLaysANineByNineLatticeAndScalesByTheTypicalMagnitude) {
  ObjHandle g = Plot2D(-2, 2, -2, 2);
  ObjHandle item = Field(g, "m(@x, @y)", "m(@y, -(@x))", "*(=(@x, :(-(2), 2)), =(@y, :(-(2), 2)))");
  NoRaise([&] { ComputeVectorField(item); });
  ASSERT_EQ(PointCount(ItemPointArray(item)), 81);
  // The three largest entries (exponent 2, |component| 2) are dropped and the next three
  // give the scale 4: 2 encodes as 63 + 128, 1 as 31 + 128.
  const PlotPoint& first = Record(item, 0);  // x = -2, y = -2: vector (-2, 2)
  EXPECT_EQ(first.encoded[0], 65);
  EXPECT_EQ(first.encoded[1], 191);
  const PlotPoint& second = Record(item, 1);  // x = -2, y = -1.5: vector (-1.5, 2)
  EXPECT_EQ(second.encoded[0], 128 - 47);
  const PlotPoint& centre = Record(item, 40);  // the origin: vector (0, 0)
  EXPECT_EQ(centre.encoded[0], 128);
  EXPECT_EQ(centre.encoded[1], 128);
  // The tip of the first arrow is location + vector = (-4, 0), normalised (-2, 0).
  EXPECT_EQ(first.tip[0], ToFixed(-2.0));
  EXPECT_EQ(first.tip[1], 0);
}

TEST_F(VectorField, LatticeStepOfTheDensity) {
  EXPECT_DOUBLE_EQ(VectorLatticeStep(4, 2, 3), 0.5);
  EXPECT_DOUBLE_EQ(VectorLatticeStep(4, 1, 1), 1);
  EXPECT_DOUBLE_EQ(VectorLatticeStep(6, 3, 5), 0.28125);
  EXPECT_DOUBLE_EQ(VectorLatticeStep(1, 0, 3), 0);
}

TEST_F(VectorField, HistogramKeepsTheFiveLargestExponents) {
  ExponentHistogram h;
  // Exponents 1, 7, -6, 2, 3, 4 (-6 drops out), none for 0.001 (five larger ones are held),
  // 1e-200 and NaN, and 7 again.
  const double xs[] = {1.0, 100.0, 0.01, 3.0, -5.0, 9.0, 0.001, 1e-200, NAN, 110.0};
  for (double x : xs) h.Add(x);
  EXPECT_EQ(h.BucketCount(), 5);
  EXPECT_EQ(h.Largest(), 7);
  std::vector<int> taken;
  while (std::optional<int> e = h.Take()) taken.push_back(*e);
  EXPECT_EQ(taken, (std::vector<int>{7, 7, 4, 3, 2, 1}));
}

TEST_F(VectorField, ScaleDropsTheLargestAndAveragesTheNext) {
  struct Case {
    std::vector<double> components;
    int n;
    double scale;
  } cases[] = {
      // m = 3: three of exponent 10 dropped, then 3, 3, 0 averaged: 2^2.
      {{1000, 1000, 1000, 5, 5, 0.75}, 48, 4},
      // m = 1: one 1000 dropped, the other kept.
      {{1000, 1000, 1}, 16, 1024},
      // m = 0: 2 to the largest exponent.
      {{3, 0.1}, 15, 4},
      // Entries run out: the largest again.
      {{3}, 48, 4},
      // Nothing counted.
      {{0, 0}, 48, 1},
  };
  for (const Case& c : cases) {
    ExponentHistogram h;
    for (double x : c.components) h.Add(x);
    EXPECT_DOUBLE_EQ(VectorScale(h, c.n), c.scale) << c.n << " " << c.components.size();
  }
}

TEST_F(VectorField, ComponentsAreEncodedAsBytes) {
  struct Case {
    double c, scale;
    int byte;
  } cases[] = {
      {NAN, 1, 0},    {INFINITY, 1, 0}, {-3, 1, 1},      {3, 1, 255},   {1, 1, 255},
      {-1, 1, 1},     {0.5, 1, 191},    {-0.5, 1, 65},   {0, 1, 128},   {6, 8, 223},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeVectorComponent(c.c, c.scale), c.byte) << c.c;
}

TEST_F(VectorField, ScaledArrowsFollowArmsAndHeads) {
  ObjHandle g = Plot2D(-2, 2, -2, 2);
  // One arrow at the origin (300, 300): the vector (1, 0) against the scale 2 is 63 units;
  // medium size at normal density shifts by 6: 63 x 16 >> 6 = 15, half of it 8.
  ObjHandle item = Field(g, "m(0, 0)", "m(1, 0)", "?");
  EXPECT_EQ(Draw(item), (V{"startDeluxeLine 1 0,0,0,255 0 1", "moveTo 300 300", "line 8 0",
                           "move -4 2", "line 4 -2", "line -4 -2", "endLine"}));
  SetVectorFieldButton(item, MenuCommand(kMenuVectorArms, 2));
  SetVectorFieldButton(item, MenuCommand(kMenuVectorHeads, 1));
  EXPECT_EQ(Draw(item), (V{"startDeluxeLine 1 0,0,0,255 0 1", "moveTo 292 300", "line 16 0", "endLine"}));
  // Very large at normal density: 63 x 16 >> 4 = 63, half 32; upwards on the screen.
  ObjHandle up = Field(g, "m(0, 0)", "m(0, 1)", "?");
  SetVectorFieldButton(up, MenuCommand(kMenuVectorSize, 2));
  EXPECT_EQ(Draw(up)[2], "line 0 -32");
}

TEST_F(VectorField, UnitArmsHaveOneLengthWhateverTheMagnitude) {
  ObjHandle g = Plot2D(0, 5, -1, 1);
  ObjHandle item = Field(g, "m(@x, 0)", "m(@x, 0)", "=(@x, :(1, 4))");
  SetVectorFieldButton(item, MenuCommand(kMenuVectorDensity, 1));  // step 0.75: 1.5 ... 3.75
  auto lengths = [&] {
    std::vector<std::string> out;
    for (const std::string& c : Draw(item))
      if (c.rfind("moveTo", 0) == 0) out.push_back("");
      else if (c.rfind("line ", 0) == 0 && !out.empty() && out.back().empty()) out.back() = c;
    return out;
  };
  V variable = lengths();
  ASSERT_EQ(variable.size(), 4u);
  EXPECT_NE(variable.front(), variable.back());
  SetVectorFieldButton(item, MenuCommand(kMenuVectorArms, 4));
  V unit = lengths();
  ASSERT_EQ(unit.size(), 4u);
  for (const std::string& c : unit) EXPECT_EQ(c, unit.front());
  EXPECT_EQ(UnitArmLength(63, 63, 0, false), 86);
  EXPECT_EQ(UnitArmLength(10, -20, 30, true), 17);
}

TEST_F(VectorField, UndefinedVectorsDrawNothing) {
  ObjHandle g = Plot2D(-2, 2, -2, 2);
  EXPECT_TRUE(Draw(Field(g, "m(0, 0)", "?", "?")).empty());
  ObjHandle item = Field(g, "m(@x, 0)", "m(/(1, @x), 1)", "=(@x, :(-(1), 1))");
  SetVectorFieldButton(item, MenuCommand(kMenuVectorDensity, 1));  // x = -1, -0.5, ... 1
  Draw(item);
  EXPECT_EQ(Calls("endLine").size(), 4u) << "no arrow where 1/x is undefined";
  EXPECT_EQ(PointRecords(ItemPointArray(item))[2].tip[0], kFixedInvalid);
}

TEST_F(VectorField, VectorsOfTheWrongShapeRaise) {
  ObjHandle g2 = Plot2D(-2, 2, -2, 2);
  EXPECT_EQ(Raised([&] { ComputeVectorField(Field(g2, "m(0, 0)", "3", "?")); }), kMsgCalcNot2Vector);
  ObjHandle changing = Field(g2, "m(@x, @y)", "m(1, 1)", "*(=(@x, :(1, 2)), =(@y, :(1, @x)))");
  SetVectorFieldButton(changing, MenuCommand(kMenuVectorDensity, 1));
  EXPECT_EQ(Raised([&] { ComputeVectorField(changing); }), kMsgLatticeCountChanged);
  ObjHandle g3 = PlotAlongZ();
  EXPECT_EQ(Raised([&] { ComputeVectorField(Field(g3, "m(0, 0, 0)", "m(1, 1)", "?")); }),
            kMsgCalcNot3Vector);
}

TEST_F(VectorField, ThreeDArrowsGoThroughTheRotationAndThePerspective) {
  PlotAlongZ();
  const GraphTransform& t = CurrentGraphTransform();
  ObjHandle item = Field(t.graph, "m(0, 0, 0)", "m(1, 0, 0)", "?");
  // Normal perspective: D = 16 x 4096 at depth 0; 63 x 16 x 49152 / 65536 = 756, >> 6 = 11.
  V calls = Draw(item);
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[2], "line 6 0");
}

TEST_F(VectorField, ThreeDArrowsAreDrawnFromTheDeepest) {
  ObjHandle g = PlotAlongZ();
  ObjHandle item = Field(g, "m(@k, 0, @k)", "m(0, 1, 0)", "=(@k, :(-(1), 1))");
  SetVectorFieldButton(item, MenuCommand(kMenuVectorDensity, 1));  // k = -1, -0.5, ... 1
  VectorFieldDepthSource source(ctx_, item);
  DepthElementSource* sources[] = {&source};
  std::size_t drawn = 0;
  NoRaise([&] { drawn = DrawDepthSorted(sources, nullptr, nullptr); });
  EXPECT_EQ(drawn, 5u);
  std::vector<int> xs;
  for (const std::string& c : Calls("moveTo")) xs.push_back(std::stoi(c.substr(7)));
  ASSERT_EQ(xs.size(), 5u);
  for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i - 1], xs[i]) << "k = 1 is deepest";
}

}  // namespace
}  // namespace calvora
