#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algebra/engine/rewrites/manip.h"
#include "algebra/engine/simplifier/big_expansion.h"
#include "algebra/engine/simplifier/depend.h"
#include "algebra/engine/simplifier/expand.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/eval_util.h"
#include "algebra/record/switches.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/unique_tree.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

// The node reached from the root through the operand indices of the path.
ObjHandle At(ObjHandle root, std::initializer_list<int> path) {
  ObjHandle n = root;
  for (int i : path) n = GetChild(n, i);
  return n;
}

std::string Simplified(ObjHandle e) {
  ObjHandle s = SimpExpr(UniqueTree(e)).release();
  std::string text = TreeText(s);
  DisposeObj(s);
  return text;
}

TEST(MoveOver, TermGoesOverAndSimplifies) {
  ObjHandle eq = BuildTree("=(+(x, 2), 5)");
  ObjHandle moved = MoveOver(eq, At(eq, {0, 1}));
  EXPECT_EQ(TreeText(moved), "=(x, +(5, -(2)))");
  EXPECT_EQ(Simplified(moved), "=(x, 3)");
}

struct MoveCase {
  const char* relation;
  std::initializer_list<int> path;
  const char* moved;
};

TEST(MoveOver, TermsFactorsAndDenominators) {
  const MoveCase cases[] = {
      {"=(+(x, -(2)), 5)", {0, 1, 0}, "=(x, +(5, 2))"},      // the 2 of x - 2
      {"=(*(3, x), 4)", {0, 0}, "=(x, /(4, 3))"},
      {"=(/(x, 2), 4)", {0, 1}, "=(x, *(4, 2))"},
      {"<(*(-(2), x), 4)", {0, 0}, ">(x, /(4, -(2)))"},      // a negative factor turns it round
      {"=(y, +(x, 1))", {1, 1}, "=(+(y, -(1)), x)"},
      {"=(+(x, 2), 5)", {1}, "=(+(+(x, 2), -(5)), 0)"},      // a whole side goes over
  };
  for (const MoveCase& c : cases) {
    ObjHandle eq = BuildTree(c.relation);
    ObjHandle moved = MoveOver(eq, At(eq, c.path));
    EXPECT_EQ(TreeText(moved), c.moved) << c.relation;
    DisposeObj(moved);
  }
}

TEST(MoveOver, RefusesWhatItCannotMove) {
  const char* relations[] = {"<(*(a, x), 4)", "=(*(2, +(x, 1)), 4)"};
  std::initializer_list<int> paths[] = {{0, 0}, {0, 1, 1}};
  for (int i = 0; i < 2; ++i) {
    std::size_t cells = LiveCellCount();
    ObjHandle eq = BuildTree(relations[i]);
    ObjHandle selected = At(eq, paths[i]);
    EXPECT_EQ(RunGuarded([&] { MoveOver(eq, selected); }), kMsgCannotMoveOver) << relations[i];
    EXPECT_EQ(LiveCellCount(), cells) << "the relation is freed";
  }
}

std::vector<std::string> Solutions(const char* relation, std::initializer_list<int> path) {
  ObjHandle eq = BuildTree(relation);
  std::vector<std::string> out;
  for (ObjHandle s : Isolate(eq, At(eq, path))) out.push_back(Simplified(s));
  return out;
}

TEST(Isolate, LinearAndQuadratic) {
  EXPECT_EQ(Solutions("=(+(*(3, x), 1), 7)", {0, 0, 1}), std::vector<std::string>{"=(x, 2)"});
  EXPECT_EQ(Solutions("=(+(^(x, 2), -(*(5, x)), 6), 0)", {0, 0, 0}),
            (std::vector<std::string>{"=(x, 2)", "=(x, 3)"}));
}

TEST(Isolate, BothOccurrencesSelected) {
  ObjHandle eq = BuildTree("=(+(^(x, 2), -(*(5, x)), 6), 0)");
  std::vector<std::string> out;
  for (ObjHandle s : IsolateParts(eq, {At(eq, {0, 0, 0}), At(eq, {0, 1, 0, 1})}))
    out.push_back(Simplified(s));
  EXPECT_EQ(out, (std::vector<std::string>{"=(x, 2)", "=(x, 3)"}));
  std::size_t cells = LiveCellCount();
  eq = BuildTree("=(+(x, y), 0)");
  std::vector<ObjHandle> parts{At(eq, {0, 0}), At(eq, {0, 1})};
  EXPECT_EQ(RunGuarded([&] { IsolateParts(eq, parts); }), kMsgCannotIsolate);
  EXPECT_EQ(LiveCellCount(), cells);
}

TEST(Isolate, MoreCases) {
  struct Case {
    const char* relation;
    std::initializer_list<int> path;
    std::vector<std::string> solutions;
  };
  const Case cases[] = {
      {"=(+(*(3, x), 1), +(x, 5))", {0, 0, 1}, {"=(x, 2)"}},        // x on both sides
      {"=(7, +(*(3, x), 1))", {1, 0, 1}, {"=(2, x)"}},              // stays on its side
      {"<(+(*(-(2), x), 1), 5)", {0, 0, 1}, {">(x, -(2))"}},
      {"=(*(a, x), b)", {0, 1}, {"=(x, /(b, a))"}},
      {"=(^(+(x, 1), 2), 4)", {0, 0, 0}, {"=(x, -(3))", "=(x, 1)"}},  // by the formula
      {"=(+(^(x, 2), -(*(2, x)), 1), 0)", {0, 0, 0}, {"=(x, 1)"}},    // a double root
      {"=(%(x), 3)", {0, 0}, {"=(x, 9)"}},
      {"=(/(6, x), 3)", {0, 1}, {"=(x, 2)"}},
      // a logarithm to a written base frees its argument; a variable in its base is left in
      // the power the logarithm stands for, on the other side
      {"=(;(_(#32, 2), +(x, 1)), 3)", {0, 1, 0}, {"=(x, 7)"}},
      {"=(;(_(#32, x), 4), 16)", {0, 0, 1}, {"=(4, ^(x, 16))"}},
      {"=(16, ;(_(#32, x), 4))", {1, 0, 1}, {"=(^(x, 16), 4)"}},
      {"=(*(2, ;(_(#32, x), 4)), 32)", {0, 1, 0, 1}, {"=(4, ^(x, 16))"}},
      {"=(4, ^(x, 16))", {1, 0}, {"=($(2, 8), x)", "=(-($(2, 8)), x)"}},  // both signs
  };
  for (const Case& c : cases)
    EXPECT_EQ(Solutions(c.relation, c.path), c.solutions) << c.relation;
}

TEST(Isolate, RaisesInsteadOfGuessing) {
  struct Case {
    const char* relation;
    std::initializer_list<int> path;
  };
  const Case cases[] = {
      {"=(+(^(x, 3), x), 1)", {0, 1}},         // degree three, x twice
      {"<(+(^(x, 2), -(1)), 0)", {0, 0, 0}},   // quadratic inequality
      {"<(*(a, x), b)", {0, 1}},               // unknown sign
      {"=(+(x, -(x)), 1)", {0, 0}},            // x cancels
      {"<(;(_(#32, x), 4), 16)", {0, 0, 1}},   // a logarithm's base in an inequality
  };
  // The built-in the cases refer to is made on its first use and kept: made before counting.
  DisposeObj(BuildTree("#32"));
  for (const Case& c : cases) {
    std::size_t cells = LiveCellCount();
    ObjHandle eq = BuildTree(c.relation);
    ObjHandle x = At(eq, c.path);
    ASSERT_EQ(TypeOf(x), kObjName) << c.relation;
    EXPECT_EQ(RunGuarded([&] { Isolate(eq, x); }), kMsgCannotIsolate) << c.relation;
    EXPECT_EQ(LiveCellCount(), cells) << c.relation;
  }
}

TEST(Manipulations, CollectCommuteSubstituteExpand) {
  struct Case {
    ManipFn fn;
    const char* input;
    const char* output;
  };
  const Case cases[] = {
      {CollectManip, "+(*(a, x), *(b, x), c)", "+(*(x, +(a, b)), c)"},
      {CollectManip, "+(*(x, y), *(2, x), y)", "+(*(x, +(y, 2)), y)"},
      // the lowest power every term holds comes out in front
      {CollectManip, "+(^(x, 3), -(^(x, 2)))", "*(^(x, 2), +(x, -(1)))"},
      {CollectManip, "+(*(a, ^(x, 2)), *(b, x))", "*(x, +(*(a, x), b))"},
      {CollectManip, "+(*(a, ^(x, 3)), *(b, ^(x, 3)))", "*(^(x, 3), +(a, b))"},
      {CommuteManip, "<(x, 3)", ">(3, x)"},
      {CommuteManip, "+(x, 1)", "+(1, x)"},
      {ExpandManip, "*(+(x, 1), +(x, -(1)))", "+(^(x, 2), -(1))"},
      {ExpandManip, "^(+(x, 1), 2)", "+(^(x, 2), *(2, x), 1)"},
      {ExpandManip, "*(2, +(x, y))", "+(*(2, x), *(2, y))"},
      {ExpandManip, "^(+(x, y, z, w), 40)", "^(+(w, x, y, z), 40)"},  // too many terms
  };
  for (const Case& c : cases) {
    ObjHandle in = BuildTree(c.input);
    ObjHandle out = c.fn(DupObj(in));
    EXPECT_EQ(TreeText(out), c.output) << c.input;
    if (!IsRelation(in)) {
      EXPECT_EQ(test::SameValueAtRandomPoints(in, out), "") << c.input;
    }
    DisposeObj(in);
    DisposeObj(out);
  }
  {
    // A big power is multiplied out only when the user agreed (here: remembered yes).
    SwitchScope agreed(*PowerExpansionRemembered(), 1);
    ObjHandle big = ExpandExpr(UniqueTree(BuildTree("^(+(x, 1), 20)"))).release();
    EXPECT_EQ(ChildCount(big), 21);
    DisposeObj(big);
  }
  ObjHandle target = BuildTree("+(^(x, 2), y)");
  std::vector<ObjHandle> eqs{BuildTree("=(x, 3)"), BuildTree("=(y, z)")};
  ObjHandle result = Substitute(target, eqs);
  EXPECT_EQ(TreeText(result), "+(^(3, 2), z)");
  DisposeObj(result);
  for (ObjHandle e : eqs) DisposeObj(e);
}

TEST(Dependence, IndepOfAndLinearIn) {
  ObjHandle x = BuildTree("x");
  struct Case {
    const char* e;
    bool indep, linear;
  };
  const Case cases[] = {
      {"+(a, 1)", true, true},       {"+(*(3, x), 1)", false, true},
      {"/(x, a)", false, true},      {"*(x, x)", false, false},
      {"/(1, x)", false, false},     {";(f, x)", false, false},
  };
  for (const Case& c : cases) {
    ObjHandle e = BuildTree(c.e);
    EXPECT_EQ(IndepOf(e, x), c.indep) << c.e;
    EXPECT_EQ(LinearIn(e, x), c.linear) << c.e;
    DisposeObj(e);
  }
  DisposeObj(x);
}

}  // namespace
}  // namespace calvora
