// Axes: tick ranges (linear, by decades, by mantissas, narrow logarithmic), tick numbers
// with grouped digits, tick places along the axis samples, and the drawing of one axis.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/evaluator/calculator.h"
#include "core/nodes/obj.h"
#include "core/errors.h"
#include "calc/evaluator/range.h"
#include "graphs/axes/axis_ticks_draw.h"
#include "graphs/graph_draw_context.h"
#include "graphs/graphs_fixture.h"
#include "graphs/model/graph_fixed.h"
#include "graphs/model/graph_transform.h"
#include "graphs/scales/axis_samples.h"
#include "graphs/scales/axis_tick.h"
#include "graphs/scales/tick_label.h"
#include "graphs/scales/tick_range.h"
#include "support/test_ports.h"

namespace calvora {
namespace {

using graphs_test::NotebookTest;

class Ticks : public NotebookTest {
 protected:
  // All tick values of the equation's tick range.
  std::vector<double> TickValues(const std::string& equation, double spacing = 0,
                                 int* kind = nullptr) {
    AxisRange r;
    ComputeTickRange(Tree(equation), &r, spacing);
    std::vector<double> values;
    for (std::int32_t i = 0; i < 100; ++i) {
      r.index = i;
      if (RangeDone(r)) break;
      values.push_back(PutTickValue(&r, i));
    }
    if (kind) *kind = r.kind;
    ReleaseTickRange(&r);
    return values;
  }
  int RaisedBy(const std::string& equation) {
    AxisRange r;
    ObjHandle eq = Tree(equation);
    int m = RunGuarded([&] { ComputeTickRange(eq, &r, 0); });
    ClearErrorFlag();
    ClearErrorObj();
    ReleaseTickRange(&r);
    return m;
  }
};

void ExpectValues(const std::vector<double>& got, const std::vector<double>& want,
                  const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_NEAR(got[i], want[i], std::fabs(want[i]) * 1e-9 + 1e-300) << what << " tick " << i;
}

TEST_F(Ticks, RangesToTicks) {
  struct Case {
    const char* equation;
    double spacing;
    int kind;
    std::vector<double> ticks;
  } cases[] = {
      // Ends within 0.001 step of a tick are left out without a spacing.
      {"=(@x, :(-(10), 10))", 0, kTicksLinear, {-5, 0, 5}},
      // A grid spacing keeps the ends.
      {"=(@x, :(0, 10))", 2, kTicksLinear, {0, 2, 4, 6, 8, 10}},
      {"=(@x, :(0, 10))", -2, kTicksLinear, {0, 2, 4, 6, 8, 10}},
      // Reversed: the ticks run from the start down, and none lies past the end.
      {"=(@x, :(10, -(10)))", 0, kTicksLinear, {5, 0, -5}},
      {"=(@x, :(10, 0))", 2, kTicksLinear, {10, 8, 6, 4, 2, 0}},
      // A range across 0.
      {"=(@x, :(-(1), 4))", 0, kTicksLinear, {0, 1, 2, 3}},
      {"=(@x, :(0.1, 0.7))", 0, kTicksLinear, {0.2, 0.3, 0.4, 0.5, 0.6}},
      {"=(@x, :(0, 1e-9))", 0, kTicksLinear, {2e-10, 4e-10, 6e-10, 8e-10}},
      // The width of this range is beyond the double range.
      {"=(@x, :(-(1e308), 1e308))", 0, kTicksLinear, {-5e307, 0, 5e307}},
      // Zero width: no ticks.
      {"=(@x, :(3, 3))", 0, kTicksLinear, {}},
      {"=(@x, :(0, 0))", 0, kTicksLinear, {}},
      // Logarithmic by mantissas 1, 2, 5: the end 100 is left out.
      {"=(;(#32, @x), :(0, 2))", 0, kTicksMantissa0, {1, 2, 5, 10, 20, 50}},
      {"=(;(#32, @x), :(2, 0))", 0, kTicksMantissa0, {100, 50, 20, 10, 5, 2}},
      {"=(;(#32, @x), :(0, 1))", 0, kTicksMantissa1, {1, 1.5, 2, 3, 4, 5, 6, 8}},
      {"=(;(#32, @x), :(0.5, 1.5))", 0, kTicksMantissa1, {4, 5, 6, 8, 10, 15, 20, 30}},
      {"=(;(#32, @x), :(0, 0.5))", 0, kTicksMantissa2, {1, 1.2, 1.4, 1.6, 1.8, 2, 2.5, 3}},
      {"=(;(#32, @x), :(-(1.5), -(0.5)))", 0, kTicksMantissa1,
       {0.04, 0.05, 0.06, 0.08, 0.1, 0.15, 0.2, 0.3}},
      // By whole decades.
      {"=(;(#32, @x), :(0, 6))", 0, kTicksLogDecades, {100, 10000}},
      {"=(;(#32, @x), :(-(6), 0))", 0, kTicksLogDecades, {1e-4, 1e-2}},
      // Narrower than a tenth of a decade: plain values.
      {"=(;(#32, @x), :(0, 0.05))", 0, kTicksLogNarrow, {1.02, 1.04, 1.06, 1.08, 1.10, 1.12}},
      {"=(;(#32, @x), :(0.05, 0))", 0, kTicksLogNarrow, {1.12, 1.10, 1.08, 1.06, 1.04, 1.02}},
      // Exponents beyond the double range give no ticks.
      {"=(;(#32, @x), :(0, 1e9))", 0, kTicksLogDecades, {}},
  };
  for (const Case& c : cases) {
    int kind = 99;
    std::vector<double> got = TickValues(c.equation, c.spacing, &kind);
    EXPECT_EQ(kind, c.kind) << c.equation;
    ExpectValues(got, c.ticks, c.equation);
  }
}

TEST_F(Ticks, TheHalfStepValueLiesBetweenTheFirstTwoTicks) {
  struct Case {
    const char* equation;
    double half;
  } cases[] = {
      {"=(@x, :(-(10), 10))", -2.5},
      {"=(@x, :(10, -(10)))", 2.5},
      {"=(;(#32, @x), :(0, 6))", 1000},
      {"=(;(#32, @x), :(0, 2))", 1.5},
      {"=(;(#32, @x), :(2, 0))", 75},
  };
  for (const Case& c : cases) {
    AxisRange r;
    ComputeTickRange(Tree(c.equation), &r, 0);
    EXPECT_NEAR(PutTickValue(&r, kTickHalfStep), c.half, 1e-9) << c.equation;
    ReleaseTickRange(&r);
  }
}

TEST_F(Ticks, TheTickValueIsBoundToTheVariable) {
  AxisRange r;
  ComputeTickRange(Tree("=(@x, :(-(10), 10))"), &r, 0);
  ObjHandle x = Tree("*(2, @x)");
  PutTickValue(&r, 2);
  EXPECT_DOUBLE_EQ(CalcReal(x), 10);
  PutTickValue(&r, 0);
  EXPECT_DOUBLE_EQ(CalcReal(x), -10);
  ReleaseTickRange(&r);
}

TEST_F(Ticks, MalformedEquationsRaise677) {
  for (const char* eq : {"+(@x, 1)", "=(@x, 3)", "=(3, :(0, 1))", "=(;(#33, @x), :(0, 1))",
                         "=(;(#32, 2), :(0, 1))", "=(@x, :(0, ?))"}) {
    int m = RaisedBy(eq);
    if (std::string(eq) == "=(@x, :(0, ?))")
      EXPECT_NE(m, 0) << eq;  // an undefined end cannot give a step
    else
      EXPECT_EQ(m, kMsgNotARange) << eq;
  }
}

TEST(TickLabels, GroupDigits) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"1234567.891234", "1 234 567.891 234"},
      {"0.000123456", "0.000 123 456"},
      {"-1234", "-1 234"},
      {"123", "123"},
      {"1.5e+07", "1.5e+07"},
      {"-12345.5e-12", "-12 345.5e-12"},
  };
  for (const Case& c : cases) EXPECT_EQ(GroupDigits(c.in), c.out) << c.in;
}

TEST(TickLabels, NumberTexts) {
  struct Case {
    double value;
    int precision;
    std::string mantissa;
    std::string exponent;
  } cases[] = {
      {1234567, 7, "1 234 567", ""},
      {1234567, 9, "1 234 567", ""},
      {1.5e7, 2, "1.5x10", "+07"},
      {1234567, 6, "1.234 57x10", "+06"},
      {-0.25, 3, "-0.25", ""},
      {3e-17, 3, "3x10", "-17"},
      {1e-310, 3, "0", ""},
      {-0.0, 3, "0", ""},
      {std::numeric_limits<double>::infinity(), 3, "\xB0", ""},
      {-std::numeric_limits<double>::infinity(), 3, "-\xB0", ""},
      {std::numeric_limits<double>::quiet_NaN(), 3, "?", ""},
      {0.1 + 0.2, 200, "0.300 000 000 000 000 04", ""},  // digits limited to 17
  };
  for (const Case& c : cases) {
    TickLabelText t = TickLabelFor(c.value, c.precision);
    EXPECT_EQ(t.mantissa, c.mantissa) << c.value;
    EXPECT_EQ(t.exponent, c.exponent) << c.value;
  }
}

// A horizontal axis over x = -10...10 across a 200 x 200 plot zone at y = 100.
class AxisDrawingTest : public Ticks {
 protected:
  void SetUp() override {
    Ticks::SetUp();
    saved_ = CurrentGraphTransform();
    CurrentGraphTransform().is3D = false;
    CurrentGraphTransform().plot = Zone{0, 0, 200, 200, 0, 0};
  }
  void TearDown() override {
    CurrentGraphTransform() = saved_;
    SetAxisContext(nullptr, nullptr, 0, 0);
    Ticks::TearDown();
  }
  static CurvePoint Record(SamplePosition position, double value, double nx, double ny) {
    CurvePoint c;
    c.position = position;
    c.value = value;
    c.point.state = kPointProjected;
    c.point.x = ToFixed(nx);
    c.point.y = ToFixed(ny);
    return c;
  }
  static PointArray LinearAxis() {
    PointArray a = NewAxisPointArray(0);
    a.records = {Record(0, -10, -1, 0), Record(kLastPosition / 2 + 1, 0, 0, 0),
                 Record(kLastPosition, 10, 1, 0)};
    return a;
  }
  GraphTransform saved_;
};

// An axis of a given length in pixels: its labels lie 100 to 150 pixels apart where a step
// of 1, 2, 2.5 or 5 times a power of ten gives that, the ends labelled where they fall on a
// step, and a short axis still gets two.
TEST_F(Ticks, AxisTicksFollowTheAxisLengthInPixels) {
  struct Case {
    const char* equation;
    double pixels;
    std::vector<double> want;
  } cases[] = {
      {"=(@x, :(-(10), 10))", 600, {-10, -5, 0, 5, 10}},      // 150 px
      {"=(@x, :(-(4), 4))", 1330, {-4, -3, -2, -1, 0, 1, 2, 3, 4}},  // 166 px, 2 would be 83
      {"=(@x, :(-(4), 4))", 580, {-4, -2, 0, 2, 4}},          // 145 px
      {"=(@x, :(0, 1))", 500, {0, 0.25, 0.5, 0.75, 1}},       // 125 px
      {"=(@x, :(-(3), 3))", 90, {-2.5, 0, 2.5}},              // short: two labels at least
      {"=(@x, :(10, -(10)))", 600, {10, 5, 0, -5, -10}},      // a falling range
  };
  for (const Case& c : cases) {
    AxisRange r;
    ObjHandle eq = Tree(c.equation);
    ObjHandle ends = GetChild(eq, 1);
    const double span = std::fabs(CalcReal(GetChild(ends, 1)) - CalcReal(GetChild(ends, 0)));
    ComputeAxisTicks(eq, &r, c.pixels / span);
    std::vector<double> values;
    for (std::int32_t i = 0; i < 100; ++i) {
      r.index = i;
      if (RangeDone(r)) break;
      values.push_back(PutTickValue(&r, i));
    }
    ReleaseTickRange(&r);
    ExpectValues(values, c.want, c.equation);
  }
}

TEST_F(AxisDrawingTest, TickPlacesOnALinearAxis) {
  PointArray axis = LinearAxis();
  AxisRange r;
  r.kind = kTicksLinear;
  SetAxisContext(&axis, &r, -10, 10);
  TickPlace place;
  ASSERT_TRUE(FindTickPlace(5, &place));
  EXPECT_EQ(place.point.x, 150);
  EXPECT_EQ(place.point.y, 100);
  EXPECT_EQ(place.direction.x, 0);
  EXPECT_EQ(place.direction.y, 4);
  ASSERT_TRUE(FindTickPlace(-10, &place));
  EXPECT_EQ(place.point.x, 0);
  // On the last sample: the end of the axis.
  ASSERT_TRUE(FindTickPlace(10, &place));
  EXPECT_EQ(place.point.x, 200);
  // Past the last sample, before the samples, and on an empty span: skipped.
  EXPECT_FALSE(FindTickPlace(11, &place));
  EXPECT_FALSE(FindTickPlace(-11, &place));
  SetAxisContext(&axis, &r, 1, 1);
  EXPECT_FALSE(FindTickPlace(1, &place));
}

TEST_F(AxisDrawingTest, TickPlacesOnALogarithmicAxisUseLogWeights) {
  // Sampled over x = 1...100, drawn logarithmically.
  PointArray axis = NewAxisPointArray(0);
  axis.records = {Record(0, 1, -1, 0), Record(kLastPosition / 11, 10, 0, 0),
                  Record(kLastPosition, 100, 1, 0)};
  AxisRange r;
  ComputeTickRange(Tree("=(;(#32, @x), :(0, 2))"), &r, 0);
  SetAxisContext(&axis, &r, 1, 100);
  TickPlace place;
  ASSERT_TRUE(FindTickPlace(20, &place));
  EXPECT_EQ(place.point.x, 130);  // 100 + 100 log10(2)
  ReleaseTickRange(&r);
}

TEST_F(AxisDrawingTest, OneTickAndItsLabel) {
  PointArray axis = LinearAxis();
  AxisRange r;
  SetAxisContext(&axis, &r, -10, 10);
  testing::RecordingPort port;
  AxisStyle style;
  style.colour = Rgba{10, 20, 30, 255};
  ASSERT_TRUE(DrawTick(MakeGraphDrawContext(port), style, 5, 20, 3));
  std::vector<std::string> want = {
      "setColors 10,20,30,255 255,255,255,255",
      "startDeluxeLine 1 10,20,30,255 0 1",
      "moveTo 150 104",
      "line 0 -8",
      "endLine",
      "eraseZone 145,108,155,117",
      "drawDeluxeString \"5\" 0 146 116 10,20,30,255 1",
  };
  EXPECT_EQ(port.calls, want);
}

TEST_F(AxisDrawingTest, TheOtherSideFlipsTheTickAndTheLabelAlignment) {
  PointArray axis = LinearAxis();
  AxisRange r;
  SetAxisContext(&axis, &r, -10, 10);
  testing::RecordingPort port;
  AxisStyle style;
  style.otherSide = true;
  ASSERT_TRUE(DrawTick(MakeGraphDrawContext(port), style, 5, 20, 3));
  ASSERT_GE(port.calls.size(), 7u);
  EXPECT_EQ(port.calls[2], "moveTo 150 96");
  EXPECT_EQ(port.calls[3], "line 0 8");
  EXPECT_EQ(port.calls[5], "eraseZone 145,83,155,92");
}

TEST_F(AxisDrawingTest, ATinyValueOnAWideRangeIsLabelledZero) {
  PointArray axis = LinearAxis();
  AxisRange r;
  SetAxisContext(&axis, &r, -10, 10);
  testing::RecordingPort port;
  ASSERT_TRUE(DrawTick(MakeGraphDrawContext(port), AxisStyle{}, 3e-17, 10, 3));
  EXPECT_EQ(port.calls.back().substr(0, 20), "drawDeluxeString \"0\"");
}

TEST_F(AxisDrawingTest, AnExponentIsDrawnRaisedAfterTheMantissa) {
  testing::RecordingPort port;
  DrawTickLabel(MakeGraphDrawContext(port), TickLabelFont{}, 1.5e7, 100, 100, 0, -1, 2);
  // "1.5x10" is 6 x 8 wide, "+07" 3 x 8: the box is 72 + 2 wide and 7 + 2 + 3 high.
  std::vector<std::string> want = {
      "eraseZone 63,100,137,112",
      "drawDeluxeString \"1.5x10\" 0 64 111 0,0,0,255 1",
      "drawDeluxeString \"+07\" 0 112 108 0,0,0,255 1",
  };
  EXPECT_EQ(port.calls, want);
}

// Within one drawing that spaces its labels, a label touching one drawn before it, or a
// reserved axis name's box, is left out; a drawing that does not space them draws them all.
TEST_F(AxisDrawingTest, SpacedLabelsKeepClearOfEachOtherAndOfReservedBoxes) {
  testing::RecordingPort port;
  std::vector<Zone> boxes;
  GraphDrawContext spaced = MakeGraphDrawContext(port);
  spaced.labelBoxes = &boxes;
  const TickLabelFont font;
  // "5" is 8 + 2 wide and 9 high: centred at x = 100 it spans 95 to 105.
  EXPECT_TRUE(DrawTickLabel(spaced, font, 5, 100, 100, 0, 0, 3));
  EXPECT_FALSE(DrawTickLabel(spaced, font, 6, 104, 100, 0, 0, 3));
  EXPECT_TRUE(DrawTickLabel(spaced, font, 7, 140, 100, 0, 0, 3));
  ReserveTickLabelBox(spaced, Zone{200, 90, 240, 110, 0, 0});
  EXPECT_FALSE(DrawTickLabel(spaced, font, 8, 220, 100, 0, 0, 3));
  EXPECT_EQ(boxes.size(), 3u);
  const GraphDrawContext plain = MakeGraphDrawContext(port);
  EXPECT_TRUE(DrawTickLabel(plain, font, 5, 100, 100, 0, 0, 3));
  EXPECT_TRUE(DrawTickLabel(plain, font, 6, 104, 100, 0, 0, 3));
}

TEST_F(AxisDrawingTest, AllTicksOfOneAxis) {
  PointArray axis = LinearAxis();
  testing::RecordingPort port;
  Point name;
  int ax = 9, ay = 9;
  ASSERT_TRUE(DrawAxisTicks(MakeGraphDrawContext(port), AxisStyle{}, Tree("=(@x, :(-(10), 10))"),
                            Tree("@x"), axis, -10, 10, &name, &ax, &ay));
  std::vector<std::string> labels;
  for (const std::string& call : port.calls)
    if (call.rfind("drawDeluxeString", 0) == 0) labels.push_back(call);
  // 200 pixels for 20 units: a label every 10 units (100 pixels), the ends labelled.
  std::vector<std::string> want = {
      "drawDeluxeString \"-10\" 0 -12 116 0,0,0,255 1",
      "drawDeluxeString \"0\" 0 96 116 0,0,0,255 1",
      "drawDeluxeString \"10\" 0 192 116 0,0,0,255 1",
  };
  EXPECT_EQ(labels, want);
  // The name goes at x = -5, two normals below the axis, centred, its top at the point.
  EXPECT_EQ(name.x, 50);
  EXPECT_EQ(name.y, 108);
  EXPECT_EQ(ax, 0);
  EXPECT_EQ(ay, -1);
  EXPECT_EQ(CurrentAxisContext().points, nullptr);
}

TEST_F(Ticks, AnUndefinedLeafAnywhereIsFound) {
  EXPECT_FALSE(HasUndefinedLeaf(Tree(",(@x, 0)")));
  EXPECT_TRUE(HasUndefinedLeaf(Tree(",(@x, +(1, ?))")));
}

}  // namespace
}  // namespace calvora
