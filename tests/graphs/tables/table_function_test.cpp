// Tables as functions: the interpolation rules, and the calculator reading a table through
// its name, applied (y(2.5)) and alone (y).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "calc/evaluator/calc_bindings.h"
#include "calc/values/calc_value.h"
#include "calc/evaluator/calculator.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "graphs/graphs_fixture.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/table_function.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::NotebookTest;
using TableFunction = NotebookTest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case {
  std::vector<double> values;  // start 0, step 1 unless said
  double x;
  double expected;  // NaN: undefined
  const char* rule;
  double start = 0;
  double step = 1;
};

TEST_F(TableFunction, InterpolationRules) {
  const std::vector<double> squares{0, 1, 4, 9, 16};
  const std::vector<double> cubes{0, 1, 8, 27, 64};
  const std::vector<double> gap{0, 1, kNaN, 9, 16, 25};
  const Case cases[] = {
      {squares, 2.5, 6.25, "cubic through 1, 4, 9, 16"},
      {squares, 0.5, 0.25, "right parabola through 0, 1, 4"},
      {squares, 3.5, 12.25, "left parabola through 4, 9, 16"},
      {squares, 4, 16, "the last sample, from the last interval"},
      {squares, 4 + 1e-7, kNaN, "just past the last sample"},
      {squares, -0.1, kNaN, "before the first sample"},
      {cubes, 2.25, 11.484375, "Catmull-Rom (not the exact cube 11.390625)"},
      {cubes, 0.5, -0.25, "right parabola through (0,0), (1,1), (2,8)"},
      {cubes, 3.5, 43.25, "left parabola through (2,8), (3,27), (4,64)"},
      {{0, 10}, 0.3, 3, "two samples: a line"},
      {{5}, 2, 5, "one sample, at it", 2, 0.5},
      {{5}, 2 + 1e-12, 5, "one sample, within the slack", 2, 0.5},
      {{5}, 2.1, kNaN, "one sample, elsewhere", 2, 0.5},
      {{}, 0, kNaN, "no samples"},
      {gap, 0.9, 0.9, "beside the gap: a line from 0 to 1"},
      {gap, 1, kNaN, "the interval before an undefined sample"},
      {gap, 2.999, kNaN, "the interval after an undefined sample"},
      {gap, 3, 9, "past the gap: right parabola through 9, 16, 25"},
      {gap, 3.5, 12.25, "right parabola through 9, 16, 25"},
      {squares, 1.5, kNaN, "a zero step", 0, 0},
      {{0, 2, 4}, -0.75, 3, "a negative step", 0, -0.5},
      {{1, 3}, 11.5, 2, "start and step", 11, 1},
  };
  for (const Case& c : cases) {
    ObjHandle t = NewRealTable(c.start, c.step, static_cast<std::int32_t>(c.values.size()), c.values.data());
    std::complex<double> v = InterpolateTable(t, c.x);
    if (std::isnan(c.expected)) EXPECT_TRUE(std::isnan(v.real())) << c.rule << ": " << v.real();
    else EXPECT_NEAR(v.real(), c.expected, 1e-12) << c.rule;
    EXPECT_EQ(v.imag(), 0) << c.rule;
    DisposeObj(t);
  }
}

TEST_F(TableFunction, ComplexTablesChooseTheCurveOnceForBothParts) {
  // Real parts k^3, imaginary parts -k.
  const double pairs[] = {0, 0, 1, -1, 8, -2, 27, -3, 64, -4};
  ObjHandle t = NewComplexTable(0, 1, 5, pairs);
  std::complex<double> v = InterpolateTable(t, 1.5);
  EXPECT_NEAR(v.real(), 3.375, 1e-12);  // Catmull-Rom through 0, 1, 8, 27
  EXPECT_NEAR(v.imag(), -1.5, 1e-12);
  // An undefined imaginary part of sample 0 makes it unavailable: the right parabola
  // through (1,1), (2,8), (3,27) is used for the real part as well.
  TableSlots(t)[1] = kNaN;
  v = InterpolateTable(t, 1.5);
  EXPECT_NEAR(v.real(), 3.0, 1e-12);
  EXPECT_NEAR(v.imag(), -1.5, 1e-12);
  EXPECT_TRUE(std::isnan(InterpolateTable(t, 0.5).imag()));  // sample 0 is used as it is
  DisposeObj(t);
}

// A table named y(x) in the notebook, of the squares 0 .. 16.
ObjHandle AddSquaresTable(NotebookTest&, const char* head) {
  const double squares[] = {0, 1, 4, 9, 16};
  ObjHandle t = NewRealTable(0, 1, 5, squares);
  if (head) SetChild(t, kTableHeadSlot, test::BuildTree(head));
  return t;
}

TEST_F(TableFunction, TheCalculatorReadsATableAppliedAndAlone) {
  AddItem(AddSquaresTable(*this, ";(@y, @x)"));
  EXPECT_NEAR(CalcReal(Tree(";(@y, 2.5)")), 6.25, 1e-12);
  EXPECT_NEAR(CalcReal(Tree("*(2, ;(@y, +(1, 0.5)))")), 4.5, 1e-12);
  EXPECT_TRUE(std::isnan(CalcReal(Tree(";(@y, 7)"))));
  {
    ScopedVarBinding x(Tree("@x"), RealValue(3.5));
    EXPECT_NEAR(CalcReal(Tree("@y")), 12.25, 1e-12);
  }
  // The bare name needs a value of x; the calculator's message passes through.
  EXPECT_EQ(Raised([&] { CalcReal(Tree("@y")); }), 684);
}

TEST_F(TableFunction, ComplexTableValuesComeBackComplex) {
  const double pairs[] = {0, 0, 1, 2, 2, 4};
  ObjHandle t = NewComplexTable(0, 1, 3, pairs);
  SetChild(t, kTableHeadSlot, test::BuildTree(";(@z, @x)"));
  AddItem(t);
  Complex v = CalcComplex(Tree(";(@z, 0.5)"));
  EXPECT_NEAR(v.real(), 0.5, 1e-12);
  EXPECT_NEAR(v.imag(), 1.0, 1e-12);
}

TEST_F(TableFunction, MessagesOfTheNameAndTheArgument) {
  // A bare name whose head is no application: 793 with the table.
  ObjHandle unnamed = NewRealTable(0, 1, 1, nullptr);
  EXPECT_EQ(Raised([&] { CalcTableFunction(kNoObj, unnamed); }), kMsgTableNeedsFunctionHead);
  EXPECT_EQ(GetErrorObj(), unnamed);
  DisposeObj(unnamed);
  // A vector argument: 728 with the application.
  AddItem(AddSquaresTable(*this, ";(@y, @x)"));
  ObjHandle apply = Tree(";(@y, ((,(1, 2)))");
  EXPECT_EQ(Raised([&] { CalcReal(apply); }), kMsgWrongArgumentCount);
  EXPECT_EQ(GetErrorObj(), apply);
  ClearErrorObj();
}

}  // namespace
}  // namespace calvora
