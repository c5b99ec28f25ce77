#include <gtest/gtest.h>

#include <limits>

#include "core/nodes/constructors.h"
#include "core/nodes/number_nodes.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::TreeText;

TEST(NumberNodes, ConversionsKeepTheHandleAndThePlaceInTheParent) {
  ObjHandle sum = test::BuildTree("+(a, 1234567)");
  ObjHandle n = GetChild(sum, 1);
  IntToNumText(n);
  EXPECT_EQ(TreeText(sum), "+(a, n\"1234567\")");
  EXPECT_EQ(GetChild(sum, 1), n);
  EXPECT_EQ(ParentOf(n), sum);
  TypeNumNode(n);
  EXPECT_EQ(TreeText(sum), "+(a, 1234567)");
  DisposeObj(sum);
}

TEST(NumberNodes, TypeNumNodeChoosesTheLeaf) {
  const std::pair<const char*, const char*> cases[] = {
      {"n\"42\"", "42"},
      {"n\"2147483647\"", "2147483647"},
      {"n\"2147483648\"", "2147483648.0"},  // too big for 32 bits
      {"n\"1.5\"", "1.5"},
      {"n\"12.0\"", "12.0"},
      {"n\".25\"", "0.25"},
      {"n\"2\x90" "3\"", "2000.0"},
      {"n\"??\"", "?"},
  };
  for (const auto& [text, shape] : cases) {
    ObjHandle n = test::BuildTree(text);
    TypeNumNode(n);
    EXPECT_EQ(TreeText(n), shape) << text;
    DisposeObj(n);
  }
}

TEST(NumberNodes, RealToNumTextMapsTheRunOntoTheNewText) {
  ObjHandle r = MakeRealLeaf(2.5);
  std::int32_t range = 1 << 16 | 0x8000 | 9;  // a run past the end of "2.5"
  RealToNumText(r, &range);
  EXPECT_EQ(TreeText(r), "n\"2.5\"");
  EXPECT_EQ(range, 1 << 16 | 0x8000 | 3);
  DisposeObj(r);

  ObjHandle big = MakeRealLeaf(1.5e20);
  std::int32_t whole = -1;
  RealToNumText(big, &whole);
  EXPECT_EQ(std::string(LeafText(big)), "1.5\x90" "20");
  EXPECT_EQ(whole, -1);
  DisposeObj(big);
}

}  // namespace
}  // namespace calvora
