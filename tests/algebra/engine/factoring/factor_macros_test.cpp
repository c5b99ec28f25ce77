#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algebra/engine/factoring/factor_macros.h"
#include "algebra/eval_util.h"
#include "core/errors.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

struct MacroCase {
  const char* input;
  const char* output;  // null: the message is raised
};

// Runs the macro on each input: the text, the value kept at random points, no cell lost.
void CheckMacro(ObjHandle (*macro)(ObjHandle), int message, std::initializer_list<MacroCase> cases,
                bool sameValue = true) {
  for (const MacroCase& c : cases) {
    ObjHandle input = BuildTree(c.input);
    std::size_t cells = LiveCellCount();
    ObjHandle result = kNoObj;
    int raised = RunGuarded([&] { result = macro(DupObj(input)); });
    if (!c.output) {
      EXPECT_EQ(raised, message) << c.input;
      EXPECT_EQ(LiveCellCount(), cells) << c.input;
      DisposeObj(input);
      continue;
    }
    ASSERT_EQ(raised, 0) << c.input;
    EXPECT_EQ(TreeText(result), c.output) << c.input;
    if (sameValue) {
      EXPECT_EQ(test::SameValueAtRandomPoints(input, result), "") << c.input;
    }
    DisposeObj(result);
    EXPECT_EQ(LiveCellCount(), cells) << c.input;
    DisposeObj(input);
  }
}

TEST(FactorMacros, CompleteTheSquare) {
  CheckMacro(CompleteSquareManip, kMsgNotQuadratic,
             {
                 {"+(^(x, 2), *(6, x), 5)", "+(^(+(x, 3), 2), -(4))"},
                 {"+(*(2, ^(x, 2)), -(*(4, x)), 7)", "+(*(2, ^(+(x, -(1)), 2)), 5)"},
                 {"+(^(x, 2), x)", "+(^(+(x, /(1, 2)), 2), -(/(1, 4)))"},
                 {"+(-(^(x, 2)), *(2, x))", "+(-(^(+(x, -(1)), 2)), 1)"},
                 {"+(^(x, 2), *(2, b, x), c)", "+(^(+(x, b), 2), -(^(b, 2)), c)"},  // symbolic coefficients
                 {"=(y, +(^(x, 2), *(4, x)))", "=(y, +(^(+(x, 2), 2), -(4)))"},
                 {"+(^(x, 3), x)", nullptr},
                 {"+(*(2, x), 1)", nullptr},
             });
}

TEST(FactorMacros, ReduceRoot) {
  CheckMacro(ReduceRootManip, kMsgNoRoot,
             {
                 {"%(12)", "*(2, %(3))"},
                 {"$(54, 3)", "*(3, $(2, 3))"},
                 {"$(-(16), 3)", "-(*(2, $(2, 3)))"},
                 {"%(*(^(x, 3), ^(y, 2)))", "*(|(x), |(y), %(x))"},
                 {"%(*(8, ^(x, 4)))", "*(2, ^(x, 2), %(2))"},
                 {"$(*(^(x, 4), y), 3)", "*(x, $(*(x, y), 3))"},
                 {"%(+(*(4, x), 8))", "*(2, %(+(x, 2)))"},
                 {"+(%(8), %(18))", "+(*(2, %(2)), *(3, %(2)))"},
                 {"%(/(9, 5))", "*(3, %(/(1, 5)))"},
                 {"%(5)", "%(5)"},   // nothing comes out
                 {"+(x, 1)", nullptr},
             });
}

TEST(FactorMacros, RationalizeDenominator) {
  CheckMacro(RationalizeDenominatorManip, kMsgCannotRationalize,
             {
                 {"/(1, %(2))", "/(%(2), 2)"},
                 {"/(3, *(2, %(3)))", "/(%(3), 2)"},
                 {"/(1, +(1, %(2)))", "+(%(2), -(1))"},
                 {"/(x, +(%(3), -(1)))", "/(*(x, +(%(3), 1)), 2)"},
                 {"/(1, +(%(x), %(y)))", "/(+(%(x), -(%(y))), +(x, -(y)))"},
                 {"/(1, +(x, 1))", nullptr},
                 {"/(1, +(%(2), %(3), 1))", nullptr},
             });
}

TEST(FactorMacros, FactorPairs) {
  CheckMacro(FactorPairsManip, kMsgNoFactorPairs,
             {
                 {"+(^(x, 2), *(5, x), 6)", "+(^(x, 2), *(2, x), *(3, x), 6)"},
                 {"+(*(6, ^(x, 2)), x, -(2))", "+(*(6, ^(x, 2)), -(*(3, x)), *(4, x), -(2))"},
                 {"+(^(x, 2), 1)", nullptr},
                 {"x", nullptr},
                 {"0", nullptr},
             });
  // Lists of pairs: their values are not the number's.
  CheckMacro(FactorPairsManip, kMsgNoFactorPairs,
             {
                 {"12", ",(*(1, 12), *(2, 6), *(3, 4))"},
                 {"-(6)", ",(*(1, -(6)), *(-(1), 6), *(2, -(3)), *(-(2), 3))"},
                 {"7", "*(1, 7)"},
             },
             false);
}

std::vector<std::string> Solved(const char* text, const char* variable = nullptr) {
  ObjHandle eq = BuildTree(text);
  ObjHandle var = variable ? BuildTree(variable) : kNoObj;
  std::vector<std::string> out;
  std::vector<ObjHandle> solutions;
  int raised = RunGuarded([&] { solutions = SolveByFactoring(eq, var); });
  if (raised) out.push_back("raised " + std::to_string(raised));
  for (ObjHandle s : solutions) {
    out.push_back(TreeText(s));
    DisposeObj(s);
  }
  DisposeObj(eq);
  DisposeObj(var);
  return out;
}

TEST(FactorMacros, SolveByFactoring) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Solved("=(+(^(x, 3), -(x)), 0)"), (V{"=(x, 0)", "=(x, 1)", "=(x, -(1))"}));
  EXPECT_EQ(Solved("=(^(x, 2), +(*(5, x), -(6)))"), (V{"=(x, 3)", "=(x, 2)"}));
  EXPECT_EQ(Solved("=(*(^(+(x, -(1)), 2), +(x, 2)), 0)"), (V{"=(x, 1)", "=(x, -(2))"}));
  EXPECT_EQ(Solved("=(*(a, +(x, -(1))), 0)", "x"), (V{"=(a, 0)", "=(x, 1)"}));
  EXPECT_EQ(Solved("=(+(^(x, 2), -(2)), 0)"), (V{"=(x, -(%(2)))", "=(x, %(2))"}));
  std::string cannot = "raised " + std::to_string(kMsgCannotSolveByFactoring);
  EXPECT_EQ(Solved("=(+(^(x, 5), x, 1), 0)"), V{cannot}) << "an irreducible quintic";
  EXPECT_EQ(Solved("=(/(+(x, -(1)), x), 0)"), V{cannot}) << "the variable below";
  EXPECT_EQ(Solved("<(x, 1)"), V{cannot});
  EXPECT_EQ(Solved("=(x, x)"), V{cannot});
}

}  // namespace
}  // namespace calvora
