// The rows of a notebook's items and the boxes of every kind of item under the fixed-metric
// port: statements, sentences, text items, page breaks, tables, graphs with their plot
// items, case theories, collapsed rows and rows continued at level 255.
#include <gtest/gtest.h>

#include <algorithm>

#include "algebra/record/conclusion.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/items.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "display/item_fixture.h"
#include "display/items/item_icons.h"
#include "display/layout/obj_layout.h"

namespace calvora::display_test {
namespace {

class ItemLayoutTest : public ItemTest {
 protected:
  // One item of each kind: rows at level 0 unless said.
  struct Notebook {
    ObjHandle root, given, conclusion, decl, independence, rule, text, pageBreak, table, graph,
        curve, theory, caseGiven, caseSub, head, underHead, after;
  };
  Notebook EveryKind() {
    Notebook n;
    n.root = Root();
    n.given = Add(n.root, Given("x"));
    n.conclusion = Add(n.root, NewConclusion(Own("y")));
    n.decl = Add(n.root, MakeVarDecl(MakeName("a"), kClassVariable));
    n.independence = Add(n.root, NewIndependence(Own("x"), 1), 1);
    n.rule = Add(n.root, NewSimplifyRule(Own("x"), Own("y")));
    n.text = Add(n.root, NewTextItemNode(nullptr));
    n.pageBreak = Add(n.root, NewObj(kObjPageBreak, 0), kLevelContinuesRow);
    n.table = Add(n.root, NewOperator(kObjTableFunction, 0, 0));
    n.graph = Add(n.root, NewOperator(kObjGraph2D, kGraph2DSlots, 0));
    n.curve = Add(n.graph, PlotItem(kObjCurve, {"x", "=(t, :(0, 1))"}));
    services.SetButton(n.curve, 1, 1);
    services.SetButton(n.curve, 2, 0);
    n.theory = Add(n.root, NewCaseTheory());
    n.caseGiven = Add(n.theory, Given("z"));
    n.caseSub = Add(n.theory, Given("w"), 1);
    n.head = Add(n.root, Given("u"));
    SetFlags(n.head, kFlagCollapsed, 0);
    n.underHead = Add(n.root, Given("v"), 1);
    n.after = Add(n.root, Given("s"));
    return n;
  }
};

TEST_F(ItemLayoutTest, EveryKindOfItemLaysOutExactly) {
  const Notebook n = EveryKind();
  const LayoutSize size = MeasureItems(n.root);
  EXPECT_EQ(size.width, 310);
  EXPECT_EQ(size.height, 328);
  EXPECT_EQ(size.baseline, 8);
  const std::pair<const char*, std::pair<ObjHandle, const char*>> rows[] = {
      // x (13 x 15, baseline 8) after the icon (16) and a quarter scale: 13 + 16 + 16 wide,
      // baseline max(8, 8) + 1, height 9 + max(8, 7) + 1.
      {"given", {n.given, "0,0,45,18/9"}},
      {"its expression", {GetChild(n.given, 0), "20,1,33,16/8"}},
      // With step details shown a conclusion adds its (here empty) step names and U/4.
      {"conclusion", {n.conclusion, "0,18,49,36/9"}},
      // "&1i Declare &2p &3t with behavior &4p": 1 + 16 + 72 + 40 + 8 + 13 + 120 + 40; the
      // buttons set the line's ascent (11) and the icon its descent (8).
      {"declaration", {n.decl, "0,36,310,56/11"}},
      {"declared name", {GetChild(n.decl, 0), "137,3,150,18/8"}},
      {"independence, one level in", {n.independence, "16,56,238,76/11"}},
      {"rule", {n.rule, "0,76,251,96/11"}},
      {"rule's left side", {GetChild(n.rule, 0), "177,3,190,18/8"}},
      {"rule's right side", {GetChild(n.rule, 1), "238,3,251,18/8"}},
      // An empty text item: two icons wide, an icon and two units high.
      {"text item", {n.text, "0,96,32,114/9"}},
      // Level 255: on the text item's row, after it.
      {"page break continuing the row", {n.pageBreak, "32,96,50,114/9"}},
      // Tables and graphs: their width rounded up as (w + 34) / 32 x 32.
      {"table", {n.table, "0,114,64,134/10"}},
      {"graph", {n.graph, "0,134,256,245/30"}},
      // The curve's sentence wraps at 16 level-0 sizes (more than the frame's 200 - 8).
      {"curve under the graph's frame", {n.curve, "0,60,243,111/8"}},
      // A case theory: rows from (U/4 + u, U/4), a bullet indent of an icon and 2, its width
      // rounded up as a graph's, its height the rows' and a quarter scale.
      {"case theory", {n.theory, "0,245,96,289/12"}},
      {"its first item", {n.caseGiven, "23,4,68,22/9"}},
      {"its item one level in", {n.caseSub, "39,22,84,40/9"}},
      // A collapsed head's row is 3 higher; what it holds is hidden with an empty box.
      {"collapsed head", {n.head, "0,289,45,307/9"}},
      {"hidden under it", {n.underHead, "0,0,0,0/0"}},
      {"next row at its level", {n.after, "0,310,45,328/9"}},
  };
  for (const auto& [what, expected] : rows) EXPECT_EQ(BoxText(expected.first), expected.second) << what;
  EXPECT_TRUE(FlagsOf(n.underHead) & kFlagHidden);
  EXPECT_FALSE(FlagsOf(n.underHead) & kFlagSizeCached);
  EXPECT_FALSE(FlagsOf(n.after) & kFlagHidden);
}

// Items draw from the boxes their layout stored: the sentences, icons, frames and the
// expressions inside them ask the screen's port to measure nothing.
TEST_F(ItemLayoutTest, DrawingLaidOutItemsMeasuresNothing) {
  const Notebook n = EveryKind();
  MeasureItems(n.root);
  screen.measures.clear();
  const std::vector<std::string>& calls = DrawItems(n.root);
  EXPECT_FALSE(calls.empty());
  EXPECT_EQ(screen.measures, std::vector<std::string>{});
}

TEST_F(ItemLayoutTest, CaseTheoryFrameHasANotchForItsIcon) {
  const Notebook n = EveryKind();
  MeasureItems(n.root);
  const std::vector<std::string> calls = DrawItems(n.root);
  // L = left + u, T = top + u, B = bottom - 2u, R = right - 2u; the notch is an icon and two
  // units square, the icon (16 pixels) in it.
  const std::vector<std::string> frame = {
      "startDeluxeLine 1 0,0,0,255 0 1", "moveTo 94 287", "lineTo 1 287", "lineTo 1 264",
      "lineTo 19 264", "lineTo 19 246", "lineTo 94 246", "lineTo 94 287", "endLine",
      "strImage 8208 1,246,17,262"};
  auto at = std::search(calls.begin(), calls.end(), frame.begin(), frame.end());
  EXPECT_NE(at, calls.end());
}

TEST_F(ItemLayoutTest, CaseTheoryFrameWithoutIconsGoesStraightUp) {
  settings.iconMode = 0;
  ObjHandle root = Root();
  ObjHandle theory = Add(root, NewCaseTheory());
  Add(theory, Given("z"));
  MeasureItems(root);
  // No bullet indent either: the item stands at the rows' origin.
  EXPECT_EQ(BoxText(GetChild(theory, 1)), "5,4,50,22/9");
  const std::vector<std::string> lines = CallsStarting(DrawItems(root), "lineTo");
  EXPECT_EQ(lines, (std::vector<std::string>{"lineTo 1 24", "lineTo 1 1", "lineTo 62 1", "lineTo 62 24"}));
}

struct RowCase {
  const char* what;
  std::vector<int> levels;      // 255: continues the row
  std::vector<int> collapsed;   // indices of collapsed items
  std::vector<const char*> boxes;
};

class RowLayoutTest : public ItemTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowLayoutTest, PlacesRowsByLevel) {
  const RowCase& c = GetParam();
  ObjHandle root = Root();
  std::vector<ObjHandle> items;
  for (int level : c.levels) items.push_back(Add(root, Given("x"), level));
  for (int i : c.collapsed) SetFlags(items[i], kFlagCollapsed, 0);
  MeasureItems(root);
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(BoxText(items[i]), c.boxes[i]) << c.what << " item " << i;
}

// A given of x is 45 x 18; a level indents by an icon (16).
const RowCase kRowCases[] = {
    {"levels indent by an icon", {0, 1, 2}, {}, {"0,0,45,18/9", "16,18,61,36/9", "32,36,77,54/9"}},
    {"level 255 continues the row and does not move y", {0, 255, 255, 0}, {},
     {"0,0,45,18/9", "45,0,90,18/9", "90,0,135,18/9", "0,18,45,36/9"}},
    {"a level-2 item after a collapsed level-1 head is hidden; the next level-1 item shows",
     {0, 1, 2, 1}, {1}, {"0,0,45,18/9", "16,18,61,36/9", "0,0,0,0/0", "16,39,61,57/9"}},
    {"items continuing a collapsed head's row stay on it", {1, 255, 2, 0}, {0},
     {"16,0,61,18/9", "61,0,106,18/9", "0,0,0,0/0", "0,21,45,39/9"}},
};
INSTANTIATE_TEST_SUITE_P(Outline, RowLayoutTest, ::testing::ValuesIn(kRowCases));

TEST_F(ItemLayoutTest, CaseTheoryBulletIndentEndsAtTheFirstLaterItemOfLevelZero) {
  ObjHandle root = Root();
  ObjHandle theory = Add(root, NewCaseTheory());
  ObjHandle a = Add(theory, Given("x"));
  ObjHandle b = Add(theory, Given("x"), 1);
  ObjHandle c = Add(theory, Given("x"));
  ObjHandle d = Add(theory, Given("x"), 1);
  MeasureItems(root);
  EXPECT_EQ(BoxText(a), "23,4,68,22/9");   // 5 + icon + 2
  EXPECT_EQ(BoxText(b), "39,22,84,40/9");  // and one level
  EXPECT_EQ(BoxText(c), "5,40,50,58/9");   // level 0 again: no indent from here on
  EXPECT_EQ(BoxText(d), "21,58,66,76/9");
}

class ItemDrawingTest : public ItemTest {
 protected:
  // Draws with the pictures off, so that the items' own drawing is recorded.
  const std::vector<std::string>& DrawPlain(ObjHandle root) {
    screen.calls.clear();
    DisplayContext ctx(screen, settings);
    Use(ctx);
    ctx.cachePictures = false;
    ctx.update = screen.frame;
    LayoutAndDrawAt(ctx, root, Point{0, 0});
    return screen.calls;
  }
};

TEST_F(ItemDrawingTest, CollapsedHeadWithFourHiddenItemsShowsSevenDots) {
  ObjHandle root = Root();
  ObjHandle head = Add(root, Given("x"));
  SetFlags(head, kFlagCollapsed, 0);
  for (int level : {1, 2, 1, 1}) Add(root, Given("x"), level);
  Add(root, Given("x"));
  MeasureItems(root);
  const std::vector<std::string> dots = CallsStarting(DrawPlain(root), "dotAt");
  // From x0 = left + icon + level-0 quarter size (3), every quarter scale, on the line a pen
  // width above the bottom (18 - 1).
  EXPECT_EQ(dots, (std::vector<std::string>{"dotAt 19 17", "dotAt 23 17", "dotAt 27 17", "dotAt 31 17",
                                            "dotAt 35 17", "dotAt 39 17", "dotAt 43 17"}));
}

TEST_F(ItemDrawingTest, CollapsedLockedHeadShowsABar) {
  ObjHandle root = Root();
  ObjHandle head = Add(root, Given("x"));
  SetFlags(head, kFlagCollapsed | kFlagLocked, 0);
  Add(root, Given("x"), 1);
  MeasureItems(root);
  const std::vector<std::string> calls = DrawPlain(root);
  EXPECT_TRUE(CallsStarting(calls, "dotAt").empty());
  const std::vector<std::string> bar = {"moveTo 19 17", "lineTo 35 17"};  // one scale long
  EXPECT_NE(std::search(calls.begin(), calls.end(), bar.begin(), bar.end()), calls.end());
}

struct ErrorCase {
  int error;
  const char* colour;
};
class ConclusionErrorTest : public ItemDrawingTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ConclusionErrorTest, DrawsInTheErrorColourWithTheMessageInAColumn) {
  ObjHandle root = Root();
  ObjHandle c = Add(root, NewConclusion(Own("x")));
  StatementWords(c)->error = GetParam().error;
  MeasureItems(root);
  // 30 level-1 sizes (10 each) more; at least four lines of the level-1 font (13) high.
  EXPECT_EQ(BoxText(c), "0,0,345,52/9");
  const std::vector<std::string> calls = DrawPlain(root);
  EXPECT_EQ(CallsStarting(calls, "setColors").front(),
            "setColors " + std::string(GetParam().colour) + " 255,255,255,255");
  // The message is wrapped into the column from right - 300 to the right.
  const std::vector<std::string> texts = CallsStarting(calls, "drawDeluxeString");
  ASSERT_GE(texts.size(), 2u);
  EXPECT_NE(texts[1].find(" 45 "), std::string::npos) << texts[1];
  EXPECT_NE(texts[1].find(GetParam().colour), std::string::npos) << texts[1];
  EXPECT_EQ(CallsStarting(calls, "setColors")[1], "setColors null 255,255,255,255");
}

INSTANTIATE_TEST_SUITE_P(Errors, ConclusionErrorTest,
                         ::testing::Values(ErrorCase{779, "112,0,32,255"}, ErrorCase{781, "207,0,32,255"}));

struct IconCase {
  int iconMode;
  bool statementIcon;
  bool declarationIcon;
};
class IconSwitchTest : public ItemDrawingTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconSwitchTest, ShowsTheIconsTheSwitchesAskFor) {
  settings.iconMode = GetParam().iconMode;
  ObjHandle root = Root();
  Add(root, Given("x"));
  Add(root, MakeVarDecl(MakeName("a"), kClassVariable));
  MeasureItems(root);
  const std::vector<std::string> images = CallsStarting(DrawPlain(root), "strImage");
  const bool given = std::any_of(images.begin(), images.end(), [](auto& s) { return s.rfind("strImage 8192 ", 0) == 0; });
  const bool decl = std::any_of(images.begin(), images.end(), [](auto& s) { return s.rfind("strImage 8204 ", 0) == 0; });
  EXPECT_EQ(given, GetParam().statementIcon);
  EXPECT_EQ(decl, GetParam().declarationIcon);
}

INSTANTIATE_TEST_SUITE_P(Modes, IconSwitchTest,
                         ::testing::Values(IconCase{0, false, false}, IconCase{2, true, true},
                                           IconCase{3, true, true}, IconCase{4, false, true}));

TEST_F(ItemDrawingTest, IconsFollowTheIconLevelAndTheAnimationFlag) {
  ObjHandle root = Root();
  ObjHandle g = Add(root, Given("x"));
  StatementWords(g)->flags = kStatementExecutable;
  MeasureItems(root);
  // The icon box sits a unit in, its middle on the statement's baseline line.
  EXPECT_EQ(CallsStarting(DrawPlain(root), "strImage"), (std::vector<std::string>{"strImage 8196 1,1,17,17"}));
  const int expected[] = {8193, 8192, 17120, 17120};
  for (int level : {0, 1, 2, 3}) EXPECT_EQ(PictureForLevel(PicturesOf(ItemIcon::kGiven), level), expected[level]);
}

TEST_F(ItemLayoutTest, ItemsLayOutAcrossWhateverTheVerticalFlagWas) {
  ObjHandle root = Root();
  ObjHandle rule = Add(root, NewSimplifyRule(Own("x"), Own("y")));
  DisplayContext ctx(measurePort, settings);
  Use(ctx);
  ctx.vertical = true;
  SizeObjAt(ctx, root, 0);
  EXPECT_TRUE(ctx.vertical);  // given back as it was
  EXPECT_EQ(BoxText(rule), "0,0,251,20/11");
}

}  // namespace
}  // namespace calvora::display_test
