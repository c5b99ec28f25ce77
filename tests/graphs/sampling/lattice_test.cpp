// The sampling lattice on its own: mean span and range count for choosing a step, the walk
// with a step other than 1, and the bindings it leaves behind (none, also after a raise).
#include <gtest/gtest.h>

#include <vector>

#include "calc/evaluator/calculator.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "graphs/plot_test_fixture.h"
#include "graphs/plots/scatter_item.h"
#include "graphs/sampling/lattice.h"
#include "graphs/sampling/plot_points.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::PlotTest;

class Lattice : public PlotTest {
 protected:
  ObjHandle Item(const std::string& ranges) {
    return AddItem(NewScatterPlot(test::BuildTree("m(0, 0)"), test::BuildTree(ranges),
                                  test::BuildTree("1"), 2));
  }
};

TEST_F(Lattice, MeanSpanAndRangeCount) {
  struct Case {
    const char* ranges;
    double span;
    int count;
  } cases[] = {
      {"?", 1, 0},
      {"=(@k, :(1, 10))", 9, 1},
      {"*(=(@k, :(1, 10)), =(@j, :(4, 0)))", 6.5, 2},
  };
  for (const Case& c : cases) {
    ObjHandle item = Item(c.ranges);
    NoRaise([&] {
      SamplingLattice lattice(GetChild(item, kScatterRangesSlot), nullptr);
      EXPECT_EQ(lattice.MeanSpan(), c.span) << c.ranges;
      EXPECT_EQ(lattice.RangeCount(), c.count) << c.ranges;
    });
  }
}

TEST_F(Lattice, WalkWithAStepBindsEveryCombination) {
  ObjHandle item = Item("*(=(@k, :(0.3, 2.1)), =(@j, :(-(1), 1)))");
  ObjHandle k = Tree("@k"), j = Tree("@j");
  std::vector<std::pair<double, double>> seen;
  NoRaise([&] {
    SamplingLattice lattice(GetChild(item, kScatterRangesSlot), [&](ObjHandle array, int index) {
      EXPECT_EQ(array, ItemPointArray(item));
      EXPECT_EQ(index, static_cast<int>(seen.size()));
      seen.emplace_back(CalcReal(k), CalcReal(j));
    });
    lattice.LayOut(item, 0.5);
    EXPECT_EQ(lattice.Total(), 20);
    lattice.Walk();
  });
  EXPECT_EQ(PointCount(ItemPointArray(item)), 20);
  ASSERT_EQ(seen.size(), 20u);
  EXPECT_EQ(seen.front(), (std::pair{0.5, -1.0}));
  EXPECT_EQ(seen[1], (std::pair{0.5, -0.5}));
  EXPECT_EQ(seen.back(), (std::pair{2.0, 1.0}));
}

TEST_F(Lattice, ARaiseInTheWalkLeavesNoBinding) {
  ObjHandle item = Item("*(=(@k, :(1, 3)), =(@j, :(1, 3)))");
  int calls = 0;
  EXPECT_EQ(Raised([&] {
              SamplingLattice lattice(GetChild(item, kScatterRangesSlot), [&](ObjHandle, int) {
                if (++calls == 5) RaiseError(kMsgUserCancelled);
              });
              lattice.LayOut(item, 1);
              lattice.Walk();
            }),
            kMsgUserCancelled);
  EXPECT_EQ(calls, 5);
  // A second range that cannot be read frees the first one's.
  ObjHandle broken = Item("*(=(@k, :(1, 3)), =(@j, :(1, @nowhere)))");
  EXPECT_NE(Raised([&] { SamplingLattice lattice(GetChild(broken, kScatterRangesSlot), nullptr); }), 0);
}

// Typed ranges bound the lattice before its records are taken: the item's array keeps its
// size and no callback runs.
TEST_F(Lattice, TooManyPointsRaiseBeforeTheArrayGrows) {
  struct Case {
    const char* ranges;
    int message;
  } cases[] = {
      {"*(=(@k, :(1, 1000)), =(@j, :(1, 500)))", 0},  // the cap itself fits
      {"*(=(@k, :(1, 1000)), =(@j, :(1, 501)))", kMsgTooManyLatticePoints},
      {"=(@k, :(1, 1e12))", kMsgTooManyLatticePoints},
      {"*(=(@k, :(1, 1e9)), =(@j, :(1, 1e9)), =(@i, :(1, 1e9)))", kMsgTooManyLatticePoints},
  };
  for (const Case& c : cases) {
    ObjHandle item = Item(c.ranges);
    const int before = PointCount(ItemPointArray(item));
    int calls = 0;
    const int raised = Raised([&] {
      SamplingLattice lattice(GetChild(item, kScatterRangesSlot), [&](ObjHandle, int) { ++calls; });
      lattice.LayOut(item, 1);
      if (c.message == 0) {
        EXPECT_EQ(lattice.Total(), 500000) << c.ranges;
      }
    });
    EXPECT_EQ(raised, c.message) << c.ranges;
    if (c.message) {
      EXPECT_EQ(PointCount(ItemPointArray(item)), before) << c.ranges;
    }
    EXPECT_EQ(calls, 0) << c.ranges;
  }
}

// The byte budget holds whatever a record grows to.
TEST(LatticeSize, CapAndByteBudget) {
  EXPECT_EQ(LatticeSizeMessage(0, 64), 0);
  EXPECT_EQ(LatticeSizeMessage(kMaxLatticePoints, sizeof(PlotPoint)), 0);
  EXPECT_EQ(LatticeSizeMessage(kMaxLatticePoints + 1, 1), kMsgTooManyLatticePoints);
  EXPECT_EQ(LatticeSizeMessage(kLatticeByteBudget / 64, 64), 0);
  EXPECT_EQ(LatticeSizeMessage(kLatticeByteBudget / 64 + 1, 64), kMsgTooMuchMemory);
}

}  // namespace
}  // namespace calvora
