#include "calc/values/calc_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calc/builtins/calc_builtins.h"
#include "calc/calc_messages.h"
#include "calc/values/calc_stack.h"
#include "core/errors.h"

namespace calvora {
namespace {

constexpr int kFromPolar = 128, kFromCylindrical = 130, kFromSpherical = 132;

TEST(CalcVectors, ThreeVectorWhereATwoVectorIsWantedRaises739) {
  double xyz[3] = {1, 2, 3};
  int got = RunGuarded([&] {
    CalcScope scope;
    PushRealVector(3, xyz);
    double out[2];
    PopCalc2Vector(out);
  });
  EXPECT_EQ(got, kMsgCalcNot2Vector);
  EXPECT_EQ(CalcStackCount(), 0);
}

TEST(CalcVectors, UndefinedScalarGivesUndefinedComponents) {
  CalcScope scope;
  PushReal(NAN);
  double out2[2] = {0, 0};
  PopCalc2Vector(out2);
  EXPECT_TRUE(std::isnan(out2[0]) && std::isnan(out2[1]));
  PushReal(NAN);
  double out3[3] = {0, 0, 0};
  PopCalc3Vector(out3);
  EXPECT_TRUE(std::isnan(out3[0]) && std::isnan(out3[1]) && std::isnan(out3[2]));
}

TEST(CalcVectors, ShapesAndScalarsThatAreNotVectors) {
  struct Case {
    CalcValue value;
    int message2, message3;
  };
  CalcValue column = MatrixValue(2, 1, CalcValueType::kInteger);
  column.data = {Complex(4, 0), Complex(5, 0)};
  Case cases[] = {
      {RealValue(1.0), kMsgCalcNot2Vector, kMsgCalcNot3Vector},
      {MatrixValue(2, 2, CalcValueType::kDouble), kMsgCalcNot2Vector, kMsgCalcNot3Vector},
      {column, 0, kMsgCalcNot3Vector},
  };
  for (const Case& c : cases) {
    double out[3];
    EXPECT_EQ(RunGuarded([&] { RealComponents2(c.value, out); }), c.message2);
    EXPECT_EQ(RunGuarded([&] { RealComponents3(c.value, out); }), c.message3);
  }
  double out[2];
  RealComponents2(column, out);
  EXPECT_EQ(out[0], 4.0);
  EXPECT_EQ(out[1], 5.0);
}

TEST(CalcVectors, ComplexComponentIsUndefinedNotAnError) {
  CalcValue v = MatrixValue(1, 2, CalcValueType::kComplex);
  v.data = {Complex(1, 0), Complex(0, 1)};
  double out[2];
  RealComponents2(v, out);
  EXPECT_EQ(out[0], 1.0);
  EXPECT_TRUE(std::isnan(out[1]));
}

TEST(CalcVectors, CoordinateConversions) {
  constexpr double pi = std::numbers::pi;
  CalcValue polar = MatrixValue(1, 2, CalcValueType::kDouble);
  polar.data = {Complex(2, 0), Complex(pi / 2, 0)};
  CalcValue p = ApplyBuiltin(kFromPolar, polar);
  EXPECT_NEAR(p.data[0].real(), 0.0, 1e-15);
  EXPECT_NEAR(p.data[1].real(), 2.0, 1e-15);

  CalcValue cyl = MatrixValue(1, 3, CalcValueType::kDouble);
  cyl.data = {Complex(1, 0), Complex(pi, 0), Complex(5, 0)};
  CalcValue c = ApplyBuiltin(kFromCylindrical, cyl);
  EXPECT_NEAR(c.data[0].real(), -1.0, 1e-15);
  EXPECT_NEAR(c.data[2].real(), 5.0, 1e-15);

  CalcValue sph = MatrixValue(1, 3, CalcValueType::kDouble);
  sph.data = {Complex(3, 0), Complex(pi / 2, 0), Complex(pi / 2, 0)};  // on the equator, +y
  CalcValue s = ApplyBuiltin(kFromSpherical, sph);
  EXPECT_NEAR(s.data[0].real(), 0.0, 1e-15);
  EXPECT_NEAR(s.data[1].real(), 3.0, 1e-15);
  EXPECT_NEAR(s.data[2].real(), 0.0, 1e-15);

  EXPECT_EQ(RunGuarded([&] { ApplyBuiltin(kFromPolar, cyl); }), kMsgCalcNot2Vector);
  EXPECT_EQ(RunGuarded([&] { ApplyBuiltin(kFromSpherical, polar); }), kMsgCalcNot3Vector);
  CalcValue undefined = ApplyBuiltin(kFromPolar, UndefinedValue());
  EXPECT_TRUE(std::isnan(undefined.data[0].real()) && std::isnan(undefined.data[1].real()));
}

}  // namespace
}  // namespace calvora
