// The draw pass of the typeset display reuses the boxes its measure pass stored: once a tree
// is laid out, drawing it runs no size handler and asks the port to measure nothing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "display/display_fixture.h"
#include "display/layout/obj_layout.h"

namespace calvora::display_test {
namespace {

class DrawPassTest : public DisplayTest,
                     public ::testing::WithParamInterface<std::string_view> {};

// One tree for every draw handler of the mathematics, nested where a handler places its
// children by their boxes.
constexpr std::string_view kTrees[] = {
    "((x)",           "+(a, -(b), c)",   "*(2, x, y)",       ":(1, n)",
    ",(a, b)",        "<(a, b)",         "=(y, /(1, x))",    ">(a, b)",
    "[(a, b)",        "\\(a, b)",        "](a, b)",          "c(u, v)",
    "d(u, v)",        "^(x, +(n, 1))",   "_(x, 1)",          "%(+(x, 1))",
    "$(x, 3)",        "m(a, b; c, d)",   "xBAR",             "@x",
    "3",              "2.5",             "n\"1.5\"",         "?",
    "`a",             ";(s(i, 1, n), i)", "x(f, i, 1, n)",   "j(x)",
    "j(x, 0, 1)",     "l[+](x, 0, f)",   ")(f, 0, 1)",       "p[d](x)",
    ";(sin, x)",      "!(n)",            "{(x)",             "|(x)",
    "a(x)",           "p[u](+(x, 1), f)", "p[v](x, ^(f, 2))", "p(x)",
    "-(j(*(-(;(cos, x)), #16, x)))",
};

TEST_P(DrawPassTest, DrawingALaidOutTreeMeasuresNothing) {
  ObjHandle root = Tree(GetParam());
  DisplayContext ctx(drawPort, settings);
  SizeObjAt(ctx, root, 0);
  const long measured = ctx.nodesMeasured;
  drawPort.measures.clear();
  drawPort.calls.clear();
  DrawObjHere(ctx, root);
  EXPECT_GT(ctx.nodesDrawn, 0);
  EXPECT_FALSE(drawPort.calls.empty());
  EXPECT_EQ(ctx.nodesMeasured, measured);
  EXPECT_EQ(drawPort.measures, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryHandler, DrawPassTest, ::testing::ValuesIn(kTrees));

}  // namespace
}  // namespace calvora::display_test
