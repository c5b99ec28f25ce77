// The arrow, Home, End and page keys over a small notebook laid out against the fixed-metric
// port: where the caret lands from each start, by the boxes' centres.
#include <gtest/gtest.h>

#include <string>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "display/display_context.h"
#include "display/display_settings.h"
#include "display/layout/obj_layout.h"
#include "editing/highlight.h"
#include "editing/keys/key_harness.h"
#include "editing/selection.h"
#include "support/test_ports.h"

namespace calvora::editing_test {
namespace {

constexpr int kMargin = 8;

class CaretMovesTest : public KeyHarnessTest {
 protected:
  CaretMovesTest() : settings_(DefaultDisplaySettings()), ctx_(port_, settings_) {
    editing_.port = &screen_;  // the highlight rectangles are measured on it
    sum_ = AddGiven("+(a, b)");
    fraction_ = AddGiven("/(x, +(y, z))");
    power_ = AddGiven("=(c, ^(d, 2))");
    last_ = AddGiven("*(2, e)");
  }
  void LayOut() {
    SizeObjAt(ctx_, root_, 0);
    const Zone& b = ObjPtr(root_)->box;
    OffsetObjBox(root_, kMargin - b.left, kMargin - b.top);
  }
  // The selection after the keys, from the entry at the path of the item, the notebook laid
  // out as the program lays it out after every key.
  std::string From(ObjHandle item, std::initializer_list<int> path, std::int32_t range,
                   const char* keys) {
    LayOut();
    SelectAt(item, path, range);
    Type(keys);
    return SelectionText();
  }

  ObjHandle sum_, fraction_, power_, last_;
  DisplaySettings settings_;
  testing::FixedMetricsPort port_;
  testing::RecordingPort screen_{Zone{0, 0, 600, 400, 0, 0}};
  DisplayContext ctx_;
};

struct Move {
  const char* what;
  int item;                 // 0 a+b, 1 x/(y+z), 2 c=d^2, 3 2e
  std::initializer_list<int> path;
  std::int32_t range;
  const char* keys;
  const char* expected;
};

TEST_F(CaretMovesTest, ArrowKeysLandByTheBoxes) {
  LayOut();
  ObjHandle items[] = {sum_, fraction_, power_, last_};
  const Move moves[] = {
      // Up and down between the rows of a fraction and between statements.
      {"down from the numerator's end to the nearer part below", 1, {0, 0}, RunRange(1, 1), "{D}", "z@0:0"},
      {"down from the numerator's start to the nearer part below", 1, {0, 0}, RunRange(0, 0), "{D}", "y@0:0"},
      {"up from the denominator into the numerator", 1, {0, 1, 0}, RunRange(0, 0), "{U}", "x@0:0"},
      {"down from a statement into the top of the next", 0, {0, 1}, RunRange(1, 1), "{D}", "x@0:0"},
      {"up from a statement into the bottom of the one above", 2, {0, 0}, RunRange(0, 0), "{U}", "y@0:0"},
      {"down from the denominator's start leaves the fraction's statement", 1, {0, 1, 0}, RunRange(0, 0), "{D}", "c@0:0"},
      {"down from the right lands in the exponent, the nearest row", 1, {0, 1, 1}, RunRange(1, 1), "{D}", "2@before"},
      {"down twice passes a statement", 0, {0, 0}, RunRange(0, 0), "{D}{D}", "y@0:0"},
      {"nothing above the first statement", 0, {0, 0}, RunRange(1, 1), "{U}", "a@1:1"},
      {"nothing below the last statement", 3, {0, 1}, RunRange(0, 0), "{D}", "e@0:0"},
      // Left and right: sums by their operands, other nodes by the boxes at the caret's height.
      {"right across a relation", 2, {0, 0}, RunRange(1, 1), "{R}", "d@0:0"},
      {"right into an exponent raised less than 10 units", 2, {0, 1, 0}, RunRange(1, 1), "{R}", "2@before"},
      {"right out of a numerator leaves the fraction", 1, {0, 0}, RunRange(1, 1), "{R}", "/(x, +(y, z))@after"},
      {"left out of a denominator's sum", 1, {0, 1, 0}, RunRange(0, 0), "{L}", "+(y, z)@before"},
      {"left from before the denominator leaves the fraction", 1, {0, 1}, kSelBefore, "{L}", "/(x, +(y, z))@before"},
      {"left across a sum's operands", 0, {0, 1}, RunRange(0, 0), "{L}", "a@1:1"},
      {"right into a fraction from before it", 1, {0}, kSelBefore, "{R}", "x@0:0"},
  };
  for (const Move& m : moves)
    EXPECT_EQ(From(items[m.item], m.path, m.range, m.keys), m.expected) << m.what << " in " << ItemsText();
}

TEST_F(CaretMovesTest, UpAndDownPassHiddenStatements) {
  LayOut();
  SetFlags(fraction_, kFlagHidden, 0);
  SelectAt(sum_, {0, 0}, RunRange(0, 0));
  Type("{D}");
  EXPECT_EQ(SelectionText(), "c@0:0");
  SelectAt(power_, {0, 0}, RunRange(0, 0));
  Type("{U}");
  EXPECT_EQ(SelectionText(), "a@0:0");
}

TEST_F(CaretMovesTest, HomeEndAndTheNotebooksEnds) {
  LayOut();
  const struct {
    ObjHandle item;
    std::initializer_list<int> path;
    const char* keys;
    const char* expected;
  } cases[] = {
      {sum_, {0, 1}, "{x6320}", "a@0:0"},
      {sum_, {0, 0}, "{x6321}", "b@1:1"},
      {fraction_, {0, 1, 0}, "{x6320}", "/(x, +(y, z))@before"},
      {fraction_, {0, 0}, "{x6321}", "/(x, +(y, z))@after"},
      {power_, {0, 0}, "{x6341}", "e@1:1"},
      {last_, {0, 1}, "{x6340}", "a@0:0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(From(c.item, c.path, RunRange(0, 0), c.keys), c.expected) << c.keys;
  // With nothing selected the notebook's ends are still there to go to.
  ClearSelList(list_);
  Type("{x6341}");
  EXPECT_EQ(SelectionText(), "e@1:1");
}

TEST_F(CaretMovesTest, PageKeysMoveByTheViewsHeight) {
  LayOut();
  Zone first, third;
  ASSERT_TRUE(GetObjAbsBox(sum_, &first));
  ASSERT_TRUE(GetObjAbsBox(power_, &third));
  // A view as tall as from the first statement's middle to the third's.
  int page = (third.top + third.bottom) / 2 - (first.top + first.bottom) / 2;
  editing_.viewZone = Zone{0, 0, 600, page, 0, 0};
  EXPECT_EQ(From(sum_, {0, 0}, RunRange(0, 0), "{x6331}"), "c@0:0");
  EXPECT_EQ(From(power_, {0, 0}, RunRange(0, 0), "{x6330}"), "a@0:0");
  EXPECT_EQ(From(power_, {0, 0}, RunRange(0, 0), "{x6331}{x6331}"), "2@before") << "past the end: the last";
  EXPECT_EQ(From(sum_, {0, 0}, RunRange(0, 0), "{x6330}"), "a@0:0") << "before the start: the first";
  EXPECT_FALSE(editing_.updated.empty()) << "the view follows the caret";
}

}  // namespace
}  // namespace calvora::editing_test
