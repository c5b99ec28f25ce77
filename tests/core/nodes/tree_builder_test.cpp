#include <gtest/gtest.h>

#include <stdexcept>

#include "core/nodes/block_alloc.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

TEST(TreeBuilder, TextRoundTrips) {
  const char* texts[] = {
      "j(*(x, *(E, x)))", "+(a, -(b))", "^(x, 2)", "=(y, /(1, x))", "2.5", "2.0", "1e-30",
      "`a", "?", "+(a, ~)", "n\"1.5\"", "m(1, 2; 3, 4)", "m(a, b, c)", "#16", "@x", "@c:1",
      "H(j(*(^(`x, `n), #16, `x)), /(^(`x, +(`n, 1)), +(`n, 1)))", "A(=(x, 1))", "!(~)",
      "\\(a, b)", ";(#256, x)", "l[+](x, 0, f)", "l(x, 0, f)", "p[d](x)",
  };
  test::TreeBuilder b;
  for (const char* t : texts) {
    ObjHandle tree = b.Build(t);
    EXPECT_EQ(test::TreeText(tree), t);
    DisposeObj(tree);
  }
}

TEST(TreeBuilder, BlanksAreIgnoredAndNodesTyped) {
  ObjHandle t = test::BuildTree(" + ( 3 , 2.5 , xy ) ");
  EXPECT_EQ(test::TreeText(t), "+(3, 2.5, xy)");
  EXPECT_EQ(TypeOf(GetChild(t, 0)), kObjInteger);
  EXPECT_EQ(TypeOf(GetChild(t, 1)), kObjReal);
  EXPECT_EQ(TypeOf(GetChild(t, 2)), kObjName);
  DisposeObj(t);
}

TEST(TreeBuilder, SyntaxErrorsThrowAndLeakNothing) {
  std::size_t start = TrackedBytes();
  for (const char* bad : {"", "+(a, b", "+(a b)", "a)", "n\"1", "#", "+(a, $)"})
    EXPECT_THROW(test::BuildTree(bad), std::invalid_argument) << bad;
  EXPECT_EQ(TrackedBytes(), start);
}

}  // namespace
}  // namespace calvora
