// What the engine gets when nothing above it answers: whole nodes cut out and put back, a
// part of a node refused with error 0 (without leaking what would have replaced it), and the
// commands that need the graphs' tables not available.
#include "algebra/algebra_services.h"

#include <gtest/gtest.h>

#include "calc/calc_messages.h"
#include "core/errors.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

// Whether f raises error 0 (which RunGuarded cannot tell from no raise).
template <class F>
bool RaisesZero(F&& f) {
  ErrorFrame frame;
  try {
    f();
  } catch (const CalvoraError& e) {
    return e.message() == 0;
  }
  return false;
}

TEST(AlgebraServicesDefaults, WholeNodesAreCutOutAndPutBack) {
  AlgebraServices defaults;
  for (std::int32_t range : {-1, -2}) {
    ObjHandle node = BuildTree("+(x, y, z)");
    ObjHandle copy = defaults.ExtractSel(node, range);
    EXPECT_EQ(TreeText(copy), "+(x, y, z)") << range;
    EXPECT_NE(copy, node) << "a detached copy";
    ObjHandle replacement = BuildTree("w");
    EXPECT_EQ(defaults.ReplaceSel(node, range, replacement), replacement) << range;
    DisposeObj(copy);
    DisposeObj(replacement);
  }
}

TEST(AlgebraServicesDefaults, APartOfANodeIsRefusedWithoutLeaking) {
  AlgebraServices defaults;
  ObjHandle node = BuildTree("+(x, y, z)");
  std::size_t cells = LiveCellCount();
  const std::int32_t run = 0x00010002;  // a run of the sum's operands
  EXPECT_TRUE(RaisesZero([&] { DisposeObj(defaults.ExtractSel(node, run)); }));
  EXPECT_TRUE(RaisesZero([&] { defaults.ReplaceSel(node, run, BuildTree("+(a, b)")); }));
  ClearErrorFlag();
  EXPECT_EQ(LiveCellCount(), cells) << "the refused replacement is freed, the node kept";
  EXPECT_EQ(TreeText(node), "+(x, y, z)");
  DisposeObj(node);
}

TEST(AlgebraServicesDefaults, TablesAndGraphsAreNotAvailable) {
  AlgebraServices defaults;
  std::vector<std::complex<double>> values;
  EXPECT_EQ(RunGuarded([&] { defaults.TableValues(kNoObj, &values); }), kMsgNotImplemented);
  EXPECT_EQ(RunGuarded([&] { defaults.NewTableOfValues(values); }), kMsgNotImplemented);
  EXPECT_EQ(RunGuarded([&] { defaults.GraphSolutions(kNoObj, kNoObj, kNoObj, kNoObj); }),
            kMsgNotImplemented);
  EXPECT_EQ(RunGuarded([&] { defaults.Graph1DInequality(kNoObj, kNoObj, kNoObj); }),
            kMsgNotImplemented);
  EXPECT_EQ(RunGuarded([&] { defaults.Graph2DInequalities(kNoObj, {}, kNoObj, kNoObj); }),
            kMsgNotImplemented);
  ClearErrorFlag();
}

}  // namespace
}  // namespace calvora
