#include <gtest/gtest.h>

#include <random>
#include <string>

#include "algebra/engine/simplifier/expand.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/eval_util.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/unique_tree.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

// Random expressions of sums, products, quotients, negations and small powers of x, y and
// small numbers, in the builder's notation.
class RandomExpr {
 public:
  explicit RandomExpr(unsigned seed) : rng_(seed) {}
  std::string Make(int depth) {
    int pick = depth <= 0 ? Pick(3) : Pick(10);
    switch (pick) {
      case 0: return std::to_string(Pick(5));
      case 1: return "x";
      case 2: return "y";
      case 3: return "+(" + Make(depth - 1) + ", " + Make(depth - 1) + ")";
      case 4: return "+(" + Make(depth - 1) + ", " + Make(depth - 1) + ", " + Make(depth - 1) + ")";
      case 5: return "*(" + Make(depth - 1) + ", " + Make(depth - 1) + ")";
      case 6: return "-(" + Make(depth - 1) + ")";
      case 7: return "/(" + Make(depth - 1) + ", " + std::to_string(1 + Pick(4)) + ")";
      case 8: return "^(" + Make(depth - 1) + ", " + std::to_string(Pick(4)) + ")";
      default: return "/(" + Make(depth - 1) + ", +(x, " + std::to_string(1 + Pick(3)) + "))";
    }
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::mt19937 rng_;
};

TEST(Simplifier, RandomExpressionsKeepTheirValueAndSettle) {
  RandomExpr gen(2026);
  std::size_t cells = LiveCellCount();
  for (int i = 0; i < 400; ++i) {
    std::string text = gen.Make(4);
    ObjHandle input = BuildTree(text);
    ObjHandle result = SimpCopy(input).release();
    EXPECT_EQ(test::SameValueAtRandomPoints(input, result), "") << text;
    ObjHandle again = SimpOne(UniqueTree(DupObj(result))).release();
    EXPECT_EQ(TreeText(again), TreeText(result)) << text;
    DisposeObj(again);
    DisposeObj(input);
    DisposeObj(result);
  }
  EXPECT_EQ(LiveCellCount(), cells);
}

TEST(Expansion, RandomExpressionsKeepTheirValue) {
  RandomExpr gen(7);
  for (int i = 0; i < 200; ++i) {
    std::string text = gen.Make(4);
    ObjHandle input = BuildTree(text);
    ObjHandle result = ExpandCopy(input).release();
    EXPECT_EQ(test::SameValueAtRandomPoints(input, result), "") << text;
    DisposeObj(input);
    DisposeObj(result);
  }
}

}  // namespace
}  // namespace calvora
