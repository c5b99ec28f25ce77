// The table node: its layout, the makers, and growing and shrinking its count.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "graphs/graphs_fixture.h"
#include "graphs/model/table_node.h"

namespace calvora {
namespace {

using graphs_test::NotebookTest;
using TableNode = NotebookTest;

TEST_F(TableNode, NewTableHasItsChildrenAndClearedRecord) {
  ObjHandle t = NewTable(kTableKind, true, 3);
  EXPECT_EQ(TypeOf(t), kObjTableFunction);
  ASSERT_EQ(ChildCount(t), 2);
  EXPECT_EQ(TypeOf(TableHead(t)), kObjUndefined);
  EXPECT_EQ(TypeOf(GetChild(t, kTableEditorSlot)), kObjNumber);
  EXPECT_STREQ(LeafText(GetChild(t, kTableEditorSlot)), "0");
  EXPECT_EQ(ParentOf(TableHead(t)), t);
  TableData* d = TableDataOf(t);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->editIndex, kTableEditNone);
  EXPECT_EQ(d->flags, kTableComplex);
  EXPECT_EQ(d->kind, kTableKind);
  EXPECT_EQ(d->capacity, 3);
  EXPECT_EQ(d->count, 0);
  EXPECT_TRUE(std::isnan(d->minimum));
  EXPECT_TRUE(std::isnan(d->maximum));
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(std::isnan(TableSlots(t)[i])) << i;
  DisposeObj(t);
}

TEST_F(TableNode, NegativeCapacityIsReportedAndTakenAsZero) {
  ObjHandle t = NewTable(kTableKind, false, -5);
  EXPECT_EQ(TableDataOf(t)->capacity, 0);
  ASSERT_EQ(checks_.size(), 1u);
  EXPECT_EQ(checks_[0], "NewTable");
  DisposeObj(t);
}

TEST_F(TableNode, MakersCopyValuesOrLeaveThemUndefined) {
  const double values[] = {1, 2, 3};
  ObjHandle real = NewRealTable(0.5, 0.25, 3, values);
  EXPECT_FALSE(IsComplexTable(real));
  EXPECT_EQ(TableCount(real), 3);
  EXPECT_EQ(TableDataOf(real)->capacity, 3);
  EXPECT_DOUBLE_EQ(TableStart(real), 0.5);
  EXPECT_DOUBLE_EQ(TableStep(real), 0.25);
  EXPECT_DOUBLE_EQ(TableValue(real, 2), 3);
  EXPECT_TRUE(std::isnan(TableValue(real, 3)));  // past the count

  ObjHandle empty = NewRealTable(0, 1, 4, nullptr);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(std::isnan(TableValue(empty, k)));

  const double pairs[] = {1, -1, 2, -2};
  ObjHandle complex = NewComplexTable(0, 1, 2, pairs);
  EXPECT_TRUE(IsComplexTable(complex));
  EXPECT_EQ(TableComplexValue(complex, 1), std::complex<double>(2, -2));
  EXPECT_DOUBLE_EQ(TableValue(complex, 1), 2);
  for (ObjHandle t : {real, empty, complex}) DisposeObj(t);
}

TEST_F(TableNode, CountPastTheCapacityGrowsWithSlack) {
  const double values[] = {1, 2, 3, 4};
  ObjHandle t = NewRealTable(0, 1, 4, values);
  ObjHandle head = TableHead(t);
  SetTableCount(t, 10, false);
  EXPECT_EQ(TableDataOf(t)->capacity, 10 + 4 / 2 + 8);
  EXPECT_EQ(TableCount(t), 10);
  EXPECT_EQ(TableHead(t), head);  // the handle and the children survive the move
  EXPECT_EQ(ParentOf(head), t);
  EXPECT_DOUBLE_EQ(TableValue(t, 3), 4);
  for (int k = 4; k < 20; ++k) EXPECT_TRUE(std::isnan(TableSlots(t)[k])) << k;
  SetTableCount(t, 15, false);  // within the capacity: no growth
  EXPECT_EQ(TableDataOf(t)->capacity, 20);
  DisposeObj(t);
}

TEST_F(TableNode, SlotsGivenUpByASmallerCountComeBackUnlessFilled) {
  const double values[] = {1, 2, 3, 4};
  ObjHandle t = NewRealTable(0, 1, 4, values);
  SetTableCount(t, 2, false);
  EXPECT_TRUE(std::isnan(TableValue(t, 2)));  // past the count: no value
  SetTableCount(t, 4, false);
  EXPECT_DOUBLE_EQ(TableValue(t, 2), 3);
  EXPECT_DOUBLE_EQ(TableValue(t, 3), 4);
  SetTableCount(t, 1, false);
  SetTableCount(t, 3, true);
  EXPECT_DOUBLE_EQ(TableValue(t, 0), 1);
  EXPECT_TRUE(std::isnan(TableValue(t, 1)));
  EXPECT_TRUE(std::isnan(TableValue(t, 2)));
  EXPECT_DOUBLE_EQ(TableSlots(t)[3], 4);  // past the filled range: kept as it was
  DisposeObj(t);
}

TEST_F(TableNode, AppendingGrowsAnEmptyTable) {
  ObjHandle real = NewTable(kTableKind, false, 0);
  for (int i = 0; i < 12; ++i) AppendTableValue(real, i * 0.5);
  EXPECT_EQ(TableCount(real), 12);
  EXPECT_DOUBLE_EQ(TableValue(real, 11), 5.5);
  EXPECT_DOUBLE_EQ(TableValue(real, 0), 0);
  ObjHandle complex = NewTable(kTableKind, true, 0);
  AppendTableComplex(complex, 1, 2);
  AppendTableComplex(complex, 3, 4);
  EXPECT_EQ(TableDataOf(complex)->capacity, 1 + 0 + 8);
  EXPECT_EQ(TableComplexValue(complex, 1), std::complex<double>(3, 4));
  DisposeObj(real);
  DisposeObj(complex);
}

TEST_F(TableNode, CopiesCarryTheValuesAndFreeEverything) {
  std::size_t cells = LiveCellCount();
  const double values[] = {7, 8};
  ObjHandle t = NewRealTable(1, 2, 2, values);
  ObjHandle copy = DupObj(t);
  EXPECT_DOUBLE_EQ(TableValue(copy, 1), 8);
  EXPECT_DOUBLE_EQ(TableStep(copy), 2);
  SetTableValue(copy, 1, 9);
  EXPECT_DOUBLE_EQ(TableValue(t, 1), 8);
  DisposeObj(t);
  DisposeObj(copy);
  EXPECT_EQ(LiveCellCount(), cells);
}

TEST_F(TableNode, ATablePastTheLargestRaises) {
  ObjHandle t = NewTable(kTableKind, false, 0);
  EXPECT_EQ(Raised([&] { SetTableCount(t, kMaxTableValues + 1, true); }), kMsgTooMuchMemory);
  EXPECT_EQ(TableCount(t), 0);
  EXPECT_EQ(Raised([] { NewTable(kTableKind, false, kMaxTableValues + 1); }), kMsgTooMuchMemory);
  DisposeObj(t);
}

}  // namespace
}  // namespace calvora
