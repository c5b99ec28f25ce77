// The Bessel functions of complex argument against reference values, against Boost.Math's
// real-argument functions on the real axis, and against their Wronskians across the plane;
// and the built-ins BesselJ and BesselY at complex points.
#include "calc/special/calc_bessel.h"

#include <gtest/gtest.h>

#include <boost/math/special_functions/bessel.hpp>
#include <cmath>
#include <numbers>

#include "calc/calc_messages.h"
#include "calc/evaluator/calculator.h"
#include "../calc_eval_fixture.h"
#include "core/errors.h"

namespace calvora {
namespace {

constexpr double kPi = std::numbers::pi;

enum Kind { kJ, kY, kI, kK };

Complex Evaluate(Kind kind, double nu, Complex z) {
  switch (kind) {
    case kJ: return special::ComplexBesselJ(nu, z);
    case kY: return special::ComplexBesselY(nu, z);
    case kI: return special::BesselI(nu, z);
    case kK: return special::BesselK(nu, z);
  }
  return {};
}

struct Reference {
  Kind kind;
  double nu;
  Complex z, value;
};

// Reference values from mpmath 1.3 at 30 digits, one or two per method and region: the
// power series, Temme's series, the continued fractions with the Wronskian, the upward
// recurrence, Hankel's expansions, both sides of the cut, the imaginary axis, negative and
// large orders, orders near |z|.
TEST(ComplexBessel, MatchesReferenceValuesInEveryRegion) {
  const Reference cases[] = {
      {kJ, 0.0, {1.0, 1.0}, {0.9376084768060292766, -0.49652994760912213217}},  // series
      {kJ, 1.0, {0.5, -2.0}, {0.71728618243684708845, -1.4376098470838783844}},  // series, lower half plane
      {kJ, 2.5, {-3.0, 0.5}, {0.070278253529669978511, 0.43437573865694112795}},  // series, the left half plane above the cut
      {kJ, 2.5, {-3.0, -0.5}, {0.070278253529669978511, -0.43437573865694112795}},  // below the cut
      {kJ, -1.3, {4.0, 3.0}, {2.7785005358186714382, 1.7908872481806035081}},  // negative order, Wronskian
      {kJ, 7.0, {10.0, -6.0}, {14.628897718759440795, 5.6249056523084306851}},  // Wronskian
      {kJ, 0.25, {-25.0, 0.001}, {0.028701514418031476711, 0.028484332297307915025}},  // Hankel, just above the cut
      {kJ, 20.0, {3.0, 5.0}, {1.6292450002662674166e-10, 9.6733489216316783821e-10}},  // large order, series
      {kJ, -3.0, {2.0, 8.0}, {217.33558676753524061, -104.42208163307943124}},  // negative whole order
      {kJ, 0.0, {0.0, 30.0}, {781672297823.97748972, 0.0}},  // imaginary axis, Hankel
      {kY, 0.0, {1.0, 1.0}, {0.44547448893603251403, 0.71015858200373452118}},  // Temme
      {kY, 1.0, {0.5, -2.0}, {-1.4905641621103210236, -0.78647871243990557625}},  // Temme
      {kY, 0.5, {-11.0, 3e-05}, {7.2156148650087344474e-6, 0.0010646956930220721623}},  // near the cut
      {kY, -1.3, {4.0, 3.0}, {-1.8092859400069252141, 2.7723054365020056313}},  // negative order
      {kY, 7.0, {10.0, -6.0}, {5.6242616858858034032, -14.627161223540787078}},  // recurrence upward
      {kY, 12.7, {5.0, 0.5}, {-415.09465221379511282, 935.05417077515804641}},  // large order
      {kY, 0.0, {40.0, 2.0}, {0.47409236870770614887, 0.014868040385696521936}},  // Hankel
      {kY, 2.0, {-0.1, 0.05}, {-61.433505214253556327, -81.483302870361887328}},  // small, left half plane
      {kI, 0.0, {0.3, 0.2}, {1.0123131792395817361, 0.030187138687164756319}},  // series
      {kI, 1.5, {-2.0, 7.0}, {-0.19719669410599169526, -1.0402007158825392818}},  // left half plane
      {kI, -0.7, {6.0, -9.0}, {-29.993202947856990928, -38.302223617784804045}},  // negative order
      {kI, 3.0, {25.0, 10.0}, {-4282969140.9624376984, -2054850892.2520881047}},  // Hankel
      {kI, 2.0, {0.0, 12.0}, {0.084930494878604805352, 0.0}},  // imaginary axis
      {kI, 0.5, {-5.0, -0.01}, {0.23831854970746811667, -26.476448711439202363}},  // below the cut
      {kK, 0.0, {0.3, 0.2}, {1.1799998084064246554, -0.53066834259692957616}},  // Temme
      {kK, 1.5, {-2.0, 7.0}, {-0.68505778068133913435, -3.2625567373088860657}},  // left half plane
      {kK, -0.7, {6.0, -9.0}, {-0.00094787699860622580656, -0.000071594601291475237749}},  // order sign
      {kK, 3.0, {25.0, 10.0}, {-2.6446554902702839706e-12, 2.8554426831782993557e-12}},  // Hankel
      {kK, 4.0, {0.0, 12.0}, {0.23753221464537514348, -0.28666870330690432436}},  // imaginary axis
      {kK, 0.3, {1.5, -1.5}, {-0.055623908519393995011, 0.1787514400233775289}},  // Temme
      {kK, 9.2, {3.0, 1.0}, {-359.59942752027087464, -1.5770313627102149015}},  // upward recurrence
      {kK, 0.0, {-5.0, 0.01}, {-0.76082496353556619677, -85.573026483829898802}},  // above the cut
      {kY, -7.5, {0.01, 0.01}, {-4.892802976447092856e-21, 2.0266990702121756059e-21}},  // its large parts cancel
      {kI, 50.0, {60.0, 1.0}, {3453614407446838.5337, 12284892658742132.712}},  // order near |z|: Hankel cancels
      {kY, 50.0, {60.0, 1.0}, {0.0094759602967229170396, -0.080767293059859921463}},  // order near |z|
  };
  for (const Reference& c : cases) {
    Complex v = Evaluate(c.kind, c.nu, c.z);
    EXPECT_LE(std::abs(v - c.value), 1e-12 * std::abs(c.value))
        << "JYIK"[c.kind] << "_" << c.nu << "(" << c.z << ") gave " << v << ", not " << c.value;
  }
}

// On the positive real axis every method the complex code has meets Boost.Math's real
// functions, across the switches between them (|z| = 2 and the reach of Hankel's sums).
TEST(ComplexBessel, AgreesWithTheRealFunctionsOnTheRealAxis) {
  const double orders[] = {0.0, 0.3, 1.0, 2.5, 6.0, 15.4};
  const double points[] = {0.1, 1.0, 1.99, 2.01, 4.0, 9.5, 16.9, 17.1, 30.0, 60.0};
  for (double nu : orders) {
    for (double x : points) {
      Complex z(x, 0.0);
      double j = boost::math::cyl_bessel_j(nu, x), y = boost::math::cyl_neumann(nu, x);
      double i = boost::math::cyl_bessel_i(nu, x), k = boost::math::cyl_bessel_k(nu, x);
      // J and Y oscillate: near a zero only their scale is kept, so the bound is absolute
      // against the size of the pair.
      double jy = std::hypot(j, y);
      EXPECT_LE(std::abs(special::ComplexBesselJ(nu, z) - j), 1e-12 * jy) << "J " << nu << " " << x;
      EXPECT_LE(std::abs(special::ComplexBesselY(nu, z) - y), 1e-12 * jy) << "Y " << nu << " " << x;
      EXPECT_LE(std::abs(special::BesselI(nu, z) - i), 1e-12 * i) << "I " << nu << " " << x;
      EXPECT_LE(std::abs(special::BesselK(nu, z) - k), 1e-12 * k) << "K " << nu << " " << x;
    }
  }
}

// I_nu K_(nu+1) + I_(nu+1) K_nu = 1/z and J_(nu+1) Y_nu - J_nu Y_(nu+1) = 2/(pi z) on
// rings through every region and every quadrant, each side of the cut included.
TEST(ComplexBessel, WronskiansHoldAcrossThePlane) {
  const double orders[] = {0.0, 0.4, -0.4, 1.0, -2.5, 5.7};
  const double radii[] = {0.3, 1.5, 3.0, 8.0, 16.0, 25.0};
  const double angles[] = {0.2, 1.2, kPi / 2, 2.2, 3.1, kPi, -0.7, -1.9, -3.1};
  for (double nu : orders) {
    for (double r : radii) {
      for (double theta : angles) {
        Complex z = std::polar(r, theta);
        Complex ik = special::BesselI(nu, z) * special::BesselK(nu + 1, z) +
                     special::BesselI(nu + 1, z) * special::BesselK(nu, z);
        Complex scaleIK = std::abs(special::BesselI(nu, z) * special::BesselK(nu + 1, z)) +
                          std::abs(special::BesselI(nu + 1, z) * special::BesselK(nu, z));
        EXPECT_LE(std::abs(ik - 1.0 / z), 1e-13 * std::abs(scaleIK)) << "IK " << nu << " " << z;
        Complex jy = special::ComplexBesselJ(nu + 1, z) * special::ComplexBesselY(nu, z) -
                     special::ComplexBesselJ(nu, z) * special::ComplexBesselY(nu + 1, z);
        double scaleJY = std::abs(special::ComplexBesselJ(nu + 1, z) * special::ComplexBesselY(nu, z)) +
                         std::abs(special::ComplexBesselJ(nu, z) * special::ComplexBesselY(nu + 1, z));
        EXPECT_LE(std::abs(jy - 2.0 / (kPi * z)), 1e-13 * scaleJY) << "JY " << nu << " " << z;
      }
    }
  }
}

TEST(ComplexBessel, ValuesAtZeroAndWithoutAValue) {
  EXPECT_EQ(special::ComplexBesselJ(0.0, 0.0), Complex(1.0, 0.0));
  EXPECT_EQ(special::BesselI(2.5, 0.0), Complex(0.0, 0.0));
  EXPECT_EQ(special::BesselI(-3.0, 0.0), Complex(0.0, 0.0));
  EXPECT_TRUE(std::isnan(special::BesselI(-0.5, 0.0).real()));  // a pole
  EXPECT_TRUE(std::isnan(special::BesselK(1.0, 0.0).real()));
  EXPECT_TRUE(std::isnan(special::ComplexBesselY(0.0, 0.0).real()));
  EXPECT_TRUE(std::isnan(special::ComplexBesselJ(1.0, Complex(NAN, 1.0)).real()));
  // Overflows, also on the way up the orders, are undefined rather than a lower order's value.
  EXPECT_TRUE(std::isnan(special::BesselI(0.0, Complex(800.0, 1.0)).real()));
  EXPECT_TRUE(std::isnan(special::BesselK(400.0, Complex(10.0, 10.0)).real()));
  EXPECT_TRUE(std::isnan(special::ComplexBesselY(170.5, Complex(1.0, 1.0)).real()));
  EXPECT_TRUE(std::isnan(special::ComplexBesselY(1e6, Complex(1.0, 1.0)).real()));
}

using calc_test::CalcEvalTest;

TEST_F(CalcEvalTest, BesselBuiltinsTakeComplexPoints) {
  struct Case {
    const char* tree;
    Complex expected;
  };
  // mpmath 1.3 at 30 digits.
  const Case cases[] = {
      {";(#51, ,(0, +(1, #4)))", {0.9376084768060292766, -0.49652994760912213217}},
      {";(#51, ,(2.5, +(-(3), *(0.5, #4))))", {0.070278253529669978511, 0.43437573865694112795}},
      {";(#52, ,(1, +(0.5, *(-(2), #4))))", {-1.4905641621103210236, -0.78647871243990557625}},
  };
  for (const Case& c : cases) {
    Complex z;
    ASSERT_EQ(RunGuarded([&] { z = CalcComplex(Tree(c.tree)); }), 0) << c.tree;
    EXPECT_LE(std::abs(z - c.expected), 1e-12 * std::abs(c.expected)) << c.tree << " gave " << z;
  }
  // The order stays real.
  EXPECT_EQ(RaisedBy(";(#51, ,(#4, 1))"), kMsgCalcNotReal);
  EXPECT_EQ(RaisedBy(";(#52, ,(+(1, #4), 1))"), kMsgCalcNotReal);
}

}  // namespace
}  // namespace calvora
