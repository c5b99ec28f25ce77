// Making a table: the dialog (scripted) on the kept settings, the tabulated values, the
// head y(x) of a tabulated variable, and nothing inserted on Cancel.
#include "core/user_services_overlay.h"
#include "graphs/graphs_services.h"
#include "graphs/tables/table_files_make.h"

#include <gtest/gtest.h>

#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "editing/selection.h"
#include "core/services.h"
#include "core/nodes/unique_tree.h"
#include "graphs/graphs_fixture.h"
#include "graphs/model/table_node.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::NotebookTest;

class ScriptedTableDialog : public test::UserServicesOverlay {
 public:
  int Answer(int dialogId, DialogArgs& args) override {
    auto* request = test::RecordOf<NewTableRequest>(args);
    if (dialogId != kDialogNewTable || !request) return -1;
    MakeTableState& state = *request->state;
    ++runs;
    shownExpression = state.expression;
    if (!accept) return 0;
    state.start = 0;
    state.end = 1;
    state.count = 11;
    state.step = 0.1;
    return 1;
  }
  bool accept = true;
  int runs = 0;
  ObjHandle shownExpression;
};

class MakeTableTest : public NotebookTest {
 protected:
  void SetUp() override {
    NotebookTest::SetUp();
  }
  void TearDown() override {
    SetMakeTableExpression(kNoObj);
    MakeTableSettings() = MakeTableState{};
    NotebookTest::TearDown();
  }
  ScriptedTableDialog dialog_;
  GraphsServices graphs_;
  ScopedServices<GraphsServices> scoped_{graphs_};
};

TEST_F(MakeTableTest, SelectedExpressionIsTabulatedOverTheChosenRange) {
  ObjHandle s = AddStatement("=(@z, ^(@x, 2))");
  SelectItems({s});
  ASSERT_EQ(Raised([] { DoMakeTable(); }), 0);
  EXPECT_EQ(dialog_.runs, 1);
  ASSERT_EQ(ItemCount(), 2);
  ObjHandle t = ItemAt(1);
  ASSERT_TRUE(IsTable(t));
  EXPECT_FALSE(IsComplexTable(t));
  ASSERT_EQ(TableCount(t), 11);
  EXPECT_DOUBLE_EQ(TableStep(t), 0.1);
  EXPECT_NEAR(TableValue(t, 5), 0.25, 1e-12);
  EXPECT_NEAR(TableValue(t, 10), 1, 1e-12);
  // x^2 is no variable: the head stays '?'.
  EXPECT_EQ(TypeOf(TableHead(t)), kObjUndefined);
  ASSERT_EQ(undo_.inserted.size(), 1u);
}

TEST_F(MakeTableTest, ASelectedPartIsTabulatedNotTheWholeStatement) {
  ObjHandle s = AddStatement("=(@y, +(^(@x, 2), 1))");
  ObjHandle square = GetChild(GetChild(GetChild(s, 0), 1), 0);
  ClearSelection();
  Select(square, kSelWhole);
  ASSERT_EQ(Raised([] { DoMakeTable(); }), 0);
  ASSERT_EQ(ItemCount(), 2);
  ObjHandle t = ItemAt(1);
  ASSERT_TRUE(IsTable(t));
  EXPECT_NEAR(TableValue(t, 5), 0.25, 1e-12);  // x^2 at 0.5, without the + 1
  EXPECT_NEAR(TableValue(t, 10), 1, 1e-12);
  // The new table's head is the selection, ready for a name.
  ASSERT_EQ(SelectionCount(), 1);
  EXPECT_EQ(SelectedNode(0), TableHead(t));
}

TEST_F(MakeTableTest, AStatementJustTypedIsTabulatedInItsTypedName) {
  // Typed names do not refer to their declarations yet: the range binds the name itself.
  ObjHandle s = AddStatement("=(y, ^(x, 2))");
  SelectItems({s});
  ASSERT_EQ(Raised([] { DoMakeTable(); }), 0);
  ASSERT_EQ(ItemCount(), 2);
  EXPECT_NEAR(TableValue(ItemAt(1), 5), 0.25, 1e-12);
}

TEST_F(MakeTableTest, TheChosenNameBindsWhereTheExpressionNamesIt) {
  UniqueTree expression(test::BuildTree("+(^(x, 2), sin)"));
  UniqueTree chosen(test::BuildTree("x"));
  const ObjHandle found = VariableOfExpression(expression.get(), chosen.get());
  EXPECT_EQ(found, GetChild(GetChild(expression.get(), 0), 0));
  UniqueTree other(test::BuildTree("t"));
  EXPECT_EQ(VariableOfExpression(expression.get(), other.get()), other.get());
}

TEST_F(MakeTableTest, NothingSelectedMakesNothing) {
  AddStatement("=(@z, ^(@x, 2))");
  ClearSelection();
  ASSERT_EQ(Raised([] { DoMakeTable(); }), 0);
  EXPECT_EQ(dialog_.runs, 0);
  EXPECT_EQ(ItemCount(), 1);
}

TEST_F(MakeTableTest, TabulatedVariableNamesTheHead) {
  ObjHandle x = test::BuildTree("@x");
  struct Case {
    const char* expression;
    const char* head;
  } cases[] = {{"@y", ";(@y, @x)"}, {"@x", "?"}, {"^(@y, 2)", "?"}};
  for (const Case& c : cases) {
    MakeTableState state;
    state.expression = test::BuildTree(c.expression);
    state.variable = x;
    state.count = 0;  // no values to evaluate: only the head matters here
    ObjHandle t = TabulateExpression(state);
    ObjHandle want = test::BuildTree(c.head);
    EXPECT_EQ(test::TreeText(TableHead(t)), test::TreeText(want)) << c.expression;
    DisposeObj(want);
    DisposeObj(t);
    DisposeObj(state.expression);
  }
  DisposeObj(x);
}

TEST_F(MakeTableTest, CancelInsertsNothing) {
  dialog_.accept = false;
  SelectItems({AddStatement("=(@z, ^(@x, 2))")});
  ASSERT_EQ(Raised([] { DoMakeTable(); }), 0);
  EXPECT_EQ(dialog_.runs, 1);
  EXPECT_EQ(ItemCount(), 1);
}

}  // namespace
}  // namespace calvora
