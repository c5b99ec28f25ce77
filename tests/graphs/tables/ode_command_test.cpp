// The differential-equation command: reading the equations, the settings dialogs (scripted)
// and the tables of the solution.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/user_services_overlay.h"
#include "calc/evaluator/calculator.h"
#include "calc/numeric/ode_solver.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/services.h"
#include "graphs/graphs_fixture.h"
#include "graphs/graphs_services.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/ode_command.h"
#include "graphs/tables/ode_settings.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "support/tree_builder.h"
#include "support/core_doubles.h"

namespace calvora {
namespace {

using graphs_test::NotebookTest;

// Answers the dialogs from a script and remembers what they were shown.
class ScriptedOdeDialogs : public test::UserServicesOverlay {
 public:
  int Answer(int dialogId, DialogArgs& record) override {
    if (auto* args = test::RecordOf<OdeSolverArgs>(record); args && dialogId == kDialogOdeSolver)
      return Solver(*args);
    if (auto* args = test::RecordOf<InitialValueArgs>(record); args && dialogId == kDialogInitialValue)
      return InitialValue(*args);
    return -1;
  }
  int Solver(OdeSolverArgs& args) {
    shownEquation = args.shown;
    offered = {args.start, args.end, args.count, args.step};
    offeredMethod = args.method;
    asked = 0;
    if (!acceptSolver) return 0;
    std::snprintf(args.start, sizeof args.start, "%s", start.c_str());
    std::snprintf(args.end, sizeof args.end, "%s", end.c_str());
    std::snprintf(args.count, sizeof args.count, "%s", count.c_str());
    std::snprintf(args.step, sizeof args.step, "%s", step.c_str());
    args.method = method;
    return 1;
  }
  int InitialValue(InitialValueArgs& args) {
    shownVariables.push_back(args.shown);
    offeredInitial.push_back(args.text);
    std::size_t i = asked++;
    if (i >= initial.size()) return 0;
    std::snprintf(args.text, sizeof args.text, "%s", initial[i].c_str());
    return 1;
  }

  bool acceptSolver = true;
  std::string start = "0", end = "1", count = "11", step = "0.1";
  int method = kOdeMethodRungeKutta;
  std::vector<std::string> initial{"1"};  // one answer per equation; missing ones cancel

  ObjHandle shownEquation;
  std::vector<std::string> offered;
  int offeredMethod = -1;
  std::vector<ObjHandle> shownVariables;
  std::vector<std::string> offeredInitial;
  std::size_t asked = 0;  // initial values asked in this run
};

class OdeCommand : public NotebookTest {
 protected:
  void SetUp() override {
    NotebookTest::SetUp();
    TheOdeSolverState() = OdeSolverState{};
  }
  void TearDown() override {
    TheOdeSolverState() = OdeSolverState{};
    NotebookTest::TearDown();
  }
  // Selects the statements and runs the command: the message it raised (0 none).
  int Run(const std::vector<ObjHandle>& statements) {
    SelectItems(statements);
    return Raised([] { DoIntegrateODE(); });
  }
  ScriptedOdeDialogs dialogs_;
  GraphsServices graphs_;
  ScopedServices<GraphsServices> scoped_{graphs_};
};

TEST_F(OdeCommand, RungeKuttaOnYPrimeEqualsYEndsNearE) {
  ObjHandle eq = AddStatement("=(*(p[d](@t), @y), @y)");
  ASSERT_EQ(Run({eq}), 0);
  ASSERT_EQ(ItemCount(), 2);
  ObjHandle table = ItemAt(1);
  ASSERT_TRUE(IsTable(table));
  EXPECT_EQ(test::TreeText(TableHead(table)), ";(@y, @t)");
  EXPECT_EQ(TableCount(table), 11);
  EXPECT_DOUBLE_EQ(TableStart(table), 0);
  EXPECT_DOUBLE_EQ(TableStep(table), 0.1);
  EXPECT_DOUBLE_EQ(TableValue(table, 0), 1);
  double error = std::fabs(TableValue(table, 10) - std::exp(1.0));
  // Rows 0.1 apart, each reached by internal steps held to their error estimate.
  EXPECT_LT(error, 1e-9);
  // The new table is recorded for undo, selected by its head, and defines y(t).
  ASSERT_EQ(undo_.inserted.size(), 1u);
  EXPECT_EQ(undo_.inserted[0], table);
  EXPECT_EQ(Cur().curSelList->slots[0].obj, TableHead(table));
  EXPECT_NEAR(CalcReal(Tree(";(@y, 0.5)")), std::exp(0.5), 1e-5);
  // What the dialogs were shown: the equation, the state's settings, Runge-Kutta first.
  EXPECT_EQ(dialogs_.shownEquation, GetChild(eq, 0));
  EXPECT_EQ(dialogs_.offered, (std::vector<std::string>{"0", "1", "11", "0.1"}));
  EXPECT_EQ(dialogs_.offeredMethod, kOdeMethodRungeKutta);
  EXPECT_EQ(dialogs_.offeredInitial, std::vector<std::string>{"0"});
}

TEST_F(OdeCommand, EulerGivesItsOwnLessAccurateValues) {
  ObjHandle eq = AddStatement("=(*(p[d](@t), @y), @y)");
  dialogs_.method = kOdeMethodEuler;
  ASSERT_EQ(Run({eq}), 0);
  EXPECT_NEAR(TableValue(ItemAt(1), 10), std::pow(1.1, 10), 1e-12);
}

TEST_F(OdeCommand, ASystemInQuotientFormKeepsSelectionOrder) {
  // dz/dt = -y and dy/dt = z, selected z first: y = sin t, z = cos t.
  ObjHandle ez = AddStatement("=(/(*(#16, @z), *(#16, @t)), -(@y))");
  ObjHandle ey = AddStatement("=(/(*(#16, @y), *(#16, @t)), @z)");
  dialogs_.count = "21";
  dialogs_.step = "0.05";
  dialogs_.initial = {"1", "0"};
  ASSERT_EQ(Run({ez, ey}), 0);
  ASSERT_EQ(ItemCount(), 4);
  ObjHandle tz = ItemAt(2), ty = ItemAt(3);
  EXPECT_EQ(test::TreeText(TableHead(tz)), ";(@z, @t)");
  EXPECT_EQ(test::TreeText(TableHead(ty)), ";(@y, @t)");
  EXPECT_NEAR(TableValue(ty, 20), std::sin(1.0), 1e-7);
  EXPECT_NEAR(TableValue(tz, 20), std::cos(1.0), 1e-7);
  ASSERT_EQ(dialogs_.shownVariables.size(), 2u);
  EXPECT_EQ(test::TreeText(dialogs_.shownVariables[0]), "@z");
}

TEST_F(OdeCommand, OtherDerivativeFormsAndTheIndependentVariable) {
  // dy/dt = t in the two-operand form and applied: RK4 is exact for it.
  for (const char* form : {"=(p[u](@t, ((@y)), @t)", "=(;(p[d](@t), @y), @t)"}) {
    ObjHandle eq = AddStatement(form);
    dialogs_.initial = {"2"};
    ASSERT_EQ(Run({eq}), 0) << form;
    ObjHandle table = ItemAt(ItemCount() - 1);
    ASSERT_TRUE(IsTable(table));
    EXPECT_NEAR(TableValue(table, 10), 2.5, 1e-12) << form;
  }
}

TEST_F(OdeCommand, DifferentialsTypedAsOneName) {
  // dy/dt = y with the undeclared names dy, dt and y.
  ObjHandle eq = AddStatement("=(/(dy, dt), y)");
  ASSERT_EQ(Run({eq}), 0);
  ObjHandle table = ItemAt(1);
  ASSERT_TRUE(IsTable(table));
  EXPECT_EQ(test::TreeText(TableHead(table)), ";(y, t)");
  EXPECT_NEAR(TableValue(table, 10), std::exp(1.0), 2.2e-6);
}

TEST_F(OdeCommand, InitialValuesAreRememberedPerEquation) {
  ObjHandle eq = AddStatement("=(*(p[d](@t), @y), 0)");
  dialogs_.initial = {"3.5"};
  ASSERT_EQ(Run({eq}), 0);
  EXPECT_DOUBLE_EQ(TableValue(ItemAt(1), 10), 3.5);
  dialogs_.offeredInitial.clear();
  dialogs_.initial = {};  // cancel the initial value: nothing is made
  EXPECT_EQ(Run({eq}), 0);
  EXPECT_EQ(dialogs_.offeredInitial, std::vector<std::string>{"3.5"});
  EXPECT_EQ(ItemCount(), 2);
}

TEST_F(OdeCommand, CancellingTheSettingsMakesNothing) {
  ObjHandle eq = AddStatement("=(*(p[d](@t), @y), @y)");
  dialogs_.acceptSolver = false;
  EXPECT_EQ(Run({eq}), 0);
  EXPECT_EQ(ItemCount(), 1);
  EXPECT_TRUE(dialogs_.shownVariables.empty());
}

TEST_F(OdeCommand, SelectionsThatAreNoDifferentialEquations) {
  struct Case {
    std::vector<const char*> statements;
    int message;
  } cases[] = {
      {{}, kMsgOdeNoEquations},
      {{"+(@y, 1)"}, kMsgOdeNotEquation},
      {{"=(@y, 3)"}, kMsgOdeNotDerivative},
      {{"=(/(@y, @t), 3)"}, kMsgOdeNotDerivative},
      {{"=(*(p[d](@t), 3), @y)"}, kMsgOdeBadVariables},
      {{"=(*(p[d](@y), @y), @y)"}, kMsgOdeBadVariables},
      {{"=(*(p[d](@t), @y), @y)", "=(*(p[d](@s), @z), @z)"}, kMsgOdeBadVariables},
      {{"=(*(p[d](@t), @y), @y)", "=(*(p[d](@t), @y), 1)"}, kMsgOdeBadVariables},
  };
  for (const Case& c : cases) {
    std::vector<ObjHandle> items;
    for (const char* s : c.statements) items.push_back(AddStatement(s));
    int before = ItemCount();
    EXPECT_EQ(Run(items), c.message) << (c.statements.empty() ? "none" : c.statements[0]);
    EXPECT_EQ(ItemCount(), before);
    EXPECT_TRUE(dialogs_.offered.empty());  // raised before any dialog
  }
}

TEST_F(OdeCommand, SettingsThatGiveNoRows) {
  ObjHandle eq = AddStatement("=(*(p[d](@t), @y), @y)");
  dialogs_.count = "0";
  EXPECT_EQ(Run({eq}), kMsgRangeNotRange);
  dialogs_.count = "11";
  dialogs_.step = "0";
  EXPECT_EQ(Run({eq}), kMsgZeroIncrement);
  dialogs_.step = "?";
  EXPECT_EQ(Run({eq}), kMsgUndefinedValue);
  dialogs_.step = "0.1";
  dialogs_.count = "99999999999";
  EXPECT_EQ(Run({eq}), kMsgTooMuchMemory);
  EXPECT_EQ(ItemCount(), 1);
}

TEST_F(OdeCommand, AnErrorWhileIntegratingInsertsNothing) {
  ObjHandle eq = AddStatement("=(*(p[d](@t), @y), @w)");  // w has no value
  EXPECT_EQ(Run({eq}), 684);
  EXPECT_EQ(ItemCount(), 1);
  ObjHandle good = AddStatement("=(*(p[d](@t), @y), @y)");
  {
    test::AbortPoll escape([] { RaiseError(kMsgUserCancelled); });  // Escape held
    EXPECT_EQ(Run({good}), kMsgUserCancelled);
  }
  EXPECT_EQ(ItemCount(), 2);
  EXPECT_TRUE(undo_.inserted.empty());
}

}  // namespace
}  // namespace calvora
