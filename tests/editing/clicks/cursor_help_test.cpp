// Hover help over a notebook laid out against the fixed-metric port: which help text and
// which zone answer at points worked out from the laid-out boxes.
#include "editing/clicks/cursor_help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algebra/record/conclusion.h"
#include "core/knowledge/binding.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"
#include "display/display_context.h"
#include "display/display_settings.h"
#include "display/layout/obj_layout.h"
#include "editing/clicks/cursor_rules.h"
#include "editing/editing_fixture.h"
#include "editing/selection.h"
#include "ports/check_log.h"
#include "support/test_ports.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using editing_test::EditingTest;

constexpr Zone kView{0, 0, 600, 400, 0, 0};
constexpr int kMargin = 8;

Zone Abs(ObjHandle node) {
  Zone z;
  EXPECT_TRUE(GetObjAbsBox(node, &z));
  return z;
}

Point Centre(const Zone& z) { return Point{(z.left + z.right) / 2, (z.top + z.bottom) / 2}; }

std::string EdgesOf(const Zone& z) {
  return std::to_string(z.left) + "," + std::to_string(z.top) + "," + std::to_string(z.right) +
         "," + std::to_string(z.bottom);
}

class CursorHelpTest : public EditingTest {
 protected:
  CursorHelpTest() : settings_(DefaultDisplaySettings()), ctx_(port_, settings_) {
    editing_.port = &screen_;  // the selection's rectangles are measured on it
  }

  // Lays the root out as a view shows it, a margin from the corner.
  void LayOut() {
    SizeObjAt(ctx_, root_, 0);
    const Zone& b = ObjPtr(root_)->box;
    OffsetObjBox(root_, kMargin - b.left, kMargin - b.top);
  }
  CursorAnswer At(Point p, bool ctrl = false) {
    return NotebookCursorHelp(ctx_.metrics(), root_, p, ctrl, kView);
  }
  const TypesetMetrics& M() const { return ctx_.metrics(); }

  DisplaySettings settings_;
  testing::FixedMetricsPort port_;
  testing::RecordingPort screen_{Zone{0, 0, 600, 400, 0, 0}};
  DisplayContext ctx_;
};

TEST_F(CursorHelpTest, BetweenTheTermsOfASumItsOwnHelpHoldsBetweenThem) {
  ObjHandle given = AddGiven("+(2, x)");
  LayOut();
  ObjHandle sum = GetChild(given, 0);
  const Zone a = Abs(GetChild(sum, 0)), b = Abs(GetChild(sum, 1)), s = Abs(sum);
  ASSERT_LT(a.right, b.left) << "the plus sign stands between the terms";
  const CursorAnswer r = At(Point{(a.right + b.left) / 2, s.top + s.baseline});
  EXPECT_EQ(r.help, kHelpSum);
  EXPECT_EQ(r.kind, kCursorArrow);
  EXPECT_EQ(EdgesOf(r.zone), EdgesOf(Zone{a.right, s.top, b.left, s.bottom, 0, 0}))
      << "the sum's box less its two terms";
}

TEST_F(CursorHelpTest, OverATermItsTypeAnswersInItsOwnBox) {
  ObjHandle given = AddGiven("+(2, ?, `a, -(3))");
  LayOut();
  ObjHandle sum = GetChild(given, 0);
  const struct {
    ObjHandle node;
    int help;
  } cases[] = {
      {GetChild(sum, 0), kHelpNumber},
      {GetChild(sum, 1), kHelpUndefined},
      {GetChild(sum, 2), kHelpWildcard},
      {GetChild(GetChild(sum, 3), 0), kHelpNumber},
  };
  for (const auto& c : cases) {
    const Zone box = Abs(c.node);
    const CursorAnswer r = At(Centre(box));
    EXPECT_EQ(r.help, c.help) << TypeOf(c.node);
    EXPECT_EQ(EdgesOf(r.zone), EdgesOf(box)) << TypeOf(c.node);
  }
}

TEST_F(CursorHelpTest, TheIconOfAGivenAnswersInItsSquareAndBesideItTheGivenDoes) {
  ObjHandle given = AddGiven("=(y, 1)");
  LayOut();
  const Zone g = Abs(given);
  const int y0 = g.top + g.baseline, h = M().iconBaseline;
  const CursorAnswer icon = At(Point{g.left + 2, y0});
  EXPECT_EQ(icon.help, kHelpIcon);
  EXPECT_EQ(EdgesOf(icon.zone), EdgesOf(Zone{g.left, y0 - h, g.left + M().iconSize, y0 + h, 0, 0}));
  EXPECT_EQ(At(Point{g.left + M().iconSize, y0 + h}).help, kHelpIcon) << "edges included";
  EXPECT_EQ(At(Point{g.left + M().iconSize + 1, y0}).help, kHelpGiven);
  EXPECT_EQ(At(Point{g.left + 2, y0 - h - 1}).help, kHelpGiven) << "above the icon";

  StatementDataOf(given)->flags |= kStatementExecutable;
  EXPECT_EQ(At(Point{g.left + M().iconSize + 1, y0}).help, kHelpExecutable);
}

TEST_F(CursorHelpTest, RightOfItsExpressionAConclusionExplainsItsSteps) {
  ObjHandle conclusion = NewConclusion(test::BuildTree("=(y, 1)"));
  AppendProp(conclusion, root_);
  LayOut();
  const Zone c = Abs(conclusion), e = Abs(GetChild(conclusion, 0));
  ASSERT_LT(e.right, c.right);
  const CursorAnswer steps = At(Point{e.right + 1, c.top + c.baseline});
  EXPECT_EQ(steps.help, kHelpConclusionSteps);
  EXPECT_EQ(steps.zone.left, e.right);
  EXPECT_EQ(At(Point{e.left - 1, c.top + 1}).help, kHelpConclusion);
  StatementWords(conclusion)->flags |= kStatementExecutable;
  EXPECT_EQ(At(Point{e.left - 1, c.top + 1}).help, kHelpExecutable);
}

TEST_F(CursorHelpTest, TheDeclaredNameAndItsUsesAnswerByTheDeclaration) {
  ObjHandle decl = Declare("x", kClassVariable);
  ObjHandle given = AddGiven("+(x, 1)");
  LayOut();
  ObjHandle declared = GetChild(decl, 0);
  EXPECT_EQ(At(Centre(Abs(declared))).help, kHelpDeclaredName);
  ObjHandle use = GetChild(GetChild(given, 0), 0);
  ASSERT_EQ(TypeOf(use), kObjName);
  EXPECT_EQ(At(Centre(Abs(use))).help, kHelpVariable);
  EXPECT_EQ(TypeOf(use), kObjName) << "hovering binds nothing";
  ASSERT_EQ(BindVarName(use), kObjVarRef);
  EXPECT_EQ(At(Centre(Abs(use))).help, kHelpVariable) << "a bound use";
}

TEST_F(CursorHelpTest, OverEmptySpaceNothingAnswersUpToTheNearestItem) {
  ObjHandle given = AddGiven("=(y, 1)");
  LayOut();
  const Zone root = Abs(root_), g = Abs(given);
  ASSERT_LT(root.bottom, kView.bottom);

  const CursorAnswer below = At(Point{20, root.bottom + 30});
  EXPECT_EQ(below.kind, 0);
  EXPECT_EQ(below.help, 0);
  EXPECT_EQ(EdgesOf(below.zone), EdgesOf(Zone{0, root.bottom, 600, 400, 0, 0}))
      << "the view less the root, on the side away from the point";

  const CursorAnswer above = At(Point{20, 2});
  EXPECT_EQ(EdgesOf(above.zone), EdgesOf(Zone{0, 0, 600, root.top, 0, 0}));

  if (g.right < root.right) {
    const CursorAnswer beside = At(Point{g.right + 1, g.top + 1});
    EXPECT_EQ(beside.help, 0) << "the root's own answer";
    EXPECT_EQ(beside.zone.left, g.right);
  }
}

TEST_F(CursorHelpTest, AHiddenItemIsNotThere) {
  ObjHandle given = AddGiven("=(y, 1)");
  LayOut();
  const Point p = Centre(Abs(GetChild(given, 0)));
  ASSERT_EQ(At(p).help, kHelpEquation);
  SetFlags(given, kFlagHidden, 0);
  EXPECT_EQ(At(p).help, 0);
}

TEST_F(CursorHelpTest, CtrlOverTheSelectionOffersToDragIt) {
  ObjHandle given = AddGiven("+(2, x)");
  LayOut();
  ObjHandle two = GetChild(GetChild(given, 0), 0);
  const Point onTwo = Centre(Abs(two));
  list_.slots[0] = SelRec{two, kSelWhole};
  list_.slots[1] = SelRec{};
  const CursorAnswer part = At(onTwo, true);
  EXPECT_EQ(part.kind, kCursorDrag);
  EXPECT_EQ(part.help, kHelpDragExpression);
  EXPECT_EQ(EdgesOf(part.zone), EdgesOf(Abs(two)));
  EXPECT_EQ(At(onTwo, false).help, kHelpNumber) << "without Ctrl the part's own help";

  list_.slots[0] = SelRec{given, kSelWhole};
  const CursorAnswer item = At(onTwo, true);
  EXPECT_EQ(item.kind, kCursorDrag);
  EXPECT_EQ(item.help, kHelpDragStatement);
}

// Boxes set by hand (relative to the parent's, as layout leaves them): a list, which has no
// help of its own, of two names.
TEST_F(CursorHelpTest, ATypeWithoutHelpIsReportedAndAnswersWithNone) {
  UniqueTree list(test::BuildTree(",(a, b)"));
  auto place = [](ObjHandle n, Zone box) {
    ObjPtr(n)->box = box;
    SetFlags(n, kFlagSizeCached, 0);
  };
  place(list.get(), Zone{100, 50, 160, 70, 10, 0});
  place(GetChild(list.get(), 0), Zone{0, 0, 20, 20, 10, 0});
  place(GetChild(list.get(), 1), Zone{40, 0, 60, 20, 10, 0});
  testing::CheckLog log;
  CursorWalk walk{M()};
  CursorAnswer r;
  r.help = 1;
  ASSERT_TRUE(CursorObj(walk, list.get(), Point{130, 60}, r));
  EXPECT_EQ(r.help, 0);
  EXPECT_EQ(r.kind, kCursorArrow);
  EXPECT_EQ(EdgesOf(r.zone), "120,50,140,70");
  EXPECT_EQ(log.all(), std::vector<std::string>{"UnCursor"});
  EXPECT_EQ(EdgesOf(walk.current), "0,0,0,0") << "the walk's zone is put back";

  ASSERT_TRUE(CursorObj(walk, list.get(), Point{145, 55}, r));
  EXPECT_EQ(r.help, kHelpUndeclaredName) << "the second name, at (140, 50) in the view";
  EXPECT_EQ(EdgesOf(r.zone), "140,50,160,70");
  EXPECT_FALSE(CursorObj(walk, list.get(), Point{160, 55}, r)) << "right edge outside";
}

// The help of names, references and applications by what they name.
class CursorNameTest : public EditingTest {};

TEST_F(CursorNameTest, AReferenceAnswersByTheClassOfItsDeclaration) {
  const struct {
    int declClass;
    int help;
  } cases[] = {
      {kClassConstant, kHelpConstant},         {kClassVariable, kHelpVariable},
      {kClassMatrix, kHelpLinearOperator},     {kClassLinearOperator, kHelpLinearOperator},
      {kClassFunction, kHelpFunction},
  };
  std::string text = "ka";
  for (const auto& c : cases) {
    ++text[1];
    Declare(text.c_str(), c.declClass);
    ObjHandle name = GetChild(AddGiven(text), 0);
    EXPECT_EQ(CursorNameHelp(name), c.help) << "class " << c.declClass << ", unbound";
    ASSERT_EQ(BindVarName(name), kObjVarRef);
    EXPECT_EQ(CursorNameHelp(name), c.help) << "class " << c.declClass << ", bound";
  }
}

TEST_F(CursorNameTest, NamesOfNothingAndBuiltinsAndTables) {
  ObjHandle lone = GetChild(AddGiven("w"), 0);
  EXPECT_EQ(CursorNameHelp(lone), kHelpUndeclaredName);

  ObjHandle sinDecl = Declare("s", kClassFunction);
  DeclData(sinDecl)->builtinButton.value = 3;
  ObjHandle e = Declare("e", kClassConstant);
  DeclData(e)->builtinButton.value = 5;
  EXPECT_EQ(CursorNameHelp(GetChild(AddGiven("s"), 0)), kHelpBuiltinFunction);
  EXPECT_EQ(CursorNameHelp(GetChild(AddGiven("e"), 0)), kHelpBuiltinName);
  DeclData(e)->builtinButton.value = 1023;
  EXPECT_EQ(CursorNameHelp(GetChild(AddGiven("e"), 0)), kHelpConstant) << "1023 names no built-in";

  ObjHandle y = Declare("y", kClassFunction);
  ObjHandle use = GetChild(AddGiven(";(y, 2)"), 0);
  EXPECT_EQ(CursorApplyHelp(use), kHelpFunction) << "a name not bound yet";
  ASSERT_EQ(BindVarName(GetChild(use, 0)), kObjVarRef);
  EXPECT_EQ(CursorApplyHelp(use), kHelpFunction) << "not yet defined by a table";

  ObjHandle head = test::BuildTree(";(y, t)");
  BindVarName(GetChild(head, 0));
  ObjHandle table = NewOperator(kObjTableFunction, 1, 0);
  SetChild0(table, head);
  AppendProp(table, root_);
  ASSERT_EQ(BindVarName(GetChild(head, 0)), kObjVarRef);
  EXPECT_EQ(getvardef(GetChild(head, 0)), y);
  EXPECT_EQ(CursorApplyHelp(use), kHelpTableFunction);
  EXPECT_EQ(CursorApplyHelp(head), kHelpTableApplication) << "the table's own head";
  EXPECT_EQ(CursorApplyHelp(GetChild(AddGiven(";(3, 2)"), 0)), 0) << "no reference down the heads";
}

}  // namespace
}  // namespace calvora
