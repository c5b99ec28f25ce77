#include "algebra/commands/macros/graph_macros.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algebra/algebra_services_overlay.h"
#include "algebra/commands/macros/macro_install.h"
#include "algebra/manip_engine_fixture.h"
#include "calc/calc_messages.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/services.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using engine_test::EngineEnv;
using engine_test::EngineTest;
using test::TreeText;

std::string Text(ObjHandle h) { return h ? TreeText(h) : "none"; }

// The graphs layer's side of the macros: each call recorded.
class RecordingHost : public test::AlgebraServicesOverlay {
 public:
  void GraphSolutions(ObjHandle statement, ObjHandle left, ObjHandle right, ObjHandle variable) override {
    calls.push_back("solutions " + Text(left) + " " + Text(right) + " in " + Text(variable));
    statements.push_back(statement);
  }
  void Graph1DInequality(ObjHandle statement, ObjHandle inequality, ObjHandle variable) override {
    calls.push_back("1d " + Text(inequality) + " in " + Text(variable));
    statements.push_back(statement);
  }
  void Graph2DInequalities(ObjHandle statement, const std::vector<ObjHandle>& inequalities,
                           ObjHandle x, ObjHandle y) override {
    std::string text = "2d";
    for (ObjHandle i : inequalities) text += " " + Text(i);
    calls.push_back(text + " in " + Text(x) + ", " + Text(y));
    statements.push_back(statement);
  }
  std::vector<std::string> calls;
  std::vector<ObjHandle> statements;
};

class GraphMacroTest : public EngineTest {
 protected:
  // Selects the statements' expressions and runs the command: the host's call or "!n".
  std::string Run(void (*command)(), std::initializer_list<const char*> givens) {
    doc_.selection.clear();
    for (const char* g : givens) doc_.selection.push_back({GetChild(AddGiven(g), 0), -1});
    host_.calls.clear();
    int message = RunGuarded([&] { command(); });
    ClearErrorFlag();
    if (message) return "!" + std::to_string(message);
    return host_.calls.size() == 1 ? host_.calls[0] : "calls: " + std::to_string(host_.calls.size());
  }
  RecordingHost host_;
};

TEST_F(GraphMacroTest, ChecksTheSelectionAndHandsTheGraphOver) {
  const auto m = [](int n) { return "!" + std::to_string(n); };
  const struct {
    void (*command)();
    std::initializer_list<const char*> givens;
    std::string call;
  } cases[] = {
      {DoGraphSolutions, {"=(;(#256, @x), *(@x, 2))"}, "solutions ;(#256, @x) *(@x, 2) in @x"},
      {DoGraphSolutions, {"=(@x, @t)"}, m(kMsgGraphVariables)},
      {DoGraphSolutions, {"=(2, 3)"}, m(kMsgGraphVariables)},
      {DoGraphSolutions, {"<(@x, 3)"}, m(kMsgNotAnEquation)},
      {DoGraph1DInequality, {"<(^(@x, 2), 4)"}, "1d <(^(@x, 2), 4) in @x"},
      {DoGraph1DInequality, {"=(^(@x, 2), 4)"}, m(kMsgNotAnInequality)},
      {DoGraph1DInequality, {"[(@x, @y)"}, m(kMsgGraphVariables)},
      // y is the vertical axis wherever it appears.
      {DoGraph2DInequality, {"<(@y, ^(@x, 2))"}, "2d <(@y, ^(@x, 2)) in @x, @y"},
      {DoGraph2DInequality, {">(@y, 2)"}, "2d >(@y, 2) in none, @y"},
      {DoGraph2DInequality, {"](@t, 2)"}, "2d ](@t, 2) in @t, none"},
      {DoGraph2DInequality, {"<(+(@x, @y), @z)"}, m(kMsgGraphVariables)},
      {DoGraph2DInequality, {"\\(@x, @y)"}, m(kMsgNotAnInequality)},
      {DoGraph2DInequalitySystem, {"<(@y, @x)", ">(@y, 0)"}, "2d <(@y, @x) >(@y, 0) in @x, @y"},
      {DoGraph2DInequalitySystem, {"<(@y, @x)", ">(@z, 0)"}, m(kMsgGraphVariables)},
      {DoGraph2DInequalitySystem, {"<(@y, @x)", "=(@y, 0)"}, m(kMsgNotAnInequality)},
      {DoGraph2DInequalitySystem, {}, m(kMsgNotAnInequality)},
  };
  for (const auto& c : cases) {
    std::string first = c.givens.size() ? *c.givens.begin() : "";
    EXPECT_EQ(Run(c.command, c.givens), c.call) << first;
  }
}

TEST_F(GraphMacroTest, TheGraphGoesAfterTheSelectedStatement) {
  ObjHandle given = AddGiven("=(@x, 2)");
  // A part inside the equation stands for the equation.
  SelectOnly(GetChild(GetChild(given, 0), 1));
  DoGraphSolutions();
  ASSERT_EQ(host_.statements.size(), 1u);
  EXPECT_EQ(host_.statements[0], given);
}

TEST_F(GraphMacroTest, WithoutTheGraphsLayerTheMacrosAreNotAvailable) {
  EngineEnv withoutGraphs;
  ScopedServices<AlgebraServices> scoped(withoutGraphs);
  for (void (*command)() : {DoGraphSolutions, DoGraph1DInequality, DoGraph2DInequality,
                            DoGraph2DInequalitySystem}) {
    const char* given = command == DoGraphSolutions ? "=(@x, 2)" : "<(@x, 2)";
    EXPECT_EQ(Run(command, {given}), "!" + std::to_string(kMsgNotImplemented));
  }
}

}  // namespace
}  // namespace calvora
