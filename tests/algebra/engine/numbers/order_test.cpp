#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "algebra/engine/numbers/order.h"
#include "algebra/engine/simplifier/simp.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/unique_tree.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

const char* kExpressions[] = {
    "2", "-(3)", "/(1, 2)", "2.5", "x", "y", "^(x, 2)", "^(x, 3)", "%(x)", "^(y, 2)",
    "*(2, x)", "*(x, y)", "+(x, 1)", "+(x, 2)", ";(f, x)", "-(x)", "z", "^(x, y)",
    "_(x, 1)", "/(x, y)", "^(x, 1)", "n\"2\"",
};

OrderResult Inverse(OrderResult r) {
  return r == kOrderLess ? kOrderGreater : r == kOrderGreater ? kOrderLess : kOrderEqual;
}

TEST(CanonicalOrder, TotalAntisymmetricTransitive) {
  std::vector<ObjHandle> e;
  for (const char* t : kExpressions) e.push_back(BuildTree(t));
  for (std::size_t i = 0; i < e.size(); ++i) {
    EXPECT_EQ(CompareObj(e[i], e[i]), kOrderEqual);
    for (std::size_t j = 0; j < e.size(); ++j) {
      if (i == j) continue;
      OrderResult r = CompareObj(e[i], e[j]);
      EXPECT_NE(r, kOrderEqual) << kExpressions[i] << " / " << kExpressions[j];
      EXPECT_EQ(CompareObj(e[j], e[i]), Inverse(r)) << kExpressions[i] << " / " << kExpressions[j];
      for (std::size_t k = 0; k < e.size(); ++k) {
        if (r == kOrderLess && CompareObj(e[j], e[k]) == kOrderLess) {
          EXPECT_EQ(CompareObj(e[i], e[k]), kOrderLess)
              << kExpressions[i] << " < " << kExpressions[j] << " < " << kExpressions[k];
        }
      }
    }
  }
  EXPECT_EQ(CompareObj(e[0], e[4]), kOrderLess);  // numbers first
  EXPECT_EQ(CompareObj(e[4], e[6]), kOrderLess);  // x, x^2, x^3, then y
  EXPECT_EQ(CompareObj(e[6], e[7]), kOrderLess);
  EXPECT_EQ(CompareObj(e[7], e[5]), kOrderLess);
  for (ObjHandle h : e) DisposeObj(h);
}

// Every order of the same terms gives the same sum.
TEST(CanonicalOrder, SumsDoNotDependOnTheOrderTheyWereWrittenIn) {
  std::vector<std::string> terms{"^(x, 2)", "*(3, x, y)", "y", "-(5)", "*(2, x)", "^(y, 2)"};
  std::sort(terms.begin(), terms.end());
  std::string first;
  int permutations = 0;
  do {
    std::string text = "+(";
    for (std::size_t i = 0; i < terms.size(); ++i) text += (i ? ", " : "") + terms[i];
    ObjHandle s = SimpExpr(UniqueTree(BuildTree(text + ")"))).release();
    if (first.empty()) first = TreeText(s);
    EXPECT_EQ(TreeText(s), first);
    DisposeObj(s);
  } while (std::next_permutation(terms.begin(), terms.end()) && ++permutations < 200);
  EXPECT_EQ(first, "+(^(x, 2), *(3, x, y), ^(y, 2), *(2, x), y, -(5))");
}

}  // namespace
}  // namespace calvora
