#include "editing/hilite_rects.h"

#include <gtest/gtest.h>

#include <string>

#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/unique_tree.h"
#include "display/display_settings.h"
#include "display/layout/obj_layout.h"
#include "editing/selection.h"
#include "editing/selection_matrix.h"
#include "ports/check_log.h"
#include "support/test_ports.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

// Every byte is 8 units wide, except in the plain font of the second script level, where it
// is 4 (so that what is measured at that level shows).
class LevelPort : public testing::FixedMetricsPort {
 public:
  explicit LevelPort(int smallFont) : smallFont_(smallFont) {}
  oObject* clone() const override { return new LevelPort(*this); }
  int stringWidth(std::string_view text, int font) override {
    return static_cast<int>(text.size()) * (font == smallFont_ ? 4 : 8);
  }

 private:
  int smallFont_;
};

std::string RectText(const Zone& z) {
  return std::to_string(z.left) + "," + std::to_string(z.top) + "," + std::to_string(z.right) +
         "," + std::to_string(z.bottom);
}

Zone AbsBox(ObjHandle node) {
  Zone z;
  GetObjAbsBox(node, &z);
  return z;
}

// Trees laid out at level 0 against the fixed metrics, in the default settings (scale 16:
// quarter scale 4, eighth size 1 at every level).
class HiliteRectTest : public ::testing::Test {
 protected:
  HiliteRectTest()
      : settings_(DefaultDisplaySettings()),
        port_(settings_.Font(kPlainFonts, 2)),
        ctx_(port_, settings_) {}

  ObjHandle LaidOut(std::string_view text) {
    trees_.emplace_back(test::BuildTree(text));
    SizeObjAt(ctx_, trees_.back().get(), 0);
    return trees_.back().get();
  }
  std::string Rect(ObjHandle node, std::int32_t range) {
    Zone z;
    EXPECT_TRUE(HiliteRect(ctx_, node, range, &z));
    return RectText(z);
  }

  DisplaySettings settings_;
  LevelPort port_;
  DisplayContext ctx_;
  std::vector<UniqueTree> trees_;
};

// -1 is the node alone, -2 the node with its parentheses, -3 and -4 carets at their outer
// edges; a node without parentheses has its carets at its own edges.
TEST_F(HiliteRectTest, WholeNodeCodesOnAParenthesisedNode) {
  ObjHandle product = LaidOut("*(a, +(b, c))");
  ObjHandle sum = GetChild(product, 1);
  const Zone b = AbsBox(sum);
  const int room = (b.bottom - b.top) / 16 + 4;
  auto rect = [&](int l, int r) { return RectText(Zone{l, b.top, r, b.bottom, 0, 0}); };
  EXPECT_EQ(Rect(sum, kSelWhole), rect(b.left, b.right));
  EXPECT_EQ(Rect(sum, kSelWholeParens), rect(b.left - room, b.right + room));
  EXPECT_EQ(Rect(sum, kSelBefore), rect(b.left - room, b.left - room));
  EXPECT_EQ(Rect(sum, kSelAfter), rect(b.right + room, b.right + room));
  ObjHandle a = GetChild(product, 0);
  const Zone ab = AbsBox(a);
  EXPECT_EQ(Rect(a, kSelBefore), RectText(Zone{ab.left, ab.top, ab.left, ab.bottom, 0, 0}));
}

// Characters 2 to 4 of a five-letter name: from the width of two letters to that of four,
// each plus the eighth size.
TEST_F(HiliteRectTest, ARunOfANamesCharacters) {
  ObjHandle sum = LaidOut("+(abcde, x)");
  ObjHandle name = GetChild(sum, 0);
  const Zone b = AbsBox(name);
  EXPECT_EQ(Rect(name, RunRange(2, 4)), RectText(Zone{b.left + 17, b.top, b.left + 33, b.bottom, 0, 0}));
  EXPECT_EQ(Rect(name, RunRange(0, 5)), RectText(Zone{b.left, b.top, b.right, b.bottom, 0, 0}))
      << "the ends are the box's edges";
}

TEST_F(HiliteRectTest, ACaretInTheMiddleOfAQuestionMark) {
  ObjHandle sum = LaidOut("+(?, x)");
  ObjHandle q = GetChild(sum, 0);
  const Zone b = AbsBox(q);
  const int mid = (b.left + b.right) / 2;
  EXPECT_EQ(Rect(q, 1), RectText(Zone{mid, b.top, mid, b.bottom, 0, 0}));
}

// The digits after the exponent mark are measured at the second script level (4 a byte),
// the text up to the mark at the number's own level (8 a byte).
TEST_F(HiliteRectTest, DigitsAfterTheExponentMarkAtTheSecondScriptLevel) {
  ObjHandle sum = LaidOut("+(x, n\"12\x90" "34\")");
  ObjHandle n = GetChild(sum, 1);
  const int left = AbsBox(n).left;
  auto end = [&](int k) {
    Zone z;
    HiliteRect(ctx_, n, RunRange(0, k), &z);
    return z.right - left;
  };
  EXPECT_EQ(end(2), 16);
  const int mark = end(3);
  EXPECT_GT(mark, 16);
  EXPECT_EQ(end(4), mark + 4);
  EXPECT_EQ(end(9), mark + 8) << "the end is clipped to the text";
}

// Between operands: midway from one operand's right to the next one's left.
TEST_F(HiliteRectTest, RunsOfOperandsEndMidwayBetweenThem) {
  ObjHandle product = LaidOut("*(q, +(a, b, c))");
  ObjHandle sum = GetChild(product, 1);
  const Zone b = AbsBox(sum);
  auto edge = [&](int k) {
    return (ObjPtr(GetChild(sum, k - 1))->box.right + ObjPtr(GetChild(sum, k))->box.left) / 2;
  };
  EXPECT_EQ(Rect(sum, RunRange(1, 2)),
            RectText(Zone{b.left + edge(1), b.top, b.left + edge(2), b.bottom, 0, 0}));
  EXPECT_EQ(Rect(sum, RunRange(0, 3)), RectText(Zone{b.left, b.top, b.right, b.bottom, 0, 0}));
}

// A block of a 3 x 4 matrix is the multiple of a third of its height and a quarter of its
// width; in a one-row matrix the edges fall midway between the elements.
TEST_F(HiliteRectTest, MatrixBlocks) {
  ObjHandle sum = LaidOut("+(x, m(a, b, c, d; e, f, g, h; i, j, k, l), m(p, q, r))");
  ObjHandle m = GetChild(sum, 1);
  const Zone b = AbsBox(m);
  const int rowH = (b.bottom - b.top) / 3, colW = (b.right - b.left) / 4;
  SelRec entry;
  ASSERT_TRUE(SetSelRecMatrix(entry, m, 1, 1, 3, 3));
  EXPECT_EQ(Rect(m, entry.range),
            RectText(Zone{b.left + colW, b.top + rowH, b.left + 3 * colW, b.top + 3 * rowH, 0, 0}));

  ObjHandle row = GetChild(sum, 2);
  const Zone r = AbsBox(row);
  ASSERT_TRUE(SetSelRecMatrix(entry, row, 0, 1, 1, 2));
  const Zone& p = ObjPtr(GetChild(row, 0))->box;
  const Zone& q = ObjPtr(GetChild(row, 1))->box;
  const Zone& rr = ObjPtr(GetChild(row, 2))->box;
  EXPECT_EQ(Rect(row, entry.range), RectText(Zone{r.left + (p.right + q.left) / 2, r.top,
                                                  r.left + (q.right + rr.left) / 2, r.bottom, 0, 0}));
}

// A node that is not laid out, a root, a stale handle and a type with no rule give the empty
// rectangle; the type without a rule reports "UnHilite".
TEST_F(HiliteRectTest, NothingForWhatCannotBeShown) {
  testing::CheckLog checks;
  Zone z;
  UniqueTree loose(test::BuildTree("+(a, b)"));
  EXPECT_FALSE(HiliteRect(ctx_, GetChild(loose.get(), 0), kSelWhole, &z)) << "not laid out";
  EXPECT_TRUE(IsEmptyHiliteRect(z));
  ObjHandle sum = LaidOut("+(a, b)");
  EXPECT_FALSE(HiliteRect(ctx_, sum, kSelWhole, &z)) << "a root";
  ObjHandle a = GetChild(sum, 0);
  ObjPtr(a)->type = 'b';  // a character the type list does not name
  EXPECT_FALSE(HiliteRect(ctx_, a, kSelWhole, &z));
  EXPECT_TRUE(IsEmptyHiliteRect(z));
  ObjPtr(a)->type = kObjName;
  EXPECT_EQ(checks.all(), std::vector<std::string>{"UnHilite"});
  ObjHandle b = GetChild(sum, 1);
  DisposeObj(b);
  EXPECT_FALSE(HiliteRect(ctx_, b, kSelWhole, &z)) << "stale";
}

}  // namespace
}  // namespace calvora
