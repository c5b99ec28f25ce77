// The graphing macros run as a user runs them: a relation typed in a real notebook window,
// selected with Ctrl+A, the macro chosen from the menu bar; a new graph comes right after the
// statement, with the plot items that show the solutions, and is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "platform/surfaces/bitmap.h"
#include "platform/windows/key_event.h"
#include "../startup/real_window_fixture.h"

namespace calvora {
namespace {

class GraphMacrosInWindow : public test::RealWindowTest {
 protected:
  // Types the statement ('~' is the Right arrow, which leaves an exponent; Return ends it),
  // clicks it and selects it whole, and chooses the menu item; the new graph, or none.
  ObjHandle RunMacro(const std::string& keys, const std::string& menu) {
    TypeKeys(keys);
    ClickOn(StatementExpr(-2));
    Ctrl('A');
    return ChooseAndDraw(menu);
  }
  void TypeKeys(const std::string& keys) {
    for (char c : keys) {
      if (c == '~') Press(platform::kVkRight);
      else Type(std::string(1, c));
    }
  }
  ObjHandle ChooseAndDraw(const std::string& menu) {
    EXPECT_TRUE(ChooseMenu(menu)) << menu;
    // The program's timer renders queued graphs one step a tick.
    for (int i = 0; i < 50 && view_->tick(); ++i) {
    }
    // The new graph is selected (drawn inverted): the user clicks the empty statement after it.
    ClickOn(StatementExpr(-1));
    PaintNow();
    return FirstGraphIn(Nb().root);
  }
  // The plot items of the graph of that kind, in the test builder's notation.
  static std::vector<std::string> Items(ObjHandle graph, char kind) {
    std::vector<std::string> out;
    for (ObjHandle item : GraphItemsOfKind(graph, kind)) out.push_back(test::TreeText(GetChild(item, 1)));
    return out;
  }
  // How many pixels of the graph's area on the screen have the colour.
  int PixelsOf(ObjHandle graph, platform::Rgba colour) {
    const Zone z = WindowBox(graph);
    const auto* image = platform::WindowImage(Native().id());
    int n = 0;
    for (int y = z.top; y < z.bottom; ++y)
      for (int x = z.left; x < z.right; ++x) {
        const platform::Rgba p = image->pixel(x, y);
        n += p.r == colour.r && p.g == colour.g && p.b == colour.b;
      }
    return n;
  }
  std::string Boxes() {
    std::string all;
    for (const std::string& b : boxes_) all += platform::AnsiToUtf8(b) + "\n";
    return all;
  }
};

struct MacroCase {
  const char* typed;
  const char* menu;
  char itemKind;
  std::vector<std::string> items;  // the items' expressions
  platform::Rgba ink;              // a colour only the solutions' items draw
};

const MacroCase kMacroCases[] = {
    // The crossings of y = x² and y = x + 2 are the solutions; the second curve is red.
    {"x^2~=x+2\n", "Graph Solutions", 'L', {"m(@x, ^(@x, 2))", "m(@x, +(@x, 2))"}, {255, 0, 0, 255}},
    // The sides, and a heavy blue line on the x axis where x² < 4.
    {"x^2~<4\n", "Graph 1D Inequality", 'L',
     {"m(@x, ^(@x, 2))", "m(@x, 4)", "m(@x, {(m(0, <(^(@x, 2), 4))))"}, {0, 0, 255, 255}},
    // The region where y > x², shaded grey, with its boundary.
    {"y>x^2\n", "Graph 2D Inequality", 'D', {"m(@x, @y)"}, {170, 170, 170, 255}},
};

TEST_F(GraphMacrosInWindow, EachMacroMakesItsGraphAfterTheStatement) {
  dialogAnswer_ = 1;
  for (const MacroCase& c : kMacroCases) {
    SCOPED_TRACE(c.menu);
    view_ = OpenTemplate();
    ASSERT_TRUE(view_);
    boxes_.clear();
    ObjHandle graph = RunMacro(c.typed, c.menu);
    ASSERT_TRUE(graph) << Boxes();
    EXPECT_TRUE(boxes_.empty()) << Boxes();
    ObjHandle before = GetChild(Nb().root, IndexInParent(graph) - 1);
    EXPECT_TRUE(IsStatement(before)) << "the graph follows its statement";
    EXPECT_EQ(Items(graph, c.itemKind), c.items);
    EXPECT_GT(PixelsOf(graph, c.ink), 20) << "the solutions are drawn";
    // The window scrolled to show the new graph and the graph was drawn before the scroll's own
    // paint: nothing of what was on the screen there before (the declarations, inverted as
    // the new graph was selected) stays in its frame. The graph itself has little black ink.
    const Zone box = WindowBox(graph);
    EXPECT_LT(PixelsOf(graph, {0, 0, 0, 255}), (box.right - box.left) * (box.bottom - box.top) / 20);
  }
}

// Two inequalities selected together, the second added with Shift held: the region where both
// hold, with a boundary line for each.
TEST_F(GraphMacrosInWindow, ASystemShadesWhereEveryInequalityHolds) {
  TypeKeys("y>x^2\ny<2\n");
  ClickOn(StatementExpr(-3));
  Ctrl('A');
  platform::SetModifiersForTest(platform::kModShift);
  ClickOn(StatementExpr(-2));
  platform::SetModifiersForTest(std::nullopt);
  Ctrl('A');
  ObjHandle graph = ChooseAndDraw("Graph System of 2D Inequalities");
  ASSERT_TRUE(graph) << Boxes();
  EXPECT_TRUE(boxes_.empty()) << Boxes();
  const std::vector<ObjHandle> region = GraphItemsOfKind(graph, 'D');
  ASSERT_EQ(region.size(), 1u);
  EXPECT_EQ(test::TreeText(GetChild(region[0], 4)), "*(>(@y, ^(@x, 2)), <(@y, 2))");
  EXPECT_EQ(GraphItemsOfKind(graph, 'O').size(), 2u);
  EXPECT_GT(PixelsOf(graph, {170, 170, 170, 255}), 20);
}

// A macro on a statement that is not its kind of relation says so and makes nothing.
TEST_F(GraphMacrosInWindow, TheWrongKindOfStatementIsRefused) {
  struct Case {
    const char* typed;
    const char* menu;
  } cases[] = {{"x+1\n", "Graph Solutions"}, {"x=1\n", "Graph 1D Inequality"}, {"x+y\n", "Graph 2D Inequality"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    view_ = OpenTemplate();
    boxes_.clear();
    EXPECT_FALSE(RunMacro(c.typed, c.menu));
    EXPECT_EQ(boxes_.size(), 1u) << Boxes();
  }
}

}  // namespace
}  // namespace calvora
