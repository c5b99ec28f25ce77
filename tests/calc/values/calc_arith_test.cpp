// Expressions evaluated through the stack operations, the way the per-type calculate
// table drives them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>

#include "calc/values/calc_arith.h"
#include "calc/builtins/calc_builtins.h"
#include "calc/special/calc_factorial.h"
#include "calc/values/calc_matrix.h"
#include "calc/calc_messages.h"
#include "calc/numeric/calc_roots.h"
#include "calc/values/calc_stack.h"
#include "core/errors.h"

namespace calvora {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kPiCode = 1, kICode = 4, kLog = 32, kLn = 307, kSin = 256, kArcsin = 272;

// Evaluates `build` in its own evaluation and pops the result.
CalcValue Evaluate(const std::function<void()>& build) {
  CalcScope scope;
  build();
  CalcValue v = PopValue();
  EXPECT_EQ(CalcStackCount(), 0);
  return v;
}

struct ScalarCase {
  std::string name;
  std::function<void()> build;
  Complex expected;
  char type;  // expected TopType
  double tolerance;
};

void PrintTo(const ScalarCase& c, std::ostream* os) { *os << c.name; }

class ScalarExpressions : public ::testing::TestWithParam<ScalarCase> {};

TEST_P(ScalarExpressions, GiveTheirValueAndType) {
  const ScalarCase& c = GetParam();
  CalcValue v = Evaluate(c.build);
  ASSERT_TRUE(v.isScalar());
  EXPECT_EQ(static_cast<char>(v.type), c.type);
  if (std::isnan(c.expected.real())) {
    EXPECT_TRUE(std::isnan(v.data[0].real())) << v.data[0].real();
    return;
  }
  EXPECT_NEAR(v.data[0].real(), c.expected.real(), c.tolerance);
  EXPECT_NEAR(v.data[0].imag(), c.expected.imag(), c.tolerance);
  EXPECT_EQ(CalcStackCount(), 0);
}

std::vector<ScalarCase> ScalarCases() {
  return {
      {"TwoSinPiOverSix", [] { PushInteger(2); CalcBuiltin(kPiCode); PushInteger(6); CalcDivide(); CalcBuiltin(kSin); CalcMultiply(); }, {1, 0}, '2', 1e-12},
      {"AbsOfMinus3Plus4i", [] { PushInteger(-3); PushInteger(4); CalcBuiltin(kICode); CalcMultiply(); CalcAdd(); CalcAbs(); }, {5, 0}, '2', 0},
      {"Log10Of1000", [] { PushInteger(1000); CalcBuiltin(kLog); }, {3, 0}, '2', 1e-15},
      {"LnOfE", [] { CalcBuiltin(2); CalcBuiltin(kLn); }, {1, 0}, '2', 1e-15},
      {"LnOfMinusOneIsIPi", [] { PushInteger(-1); CalcBuiltin(kLn); }, {0, kPi}, '3', 1e-15},
      {"LogOfZeroIsUndefined", [] { PushInteger(0); CalcBuiltin(kLog); }, {NAN, 0}, '2', 0},
      {"SqrtOf16IsExact", [] { PushInteger(16); CalcSqrt(); }, {4, 0}, '1', 0},
      {"SqrtOf2", [] { PushInteger(2); CalcSqrt(); }, {std::sqrt(2.0), 0}, '2', 0},
      {"SqrtOfMinus4Is2i", [] { PushInteger(-4); CalcSqrt(); }, {0, 2}, '3', 0},
      {"CubeRootOf27IsExact", [] { PushInteger(27); PushInteger(3); CalcRoot(); }, {3, 0}, '1', 0},
      {"CubeRootOfMinus8IsReal", [] { PushInteger(-8); PushInteger(3); CalcRoot(); }, {-2, 0}, '1', 0},
      {"CubeRootOfMinus2Real", [] { PushReal(-2.0); PushInteger(3); CalcRoot(); }, {-std::cbrt(2.0), 0}, '2', 1e-15},
      {"FourthRootOfMinus16", [] { PushInteger(-16); PushInteger(4); CalcRoot(); }, {std::sqrt(2.0), std::sqrt(2.0)}, '3', 1e-14},
      {"ZerothRootIsUndefined", [] { PushInteger(5); PushInteger(0); CalcRoot(); }, {NAN, 0}, '2', 0},
      {"IntegersStayExact", [] { PushInteger(46340); PushInteger(46340); CalcMultiply(); }, {2147395600, 0}, '1', 0},
      {"IntegerOverflowBecomesDouble", [] { PushInteger(65536); PushInteger(65536); CalcMultiply(); }, {4294967296.0, 0}, '2', 0},
      {"IntegerSumOverflowBecomesDouble", [] { PushInteger(2147483647); PushInteger(1); CalcAdd(); }, {2147483648.0, 0}, '2', 0},
      {"NegatingMinInt", [] { PushInteger(INT32_MIN); CalcNegate(); }, {2147483648.0, 0}, '2', 0},
      {"ExactQuotient", [] { PushInteger(12); PushInteger(4); CalcDivide(); }, {3, 0}, '1', 0},
      {"InexactQuotient", [] { PushInteger(1); PushInteger(3); CalcDivide(); }, {1.0 / 3.0, 0}, '2', 0},
      {"DivisionByZeroIsUndefined", [] { PushInteger(1); PushInteger(0); CalcDivide(); }, {NAN, 0}, '2', 0},
      {"RealDivisionByZeroIsUndefined", [] { PushReal(-2.5); PushReal(0.0); CalcDivide(); }, {NAN, 0}, '2', 0},
      {"IntegerPower", [] { PushInteger(3); PushInteger(19); CalcPower(); }, {1162261467, 0}, '1', 0},
      {"IntegerPowerOverflow", [] { PushInteger(2); PushInteger(40); CalcPower(); }, {1099511627776.0, 0}, '2', 0},
      {"NegativeIntegerExponent", [] { PushInteger(2); PushInteger(-2); CalcPower(); }, {0.25, 0}, '2', 0},
      {"ZeroToTheZero", [] { PushInteger(0); PushInteger(0); CalcPower(); }, {1, 0}, '1', 0},
      {"ZeroToANegativePower", [] { PushInteger(0); PushInteger(-1); CalcPower(); }, {NAN, 0}, '2', 0},
      {"ISquaredIsMinusOne", [] { CalcBuiltin(kICode); PushInteger(2); CalcPower(); }, {-1, 0}, '2', 0},
      {"NegativeBaseHalfPower", [] { PushInteger(-4); PushReal(0.5); CalcPower(); }, {0, 2}, '3', 1e-15},
      {"OverflowIsUndefined", [] { PushReal(1000.0); CalcBuiltin(291); }, {NAN, 0}, '2', 0},
      {"PowerOverflowIsUndefined", [] { PushReal(10.0); PushReal(400.0); CalcPower(); }, {NAN, 0}, '2', 0},
      {"ArcsinOf2LeavesTheReals", [] { PushInteger(2); CalcBuiltin(kArcsin); }, {kPi / 2, -std::log(2 + std::sqrt(3.0))}, '3', 1e-12},
      {"ArccoshOfHalf", [] { PushReal(0.5); CalcBuiltin(305); }, {0, std::acos(0.5)}, '3', 1e-12},
      {"ArctanhOfOneIsUndefined", [] { PushInteger(1); CalcBuiltin(306); }, {NAN, 0}, '2', 0},
      {"CotangentAtZeroIsUndefined", [] { PushInteger(0); CalcBuiltin(262); }, {NAN, 0}, '2', 0},
      {"ArccotOfZero", [] { PushInteger(0); CalcBuiltin(278); }, {kPi / 2, 0}, '2', 0},
      {"SinOfComplex", [] { PushComplex(1.0, 1.0); CalcBuiltin(kSin); }, {std::sin(1.0) * std::cosh(1.0), std::cos(1.0) * std::sinh(1.0)}, '3', 1e-14},
      {"UndefinedStaysUndefined", [] { PushReal(NAN); CalcBuiltin(kSin); }, {NAN, 0}, '2', 0},
      {"RoundNearestHalfAwayFromZero", [] { PushReal(-2.5); CalcBuiltin(38); }, {-3, 0}, '1', 0},
      {"RoundDown", [] { PushReal(-2.5); CalcBuiltin(36); }, {-3, 0}, '1', 0},
      {"RoundUp", [] { PushReal(2.1); CalcBuiltin(37); }, {3, 0}, '1', 0},
      {"RoundHugeStaysDouble", [] { PushReal(1e20); CalcBuiltin(38); }, {1e20, 0}, '2', 0},
      {"RealPart", [] { PushComplex(3.0, 4.0); CalcBuiltin(33); }, {3, 0}, '2', 0},
      {"ImaginaryPart", [] { PushComplex(3.0, 4.0); CalcBuiltin(34); }, {4, 0}, '2', 0},
      {"ImaginaryPartOfInteger", [] { PushInteger(7); CalcBuiltin(34); }, {0, 0}, '1', 0},
      {"Conjugate", [] { PushComplex(3.0, 4.0); CalcBuiltin(42); }, {3, -4}, '3', 0},
      {"FactorialExact", [] { PushInteger(12); CalcFactorial(); }, {479001600, 0}, '1', 0},
      {"FactorialBeyondInt", [] { PushInteger(13); CalcFactorial(); }, {6227020800.0, 0}, '2', 1e-3},
      {"FactorialOfHalf", [] { PushReal(0.5); CalcFactorial(); }, {std::sqrt(kPi) / 2, 0}, '2', 1e-14},
      {"FactorialOfNegativeInteger", [] { PushInteger(-3); CalcFactorial(); }, {NAN, 0}, '2', 0},
      {"FactorialOverflow", [] { PushInteger(171); CalcFactorial(); }, {NAN, 0}, '2', 0},
      {"FactorialOfI", [] { CalcBuiltin(kICode); CalcFactorial(); }, {0.49801566811835604, -0.15494982830181069}, '3', 1e-12},
      {"LessThan", [] { PushInteger(2); PushReal(2.5); CalcCompare('<'); }, {1, 0}, '1', 0},
      {"AtLeast", [] { PushInteger(2); PushReal(2.5); CalcCompare(']'); }, {0, 0}, '1', 0},
      {"ComplexEquality", [] { PushComplex(1.0, 2.0); PushComplex(1.0, 2.0); CalcCompare('='); }, {1, 0}, '1', 0},
      {"CompareUndefined", [] { PushReal(NAN); PushInteger(1); CalcCompare('<'); }, {NAN, 0}, '2', 0},
      {"DeterminantExact", [] { for (int k : {2, 1, 1, 3}) PushInteger(k); CalcMakeMatrix(2, 2); CalcDeterminant(); }, {5, 0}, '1', 0},
      {"AbsOfSquareMatrixIsDeterminant", [] { for (int k : {1, 2, 3, 4}) PushInteger(k); CalcMakeMatrix(2, 2); CalcAbs(); }, {-2, 0}, '1', 0},
      {"AbsOfVectorIsLength", [] { for (int k : {3, 4}) PushInteger(k); CalcMakeMatrix(1, 2); CalcAbs(); }, {5, 0}, '2', 0},
      {"DotProduct", [] { for (int k : {1, 2, 3}) PushInteger(k); CalcMakeMatrix(1, 3); for (int k : {4, 5, 6}) PushInteger(k); CalcMakeMatrix(1, 3); CalcDot(); }, {32, 0}, '1', 0},
  };
}

INSTANTIATE_TEST_SUITE_P(Calc, ScalarExpressions, ::testing::ValuesIn(ScalarCases()),
                         [](const auto& info) { return info.param.name; });

CalcValue Matrix(std::int32_t rows, std::int32_t cols, std::initializer_list<double> xs) {
  CalcValue m = MatrixValue(rows, cols, CalcValueType::kDouble);
  std::size_t i = 0;
  for (double x : xs) m.data[i++] = Complex(x, 0.0);
  NarrowType(m, true);
  return m;
}

TEST(CalcMatrices, TwoByTwoProduct) {
  CalcValue v = Evaluate([] {
    PushValue(Matrix(2, 2, {1, 2, 3, 4}));
    PushValue(Matrix(2, 2, {5, 6, 7, 8}));
    CalcMultiply();
  });
  EXPECT_EQ(v.type, CalcValueType::kInteger);
  EXPECT_EQ(v.data, Matrix(2, 2, {19, 22, 43, 50}).data);
}

TEST(CalcMatrices, ProductOfMismatchedShapesRaises) {
  EXPECT_EQ(RunGuarded([] {
              Evaluate([] {
                PushValue(Matrix(1, 2, {1, 2}));
                PushValue(Matrix(1, 2, {3, 4}));
                CalcMultiply();
              });
            }),
            kMsgCalcNotReal);
  EXPECT_EQ(CalcStackCount(), 0);
  EXPECT_EQ(CalcDepth(), 0);
}

TEST(CalcMatrices, InverseTimesMatrixIsIdentity) {
  CalcValue m = Matrix(3, 3, {2, -1, 0, -1, 2, -1, 0, -1, 2});
  CalcValue p = MultiplyValues(MatrixInverse(m), m);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(p.at(i, j).real(), i == j ? 1.0 : 0.0, 1e-14);
}

TEST(CalcMatrices, SingularInverseIsUndefined) {
  CalcValue inv = MatrixInverse(Matrix(2, 2, {1, 2, 2, 4}));
  ASSERT_EQ(inv.count(), 4u);
  for (const Complex& z : inv.data) EXPECT_TRUE(std::isnan(z.real()));
}

TEST(CalcMatrices, NegativePowerUsesTheInverse) {
  CalcValue r = PowerValues(Matrix(2, 2, {2, 0, 0, 4}), IntegerValue(-2));
  EXPECT_NEAR(r.at(0, 0).real(), 0.25, 1e-15);
  EXPECT_NEAR(r.at(1, 1).real(), 0.0625, 1e-15);
  CalcValue cube = PowerValues(Matrix(2, 2, {1, 1, 0, 1}), IntegerValue(3));
  EXPECT_EQ(cube.type, CalcValueType::kInteger);
  EXPECT_EQ(cube.data, Matrix(2, 2, {1, 3, 0, 1}).data);
}

TEST(CalcMatrices, CrossProductAndItsShapeRule) {
  CalcValue c = CrossProduct(Matrix(1, 3, {1, 0, 0}), Matrix(1, 3, {0, 1, 0}));
  EXPECT_EQ(c.data, Matrix(1, 3, {0, 0, 1}).data);
  EXPECT_EQ(RunGuarded([] { CrossProduct(Matrix(1, 2, {1, 0}), Matrix(1, 2, {0, 1})); }), kMsgCalcNot3Vector);
}

TEST(CalcMatrices, AdjointIsTheConjugateTranspose) {
  CalcValue m = MatrixValue(1, 2, CalcValueType::kComplex);
  m.data = {Complex(1, 2), Complex(3, -4)};
  CalcValue a = Adjoint(m);
  EXPECT_EQ(a.rows, 2);
  EXPECT_EQ(a.cols, 1);
  EXPECT_EQ(a.data[0], Complex(1, -2));
  EXPECT_EQ(a.data[1], Complex(3, 4));
}

TEST(CalcMatrices, DeterminantOfLargeIntegersStaysExactOrTurnsDouble) {
  EXPECT_EQ(Determinant(Matrix(2, 2, {46341, 0, 0, 46341})).type, CalcValueType::kDouble);
  CalcValue d = Determinant(Matrix(3, 3, {0, 2, 1, 3, 0, 1, 1, 1, 0}));
  EXPECT_EQ(d.type, CalcValueType::kInteger);
  EXPECT_EQ(d.data[0].real(), 5.0);
}

TEST(CalcMatrices, ElementwisePartsKeepTheShape) {
  CalcValue m = MatrixValue(1, 2, CalcValueType::kComplex);
  m.data = {Complex(1.6, 2), Complex(-3.5, -4)};
  CalcValue r = ApplyBuiltin(38, m);
  EXPECT_EQ(r.cols, 2);
  EXPECT_EQ(r.data[0], Complex(2, 2));
  EXPECT_EQ(r.data[1], Complex(-4, -4));
  EXPECT_EQ(RunGuarded([&] { ApplyBuiltin(kSin, m); }), kMsgCalcMatrixForReal);
}

TEST(CalcMatrices, SumOfDifferentShapesRaises) {
  EXPECT_EQ(RunGuarded([] { AddValues(Matrix(2, 2, {1, 2, 3, 4}), Matrix(1, 2, {1, 2})); }), kMsgCalcNotReal);
  EXPECT_EQ(RunGuarded([] { AddValues(Matrix(2, 2, {1, 2, 3, 4}), IntegerValue(1)); }), kMsgCalcNotReal);
}

TEST(CalcMatrices, MakeMatrixOfAMatrixCellRaisesAndLeavesTheStackClean) {
  int got = RunGuarded([] {
    CalcScope scope;
    PushInteger(1);
    PushValue(Matrix(1, 2, {1, 2}));
    CalcMakeMatrix(1, 2);
  });
  EXPECT_EQ(got, kMsgCalcMatrixForReal);
  EXPECT_EQ(CalcStackCount(), 0);
}

TEST(CalcBuiltinTable, EveryFunctionAgreesWithItsComplexEvaluatorOnTheReals) {
  for (const BuiltinCalcEntry* e = BuiltinCalcTable(); e->code != 0; ++e) {
    if (e->kind != BuiltinCalcKind::kFunction || !e->complex) continue;
    for (double x : {0.3, 0.7, 1.9, -0.4, -2.2}) {
      double r = e->real(x);
      if (std::isnan(r)) continue;
      Complex z = e->complex(Complex(x, 0.0));
      EXPECT_NEAR(r, z.real(), 1e-12 * (1 + std::fabs(r))) << e->name << " at " << x;
      EXPECT_NEAR(0.0, z.imag(), 1e-12) << e->name << " at " << x;
    }
  }
}

TEST(CalcBuiltinTable, InverseCodesUndoTheirFunctions) {
  for (int code : {256, 257, 258, 260, 261, 262, 288, 289, 290, 292, 293, 294, 307}) {
    int inverse = code ^ 0x10;
    if (!FindBuiltinCalc(inverse)) continue;
    double x = 0.6;
    CalcValue y = ApplyBuiltin(code, RealValue(x));
    CalcValue back = ApplyBuiltin(inverse, y);
    EXPECT_NEAR(back.data[0].real(), x, 1e-12) << code;
  }
  EXPECT_EQ(FindBuiltinCalc(291)->name, std::string("exp"));
}

TEST(CalcBuiltinTable, CodesWithoutANumericMeaningRaise) {
  EXPECT_EQ(FindBuiltinCalc(16), nullptr);
  EXPECT_EQ(RunGuarded([] { ApplyBuiltin(16, RealValue(1.0)); }), kMsgCalcNotReal);
}

}  // namespace
}  // namespace calvora
