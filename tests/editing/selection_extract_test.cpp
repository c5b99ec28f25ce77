// Cutting selected parts out of expressions and putting replacements back.
#include <gtest/gtest.h>

#include <string>

#include "core/knowledge/decl.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_class.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "editing/selection.h"
#include "editing/selection_extract.h"
#include "editing/selection_matrix.h"
#include "support/tree_builder.h"
#include "support/core_doubles.h"

namespace calvora {
namespace {

std::string TextOf(ObjHandle t) { return t ? test::TreeText(t) : "null"; }

TEST(ExtractSel, Table) {
  const struct {
    const char* tree;
    std::int32_t range;
    bool forManipulation;
    const char* result;
  } cases[] = {
      {"alpha", RunRange(2, 5), false, "pha"},
      {"alpha", RunRange(5, 5), false, "null"},
      {"alpha", RunRange(3, 9), false, "ha"},  // clamped to the text
      {"alpha", RunRange(1, 3), true, "alpha"},
      {"alpha", kSelWhole, false, "alpha"},
      {"alpha", kSelBefore, false, "null"},
      {"alpha", kSelAfter, true, "null"},
      {"+(a, b, c, d)", RunRange(1, 3), false, "+(b, c)"},
      {"+(a, b, c, d)", RunRange(2, 3), false, "c"},
      {"+(a, b, c, d)", RunRange(2, 2), false, "null"},
      {"+(a, b, c, d)", kSelWholeParens, false, "+(a, b, c, d)"},
      {"12345", RunRange(1, 3), false, "n\"23\""},
      {"12345", RunRange(1, 3), true, "12345"},
      {"n\"1.5\"", RunRange(0, 1), false, "n\"1\""},
      {"m(1, 2, 3; 4, 5, 6)", 0 << 24 | 1 << 16 | 2 << 8 | 3, false, "m(2, 3; 5, 6)"},
      {"m(1, 2, 3; 4, 5, 6)", 1 << 24 | 0 << 16 | 2 << 8 | 1, false, "m(4)"},
      {"^(x, 2)", RunRange(0, 1), false, "^(x, 2)"},  // any other type: the whole node
  };
  for (const auto& c : cases) {
    ObjHandle t = test::BuildTree(c.tree);
    ObjHandle r = ExtractSel(t, c.range, c.forManipulation);
    EXPECT_EQ(TextOf(r), c.result) << c.tree << " " << c.range;
    EXPECT_EQ(TextOf(t), test::TreeText(t));
    if (r) {
      EXPECT_FALSE(ParentOf(r));
    }
    DisposeObj(r);
    DisposeObj(t);
  }
}

TEST(ExtractSel, LeavesTheTreeAlone) {
  ObjHandle t = test::BuildTree("=(+(a, b, c), alpha)");
  std::string before = test::TreeText(t);
  DisposeObj(ExtractSel(GetChild(t, 0), RunRange(0, 2), true));
  DisposeObj(ExtractSel(GetChild(t, 1), RunRange(1, 2), false));
  EXPECT_EQ(test::TreeText(t), before);
  DisposeObj(t);
}

TEST(ExtractSel, ARunOfAReferenceIsANameAgain) {
  ObjHandle t = test::BuildTree("@alpha");
  ObjHandle r = ExtractSel(t, RunRange(1, 3), false);
  EXPECT_EQ(TextOf(r), "lp");
  ObjHandle whole = ExtractSel(t, RunRange(1, 3), true);
  EXPECT_EQ(TextOf(whole), "@alpha");
  DisposeObj(r);
  DisposeObj(whole);
  DisposeObj(t);
}

TEST(ExtractSel, AStaleHandleGivesNothing) {
  ObjHandle t = test::BuildTree("x");
  DisposeObj(t);
  test::CheckRecorder checks;  // the stale handle is reported, not printed
  EXPECT_FALSE(ExtractSel(t, kSelWhole, false));
}

// d/dx stands for a linear operator in these tests.
int DerivativeClass(ObjHandle) { return kClassLinearOperator; }

TEST(ExtractSel, ARunMustNotCutAnOperatorOffWhatItActsOn) {
  InstallClassHandler('p', DerivativeClass);
  ObjHandle t = test::BuildTree("*(p(@x), 2, @x)");
  EXPECT_EQ(RunGuarded([&] { DisposeObj(ExtractSel(t, RunRange(0, 2), true)); }), kMsgDLinearCut);
  ClearErrorFlag();
  // The run that reaches the end of the product passes, and so does a plain copy.
  ObjHandle r = ExtractSel(t, RunRange(0, 3), true);
  EXPECT_EQ(TextOf(r), "*(p(@x), 2, @x)");
  DisposeObj(r);
  r = ExtractSel(t, RunRange(0, 2), false);
  EXPECT_EQ(TextOf(r), "*(p(@x), 2)");
  DisposeObj(r);
  // A factor the operator leaves alone may stay outside the run.
  ObjHandle u = test::BuildTree("*(p(@x), 2, 3)");
  r = ExtractSel(u, RunRange(0, 2), true);
  EXPECT_EQ(TextOf(r), "*(p(@x), 2)");
  DisposeObj(r);
  DisposeObj(u);
  DisposeObj(t);
  InstallClassHandler('p', UnClass);
}

TEST(OperatorSpares, Table) {
  const struct {
    const char* op;
    const char* x;
    bool spares;
  } cases[] = {
      // Variables count as independent only when declared so.
      {"p(@x)", "@y", false},  {"p(@x)", "@x", false},       {"p(@x)", "3", true},
      {"p(@x)", "^(@x, 2)", false}, {"p(@x)", "+(3, 1)", true}, {"p(x)", "@y", false},
      {"3", "@x", true},       {"x", "@y", false},           {"@c:1", "@y", true},
      {"*(2, p(@x))", "@x", false}, {"*(2, p(@x))", "5", true},
      {"p(@x)", "#16", true},  // the differential d
  };
  InstallClassHandler('p', DerivativeClass);
  for (const auto& c : cases) {
    ObjHandle op = test::BuildTree(c.op);
    ObjHandle x = test::BuildTree(c.x);
    EXPECT_EQ(OperatorSpares(op, x), c.spares) << c.op << " " << c.x;
    DisposeObj(op);
    DisposeObj(x);
  }
  InstallClassHandler('p', UnClass);
}

TEST(ReplaceSel, Table) {
  const struct {
    const char* tree;
    std::int32_t range;
    const char* replacement;
    const char* result;
  } cases[] = {
      {"x", kSelAfter, "y", "*(x, y)"},
      {"x", kSelBefore, "y", "*(y, x)"},
      {"x", kSelWhole, "y", "y"},
      {"+(a, b)", kSelWholeParens, "y", "y"},
      {"+(a, b, c, d)", RunRange(1, 3), "r", "+(a, r, d)"},
      {"+(a, b, c, d)", RunRange(4, 4), "r", "+(a, b, c, d, r)"},
      {"+(a, b, c, d)", RunRange(0, 4), "r", "r"},
      {"alpha", RunRange(1, 2), "q", "q"},
      {"m(1, 2; 3, 4)", 0 << 24 | 1 << 16 | 2 << 8 | 2, "0", "m(1, 0; 3, 0)"},
      {"m(1, 2, 3; 4, 5, 6)", 0 << 24 | 0 << 16 | 2 << 8 | 2, "m(7, 8)", "m(7, 8, 3; 7, 8, 6)"},
      {"m(1, 2; 3, 4)", 0 << 24 | 0 << 16 | 2 << 8 | 2, "z", "z"},
  };
  for (const auto& c : cases) {
    ObjHandle t = test::BuildTree(c.tree);
    ObjHandle r = ReplaceSel(t, c.range, test::BuildTree(c.replacement));
    EXPECT_EQ(TextOf(r), c.result) << c.tree << " " << c.range;
    EXPECT_EQ(test::TreeLinkFault(r), "");
    DisposeObj(r);
    EXPECT_FALSE(IsNode(t));  // freed, or freed with the result that holds it
  }
}

TEST(ReplaceSel, AnInsertionPointInsideATreeGivesTheNodeOneParent) {
  for (std::int32_t range : {kSelAfter, kSelBefore}) {
    ObjHandle t = test::BuildTree("=(x, 1)");
    ObjHandle x = GetChild(t, 0);
    ObjHandle product = ReplaceSel(x, range, test::BuildTree("y"));
    EXPECT_EQ(ParentOf(x), product);
    EXPECT_FALSE(GetChild(t, 0));  // the caller puts the product there
    SetChild(t, 0, product);
    EXPECT_EQ(test::TreeText(t), range == kSelAfter ? "=(*(x, y), 1)" : "=(*(y, x), 1)");
    EXPECT_EQ(test::TreeLinkFault(t), "");
    DisposeObj(t);
  }
}

}  // namespace
}  // namespace calvora
