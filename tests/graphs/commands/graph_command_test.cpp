#include "core/user_services.h"
#include "graphs/commands/graph_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/evaluator/calculator.h"
#include "core/knowledge/builtin_table.h"
#include "core/knowledge/declare.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "graphs/commands/graph_command_roles.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/plot_menus.h"
#include "graphs/model/table_node.h"
#include "graphs/plots/curve_item.h"
#include "graphs/plots/surface_item.h"
#include "graphs/scales/auto_scale.h"
#include "graphs/scales/auto_scale_var_rows.h"
#include "notebook/notebook.h"
#include "support/tree_builder.h"
#include "message_numbers.h"

namespace calvora::graphs_test {
namespace {

std::vector<int> gShown;

// The messages shown by the command's checks.
std::vector<int> CheckMessages() {
  std::vector<int> checks;
  for (int m : gShown)
    if (m != kMsgCalcNotReal && m != kMsgUndefinedValue) checks.push_back(m);
  return checks;
}

// Records the messages shown.
class ShownMessages : public FixtureServices, public UserServices {
 public:
  void ShowError(int message) override { gShown.push_back(message); }
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

class GraphCommandTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    gShown.clear();
  }
  void TearDown() override {
    ResetGraphRoles();
    GraphTest::TearDown();
  }

  // The graphs among the root's items.
  ObjHandle OnlyGraph() {
    ObjHandle found = kNoObj;
    for (int i = 0; i < ItemCount(); ++i)
      if (IsGraph(ItemAt(i))) {
        EXPECT_FALSE(found) << "more than one graph";
        found = ItemAt(i);
      }
    return found;
  }

  static std::string Child(ObjHandle item, int i) { return test::TreeText(GetChild(item, i)); }

  ShownMessages shown_;
  ScopedServices<GraphsServices> scopedShown_{shown_};
};

TEST_F(GraphCommandTest, CurveGraphOfASelectedEquation) {
  ObjHandle eq = AddStatement("=(@y, ^(@x, 2))");
  SelectItems({eq});
  DoGraphCommand(2, 129);

  ObjHandle graph = OnlyGraph();
  ASSERT_TRUE(graph);
  EXPECT_EQ(TypeOf(graph), kObjGraph2D);
  std::vector<ObjHandle> curves = GraphItemsOfKind(graph, 'L');
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(Child(curves[0], kCurvePointSlot), "m(@x, @y)");
  EXPECT_EQ(Child(curves[0], kCurveRangeSlot), "=(@x, :(#64, #65))");
  EXPECT_EQ(GraphItemsOfKind(graph, 'X').size(), 2u);
  EXPECT_EQ(GraphItemsOfKind(graph, 'R').size(), 2u);
  EXPECT_EQ(test::TreeText(GraphRange(graph, 0)), ":(-(3), 3)");
  EXPECT_EQ(test::TreeText(GraphRange(graph, 1)), ":(-(3), 3)");
  EXPECT_TRUE(CheckMessages().empty());
}

// The curve of each explicit kind: its point and range show the logarithmic axes.
TEST_F(GraphCommandTest, ExplicitCurveKindsWriteLogarithmicCoordinates) {
  struct Case {
    int kind;
    const char* point;
    const char* range;
  };
  const Case cases[] = {
      {129, "m(@x, @y)", "=(@x, :(#64, #65))"},
      {387, "m(;(#32, @x), @y)", "=(@x, :(^(10, #64), ^(10, #65)))"},
      {642, "m(@x, ;(#32, @y))", "=(@x, :(#64, #65))"},
      {900, "m(;(#32, @x), ;(#32, @y))", "=(@x, :(^(10, #64), ^(10, #65)))"},
  };
  DeclareBuiltin(notebook_->root, kBuiltinLog);
  ObjHandle eq = AddStatement("=(@y, ^(@x, 2))");
  for (const Case& c : cases) {
    SelectItems({eq});
    DoGraphCommand(2, c.kind);
    ObjHandle graph = GetChild(notebook_->root, IndexInParent(eq) + 1);
    ASSERT_TRUE(IsGraph(graph)) << c.kind;
    ObjHandle curve = FirstGraphItemOfKind(graph, 'L');
    ASSERT_TRUE(curve) << c.kind;
    EXPECT_EQ(Child(curve, kCurvePointSlot), c.point) << c.kind;
    EXPECT_EQ(Child(curve, kCurveRangeSlot), c.range) << c.kind;
  }
}

TEST_F(GraphCommandTest, DeclaredBoundsBecomeTheAxisRanges) {
  ObjHandle eq = AddStatement("=(@y, ^(@x, 2))");
  SelectItems({eq});
  DoGraphCommand(2, 129);
  ObjHandle graph = OnlyGraph();
  ASSERT_TRUE(graph);
  // The bound constants are declared inside the graph under its heading.
  int declarations = 0;
  for (int i = FirstProp(graph); i < ChildCount(graph); ++i)
    if (TypeOf(GetChild(graph, i)) == kObjDeclaration) ++declarations;
  EXPECT_EQ(declarations, 4);
  EXPECT_EQ(TypeOf(GetChild(graph, FirstProp(graph))), kObjTextItem);
}

TEST_F(GraphCommandTest, SurfaceGraphOfAFunctionOfTwoVariables) {
  ObjHandle eq = AddStatement("=(@z, +(^(@x, 2), ^(@y, 2)))");
  SelectItems({eq});
  DoGraphCommand(2, 217);

  ObjHandle graph = OnlyGraph();
  ASSERT_TRUE(graph);
  EXPECT_EQ(TypeOf(graph), kObjGraph3D);
  std::vector<ObjHandle> surfaces = GraphItemsOfKind(graph, 'D');
  ASSERT_EQ(surfaces.size(), 1u);
  EXPECT_EQ(Child(surfaces[0], kSurfacePoint), "m(@x, @y, @z)");
  EXPECT_EQ(Child(surfaces[0], kSurfaceFirstRange), "=(@x, :(#69, #68))");
  EXPECT_EQ(Child(surfaces[0], kSurfaceSecondRange), "=(@y, :(#70, #71))");
  EXPECT_EQ(Child(surfaces[0], kSurfaceColour), "=(@z, :(#66, #67))");
  EXPECT_EQ(GraphItemsOfKind(graph, 'X').size(), 3u);
  EXPECT_EQ(GraphItemsOfKind(graph, 'R').size(), 2u);
  EXPECT_EQ(GraphItemsOfKind(graph, 'L').size(), 0u);
}

TEST_F(GraphCommandTest, AddedCurvesTakeTheNextStyleAndColour) {
  ObjHandle first = AddStatement("=(@y, ^(@x, 2))");
  SelectItems({first});
  DoGraphCommand(2, 129);
  ObjHandle graph = OnlyGraph();
  ASSERT_TRUE(graph);
  ObjHandle second = AddStatement("=(@y, ^(@x, 3))");
  for (int added = 1; added <= 3; ++added) {
    SelectItems({second});
    DoGraphCommand(3, 0);
  }
  std::vector<ObjHandle> curves = GraphItemsOfKind(graph, 'L');
  ASSERT_EQ(curves.size(), 4u);
  EXPECT_EQ(Child(curves[3], kCurvePointSlot), "m(@x, @y)");
  EXPECT_EQ(CurveStyle(curves[1])->lineStyle.value, 2);
  EXPECT_EQ(CurveStyle(curves[1])->colour.command, 25862);  // red
  EXPECT_EQ(CurveStyle(curves[3])->lineStyle.value, 4);
  EXPECT_EQ(CurveStyle(curves[3])->colour.command, 25865);  // green
}

TEST_F(GraphCommandTest, AddingWithNoGraphRaises863) {
  SelectItems({AddStatement("=(@y, @x)")});
  EXPECT_EQ(Raised([] { DoGraphCommand(3, 0); }), kMsgNoGraphNearby);
}

// A scatter needs a table or an equation A = [matrix]; the graph made for it goes again.
TEST_F(GraphCommandTest, ScatterOfAnEquationThatIsNoDataRaises866) {
  SelectItems({AddStatement("=(@y, ^(@x, 2))")});
  const int before = ItemCount();
  EXPECT_EQ(Raised([] { DoGraphCommand(2, 161); }), kMsgScatterNeedsData);
  EXPECT_EQ(ItemCount(), before);
}

// The scatter of A = [matrix] runs over A's rows as they are when it is drawn: its range
// ends at A itself, not at a row count frozen now.
TEST_F(GraphCommandTest, ScatterOfADataMatrixRunsOverItsRows) {
  struct Case {
    const char* statement;
    int kind;
    const char* point;
  } cases[] = {
      {"=(@A, m(1, 2; 3, 4; 5, 6))", 161, "m(_(@A, @v, 1), _(@A, @v, 2))"},
  };
  for (const Case& c : cases) {
    ObjHandle statement = AddStatement(c.statement);
    SelectItems({statement});
    DoGraphCommand(2, c.kind);
    ObjHandle graph = GetChild(notebook_->root, IndexInParent(statement) + 1);
    ASSERT_TRUE(IsGraph(graph)) << c.kind;
    ObjHandle scatter = FirstGraphItemOfKind(graph, 'S');
    ASSERT_TRUE(scatter);
    ObjHandle range = GetChild(scatter, 2);
    ASSERT_EQ(TypeOf(range), kObjEqual);
    EXPECT_EQ(test::TreeText(GetChild(range, 1)), ":(1, @A)") << c.kind;
    // The point's entries are subscripted by the range's variable.
    std::string point = test::TreeText(GetChild(scatter, 1));
    const std::string v = test::TreeText(GetChild(range, 0));
    for (std::size_t at = point.find(v); at != std::string::npos; at = point.find(v, at))
      point.replace(at, v.size(), "@v");
    EXPECT_EQ(point, c.point) << c.kind;
  }
}

TEST_F(GraphCommandTest, ImplicitCurveWithoutAnEquationRaises864) {
  SelectItems({AddStatement("+(@x, @y)")});
  EXPECT_EQ(Raised([] { DoGraphCommand(2, 180); }), kMsgImplicitNeedsEquation);
}

TEST_F(GraphCommandTest, ImplicitCurveContoursTheDifferenceOfBothSides) {
  ObjHandle eq = AddStatement("=(+(^(@x, 2), ^(@y, 2)), 1)");
  SelectItems({eq});
  DoGraphCommand(2, 180);
  ObjHandle graph = FirstGraphIn(notebook_->root);
  ASSERT_TRUE(graph);
  ObjHandle contour = FirstGraphItemOfKind(graph, 'O');
  ASSERT_TRUE(contour);
  EXPECT_EQ(Child(contour, 1), "m(@x, @y)");
  ObjHandle function = GetChild(contour, 4);
  ASSERT_EQ(TypeOf(function), kObjSubscript);
  EXPECT_EQ(test::TreeText(GetChild(function, 1)), "0");
  // The difference statement sits among the graph's declarations, recomputed from eq.
  bool found = false;
  for (int i = FirstProp(graph); i < ChildCount(graph); ++i) {
    ObjHandle item = GetChild(graph, i);
    if (TypeOf(item) != kObjConclusion) continue;
    found = true;
    ObjHandle difference = GetChild(GetChild(item, 0), 1);
    ASSERT_EQ(TypeOf(difference), kObjSum);
    EXPECT_EQ(test::TreeText(GetChild(difference, 1)), "-(1)");
  }
  EXPECT_TRUE(found);
}

class CountingRunner : public ShownMessages {
 public:
  int RunDialog(int dialogId, DialogArgs& record) override {
    auto* args = dynamic_cast<GraphVarsArgs*>(&record);
    if (!args || dialogId != kDialogGraphVarsFirst + args->rows - 2) return -1;
    lastRows = args->rows;
    ++runs;
    return 0;
  }
  int runs = 0;
  int lastRows = 0;
};

// Two right sides with different variables leave the independent variable open: the dialog
// asks, and its Cancel ends the command without a graph.
TEST_F(GraphCommandTest, AmbiguousVariablesAskTheDialogAndCancelStops) {
  CountingRunner runner;
  ScopedServices<GraphsServices> scoped(runner);
  ObjHandle a = AddStatement("=(@y, ^(@x, 2))");
  ObjHandle b = AddStatement("=(@y, ^(@t, 2))");
  SelectItems({a, b});
  const int before = ItemCount();
  DoGraphCommand(2, 129);
  EXPECT_EQ(runner.runs, 1);
  EXPECT_EQ(runner.lastRows, 2);
  EXPECT_EQ(ItemCount(), before);
}

// OK puts each row's variable on its axis; the mark makes it dependent.
class AnsweringRunner : public ShownMessages {
 public:
  int RunDialog(int dialogId, DialogArgs& record) override {
    auto* args = dynamic_cast<GraphVarsArgs*>(&record);
    if (!args || dialogId != kDialogGraphVarsFirst + args->rows - 2) return -1;
    const GraphVarsDialogState& state = CurrentGraphVarsDialog();
    poolSize = static_cast<int>(state.pool.size());
    args->answers.assign(args->rows, GraphVarsRowAnswer{});
    args->answers[0] = {t, false};
    args->answers[1] = {y, true};
    return 1;
  }
  ObjHandle t, y;
  int poolSize = 0;
};

TEST_F(GraphCommandTest, DialogAnswersChooseTheAxisVariables) {
  AnsweringRunner runner;
  runner.t = Tree("@t");
  runner.y = Tree("@y");
  ScopedServices<GraphsServices> scoped(runner);
  ObjHandle a = AddStatement("=(@y, ^(@x, 2))");
  ObjHandle b = AddStatement("=(@y, ^(@t, 2))");
  SelectItems({a, b});
  DoGraphCommand(2, 129);
  EXPECT_EQ(runner.poolSize, 3);  // y, x and t
  ObjHandle graph = FirstGraphIn(notebook_->root);
  ASSERT_TRUE(graph);
  ObjHandle curve = FirstGraphItemOfKind(graph, 'L');
  ASSERT_TRUE(curve);
  EXPECT_EQ(Child(curve, kCurvePointSlot), "m(@t, @y)");
  EXPECT_EQ(Child(curve, kCurveRangeSlot), "=(@t, :(#64, #65))");
}

TEST_F(GraphCommandTest, AStatementWithoutVariablesShowsWhatIsMissing) {
  SelectItems({AddStatement("=(@y, 2)")});
  const int before = ItemCount();
  CountingRunner runner;
  ScopedServices<GraphsServices> scoped(runner);
  DoGraphCommand(2, 129);
  // One independent variable is required and none was found: the dialog asks first.
  EXPECT_EQ(runner.runs, 1);
  EXPECT_EQ(ItemCount(), before);
}

TEST_F(GraphCommandTest, EmptySlotSettingMakesATemplateGraph) {
  notebook_->settings.plotIntoEmptySlot = 1;
  SelectItems({AddStatement("=(@y, ^(@x, 2))")});
  DoGraphCommand(2, 129);
  ObjHandle graph = OnlyGraph();
  ASSERT_TRUE(graph);
  EXPECT_EQ(test::TreeText(GraphRange(graph, 0)), "?");
  EXPECT_EQ(GraphItemsOfKind(graph, 'L').size(), 0u);
}

ObjHandle TableNamed(const char* head, int count) {
  std::vector<double> values(count);
  for (int i = 0; i < count; ++i) values[i] = i * i;
  ObjHandle table = NewRealTable(1.0, 0.5, count, values.data());
  SetChild(table, kTableHeadSlot, test::BuildTree(head));
  return table;
}

TEST_F(GraphCommandTest, CurveOfATableAppliesItsFunctionOverItsArguments) {
  ObjHandle table = AddItem(TableNamed(";(@f:5, @x)", 5));
  SelectItems({table});
  DoGraphCommand(2, 129);
  ObjHandle graph = FirstGraphIn(notebook_->root);
  ASSERT_TRUE(graph);
  ObjHandle curve = FirstGraphItemOfKind(graph, 'L');
  ASSERT_TRUE(curve);
  EXPECT_EQ(Child(curve, kCurvePointSlot), "m(@x, ;(@f:5, @x))");
  // The argument runs from the first to the last entry: 1 ... 1 + 4 * 0.5.
  EXPECT_EQ(test::TreeText(GraphRange(graph, 0)), ":(1, 3)");
}

TEST_F(GraphCommandTest, ScatterOfATableNamedFOfXGroupsTheArgumentStatement) {
  ObjHandle table = AddItem(TableNamed(";(@f:5, @x)", 10));
  SelectItems({table});
  DoGraphCommand(2, 161);
  ObjHandle graph = FirstGraphIn(notebook_->root);
  ASSERT_TRUE(graph);
  ObjHandle scatter = FirstGraphItemOfKind(graph, 'S');
  ASSERT_TRUE(scatter);
  ObjHandle group = ParentOf(scatter);
  ASSERT_EQ(TypeOf(group), kObjCaseTheory);
  EXPECT_EQ(ParentOf(group), graph);
  ObjHandle range = GetChild(scatter, 2);
  EXPECT_EQ(test::TreeText(GetChild(range, 1)), ":(0, 9)");
  ObjHandle statement = GetChild(group, FirstProp(group));
  ASSERT_EQ(TypeOf(statement), kObjGiven);
  EXPECT_EQ(test::TreeText(GetChild(GetChild(statement, 0), 0)), "@x");
}

TEST_F(GraphCommandTest, TableWithAPlainNameThatIsNoFunctionRaises865) {
  ObjHandle table = AddItem(TableNamed("@g", 3));
  SelectItems({table});
  EXPECT_EQ(Raised([] { DoGraphCommand(2, 129); }), kMsgTableNeedsFunctionName);
}

TEST_F(GraphCommandTest, AddingToAPolarGraphClassifiesItAsPolar) {
  DeclareBuiltin(notebook_->root, 128);  // FromPolar
  SelectItems({AddStatement("=(@r, @t)")});
  DoGraphCommand(2, 1157);
  ObjHandle graph = FirstGraphIn(notebook_->root);
  ASSERT_TRUE(graph);
  ObjHandle curve = FirstGraphItemOfKind(graph, 'L');
  ASSERT_TRUE(curve);
  EXPECT_EQ(TypeOf(GetChild(curve, kCurvePointSlot)), kObjApply);
  GraphItemCounts counts;
  EXPECT_EQ(ClassifyGraphForItem(graph, 6, &counts), 1189);
  EXPECT_EQ(ClassifyGraphForItem(graph, 3, &counts), 1157);
  EXPECT_EQ(counts.curves, 1);
}

// The axes' crossing points: at the lower bounds, or with the centred-axes setting at zero
// held inside the bounds.
TEST_F(GraphCommandTest, CentredAxesCrossAtZeroInsideTheBounds) {
  struct Case {
    int kind;
    bool centred;
    std::vector<std::string> points;  // of the axes items in order
  };
  const std::string zeroY = ";(#169, m(#66, ;(#170, m(0, #67))))";
  const std::string zeroX = ";(#169, m(#64, ;(#170, m(0, #65))))";
  const std::string zeroSouth = ";(#169, m(#70, ;(#170, m(0, #71))))";
  const std::string zeroWest = ";(#169, m(#69, ;(#170, m(0, #68))))";
  const Case cases[] = {
      {129, false, {"m(@x, #66)", "m(#64, @y)"}},
      {129, true, {"m(@x, " + zeroY + ")", "m(" + zeroX + ", @y)"}},
      {217, true,
       {"m(@x, " + zeroSouth + ", " + zeroY + ")", "m(" + zeroWest + ", @y, " + zeroY + ")",
        "m(" + zeroWest + ", " + zeroSouth + ", @z)"}},
  };
  for (const Case& c : cases) {
    notebook_->settings.centredAxes = c.centred ? 1 : 0;
    ObjHandle eq = AddStatement(c.kind == 217 ? "=(@z, +(@x, @y))" : "=(@y, ^(@x, 2))");
    SelectItems({eq});
    DoGraphCommand(2, c.kind);
    ObjHandle graph = GetChild(notebook_->root, IndexInParent(eq) + 1);
    ASSERT_TRUE(IsGraph(graph)) << c.kind;
    std::vector<std::string> points;
    for (ObjHandle axes : GraphItemsOfKind(graph, 'X')) points.push_back(Child(axes, 1));
    EXPECT_EQ(points, c.points) << c.kind << " centred " << c.centred;
  }
}

// The calculator's max and min (codes 169 and 170) give the crossing point of a centred axis.
TEST_F(GraphCommandTest, TheCalculatorPlacesACentredAxis) {
  DeclareBuiltin(notebook_->root, 169);
  DeclareBuiltin(notebook_->root, 170);
  struct Case {
    const char* low;
    const char* high;
    double at;
  } cases[] = {{"-(3)", "3", 0}, {"1", "5", 1}, {"-(5)", "-(2)", -2}, {"0", "4", 0}};
  for (const Case& c : cases) {
    const std::string text =
        std::string(";(#169, m(") + c.low + ", ;(#170, m(0, " + c.high + "))))";
    double at = -99;
    EXPECT_EQ(Raised([&] { at = CalcReal(Tree(text.c_str())); }), 0) << text;
    EXPECT_EQ(at, c.at) << text;
  }
}

// A parametric curve of a matrix-valued dependent P: P is the point, the axes take the
// kind's letters and count as dependents with it, and nothing is missing.
TEST_F(GraphCommandTest, AMatrixValuedDependentIsTheParametricPoint) {
  ObjHandle eq = AddStatement("=(@P:3, m(@t, ^(@t, 2)))");
  SelectItems({eq});
  DoGraphCommand(2, 177);
  EXPECT_EQ(CheckMessages(), std::vector<int>{});
  ObjHandle graph = FirstGraphIn(notebook_->root);
  ASSERT_TRUE(graph);
  ObjHandle curve = FirstGraphItemOfKind(graph, 'L');
  ASSERT_TRUE(curve);
  EXPECT_EQ(Child(curve, kCurvePointSlot), "@P:3");
  EXPECT_EQ(Child(curve, kCurveRangeSlot), "=(@t, :(-(3), 3))");
  const GraphRoles& roles = CurrentGraphRoles();
  ASSERT_EQ(roles.axes.size(), 2u);
  EXPECT_EQ(test::TreeText(roles.pool[roles.axes[0]]), "x");
  EXPECT_EQ(test::TreeText(roles.pool[roles.axes[1]]), "y");
  EXPECT_EQ(roles.dependents.entries.size(), 3u);
  EXPECT_EQ(roles.parameters.entries.size(), 2u);  // t and P
}

// A vector of names on the left, (x, y) = (...), is the point: its names are the axes, in
// their order, and the dependents of the parametric kind.
TEST_F(GraphCommandTest, AVectorOfNamesOnTheLeftGivesTheAxes) {
  struct Case {
    int kind;
    const char* statement;
    const char* point;
  } cases[] = {
      {177, "=(m(@v, @w), m(@t, ^(@t, 2)))", "m(@v, @w)"},
      {242, "=(m(@u, @v, @w), m(@t, ^(@t, 2), @t))", "m(@u, @v, @w)"},
  };
  for (const Case& c : cases) {
    gShown.clear();
    ObjHandle eq = AddStatement(c.statement);
    SelectItems({eq});
    DoGraphCommand(2, c.kind);
    EXPECT_EQ(CheckMessages(), std::vector<int>{}) << c.kind;
    ObjHandle graph = GetChild(notebook_->root, IndexInParent(eq) + 1);
    ASSERT_TRUE(IsGraph(graph)) << c.kind;
    ObjHandle curve = FirstGraphItemOfKind(graph, 'L');
    ASSERT_TRUE(curve) << c.kind;
    EXPECT_EQ(Child(curve, kCurvePointSlot), c.point) << c.kind;
    EXPECT_EQ(Child(curve, kCurveRangeSlot), "=(@t, :(-(3), 3))") << c.kind;
  }
}

// A 3-D scatter of a table: a real table's values stand over their arguments in the plane
// of the first two axes; a complex table's spread over the real and imaginary parts.
TEST_F(GraphCommandTest, ThreeDimensionalScattersOfTables) {
  ObjHandle real = AddItem(TableNamed(";(@f:5, @x)", 4));
  SelectItems({real});
  DoGraphCommand(2, 230);
  ObjHandle graph = GetChild(notebook_->root, IndexInParent(real) + 1);
  ASSERT_TRUE(IsGraph(graph));
  EXPECT_EQ(TypeOf(graph), kObjGraph3D);
  ObjHandle scatter = FirstGraphItemOfKind(graph, 'S');
  ASSERT_TRUE(scatter);
  EXPECT_EQ(Child(scatter, 1), "m(@x, ;(@f:5, @x), 0)");
  EXPECT_EQ(test::TreeText(GetChild(GetChild(scatter, 2), 1)), ":(0, 3)");
  EXPECT_EQ(TypeOf(ParentOf(scatter)), kObjCaseTheory);

  DeclareBuiltin(notebook_->root, 33);  // Re
  DeclareBuiltin(notebook_->root, 34);  // Im
  const double pairs[] = {1, 2, 3, 4, 5, 6};
  ObjHandle complex = NewComplexTable(0, 1, 3, pairs);
  SetChild(complex, kTableHeadSlot, test::BuildTree(";(@f:5, @s)"));
  AddItem(complex);
  SelectItems({complex});
  DoGraphCommand(2, 230);
  graph = GetChild(notebook_->root, IndexInParent(complex) + 1);
  ASSERT_TRUE(IsGraph(graph));
  scatter = FirstGraphItemOfKind(graph, 'S');
  ASSERT_TRUE(scatter);
  EXPECT_EQ(Child(scatter, 1), "m(@s, ;(#33, ;(@f:5, @s)), ;(#34, ;(@f:5, @s)))");
}

// Kind 216 colours its surface by the user scheme: mapping item 20227, scheme item 20483.
TEST_F(GraphCommandTest, KindTwoSixteenMapsItsSurfaceByTheUserScheme) {
  SelectItems({AddStatement("=(@z, +(^(@x, 2), ^(@y, 2)))")});
  DoGraphCommand(2, 216);
  ObjHandle graph = OnlyGraph();
  ASSERT_TRUE(graph);
  ObjHandle surface = FirstGraphItemOfKind(graph, 'D');
  ASSERT_TRUE(surface);
  const SurfaceSettings* st = SurfaceSettingsOf(surface);
  ASSERT_TRUE(st);
  EXPECT_EQ(st->mapping.command, 20227);
  EXPECT_EQ(st->first.command, 20483);
  EXPECT_EQ(SurfaceColourSettingsOf(surface).option, 3);
  EXPECT_EQ(st->optics.command, 19457);
}

TEST(GraphCommandCodes, CodesMapToKindsAndItems) {
  EXPECT_EQ(GraphKindOfCode(0x7400), 129);
  EXPECT_EQ(GraphKindOfCode(0x7401), 217);
  EXPECT_EQ(GraphKindOfCode(0x7405), 0);
  EXPECT_EQ(GraphKindOfCode(0x7410), 1189);
  EXPECT_EQ(ItemKindOfCode(0x7441), 3);
  EXPECT_EQ(ItemKindOfCode(0x7444), 95);
  EXPECT_EQ(ItemKindOfCode(0x7449), 10);
  EXPECT_EQ(ItemKindOfCode(0x744A), 0);
  EXPECT_FALSE(DoGraphKey(0x7411));
}

}  // namespace
}  // namespace calvora::graphs_test
