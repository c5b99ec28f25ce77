#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/objects/builder.h"
#include "display/objects/leaf.h"
#include "objects_fixture.h"

namespace calvora::objects_test {
namespace {

std::vector<int> fenceCodes;

// A fence stand-in: a two-field node whose second field is empty, noting its code.
std::unique_ptr<eExpr> RecordingFence(std::unique_ptr<eExpr> row, int code) {
  fenceCodes.push_back(code);
  return std::make_unique<TwoFields>(std::move(row), NewEmptySimpString());
}

class BuilderTest : public ObjectsTest {
 protected:
  BuilderTest() {
    Builder() = BuilderState{};
    Builder().newFence = RecordingFence;
    fenceCodes.clear();
  }
  ~BuilderTest() override { Builder() = BuilderState{}; }
};

// Converts n nested fences around "x" the way the converters do: enter, convert the inside
// into a row of its own, append the fence.
void NestedFences(int n) {
  EnterBuilderFence();
  std::unique_ptr<eExpr> inside;
  {
    BuilderRow sub;
    if (n > 1) NestedFences(n - 1);
    else AppendBuilderWord("x");
    inside = sub.take();
  }
  AppendBuilderFence(std::move(inside));
}

TEST_F(BuilderTest, GeneratedFencesTakeKindsOneSevenTwoFromTheOutside) {
  BuilderRow top;
  NestedFences(4);
  std::unique_ptr<eExpr> row = top.take();
  // Appended innermost first: the fourth level is 1 again.
  EXPECT_EQ(fenceCodes, (std::vector<int>{1 * 17, 2 * 17, 7 * 17, 1 * 17}));
  EXPECT_EQ(Builder().fenceDepth, 0);
  // Four fences, each the only item of the row around it, with "x" innermost.
  const eExpr* node = row.get();
  for (int level = 0; level < 4; ++level) {
    ASSERT_EQ(node->count(), 1) << level;
    node = node->child(0)->child(0);
  }
  EXPECT_EQ(Items(*node), "x");
  EXPECT_EQ(Builder().row, nullptr);
}

TEST_F(BuilderTest, ItemsTakeTheBuildersColourAndTheStyleOfTheCall) {
  Builder().colour = 5;
  Builder().textStyle.bold = dobj::kStyleOn;
  Builder().symbolStyle.setFamily("Symbol");
  BuilderRow top;
  AppendBuilderWord("ab");
  EXPECT_EQ(Builder().row->count(), 1);  // an empty row grows to one item
  AppendBuilderSymbol("p");
  AppendBuilderSpace();
  AppendBuilderTab();
  std::unique_ptr<eExpr> row = top.take();
  ASSERT_EQ(row->count(), 4);
  EXPECT_EQ(Items(*row), "ab|p|[s]|[T]");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(row->child(i)->colour, 5) << i;
  auto* word = static_cast<eChar*>(row->child(0));
  auto* symbol = static_cast<eChar*>(row->child(1));
  EXPECT_EQ(word->ownStyle().bold, dobj::kStyleOn);
  EXPECT_EQ(symbol->ownStyle().face(), "Symbol");
  EXPECT_NE(symbol->ownStyle().bold, dobj::kStyleOn);
}

}  // namespace
}  // namespace calvora::objects_test
