// Operations run as a user runs them in a real notebook window: a statement typed through the
// window system's keys, selected with Ctrl+A or by dragging over it, the command chosen by its
// Ctrl key or from the menu bar; the step that comes out is checked as a tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algebra/commands/manipulations/taylor.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/name_list.h"
#include "platform/surfaces/bitmap.h"
#include "platform/dialog_host/list_control.h"
#include "platform/surfaces/painter_pool.h"
#include "real_window_fixture.h"

namespace calvora {
namespace {

enum class Selecting { kCtrlA, kDrag };

class OperationsInRealWindow : public test::RealWindowTest,
                               public ::testing::WithParamInterface<Selecting> {
 protected:
  // Types the statement (ended by Return) and selects it as the parameter says.
  void TypeAndSelect(const std::string& typed) {
    Type(typed + "\n");
    SelectStatement(-2);
  }
  void SelectStatement(int index) {
    ObjHandle expression = StatementExpr(index);
    ASSERT_TRUE(expression);
    if (GetParam() == Selecting::kDrag) {
      DragOver(expression);
    } else {
      ClickOn(expression);
      Ctrl('A');
    }
  }
  // The items after the template's declarations and rules, each as the test builder writes
  // it.
  std::vector<std::string> Items() {
    std::vector<std::string> out;
    ObjHandle root = Nb().root;
    for (int i = FirstProp(root); i < ChildCount(root); ++i)
      if (TypeOf(GetChild(root, i)) != 'V' && TypeOf(GetChild(root, i)) != 'H')
        out.push_back(test::TreeText(GetChild(root, i)));
    return out;
  }
  // The expression of the conclusion that follows the typed statement.
  std::string Result() {
    std::vector<std::string> items = Items();
    if (items.size() < 2) return "(no result)";
    return items[1];
  }
  std::string Boxes() {
    std::string all;
    for (const std::string& b : boxes_) all += platform::AnsiToUtf8(b) + "\n";
    return all;
  }
};

class OperationsInRealWindowOnce : public test::RealWindowTest {};

struct KeyCase {
  const char* typed;
  int ctrlKey;          // the command's Ctrl key, or 0
  const char* menu;     // else the menu item's text
  const char* result;   // the conclusion, as the test builder writes items
};

const KeyCase kCases[] = {
    // Collect gathers the like terms and takes out the lowest power they all hold.
    {"x^3-x^2+2x^3", '4', nullptr, "C(*(^(@x, 2), +(*(3, @x), -(1))), <block>, <block>)"},
    {"(sin x)^2+(cos x)^2", '2', nullptr, "C(1, <block>, <block>)"},
    {"x^2+2x+5", 0, "Complete The Square", "C(+(^(+(@x, 1), 2), 4), <block>, <block>)"},
    {"2x^2+4x", 0, "Factor Nice", "C(*(2, @x, +(@x, 2)), <block>, <block>)"},
    {"12", 0, "Factor Pairs", "C(,(*(1, 12), *(2, 6), *(3, 4)), <block>, <block>)"},
    // A whole number factors into its prime powers.
    {"12", '5', nullptr, "C(*(^(2, 2), 3), <block>, <block>)"},
    {"x^2-5=3", 0, "Solve Numerically", "C(=(@x, 2.8284271247461903), <block>, <block>)"},
    // Each root in a case of its own.
    {"x^2-5x+6=0", 0, "Solve by Factoring", "T(C(=(@x, 3), <block>, <block>))"},
};

TEST_P(OperationsInRealWindow, EachCommandGivesItsStep) {
  for (const KeyCase& c : kCases) {
    SCOPED_TRACE(std::string(c.typed) + " " + (c.menu ? c.menu : std::string("Ctrl+") + char(c.ctrlKey)));
    view_ = OpenTemplate();
    ASSERT_TRUE(view_);
    boxes_.clear();
    TypeAndSelect(c.typed);
    if (c.ctrlKey) Ctrl(c.ctrlKey);
    else ASSERT_TRUE(ChooseMenu(c.menu));
    EXPECT_EQ(Result(), c.result) << Boxes();
    EXPECT_TRUE(boxes_.empty()) << Boxes();
  }
}

// Apply (Ctrl+7) adds what is typed next to both sides, and the result is simplified.
TEST_P(OperationsInRealWindow, ApplyActsOnBothSides) {
  TypeAndSelect("x^2-5=3");
  Ctrl('7');
  Type("+5\n");
  EXPECT_EQ(Result(), "C(=(^(@x, 2), 8), <block>, <block>)") << Boxes();
  EXPECT_TRUE(boxes_.empty()) << Boxes();
}

// The indefinite integral from the Insert menu, simplified.
TEST_P(OperationsInRealWindow, AnIntegralFromTheInsertMenuIsIntegrated) {
  ASSERT_TRUE(ChooseMenu("Integral Indefinite"));
  Type("x^2\tx\n");
  ASSERT_EQ(test::TreeText(StatementExpr(-2)), "j(*(^(@x, 2), #16, @x))");
  SelectStatement(-2);
  Ctrl('2');
  EXPECT_EQ(Result(), "C(+(/(^(@x, 3), 3), _(@c:1, 100)), <block>, <block>)") << Boxes();
}

// The total derivative operator from the Insert menu: the operand typed in its slot, Tab, the
// variable; simplified, the operator acts on its operand.
TEST_P(OperationsInRealWindow, ADerivativeFromTheInsertMenuIsCarriedOut) {
  ASSERT_TRUE(ChooseMenu("Differential Operator"));
  Type("x^3\tx\n");
  ASSERT_EQ(test::TreeText(StatementExpr(-2)), "*(p[d](@x), ^(@x, 3))");
  SelectStatement(-2);
  Ctrl('2');
  EXPECT_EQ(Result(), "C(*(3, ^(@x, 2)), <block>, <block>)") << Boxes();
}

// 이항 moves the selected term to the other side: -5 selected by dragging over it, or the caret
// put in its 5 by a click.
TEST_P(OperationsInRealWindow, MoveOverTakesATermAcross) {
  Type("x^2-5=3\n");
  ObjHandle minusFive = GetChild(GetChild(StatementExpr(-2), 0), 1);
  ASSERT_EQ(test::TreeText(minusFive), "-(5)");
  if (GetParam() == Selecting::kDrag) DragOver(minusFive);
  else ClickOn(GetChild(minusFive, 0));
  ASSERT_TRUE(ChooseMenu("이항"));
  EXPECT_EQ(Result(), "C(=(^(@x, 2), 8), <block>, <block>)") << Boxes();
  EXPECT_TRUE(boxes_.empty()) << Boxes();
}

// Substitute puts the equation selected first into the statement selected last (added to the
// selection with Shift held), both selected whole with Ctrl+A or by dragging.
TEST_P(OperationsInRealWindow, SubstitutePutsTheEquationIntoTheStatement) {
  Type("x=2\nx^2+y\n");
  SelectStatement(-3);
  platform::SetModifiersForTest(platform::kModShift);
  if (GetParam() == Selecting::kDrag) DragOver(StatementExpr(-2));
  else ClickOn(StatementExpr(-2));
  platform::SetModifiersForTest(std::nullopt);
  if (GetParam() == Selecting::kCtrlA) Ctrl('A');
  ASSERT_TRUE(ChooseMenu("치환"));
  std::vector<std::string> items = Items();
  ASSERT_EQ(items.size(), 4u) << ::testing::PrintToString(items) << Boxes();
  EXPECT_EQ(items[2], "C(+(@y, 4), <block>, <block>)") << Boxes();
  EXPECT_TRUE(boxes_.empty()) << Boxes();
}

// A right click off the selection: Simplify from its menu acts on the part clicked (the left
// side, clicked on its plus sign), not on the right side selected before.
TEST_F(OperationsInRealWindowOnce, ARightClickActsOnThePartClicked) {
  Type("x+x=y+y\n");
  ObjHandle eq = StatementExpr(-2);
  DragOver(GetChild(eq, 1));
  const Zone a = WindowBox(GetChild(GetChild(eq, 0), 0)), b = WindowBox(GetChild(GetChild(eq, 0), 1));
  platform::SetPopupAnswerer([](const platform::MenuEntry&, int, int) { return 28202; });  // 간략화
  platform::SimulateMouse(Native(), platform::SimulatedMouse::kRightDown, (a.right + b.left) / 2,
                          (a.top + a.bottom) / 2);
  platform::ProcessPendingEvents();
  platform::SetPopupAnswerer(nullptr);
  std::vector<std::string> statements = Statements();
  ASSERT_EQ(statements.size(), 3u) << ::testing::PrintToString(statements);
  EXPECT_EQ(statements[1], "=(*(2, @x), +(@y, @y))");
}

// Refresh (새로 고침) redraws the notebook as it was: the declarations' sentences stay drawn.
TEST_F(OperationsInRealWindowOnce, RefreshKeepsTheDeclarationsDrawn) {
  ObjHandle declaration = GetChild(Nb().root, FirstProp(Nb().root));
  auto ink = [&] {
    const Zone z = WindowBox(declaration);
    const platform::Bitmap* image = platform::WindowImage(Native().id());
    int dark = 0;
    for (int y = z.top; image && y < z.bottom; ++y)
      for (int x = z.left; x < z.right; ++x) dark += image->pixel(x, y).r < 128;
    return dark;
  };
  const int before = ink();
  ASSERT_GT(before, 100);
  ASSERT_TRUE(ChooseMenu("새로 고침"));
  EXPECT_EQ(ink(), before);
  EXPECT_TRUE(boxes_.empty());
}

// The Taylor dialog: x chosen in its variable list, then OK, expands sin(x) about zero.
TEST_P(OperationsInRealWindow, TaylorExpandsInTheVariableChosenInTheDialog) {
  int offered = -1;
  onDialog_ = [&](platform::DialogHandle d, int) {
    int x = -1;
    for (int i = 0; i < PreparedNameCount(); ++i)
      if (const char* t = NameTextOf(PreparedName(i)); t && std::string(t) == "x") x = i;
    platform::ListControl* list = platform::FindListControl(d, kItemTaylorVariables);
    offered = list ? list->count() : -1;
    if (list && x >= 0) list->clickEntry(x, false);
    platform::SimulateButton(d, 1);
  };
  TypeAndSelect("sin(x)");
  ASSERT_TRUE(ChooseMenu("테일러"));
  EXPECT_EQ(dialogs_, std::vector<int>{4115});
  EXPECT_GT(offered, 0) << "the dialog lists the variables";
  EXPECT_EQ(Result(), "C(+(-(/(^(@x, 3), 6)), @x), <block>, <block>)") << Boxes();
}

// Transform with no rule that fits says so.
TEST_P(OperationsInRealWindow, TransformWithoutARuleSaysSo) {
  TypeAndSelect("x^2-5=3");
  Ctrl('8');
  EXPECT_EQ(Result(), "A(?)");
  ASSERT_EQ(boxes_.size(), 1u) << Boxes();
  EXPECT_EQ(platform::AnsiToUtf8(boxes_[0]).rfind("선택한 부분을 바꿀 수 있는 변환 규칙이 없습니다.", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(SelectedBy, OperationsInRealWindow,
                         ::testing::Values(Selecting::kCtrlA, Selecting::kDrag),
                         [](const ::testing::TestParamInfo<Selecting>& info) {
                           return info.param == Selecting::kCtrlA ? "CtrlA" : "Dragging";
                         });

}  // namespace
}  // namespace calvora
